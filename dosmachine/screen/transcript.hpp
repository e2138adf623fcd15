// The transcript file, which gets a copy of each line of the story. A failure closes it and is reported on
// the screen; play goes on.
#pragma once

#include "dosmachine/platform/files.hpp"
#include "dosmachine/screen/text_window.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace kvz {

class Transcript {
public:
    Transcript(const Display& display, TextScreen& cells, TextWindow& window)
        : display_(display), cells_(cells), window_(window) {}

    /// Starts the file anew. False, after the report, when that fails.
    bool create(const std::filesystem::path& path);

    /// Continues the file after a separating line. False, after the report, when that fails.
    bool append(const std::filesystem::path& path);

    void close() { file_.close(); }
    bool TranscriptOpen() const { return file_.isOpen(); }

    /// The file's name as the file dialog shows it, with its extension.
    const std::string& name() const { return name_; }

    /// Does nothing while the transcript is closed.
    void WriteTranscriptLine(std::string_view line = {});

private:
    bool open(const std::filesystem::path& path, LineFile::Mode mode);
    void fail();

    const Display& display_;
    TextScreen& cells_;
    TextWindow& window_;
    LineFile file_;
    std::string name_;
};

} // namespace kvz
