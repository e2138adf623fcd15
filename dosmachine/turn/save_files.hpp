// Saving and loading. A save file holds the game's identity, one snapshot and five check bytes.
#pragma once

#include "dosmachine/turn/turns.hpp"

#include <string>

namespace kvz {

/// The check bytes for the present state.
std::string ComputeIntegrityCode(const World& world);

class SaveFiles {
public:
    SaveFiles(World& world, Screen& screen, Formatter& formatter, Turns& turns)
        : world_(world), screen_(screen), formatter_(formatter), turns_(turns) {}

    void SaveGame();

    /// Leaves the parser state `FileError` when nothing was loaded. A manipulated file ends the program.
    void LoadGame();

private:
    bool mayWrite(const std::filesystem::path& path);
    void fail(std::string_view report);

    World& world_;
    Screen& screen_;
    Formatter& formatter_;
    Turns& turns_;
};

} // namespace kvz
