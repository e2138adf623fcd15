// Plays a story for a fuzzer: in a folder of its own, with the output dropped, and never for ever.
#pragma once

#include "engine/files.hpp"
#include "tests/support/orvel/windowless_console.hpp"
#include "tests/support/scratch_folder.hpp"

#include <cstdint>
#include <sstream>

namespace orvel {

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A copy of the example story's folder, which is also the working folder.
struct FuzzFolder : ScratchFolder {
    FuzzFolder() {
        std::filesystem::copy(EXAMPLES "/orvel", path());
        std::filesystem::current_path(path());
    }

    const Path story = path() / "silvester.orvel";
};

/// Closes when a story keeps it busy for too long.
class BoundedConsole : public WindowlessConsole {
public:
    using WindowlessConsole::WindowlessConsole;

    void handleEvents() override {
        if (--patience_ == 0)
            play().close();
    }

    void addToTranscript(std::string_view text) override {
        written_ += text.size();
        if (written_ > maxOutput)
            play().close();
    }

    /// Whatever name the input gives, nothing is written outside the working folder.
    std::optional<Path> chooseFileToSave() override {
        const std::optional<Path> name = WindowlessConsole::chooseFileToSave();
        return name ? std::optional<Path>("typed.memo") : std::nullopt;
    }

private:
    static constexpr std::size_t maxOutput = 1'000'000;

    int patience_ = 3;
    std::size_t written_ = 0;
};

inline void playBounded(const Path& story, std::string_view lines) {
    std::istringstream input{std::string(lines)};
    std::ostream nowhere(nullptr);
    BoundedConsole(input, nowhere, nowhere).playThrough(story);
}

/// Commands of the example story, and every meta-command that goes on playing.
constexpr std::string_view shortTour =
    "1\n1\n1\nnimm den Krapfen\nw\nöffne truh\nhuch truhe\npronomen\nspeichern\nx\n"
    "Kunigunde, nimm ihn und die Kurbel\nzurück\nladen\ntyped\ni\n1\n";

} // namespace orvel
