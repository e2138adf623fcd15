// Plays a game for a fuzzer: in a folder that it cannot leave, and never for ever.
#pragma once

#include "dosmachine/screen/drive.hpp"
#include "dosmachine/startup/command_loop.hpp"
#include "tests/support/kvz/scripted_terminal.hpp"
#include "tests/support/scratch_folder.hpp"

#include <cstdint>

namespace kvz {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline const Options repeatable{.DeterministicFlag = true, .GameFileName = {}};

/// Works in a folder of its own, turns the pages, and ends a game that keeps it busy for too long.
class FuzzTerminal : public ScriptedTerminal {
public:
    /// The keys are characters of the code page. "\n" is Enter, and a 0 announces an extended code.
    explicit FuzzTerminal(std::string_view keys) {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == '\0' && i + 1 < keys.size())
                press(static_cast<Key>(extendedKeys + byteOf(keys[++i])));
            else
                press(keys[i] == '\n' ? Key::Enter : keyOf(keys[i]));
        }
        std::filesystem::create_directory(folder / "sub");
        std::filesystem::current_path(folder.path());
    }

    Key readKey(const Frame& frame) override {
        spend(1);
        if (frame.window.width() < screenColumns && !popUpShowsFolder(frame))
            return patience_ % 2 == 0 ? Key::Escape : Key::Space;
        if (!showsMorePrompt(frame))
            return ScriptedTerminal::readKey(frame);
        spend(costOfPage);
        return Key::Enter;
    }

    void checkInterrupt() override { spend(1); }

    const ScratchFolder folder;

private:
    static constexpr int costOfPage = 200;

    static std::string textAt(const Frame& frame, int row, int left, int right) {
        std::string text;
        for (int column = std::max(left, 1); column <= right; ++column)
            text += frame.row(row).at(column - 1).character;
        return text;
    }

    static bool showsMorePrompt(const Frame& frame) {
        const auto [column, row] = frame.cursor;
        return textAt(frame, row, column - 5, column - 1) == "[...]";
    }

    /// Any other pop-up gets only keys that close it: so a file dialog that has left the folder chooses
    /// nothing.
    bool popUpShowsFolder(const Frame& frame) const {
        const Window& popUp = frame.window;
        const std::string pathRow =
            textAt(frame, std::min(popUp.top + 2, screenRows), popUp.left, popUp.right);
        return pathRow.find(shownName(folder.path().filename().native())) != std::string::npos;
    }

    void spend(int amount) {
        patience_ -= amount;
        if (patience_ < 0)
            throw InputEnded();
    }

    int patience_ = 5000;
};

} // namespace kvz
