// Loads a story from text and plays it against a recording host.
#pragma once

#include "engine/story.hpp"
#include "tests/support/orvel/recording_host.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace orvel {

class StoryTest : public testing::Test {
protected:
    /// Story code and what the host should record for it.
    struct Example {
        std::string code;
        std::string record;
    };

    /// Loads and starts the file, and returns what the host recorded.
    std::string open(const Path& file) {
        host.halted = false;
        story = Story::load(host, file);
        if (story)
            story->start();
        return host.takeRecord();
    }

    std::string start(const std::string& source) { return open(folder.write("t.orvel", source)); }

    std::string play(const std::string& sentence) {
        story->pushUndoSnapshot();
        story->runCommand(sentence);
        return host.takeRecord();
    }

    void expectSources(std::initializer_list<Example> examples) {
        for (const auto& [source, record] : examples)
            EXPECT_EQ(start(source), record) << source;
    }

    /// Runs each example as the body of `main`, which stands in line 1 in front of the declarations.
    void expectStatements(const std::string& declarations, std::initializer_list<Example> examples) {
        for (const auto& [statements, record] : examples)
            EXPECT_EQ(start(withMain(statements, declarations)), record) << statements;
    }

    void expectValues(const std::string& declarations, std::initializer_list<Example> examples) {
        for (const auto& [expression, value] : examples)
            EXPECT_EQ(start(withMain("write(" + expression + ");", declarations)), value) << expression;
    }

    /// Plays the sentences one after the other.
    void expectReplies(std::initializer_list<Example> examples) {
        for (const auto& [sentence, reply] : examples)
            EXPECT_EQ(play(sentence), reply) << sentence;
    }

    static std::string withMain(const std::string& statements, const std::string& declarations = {}) {
        return "void main() {" + statements + "}\n" + declarations;
    }

    /// How the host records an error in the first line.
    static std::string error(const std::string& message) { return "[t.orvel:1 " + message + "]"; }

    ScratchFolder folder;
    RecordingHost host;
    std::unique_ptr<Story> story;
};

} // namespace orvel
