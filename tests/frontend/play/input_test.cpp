/*
 * Checks the input line by pressing keys and comparing its text, in which | marks the cursor. Some
 * tests also submit lines, to see what reaches the transcript and the history of commands.
 */
#include "tests/frontend/play/playing.hpp"

namespace orvel {
namespace {

class Input : public Playing {
protected:
    std::string after(std::initializer_list<Key> keys) {
        for (const Key key : keys)
            play().press({key});
        return input;
    }
};

TEST_F(Input, EditsBehindThePrompt) {
    start();
    // The question mark, the angle bracket and é are refused.
    pressKeys("Grüße?<é \"1\",.:");
    EXPECT_EQ(input, "Grüße \"1\",.:|");
    EXPECT_EQ(after({Key::Right, Key::Delete, Key::Backspace, Key::Left}), "Grüße \"1\",|.");
    EXPECT_EQ(after({Key::Home, Key::Left, Key::Backspace, Key::Delete, Key::Right}), "r|üße \"1\",.");
    pressKeys("x");
    EXPECT_EQ(after({Key::End}), "rxüße \"1\",.|");
    EXPECT_EQ(after({Key::Escape, Key::Enter}), "|");
    EXPECT_EQ(takeTranscript(), "");
}

TEST_F(Input, HoldsOneScreenLine) {
    start();
    pressKeys(std::string(60, 'a'));
    // Inserted text goes in whole or not at all: nine characters behind 60 are refused, eight are
    // taken. Typed keys count singly, so Ä still fits as the 69th and Ö does not.
    play().insertText("123456789");
    EXPECT_EQ(input, std::string(60, 'a') + "|");
    after({Key::Home});
    play().insertText("12345678");
    pressKeys("ÄÖ");
    EXPECT_EQ(input, "12345678Ä|" + std::string(60, 'a'));
    EXPECT_THAT(type(""), testing::StartsWith("12345678ae" + std::string(60, 'a') + "\n"));
}

TEST_F(Input, BrowsesTheLinesOfStoryCommands) {
    start();
    type("Warte");
    type("pronomen");
    type("nimm Lampe.warte");
    pressKeys("neu");
    // The line with two commands comes up twice, pronomen not at all. Up from the oldest line
    // returns to the unfinished neu.
    EXPECT_EQ(after({Key::Down, Key::Up}), "nimm Lampe.warte|");
    EXPECT_EQ(after({Key::Up}), "nimm Lampe.warte|");
    EXPECT_EQ(after({Key::Up}), "Warte|");
    EXPECT_EQ(after({Key::Up}), "neu|");
    EXPECT_EQ(after({Key::Up, Key::Up, Key::Down, Key::Down}), "neu|");
}

TEST_F(Input, TakesNothingWithoutAStory) {
    play().insertText("warte");
    EXPECT_EQ(type("warte"), "");
    EXPECT_EQ(input, "");
}

TEST_F(Input, KeepsKeysTypedAheadOfThePrompt) {
    startDoing("write(getKey);");
    // getKey takes only the x, and the rest waits for the next prompt.
    meanwhile = {[this] { enter("xwarte"); }};
    EXPECT_EQ(type("tu"), "tu\nx\n>warte\nZeit vergeht.\n\n>");
}

} // namespace
} // namespace orvel
