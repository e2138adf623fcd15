#include "dosmachine/platform/files.hpp"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <system_error>

namespace kvz {
namespace {

namespace fs = std::filesystem;

/// Lowers the letters of ASCII and Latin-1 in a UTF-8 text.
std::string foldCase(std::string_view name) {
    constexpr unsigned char latin1Lead = 0xC3;
    constexpr unsigned char caseBit = 0x20;
    std::string folded;
    unsigned char previous = 0;
    for (const unsigned char byte : name) {
        const bool isCapital = previous == latin1Lead ? byte <= 0x9E : byte >= 'A' && byte <= 'Z';
        folded += static_cast<char>(isCapital ? byte | caseBit : byte);
        previous = byte;
    }
    return folded;
}

bool pathExists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

/// Of several spellings the first in byte order is taken, so that the choice is always the same.
fs::path spellingIn(const fs::path& folder, const fs::path& name) {
    if (pathExists(folder / name))
        return name;
    std::optional<std::string> best;
    const auto entries = listFolder(folder.empty() ? "." : folder).value_or(std::vector<FolderEntry>());
    for (const FolderEntry& entry : entries) {
        if (equalIgnoringCase(entry.name, name.native()) && (!best || entry.name < *best))
            best = entry.name;
    }
    return best.value_or(name);
}

OpenFile openForReading(const fs::path& path) {
    std::error_code error;
    return OpenFile(fs::is_regular_file(path, error) ? std::fopen(path.c_str(), "rb") : nullptr);
}

/// Unbuffered, so that a failure shows in the write that causes it and not when the file is closed.
OpenFile openForWriting(const fs::path& path, const char* mode) {
    OpenFile file(std::fopen(path.c_str(), mode));
    if (file)
        std::setvbuf(file.get(), nullptr, _IONBF, 0);
    return file;
}

bool writeAll(std::FILE* file, std::string_view bytes) {
    // Passing a file-size limit raises a signal that would end the program.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::signal(SIGXFSZ, handler);
    return written;
}

} // namespace

fs::path findIgnoringCase(const fs::path& path) {
    fs::path found;
    for (const fs::path& part : path)
        found /= spellingIn(found, part);
    return found;
}

bool equalIgnoringCase(std::string_view first, std::string_view second) {
    return foldCase(first) == foldCase(second);
}

bool isReadableFile(const fs::path& path) {
    return openForReading(path) != nullptr;
}

std::optional<std::string> readFile(const fs::path& path, std::size_t limit) {
    const OpenFile file = openForReading(path);
    std::error_code error;
    const std::size_t size = fs::file_size(path, error);
    if (!file || error)
        return std::nullopt;
    std::string bytes(std::min(size, limit), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
        return std::nullopt;
    return bytes;
}

WriteResult replaceFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    const bool replacing = pathExists(path);
    const fs::path target = replacing ? fs::canonical(path, error) : path;
    if (replacing && (!fs::is_regular_file(target, error) || access(target.c_str(), W_OK) != 0))
        return WriteResult::NotCreated;

    const fs::path temporary = target.parent_path() / (".kvz-" + std::to_string(getpid()) + ".tmp");
    fs::remove(temporary, error);
    OpenFile file = openForWriting(temporary, "wbx");
    if (!file)
        return WriteResult::NotCreated;
    if (replacing)
        fs::permissions(temporary, fs::status(target, error).permissions(), error);

    const bool written = writeAll(file.get(), bytes) && fsync(fileno(file.get())) == 0;
    file.reset();
    if (written && std::rename(temporary.c_str(), target.c_str()) == 0)
        return WriteResult::Written;
    fs::remove(temporary, error);
    return WriteResult::NotCompleted;
}

std::optional<std::vector<FolderEntry>> listFolder(const fs::path& folder) {
    std::error_code error;
    fs::directory_iterator entry(folder / ".", error);
    if (error)
        return std::nullopt;
    std::vector<FolderEntry> entries;
    for (; entry != fs::directory_iterator(); entry.increment(error))
        entries.push_back({entry->path().filename(), entry->is_directory(error)});
    return entries;
}

fs::path currentFolder() {
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    return error ? "/" : folder;
}

bool LineFile::open(const fs::path& path, Mode mode) {
    file_ = openForWriting(path, mode == Mode::Append ? "ab" : "wb");
    return isOpen();
}

bool LineFile::writeLine(std::string_view line) {
    return isOpen() && writeAll(file_.get(), std::string(line) + "\r\n");
}

} // namespace kvz
