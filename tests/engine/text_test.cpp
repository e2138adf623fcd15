/*
 * Checks the engine's text, clock and file helpers one by one, without loading a story. Story text
 * is held in a single-byte charset, so the tests convert from UTF-8 on the way in and back on the
 * way out, or use _de literals. Tests that touch the disk make their own scratch folder and share
 * nothing.
 */
#include "engine/files.hpp"
#include "engine/strlib/charset.hpp"
#include "engine/strlib/declension.hpp"
#include "engine/strlib/scrambling.hpp"
#include "engine/time.hpp"
#include "engine/tokenizer.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

namespace orvel {
namespace {

using testing::ElementsAre;

/// The four cases, joined by "|".
std::string declined(std::string_view nameTemplate, Article article,
                     Adjectives adjectives = Adjectives::With) {
    std::string forms;
    // The cases come as nominative, accusative, genitive and dative, as der, den, des, dem show.
    for (const Case grammaticalCase : allCases)
        forms += declineNoun(fromUtf8(nameTemplate), grammaticalCase, adjectives, article) + '|';
    forms.pop_back();
    return toUtf8(forms);
}

TEST(Declension, InflectsArticlesAndAdjectives) {
    // The sign in front sets the gender: + is masculine, - feminine, none neuter, & plural, and $
    // a name without an article. Each * is replaced by the adjective ending.
    EXPECT_EQ(declined("+alt* Mann", Article::Definite),
              "der alte Mann|den alten Mann|des alten Mannes|dem alten Mann");
    // An e before the * merges with the ending, so leise* with er gives leiser.
    EXPECT_EQ(
        declined("+alt* leise* Hund", Article::Indefinite),
        "ein alter leiser Hund|einen alten leisen Hund|eines alten leisen Hunds|einem alten leisen Hund");
    EXPECT_EQ(declined("-leise* Frau", Article::Indefinite),
              "eine leise Frau|eine leise Frau|einer leisen Frau|einer leisen Frau");
    EXPECT_EQ(declined("rot* Haus", Article::None), "rotes Haus|rotes Haus|roten Hauses|roten Haus");
    EXPECT_EQ(declined("&klein* Kinder", Article::Definite),
              "die kleinen Kinder|die kleinen Kinder|der kleinen Kinder|den kleinen Kindern");
    EXPECT_EQ(declined("&grau* Katzen", Article::Indefinite),
              "die graue Katzen|die graue Katzen|der graue Katzen|den graue Katzen");
    // A name gets no article even when one is asked for. Anna is declined as feminine and Hans as
    // masculine, and after an s the genitive is only an apostrophe.
    EXPECT_EQ(declined("$klug* Anna", Article::Definite), "kluge Anna|kluge Anna|kluge Annas|kluge Anna");
    EXPECT_EQ(declined("$dick* Hans", Article::Indefinite),
              "dicker Hans|dicken Hans|dicken Hans'|dicken Hans");
    EXPECT_EQ(declined("+alt* rot* Ball", Article::None, Adjectives::Without), "Ball|Ball|Balls|Ball");
}

TEST(Declension, GuessesNounEndingsFromTheLastLetters) {
    // Similar words stand together to pin the guess: Junge takes an n outside the nominative but
    // Hippie does not, and Soldat takes en where Streit takes s.
    const std::vector<std::pair<std::string, std::string>> examples{
        {"+Junge", "Junge|Jungen|Jungen|Jungen"},
        {"+Hippie", "Hippie|Hippie|Hippies|Hippie"},
        {"+Mensch", "Mensch|Menschen|Menschen|Menschen"},
        {"+Fisch", "Fisch|Fisch|Fischen|Fisch"},
        {"+Schuh", "Schuh|Schuh|Schuhen|Schuhen"},
        {"+Bär", "Bär|Bären|Bären|Bären"},
        {"+Motor", "Motor|Motor|Motors|Motor"},
        {"+Soldat", "Soldat|Soldaten|Soldaten|Soldaten"},
        {"+Streit", "Streit|Streit|Streits|Streit"},
        {"+Wagen", "Wagen|Wagen|Wagens|Wagen"},
        {"+Korb", "Korb|Korb|Korbes|Korb"},
        {"Buch", "Buch|Buch|Buchs|Buch"},
        {"$Strauß", "Strauß|Strauß|Strauß'|Strauß"},
    };
    for (const auto& [name, forms] : examples)
        EXPECT_EQ(declined(name, Article::None), forms);
}

TEST(Charset, ConvertsEveryByteThereAndBack) {
    std::string all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(fromUtf8(toUtf8(all)), all);
    // These are the Windows-1252 codes, and a character outside that charset turns into a question
    // mark.
    EXPECT_EQ("„€ß“ ☃"_de, "\x84\x80\xDF\x93 ?");
    // A lone lead byte, an overlong zero, a surrogate and a lead byte without its continuation.
    for (const char* malformed : {"\xE4", "\xC0\x80", "\xED\xA0\x80", "\xC3("})
        EXPECT_FALSE(isValidUtf8(malformed));
    // The multiplication sign sits among the capital letters in the charset and must not be
    // shifted with them.
    EXPECT_EQ(transliterate(lowerCase("GRÜßE Äpfel×"_de)), "gruesse aepfel×"_de);
}

TEST(Tokenizer, KeepsQuotedAndBracketedRunsTogether) {
    const auto cut = [](const ttokenizer& tokens) { return std::vector(tokens.begin(), tokens.end()); };
    EXPECT_THAT(cut({"a, b", " ,", {}, Separators::Keep}), ElementsAre("a", ",", " ", "b"));
    // Commas inside quotes or brackets do not cut, and a bracket inside quotes neither opens nor
    // closes a run. The leading and the doubled comma leave no empty tokens.
    EXPECT_THAT(cut({R"x(,f(a,")"),"(,",,x)x", ",", "\"()"}), ElementsAre(R"x(f(a,")"))x", R"("(,")", "x"));
}

TEST(Scrambling, WritesLengthsAndRefusesToReadPastTheEnd) {
    ByteWriter writer;
    writer.writeInt(-2);
    writer.writeScrambled("Lösung");
    // Numbers take four bytes, lowest first. The length is 7 because ö is two bytes in UTF-8. The
    // expected string needs its explicit size 8, since it contains zero bytes.
    EXPECT_EQ(writer.bytes().substr(0, 8), std::string("\xFE\xFF\xFF\xFF\7\0\0\0", 8));
    EXPECT_THAT(writer.bytes(), testing::Not(testing::HasSubstr("sung")));

    // With the last byte cut off, the stored length reaches past the end.
    ByteReader reader(std::string_view(writer.bytes()).substr(0, writer.bytes().size() - 1));
    EXPECT_EQ(reader.readInt(), -2);
    EXPECT_THROW(reader.readScrambled(), DamagedFile);
}

TEST(Clock, TicksFastOrSlowAndCountsDays) {
    const auto after = [](int minute, int rate, int turns) {
        tclock clock;
        clock.setTime(minute, rate);
        while (turns-- > 0)
            clock.tick();
        return std::pair(clock.minutes(), clock.days());
    };
    // 1437 + 5 is 1442, which is minute 2 of the next day.
    EXPECT_EQ(after(1437, 5, 1), std::pair(2, 1));
    // A negative rate counts turns per minute: at -3 the fifth turn still shows 601, and the sixth
    // makes 602.
    EXPECT_EQ(after(600, -3, 5), std::pair(601, 0));
    EXPECT_EQ(after(600, -3, 6), std::pair(602, 0));
    // A start beyond midnight counts as a day, 1500 - 1440 + 1 = 61, while a negative start wraps
    // to 1430 without changing the day count.
    EXPECT_EQ(after(1500, 1, 1), std::pair(61, 1));
    EXPECT_EQ(after(-10, 1, 1), std::pair(1431, 0));
}

TEST(Files, AreFoundIgnoringCaseAndSlashDirection) {
    const ScratchFolder folder;
    const Path file = folder.write("Räume/ÜBER.orv", "");
    // The result is the path as spelled on disk, not as asked for.
    EXPECT_EQ(findFile(folder / "RÄUME\\über.ORV"), file);
    EXPECT_EQ(findFile(folder / "Räume"), std::nullopt);
    // The extension begins at the first dot of the file name, so .b.c goes as a whole, but dots in
    // folder names do not count.
    EXPECT_EQ(withExtension("./x.y/a.b.c", ".text"), "./x.y/a.text");
    EXPECT_FALSE(IsCompiledStory("alt.data/haus.orvel"));
}

TEST(Files, AreReplacedBehindALink) {
    const ScratchFolder folder;
    // Writing must go through the link to its target, here from old to new.
    std::filesystem::create_symlink(folder.write("real", "old"), folder / "link");
    EXPECT_TRUE(replaceFile(folder / "link", "new"));
    EXPECT_EQ(folder.read("real"), "new");
    EXPECT_FALSE(replaceFile(folder / "missing/file", "new"));
}

} // namespace
} // namespace orvel
