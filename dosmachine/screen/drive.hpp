// The real file system as the player sees it: drive C:, with short names in capitals.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvz {

constexpr std::size_t shortNameLength = 8;

struct DriveEntry {
    std::string shown;
    std::filesystem::path path; ///< Empty for a drive that cannot be entered.
};

/// Both lists are sorted and hold at most 40 entries.
struct DriveListing {
    std::vector<DriveEntry> files;
    std::vector<DriveEntry> folders; ///< With the drives and "..".
};

/// A name of the file system in capitals of the code page.
std::string shownName(std::string_view name);

/// The same up to its first ".", and cut short.
std::string shownFileName(std::string_view name);

/// "C:\SPIELE\TURM"
std::string shownPath(const std::filesystem::path& folder);

/// The files with this extension, whatever its case, and the ways on. Names that start with "." stay
/// hidden. Nothing when the folder cannot be entered.
std::optional<DriveListing> listDrive(const std::filesystem::path& folder, std::string_view extension);

} // namespace kvz
