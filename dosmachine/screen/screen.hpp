// Everything that the machine puts on the screen, short of composing text: one of each part, wired together.
#pragma once

#include "dosmachine/platform/text_screen.hpp"
#include "dosmachine/screen/line_editor.hpp"
#include "dosmachine/screen/output.hpp"
#include "dosmachine/screen/text_window.hpp"
#include "dosmachine/screen/transcript.hpp"

#include <filesystem>
#include <optional>
#include <string_view>

namespace kvz {

class Screen {
public:
    Screen(World& world, TextScreen& textScreen);
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    /// Shows a message in a box until Enter or the space bar is pressed.
    void ShowMessageBox(MessageRef message);

    /// Lets the player choose a file with this extension (".SAV"), starting in the working folder.
    /// Returns its real path, extension included, or nothing when the player cancelled.
    std::optional<std::filesystem::path> FileDialog(std::string_view title, std::string_view extension);

    TextScreen& cells; ///< For what is written straight to the screen.
    TextWindow window;
    Transcript transcript;
    Output output;
    LineEditor editor;

private:
    const World& world_;
};

} // namespace kvz
