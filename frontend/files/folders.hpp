// The two folders that the program writes to: one for its settings, one for saved games and other data.
#pragma once

#include "engine/files.hpp"

namespace orvel {

/// The user's XDG configuration folder; the root when there is none.
Path GetAppDataFolder();

/// Creates a missing folder, with the default settings in it. One that exists is left alone.
void CreateConfigFolder(const Path& configFolder);

/// The current folder when files can be created there, else the configuration folder.
Path ChooseDataFolder(const Path& currentFolder, const Path& configFolder);

} // namespace orvel
