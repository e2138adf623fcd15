/*
 * Builds picture packs and reads single pictures out of them. The table of offsets joins the two
 * sides: packPictures records where each picture starts, and readPicture ends a picture where the
 * next one starts or at the end of the file. A failed read leaves PackFile as DamagedFile, which
 * readPicture turns into an empty result.
 */
#include "frontend/files/picture_pack.hpp"

#include "engine/strlib/scrambling.hpp"

#include <fstream>
#include <limits>

namespace orvel {
namespace {

constexpr std::int64_t numberSize = sizeof(std::int32_t);

// Size of the count and the offsets together, and also the place of an offset: with two pictures
// the table takes 12 bytes, and the offset of picture 1 lies at 8.
std::int64_t tableSize(std::int64_t count) {
    return numberSize * (count + 1);
}

/// Reads only the parts of a pack that are asked for, and throws DamagedFile for one that is not there.
class PackFile {
public:
    // Opened at its end, so the position is the size. It is -1 when opening fails, and then every
    // request is refused.
    explicit PackFile(const Path& path)
        : file_(path, std::ios::binary | std::ios::ate), size_(file_.tellg()) {}

    std::int64_t size() const { return size_; }

    std::string bytes(std::int64_t start, std::int64_t end) {
        if (start < 0 || end < start || end > size_ || end > std::numeric_limits<std::int32_t>::max())
            throw DamagedFile();
        std::string part(end - start, '\0');
        if (!file_.seekg(start).read(part.data(), end - start))
            throw DamagedFile();
        return part;
    }

    std::int32_t numberAt(std::int64_t start) {
        return ByteReader(bytes(start, start + numberSize)).readInt();
    }

private:
    // Must stay before size_, which is initialised from it.
    std::ifstream file_;
    std::int64_t size_;
};

} // namespace

Path packFileOf(const Path& storyFile) {
    return withExtension(storyFile, ".fg");
}

std::optional<std::string> readPicture(const Path& pack, std::int32_t number) {
    const std::optional<Path> found = findFile(pack);
    if (!found)
        return std::nullopt;
    try {
        PackFile file(*found);
        const std::int32_t count = file.numberAt(0);
        if (number < 0 || number >= count)
            return std::nullopt;
        const std::int64_t start = file.numberAt(tableSize(number));
        // A start inside the table, or a negative one, cannot be a picture.
        if (start < tableSize(count))
            return std::nullopt;
        return file.bytes(start, number + 1 < count ? file.numberAt(tableSize(number + 1)) : file.size());
    } catch (const DamagedFile&) {
        return std::nullopt;
    }
}

std::string packPictures(const std::vector<std::string>& jpegs) {
    ByteWriter table;
    table.writeInt(static_cast<std::int32_t>(jpegs.size()));
    std::string pictures;
    for (const std::string& jpeg : jpegs) {
        // Pictures of 10 and 20 bytes get the offsets 12 and 22.
        table.writeInt(static_cast<std::int32_t>(tableSize(std::ssize(jpegs)) + std::ssize(pictures)));
        pictures += jpeg;
    }
    return table.bytes() + pictures;
}

std::string pictureListLine(std::size_t number, const Path& file) {
    return std::to_string(number) + ' ' + file.filename().native();
}

bool writePack(const Path& folder, const std::vector<Path>& files, const std::vector<std::string>& jpegs) {
    std::string list = "/* Grafiken\r\n";
    for (std::size_t number = 0; number < files.size(); ++number)
        list += pictureListLine(number, files[number]) + "\r\n";
    list += "*/\r\n";

    const std::string pack = packPictures(jpegs);
    // Offsets are 32-bit, so a larger pack is given up before anything is written.
    return std::ssize(pack) <= std::numeric_limits<std::int32_t>::max() &&
           replaceFiles({{folder / "grafik.fg", pack}, {folder / "grafik.orvel", list}});
}

} // namespace orvel
