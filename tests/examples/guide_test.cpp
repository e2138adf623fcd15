// Runs the examples of the story language guide: each "orvel" block must print the "text" block behind it.
#include "engine/strlib/text.hpp"
#include "tests/support/orvel/windowless_console.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace orvel {
namespace {

/// Takes the next fenced block of that language off the front of a text.
std::optional<std::string> takeBlock(std::string_view& text, const std::string& language) {
    // The line break belongs to the fence, so a longer language name that starts alike does not
    // match.
    const std::string fence = "```" + language + "\n";
    const std::size_t start = text.find(fence);
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start + fence.size());
    const std::string block(text.substr(0, text.find("```")));
    // The closing fence stays in the text. It has no language behind it, so the next search cannot
    // take it for an opening one.
    text.remove_prefix(block.size());
    return block;
}

std::string commandsIn(const std::string& transcript) {
    std::string commands;
    for (const std::string& line : splitLines(transcript)) {
        // The player's input is read off the expected transcript: a line ">warte" becomes the
        // command "warte".
        if (line.starts_with('>'))
            commands.append(line, 1).append("\n");
    }
    return commands;
}

TEST(Guide, ExamplesPrintWhatItSays) {
    const Path sources = SOURCE_FOLDER;
    const ScratchFolder folder;
    std::filesystem::copy(sources / "examples/orvel/grundlagen.orvel", folder.path());
    const std::string guide = readFile(sources / "docs/story-language.md").value();

    int examples = 0;
    // Each pass moves rest past one code block and the text block behind it, so the loop ends when
    // no code block is left. The view points into guide, which must stay unchanged meanwhile.
    for (std::string_view rest = guide; const auto code = takeBlock(rest, "orvel"); ++examples) {
        const std::string expected = takeBlock(rest, "text").value();
        const std::string story = contains(*code, "void main()") ? *code : "void main() {" + *code + "}";

        std::istringstream commands(commandsIn(expected));
        std::ostringstream transcript;
        // Events get a stream of their own, so they stay out of the compared transcript.
        std::ostringstream events;
        WindowlessConsole(commands, transcript, events).playThrough(folder.write("beispiel.orvel", story));

        std::string printed = transcript.str();
        // The prompt still waiting at the end is not part of the expected text.
        if (printed.ends_with("\n>"))
            printed.pop_back();
        EXPECT_EQ(trim(printed), trim(expected)) << *code;
    }
    // Without this, a guide in which no block is found would pass.
    EXPECT_GT(examples, 0);
}

} // namespace
} // namespace orvel
