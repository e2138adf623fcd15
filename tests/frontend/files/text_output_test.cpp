/*
 * Checks how text leaves the program: the exported transcript, lines wrapped for the printer, and
 * the quoted texts drawn out of a story source.
 */
#include "frontend/files/text_output.hpp"

#include "engine/strlib/charset.hpp"

#include <gtest/gtest.h>

namespace orvel {
namespace {

std::string word(std::size_t length) {
    return std::string(length, 'x');
}

TEST(TextOutput, AnExportBeginsWithTheFirstWrittenLine) {
    // Lines with a tab in front lose their text. Before the first written line they vanish, later
    // they leave an empty line.
    EXPECT_EQ(exportedText({"", "\tweg", "Tür"_de, "", "\tweg", " >"}), "Tür\r\n\r\n\r\n >\r\n");
}

TEST(TextOutput, PrintedLinesHoldSixtyFourCharacters) {
    // The two words take 49 + 1 + 9 = 59 characters, so ten more do not fit into 64 and move to
    // the next line.
    const std::string twoWords = word(49) + ' ' + word(9);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""},
        {"\n \n a\n\n b \n", "a\n\n b"},
        {word(64) + '\n' + word(64), word(64) + '\n' + word(64)},
        {word(64) + " a", word(64) + "\na"},
        {"a\n" + twoWords + ' ' + word(10), "a\n" + twoWords + '\n' + word(10)},
        {"a " + word(130), "a\n" + word(64) + '\n' + word(64) + "\nxx"},
    };
    for (const auto& [text, printed] : cases)
        EXPECT_EQ(wrapForPrinting(text), printed);
}

TEST(TextOutput, ExtractionKeepsWhatIsQuoted) {
    // Tabs are dropped, an empty text still gives a line, and an unclosed quote runs to the end.
    EXPECT_EQ(extractTexts("write \"Tür\tzu,\r\nLicht\" + \"\";\n x \"offen"),
              "Türzu,\r\nLicht\r\n\r\noffen");
    EXPECT_EQ(extractedTextName("/x.y/Häuser.alt.ORVEL"), "t_häuser.txt");
}

} // namespace
} // namespace orvel
