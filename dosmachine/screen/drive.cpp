/*
 * Translates between real paths and the names that the player sees. `listDrive` reads a folder and
 * pairs each shown name with its full path, because a shortened name does not lead back to the
 * file and may occur twice.
 */
#include "dosmachine/screen/drive.hpp"

#include "dosmachine/platform/counted_text.hpp"
#include "dosmachine/platform/files.hpp"
#include "dosmachine/platform/letter_case.hpp"

#include <algorithm>
#include <tuple>

namespace kvz {
namespace {

constexpr std::size_t maxEntries = 40;

void sortAndCut(std::vector<DriveEntry>& entries, std::size_t count) {
    // The path decides between equal shown names, so the order does not depend on how the folder
    // was read.
    std::ranges::sort(entries, {}, [](const DriveEntry& entry) { return std::tie(entry.shown, entry.path); });
    entries.resize(std::min(entries.size(), count));
}

} // namespace

std::string shownName(std::string_view name) {
    return UpperCaseGerman(toDos(name));
}

std::string shownFileName(std::string_view name) {
    // Without a "." `find` gives npos, and the whole name is taken.
    return cut(shownName(name.substr(0, name.find('.'))), shortNameLength);
}

std::string shownPath(const std::filesystem::path& folder) {
    std::string shown;
    // The root is left out of the parts, so the root folder itself is shown as "C:\".
    for (const std::filesystem::path& part : folder.relative_path())
        shown += '\\' + shownName(part.native());
    return "C:" + (shown.empty() ? "\\" : shown);
}

std::optional<DriveListing> listDrive(const std::filesystem::path& folder, std::string_view extension) {
    // An empty path is how the entries [A:] and [B:] end up being refused.
    const auto entries = folder.empty() ? std::nullopt : listFolder(folder);
    if (!entries)
        return std::nullopt;

    DriveListing listing;
    for (const FolderEntry& entry : *entries) {
        if (entry.name.starts_with('.'))
            continue;
        const std::filesystem::path path = folder / entry.name;
        if (entry.isFolder)
            listing.folders.push_back({cut(shownName(entry.name), shortNameLength), path});
        else if (equalIgnoringCase(path.extension().native(), extension))
            listing.files.push_back({shownFileName(entry.name), path});
    }
    sortAndCut(listing.files, maxEntries);

    // However many folders there are, the drives and the way up keep their places.
    std::vector<DriveEntry> fixed{{"[A:]", {}}, {"[B:]", {}}, {"[C:]", folder}};
    if (folder.has_relative_path())
        fixed.push_back({"..", folder.parent_path()});
    // Leaves room for the fixed entries: 36 folders beside four of them, or 37 in the root, which
    // has no "..".
    sortAndCut(listing.folders, maxEntries - fixed.size());
    listing.folders.insert(listing.folders.end(), fixed.begin(), fixed.end());
    // Sorts the fixed entries in among the folders; with at most 40 in all, this cuts nothing.
    sortAndCut(listing.folders, maxEntries);
    return listing;
}

} // namespace kvz
