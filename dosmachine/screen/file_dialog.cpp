// The dialog in which the player types a file's name or picks it from a list.
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/screen/list_box.hpp"
#include "dosmachine/screen/pop_up.hpp"
#include "dosmachine/screen/screen.hpp"

#include <algorithm>
#include <utility>

namespace kvz {
namespace {

namespace fs = std::filesystem;

// 30 columns by 14 rows of the screen.
constexpr Window dialogArea{25, 5, 54, 18};

// Within the dialog.
constexpr Position titleBar{1, 1};
constexpr Position pathField{3, 3};
constexpr Position nameField{3, 4};
constexpr Position fileBox{3, 6};
// The boxes are 12 columns wide, so they take columns 3 to 14 and 17 to 28.
constexpr Position folderBox{17, 6};
// Columns 3 to 28, which leaves two free on either side.
constexpr std::size_t fieldWidth = 26;

// A small state machine: `run` calls the method for the part that has the focus, and that method
// returns after handling keys and perhaps moving `focus_`. Tab leads from the name to the files,
// the folders and back to the name. `Focus::Closed` ends the loop, and `choice_` then holds the
// result, which stays empty after Escape.
class Dialog {
public:
    Dialog(TextScreen& cells, const Display& display, std::string_view extension)
        : cells_(cells), display_(display), extension_(extension), files_(cells, display, fileBox),
          folders_(cells, display, folderBox) {}

    std::optional<fs::path> run(std::string_view title) {
        paintField(titleBar, ' ' + std::string(title), display_.StatusColour, dialogArea.width());
        // A working folder that cannot be read gives way to the nearest one that can.
        fs::path start = currentFolder();
        // Ends at the root at the latest, even if that cannot be read; both lists are then empty.
        while (!FileDialogFillLists(start) && start.has_relative_path())
            start = start.parent_path();

        while (focus_ != Focus::Closed) {
            switch (focus_) {
            case Focus::Name: FileDialogEditName(); break;
            case Focus::Files: FileDialogSelectFile(); break;
            default: FileDialogSelectDir();
            }
        }
        return choice_;
    }

private:
    enum class Focus { Name, Files, Folders, Closed };

    /// Changes nothing when the folder cannot be entered.
    bool FileDialogFillLists(fs::path folder) {
        // Read before any member changes, so that a refused folder leaves path and lists as they
        // were.
        std::optional<DriveListing> listing = listDrive(folder, extension_);
        if (!listing)
            return false;
        folder_ = std::move(folder);
        const std::string path = shownPath(folder_);
        // Keeps the end of a long path, which tells more than its beginning: of 30 characters the
        // first 4 are dropped.
        paintField(pathField, path.substr(path.size() - std::min(path.size(), fieldWidth)),
                   display_.WindowColour);
        files_.fill(std::move(listing->files));
        folders_.fill(std::move(listing->folders));
        return true;
    }

    void FileDialogEditName() {
        while (focus_ == Focus::Name) {
            paintField(nameField, ' ' + name_, display_.StatusColour);
            // The extra column is for the blank painted before the name. After three letters the
            // cursor stands in column 7.
            cells_.moveTo({nameField.column + 1 + static_cast<int>(name_.size()), nameField.row});
            applyToName(cells_.readKey());
        }
        paintField(nameField, ' ' + name_, display_.NormalColour);
    }

    void applyToName(Key key) {
        const char character = characterOf(key);
        // Must come before the test that closes the dialog, which Enter passes with or without a
        // name. The extension is added here, as the player types only the name.
        if (key == Key::Enter && !name_.empty())
            choice_ = findIgnoringCase(folder_ / (name_ + std::string(extension_)));
        if (key == Key::Enter || key == Key::Escape)
            focus_ = Focus::Closed;
        else if (key == Key::Tab || key == Key::Down)
            focus_ = Focus::Files;
        else if (key == Key::Backspace && !name_.empty())
            name_.pop_back();
        else if (isNameCharacter(character) && name_.size() < shortNameLength)
            name_ += upperLetter(character);
    }

    void FileDialogSelectFile() {
        // `select` needs an entry to work on, so an empty list is passed over as if Tab had been
        // pressed.
        switch (files_.empty() ? Key::Tab : files_.select()) {
        case Key::Enter: choice_ = files_.selected().path; [[fallthrough]];
        case Key::Escape: focus_ = Focus::Closed; break;
        case Key::Left: focus_ = Focus::Name; break;
        default: focus_ = Focus::Folders;
        }
    }

    void FileDialogSelectDir() {
        switch (folders_.empty() ? Key::Tab : folders_.select()) {
        // The path is copied into the parameter, as filling the list replaces the entry that it
        // comes from. The focus stays here, so the player can go straight on to the next folder.
        case Key::Enter: FileDialogFillLists(folders_.selected().path); break;
        case Key::Escape: focus_ = Focus::Closed; break;
        case Key::Left: focus_ = Focus::Files; break;
        default: focus_ = Focus::Name;
        }
    }

    static bool isNameCharacter(char character) {
        // Also turns away the 0 that `characterOf` gives for extended keys.
        return isDigit(character) || (character >= 'a' && character <= 'z') || character == '_';
    }

    void paintField(Position start, std::string text, Colour colour, std::size_t width = fieldWidth) {
        // The blanks wipe out what a longer text left behind, and a text beyond the width is cut.
        text.resize(width, ' ');
        cells_.PutTextAt(start, text, colour);
    }

    TextScreen& cells_;
    const Display& display_;
    std::string_view extension_;
    ListBox files_;
    ListBox folders_;
    // The folder last listed with success, in which a typed name is looked up.
    fs::path folder_;
    // In capitals, without the extension, and at most `shortNameLength` long.
    std::string name_;
    Focus focus_ = Focus::Name;
    std::optional<fs::path> choice_;
};

} // namespace

std::optional<fs::path> Screen::FileDialog(std::string_view title, std::string_view extension) {
    // Has to stand before `run` paints, since the dialog's positions are relative to the window,
    // and it lasts until `run` has returned.
    const PopUp popUp(cells, window, dialogArea, world_.display.WindowColour);
    return Dialog(cells, world_.display, extension).run(title);
}

} // namespace kvz
