// The picture pack of a story: the number of pictures, the offset of each, then their JPEG files.
#pragma once

#include "engine/files.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvel {

/// The pack lies beside its story and shares its name.
Path packFileOf(const Path& storyFile);

/// The JPEG file with that number, counted from 0. None when the pack is missing, damaged or lacks it.
std::optional<std::string> readPicture(const Path& pack, std::int32_t number);

/// The bytes of a pack.
std::string packPictures(const std::vector<std::string>& jpegs);

/// How the list names a picture: its number and its file.
std::string pictureListLine(std::size_t number, const Path& file);

/// Writes "grafik.fg" into the folder, and beside it "grafik.orvel", a comment that lists the files by
/// number. When either cannot be written, both stay as they were.
[[nodiscard]] bool writePack(const Path& folder, const std::vector<Path>& files,
                             const std::vector<std::string>& jpegs);

} // namespace orvel
