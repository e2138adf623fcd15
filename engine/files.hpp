// Finding, reading and writing files the way stories expect. Paths are the system's own (UTF-8); every rule
// about a name looks at the path's last component only.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

using Path = std::filesystem::path;

/// A file name as story text writes it: Windows-1252, with "\" or "/" between folders.
Path pathFromText(std::string_view name);
/// For messages: the lower-cased name behind the last "\", "/" or ":", as story text.
std::string fileNameOf(const Path& path);
/// Lowers the case of a UTF-8 name, umlauts included, so that findFile finds it again.
std::string lowerCaseName(std::string_view utf8);

/// What the names of a story's source files end in, and that of the story compiled from them.
constexpr std::string_view sourceExtension = ".orvel";
constexpr std::string_view compiledExtension = ".data";

bool nameContains(const Path& path, std::string_view part);
/// Whether the name says that the file is a compiled story.
bool IsCompiledStory(const Path& path);
/// Appends the extension (".orvel") to a name without any ".".
Path withDefaultExtension(const Path& path, std::string_view extension);
/// Cuts the name before its first "." and appends the extension (".data").
Path withExtension(const Path& path, std::string_view extension);

/// The regular file of that name. "\" counts as "/", and what does not exist as written is matched ignoring
/// letter case.
std::optional<Path> findFile(const Path& path);
/// A file that a story names: beside the story first, then in the working folder.
std::optional<Path> findStoryFile(const Path& name, const Path& storyFile);

/// The bytes of the file that findFile finds.
std::optional<std::string> readFile(const Path& path);
/// The same as story text: valid UTF-8 is converted, anything else is taken for Windows-1252.
std::optional<std::string> readTextFile(const Path& path);

/// Writes a temporary file and renames it, so that a failure leaves an earlier file whole.
[[nodiscard]] bool replaceFile(const Path& path, std::string_view bytes);

struct FileContent {
    Path path;
    std::string_view bytes;
};

/// The same for files that belong together: none is renamed before all are written.
[[nodiscard]] bool replaceFiles(const std::vector<FileContent>& files);

} // namespace orvel
