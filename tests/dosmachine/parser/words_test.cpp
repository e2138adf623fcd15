/*
 * Checks the parser below the level of sentences: splitting and spelling of words, substitution
 * rules, recognition of word forms and reading of numbers. A line goes through Tokenize into the
 * word list of the shared world, and the number tests then read from that list. The parser works
 * on DOS characters, so text is converted on the way in and out.
 */
#include "dosmachine/parser/tokenizer.hpp"
#include "dosmachine/parser/typed_numbers.hpp"
#include "dosmachine/parser/vocabulary.hpp"
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

using Rule = SubstitutionRule::Kind;

class InputWords : public SmallWorld {
protected:
    /// The words of the line, with "|" between them.
    std::string tokenize(std::string_view line) {
        Tokenize(world(), toDos(line));
        // The number functions read from the current word on, so it has to point at the first word
        // of the new line.
        world().words.CurrentWord = 1;
        std::string joined;
        for (const InputWord& word : world().words.words)
            joined += (joined.empty() ? "" : "|") + word.text;
        return toUtf8(joined);
    }
};

TEST_F(InputWords, AreSplitAndSpeltOneWay) {
    // Without rules only the splitting and spelling are seen.
    game.substitutions.clear();
    EXPECT_EQ(tokenize("Tür TÜR Tuer AErger Poet"), "tür|tür|tür|ärger|pöt");
    // "ue" stays as it is after q, e and a, unlike in "Tuer" above.
    EXPECT_EQ(tokenize("Quelle neue Auer Straße"), "quelle|neue|auer|strasse");
    EXPECT_EQ(tokenize("  nimm lampe,buch.  wo?!"), "nimm|lampe|,|buch|.|wo|?|!");
    // Words are cut to 12 characters, counted after "ue" has become one letter.
    EXPECT_EQ(tokenize("Schluesselbundring"), "schlüsselbun");
    // A quotation is one word, cut like the others with its opening mark counted. Without a
    // closing mark it runs to the end of the line.
    EXPECT_EQ(tokenize("sag\"Ja, gut\"hans \"offen bis zum Ende"), "sag|\"ja, gut\"|hans|\"offen bis z");
    // The full text of both quotations is kept here, joined and in its typed case.
    EXPECT_EQ(world().command.QuoteText, "Ja, gutoffen bis zum Ende");
}

TEST_F(InputWords, FollowTheSubstitutionRules) {
    game.substitutions = {{Rule::Replace, "ins", "im", ""},
                          {Rule::Split, "im", "in", "dem"},
                          {Rule::Merge, "lass", "los", "ins"},
                          {Rule::Delete, "bitte", "", ""}};
    // Results are matched against the rules again: "lass los" becomes "ins", then "im", then "in
    // dem". The last "lass" has no partner and stays.
    EXPECT_EQ(tokenize("bitte bitte lass los lass bitte"), "in|dem|lass");
    EXPECT_EQ(tokenize("a ins b"), "a|in|dem|b");
    EXPECT_EQ(world().words.InputWordText(4), "b");
}

TEST_F(InputWords, StopAtTwentyFourEvenWhereRulesNeverEnd) {
    // The first two rules undo each other for ever, and the third makes the line longer each time
    // it applies. Both must come to an end, and the "c" behind the first pair must not be lost.
    game.substitutions = {
        {Rule::Split, "ab", "a", "b"}, {Rule::Merge, "a", "b", "ab"}, {Rule::Split, "x", "y", "x"}};
    EXPECT_EQ(tokenize("ab c").back(), 'c');
    for (const std::string& line : {std::string(70, ','), std::string("x")}) {
        tokenize(line);
        EXPECT_EQ(world().words.count(), maxCommandWords);
    }
}

TEST_F(InputWords, AreKnownInAllTheirForms) {
    for (const char* word : {"", "-12", "äpfeln", "messing", "obstäpfeln", "rotem", "selber", "\"x", "darauf",
                             "dazu", "herab", "n", "ihnen", "einer", "mir", "zwanzig", "nehme", "aufs"})
        EXPECT_TRUE(IsKnownWord(world(), toDos(word))) << word;
    // "dar" needs a vowel after it and "da" a consonant, hence "darauf" and "dazu" but neither
    // "daauf" nor "darzu".
    for (const char* word : {"lampen", "rotet", "daauf", "darzu", "eins", "obstlampe", "12x"})
        EXPECT_FALSE(IsKnownWord(world(), toDos(word))) << word;
    EXPECT_EQ(MatchPronominalAdverb(world().lexicon, "daraus"), Preposition::Ein);
}

TEST_F(InputWords, TellCountsFromOtherNumbers) {
    using enum NumberKind;
    // 20 is still a count, while 0, 21 and digits with leading zeros are other numbers. "ein" is
    // no number, as it is also the article.
    const std::vector<std::pair<const char*, NumberKind>> cases{
        {"zwei", Count}, {"20", Count},     {"drei vier", Count}, {"21", Other}, {"0", Other},
        {"007", Other},  {"drei 4", Other}, {"(1)-2", Other},     {"ein", None}, {"2x", None}};
    for (const auto& [line, kind] : cases) {
        tokenize(line);
        EXPECT_EQ(ParseSmallNumber(world().words).kind, kind) << line;
    }
}

TEST_F(InputWords, SpellNumbersDigitByDigit) {
    tokenize("drei vier fünf lampe");
    EXPECT_EQ(ParseNumber(world()).value, 345);
    // Reading stops on the last word of the number, not on the word after it.
    EXPECT_EQ(world().words.current(), toDos("fünf"));

    // Separators between digits are dropped, so "12-34" is 1234, but after a lone 0 the hyphen is
    // a minus sign: "0-5" is -5.
    expectEach({
        {"wähle 7", "7 ist 7."},
        {"wähle 12-34", "12-34 ist 1234."},
        {"wähle 0-5", "0-5 ist -5."},
        {"wähle 030 (12) 4", "030 (12) 4 ist 30124."},
        {"wähle 1/2/", "1/2/ ist 12."},
        {"wähle zwölf 4", "Diesen Satz verstehe ich nicht."},
        {"wähle 007", "007 ist 7."},
    });
    // Belongs to the last command, "wähle 007", whose value 7 no longer shows its two zeros.
    EXPECT_EQ(world().reg(Register::LeadingZeros), 2);
}

} // namespace
} // namespace kvz
