// Files and folders. A failure is a result, never an exception or a signal.
#pragma once

#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kvz {

/// The path itself if it exists; otherwise each part that exists in another letter case is spelt that way.
std::filesystem::path findIgnoringCase(const std::filesystem::path& path);

/// Compares two file names in UTF-8.
bool equalIgnoringCase(std::string_view first, std::string_view second);

/// Whether this is a regular file that can be opened for reading.
bool isReadableFile(const std::filesystem::path& path);

/// The bytes of a regular file, at most `limit` of them.
std::optional<std::string> readFile(const std::filesystem::path& path, std::size_t limit = std::string::npos);

enum class WriteResult { Written, NotCreated, NotCompleted };

/// Writes a temporary file and renames it, so that a failure leaves the earlier file whole.
WriteResult replaceFile(const std::filesystem::path& path, std::string_view bytes);

struct FolderEntry {
    std::string name; ///< As the file system spells it.
    bool isFolder = false;
};

/// In no particular order; nothing when the folder cannot be entered.
std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder);

/// The working folder, or the root when that has been deleted.
std::filesystem::path currentFolder();

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

/// A text file with CR LF line ends. Each line is handed to the system at once, so that none is lost
/// however the program ends.
class LineFile {
public:
    enum class Mode { Create, Append };

    bool open(const std::filesystem::path& path, Mode mode);
    bool isOpen() const { return file_ != nullptr; }
    bool writeLine(std::string_view line);
    void close() { file_.reset(); }

private:
    OpenFile file_;
};

} // namespace kvz
