/*
 * Turns names from story text into system paths, finds the files behind them even when the letter
 * case differs, and reads or replaces those files. Lookups run through findFile, which walks a
 * path component by component with findEntry; readFile opens what it returns, and readTextFile
 * converts those bytes to story text. For writing, replaceFiles has one Replacement per target
 * write a temporary file and only then lets them rename in order. The functions keep no state
 * between calls, and failure comes back as an empty optional or false.
 */
#include "engine/files.hpp"

#include "engine/global.hpp"
#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

#include <algorithm>
#include <fstream>
#include <random>

namespace orvel {
namespace fs = std::filesystem;
namespace {

/// Room for the longest text, even when every character takes three bytes.
constexpr std::size_t maxFileSize = 4 * maxTextSize;

std::string withSlashes(std::string name) {
    std::ranges::replace(name, '\\', '/');
    return name;
}

/// Where the last component of a path begins.
std::size_t nameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? 0 : separator + 1;
}

/// Among several spellings the choice must not depend on the order in which the folder lists them.
std::optional<Path> findEntry(const Path& folder, const Path& name) {
    std::error_code error;
    // The spelling as written wins, so the folder is listed only when that one is missing.
    if (fs::exists(folder / name, error))
        return folder / name;

    const std::string wanted = lowerCaseName(name.native());
    std::optional<Path> found;
    // An empty folder stands for the working folder. Only the iterator gets the ".", so the
    // candidates, built on folder itself, carry no "./" in front.
    fs::directory_iterator entry(folder.empty() ? "." : folder, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const Path candidate = folder / entry->path().filename();
        // The smallest path wins: if "bild.png" is wanted and the folder holds "Bild.png" and
        // "BILD.png", the result is "BILD.png", because "I" sorts before "i".
        if (lowerCaseName(candidate.filename().native()) == wanted && (!found || candidate < *found))
            found = candidate;
    }
    return found;
}

/// A temporary file beside the one that it is to replace. It is removed unless it has taken that one's place.
class Replacement {
public:
    Replacement() = default;
    // After a successful rename nothing bears the temporary name any more, so the removal does
    // nothing.
    ~Replacement() { fs::remove(temporary_, error_); }

    // A copy would remove the same temporary file, possibly before the original has renamed it.
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    bool write(const FileContent& content) {
        // Renaming onto a symbolic link would replace the link and leave its file as it was.
        target_ = fs::weakly_canonical(content.path, error_);
        const fs::file_status earlier = fs::status(target_, error_);
        // weakly_canonical returns an empty path on failure. A target that exists must be a
        // regular file, so a folder is refused before anything is written.
        if (target_.empty() || (fs::exists(earlier) && !fs::is_regular_file(earlier)))
            return false;

        temporary_ = target_.parent_path() / (".orvel-" + std::to_string(std::random_device()()));
        std::ofstream file(temporary_, std::ios::binary);
        file.write(content.bytes.data(), std::ssize(content.bytes));
        // Closing flushes what is still buffered, so a full disk may show only here; that is why
        // good() is asked afterwards.
        file.close();
        if (fs::exists(earlier))
            fs::permissions(temporary_, earlier.permissions(), error_);
        return file.good();
    }

    bool takePlace() {
        fs::rename(temporary_, target_, error_);
        return !error_;
    }

private:
    Path target_;
    Path temporary_;
    std::error_code error_;
};

} // namespace

Path pathFromText(std::string_view name) {
    return withSlashes(toUtf8(name));
}

std::string fileNameOf(const Path& path) {
    const std::string& whole = path.native();
    const std::size_t separator = whole.find_last_of("/\\:");
    const std::string name = separator == std::string::npos ? whole : whole.substr(separator + 1);
    return lowerCase(isValidUtf8(name) ? fromUtf8(name) : name);
}

std::string lowerCaseName(std::string_view utf8) {
    // The accented letters of Latin-1 share their first byte, and the second tells their case.
    constexpr char accentedLead = static_cast<char>(0xC3);
    constexpr int accentedOffset = 0x40;

    std::string lowered(utf8);
    char previous = 0;
    for (char& byte : lowered) {
        // In hexadecimal, "Ä" is C3 84. 84 + 40 gives C4, its Latin-1 code, which lowers to E4;
        // minus 40 that is A4, and C3 A4 is "ä".
        const auto code = static_cast<unsigned char>(byte);
        if (isLetter(byte))
            byte = lowerCase(byte);
        else if (previous == accentedLead && isContinuationByte(byte))
            byte = static_cast<char>(lowerCase(static_cast<char>(code + accentedOffset)) - accentedOffset);
        previous = byte;
    }
    return lowered;
}

bool nameContains(const Path& path, std::string_view part) {
    return path.native().find(part, nameStart(path.native())) != std::string::npos;
}

bool IsCompiledStory(const Path& path) {
    return nameContains(path, ".dat");
}

Path withDefaultExtension(const Path& path, std::string_view extension) {
    return nameContains(path, ".") ? path : withExtension(path, extension);
}

Path withExtension(const Path& path, std::string_view extension) {
    const std::string& whole = path.native();
    // The search starts at the last component, so dots in folder names do not count:
    // "v1.2/story.old.orvel" with ".data" becomes "v1.2/story.data". Without a dot the whole name
    // is kept.
    return whole.substr(0, whole.find('.', nameStart(whole))).append(extension);
}

std::optional<Path> findFile(const Path& path) {
    std::error_code error;
    // System calls end a name at its first zero byte and would look for a shorter name than the
    // one given.
    if (contains(path.native(), '\0'))
        return std::nullopt;
    if (fs::is_regular_file(path, error))
        return path;

    std::optional<Path> found = Path();
    for (const Path& component : Path(withSlashes(path.native()))) {
        found = findEntry(*found, component);
        if (!found)
            return std::nullopt;
    }
    return fs::is_regular_file(*found, error) ? found : std::nullopt;
}

std::optional<Path> findStoryFile(const Path& name, const Path& storyFile) {
    // An absolute name replaces the folder in front of it, so both lookups then try the same path.
    const std::optional<Path> beside = findFile(storyFile.parent_path() / name);
    return beside ? beside : findFile(name);
}

std::optional<std::string> readFile(const Path& path) {
    const std::optional<Path> found = findFile(path);
    if (!found)
        return std::nullopt;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(*found, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > maxFileSize)
        return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(*found, std::ios::binary);
    // A file that has shrunk since its size was taken fails here, while an empty one reads as an
    // empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> readTextFile(const Path& path) {
    std::optional<std::string> bytes = readFile(path);
    if (!bytes || !isValidUtf8(*bytes))
        return bytes;
    constexpr std::string_view byteOrderMark = "\uFEFF";
    return fromUtf8(tail(*bytes, bytes->starts_with(byteOrderMark) ? byteOrderMark.size() : 0));
}

bool replaceFile(const Path& path, std::string_view bytes) {
    return replaceFiles({{path, bytes}});
}

bool replaceFiles(const std::vector<FileContent>& files) {
    // Created at full size, since a Replacement can be neither copied nor moved. On an early
    // return their destructors remove the temporary files written so far.
    std::vector<Replacement> replacements(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!replacements[i].write(files[i]))
            return false;
    }
    // Stops at the first rename that fails; the temporary files not yet renamed are then removed.
    return std::ranges::all_of(replacements, &Replacement::takePlace);
}

} // namespace orvel
