#include "frontend/files/folders.hpp"

#include "frontend/files/settings.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace orvel {
namespace {

/// The first name that the probe tries is "io6740.txt".
constexpr int firstProbeNumber = 6740;

Path pathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value == nullptr ? "" : value;
}

bool canCreateFilesIn(const Path& folder) {
    // A file that happens to have the probe's name is somebody else's: try the next name.
    for (int number = firstProbeNumber;; ++number) {
        const Path probe = folder / ("io" + std::to_string(number) + ".txt");
        if (std::FILE* file = std::fopen(probe.c_str(), "wx")) {
            std::fclose(file);
            std::remove(probe.c_str());
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
}

} // namespace

Path GetAppDataFolder() {
    if (Path folder = pathFromEnvironment("XDG_CONFIG_HOME"); folder.is_absolute())
        return folder;
    const Path home = pathFromEnvironment("HOME");
    return home.empty() ? "/" : home / ".config";
}

void CreateConfigFolder(const Path& configFolder) {
    std::error_code error;
    if (std::filesystem::create_directories(configFolder, error))
        WriteDefaultIni(configFolder);
}

Path ChooseDataFolder(const Path& currentFolder, const Path& configFolder) {
    return !currentFolder.empty() && canCreateFilesIn(currentFolder) ? currentFolder : configFolder;
}

} // namespace orvel
