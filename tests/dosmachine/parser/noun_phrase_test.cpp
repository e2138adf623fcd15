/*
 * Checks how the parser reads German noun phrases, from articles, adjectives and compound nouns to
 * pronouns and phrases that the game's own code interprets. The tests type commands into the
 * shared small world and read the outcome from the answer, often from a spare verb that just names
 * its object. Answers tell the failures apart: words that do not agree, a word that does not fit
 * at its place, and a sound phrase for something that is not here.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

using NounPhrases = SmallWorld;

TEST_F(NounPhrases, AgreeInEveryGenderAndCase) {
    // With the lamp already carried, the giving commands below print no note about taking it
    // first.
    object(Lamp).in(withPlayer);
    game.verb(spareVerb, "zeigen")
        .words({"zeige"})
        .needs(Slot::Accusative, scope::present | scope::many)
        .code(Code().print("/b'011"));
    expectInTurn({
        {"zeig den roten Schlüssel", "den roten Schlüssel"},
        {"zeig kleinen blauen Schlüssel", "den blauen Schlüssel"},
        {"zeig klein roten Schlüssel", "den roten Schlüssel"},
        {"zeig das dicke Buch", "das Buch"},
        {"zeig dickes Buch", "das Buch"},
        {"zeig eine alte Lampe", "Lampe: die Lampe"},
        {"zeig die grünen Äpfel", "die Äpfel"},
        {"zeig grüne Äpfel", "die Äpfel"},
        {"zeig Messingschlüssel", "den roten Schlüssel"},
        {"zeig den Messing-Schlüssel", "den roten Schlüssel"},
        {"zeig Mann Hans", "Hans"},
        {"gib die Lampe dem kleinen roten Schlüssel", "Die Lampe dem roten Schlüssel geben."},
        {"gib einem dicken Buch die Lampe", "Die Lampe dem Buch geben."},
        {"gib dickem Buch die Lampe", "Die Lampe dem Buch geben."},
        {"gib der Truhe die Lampe", "Die Lampe der Truhe geben."},
        {"gib den grünen Äpfeln die Lampe", "Die Lampe den Äpfeln geben."},
        {"gib grünen Äpfeln die Lampe", "Die Lampe den Äpfeln geben."},
    });
}

TEST_F(NounPhrases, AreRefusedWhenTheyDoNotAgree) {
    // An adjective may lack its ending only before another one: "klein roten" passes in the test
    // above, "rot Schlüssel" does not. The last three phrases agree, so the answer repeats them
    // with the ending that "kein" requires.
    expectInTurn({
        {"nimm rot Schlüssel", "Diese Wörter passen nicht zusammen."},
        {"nimm den roten", "Diese Wörter passen nicht zusammen."},
        {"nimm kleinen rote Schlüssel", "Diese Wörter passen nicht zusammen."},
        {"nimm die alten Lampe", "Diese Wörter passen nicht zusammen."},
        {"nimm eine Äpfel", "Diese Wörter passen nicht zusammen."},
        {"nimm das Lampe", "Mit »das« kann ich an dieser Stelle nichts anfangen."},
        {"nimm den Lampe", "Mit »den« kann ich an dieser Stelle nichts anfangen."},
        {"nimm Obstäpfeln", "Mit »Obstäpfeln« kann ich an dieser Stelle nichts anfangen."},
        {"nimm die blaue Lampe", "Du siehst hier keine blaue Lampe."},
        {"nimm das rote Buch", "Du siehst hier kein rotes Buch."},
        {"nimm Spaten", "Du siehst hier keinen Spaten."},
    });
}

TEST_F(NounPhrases, TakeAdjectivesWhoseEndingIsCutOff) {
    // "quadratischen" has 13 letters. Cut to 12 it reads "quadratische", an ending that would not
    // agree with "den", yet it must be accepted.
    object(RedKey).adjectives({"quadratisch"});
    expectEach({{"nimm den quadratischen Schlüssel", "Du nimmst den roten Schlüssel."},
                {"nimm den kleinen quadratischen Schlüssel", "Du nimmst den roten Schlüssel."}});
}

TEST_F(NounPhrases, GoWithoutANounWhereAnObjectHasAnEmptyOne) {
    // The empty noun lets "die alte" stand alone. Without one, "nimm den roten" is refused above.
    object(Lamp).noun("", Gender::Feminine);
    EXPECT_EQ(play("nimm die alte und den Mantel"), "Lampe: Genommen. Mantel: Genommen.");
}

TEST_F(NounPhrases, InheritTheWordsOfAllTheirClasses) {
    // The ring is of class jewel and jewel of class treasure, so both the noun and the adjective
    // come from two levels up.
    constexpr ObjectId treasure = Coin + 1;
    constexpr ObjectId jewel = Coin + 2;
    game.objectClass(treasure, "Schatz", Gender::Masculine).adjectives({"edel"});
    game.objectClass(jewel).ofClass(treasure);
    object(Ring).ofClass(jewel).in(Hall);
    // Both commands take the same ring and expect the same answer, so this needs expectEach and
    // not a running game.
    expectEach({{"nimm den Schatz", "Du nimmst den Ring."}, {"nimm den edelen Ring", "Du nimmst den Ring."}});
}

TEST_F(NounPhrases, ReferBackByPronouns) {
    object(Book).in(Hall);
    // Each gender remembers its own object: "sie" the lamp, "ihn" the coat, "es" the book. "ihm"
    // could be masculine or neuter and means the book, which was named last. Looking at oneself
    // changes none of this. After the move into the dark the book is still remembered, but it can
    // no longer be seen.
    expectInTurn({
        {"nimm ihn", "Ich weiß nicht, worauf sich »ihn« bezieht."},
        {"nimm Lampe. nimm Mantel. nimm Buch",
         "Du nimmst die Lampe. Du nimmst den Mantel. Du nimmst das Buch."},
        {"untersuche mich", "Du siehst aus wie immer."},
        {"gib sie ihm", "Die Lampe dem Buch geben."},
        {"zieh ihn an", "Du ziehst den Mantel an."},
        {"untersuche den Tisch", "An dem Tisch fällt dir nichts auf."},
        {"leg es darauf", "Du legst das Buch auf den Tisch."},
        {"nimm den roten Schlüssel. öffne die Truhe damit",
         "Du nimmst den roten Schlüssel. Du öffnest die Truhe. In der Truhe siehst du einen Ring."},
        {"r", "Es ist stockfinster."},
        {"lies es", "Du siehst hier kein \"es\" (Buch)."},
    });
}

TEST_F(NounPhrases, NeverRunWhatWasTypedAsATextCode) {
    // The noun has exactly 12 letters, so the longer typed word still matches it. The answer then
    // repeats the word with its tail, which has the form of a text code and must come out as
    // typed.
    object(Spade).noun("gartenspaten", Gender::Masculine);
    EXPECT_EQ(play("nimm gartenspaten/$0401"), "Du siehst hier keinen Gartenspaten/$0401.");
}

TEST_F(NounPhrases, CanBeReadByTheGame) {
    game.listWords = {"hell", "ding"};
    // "ding" is list word 2. For any other word the hook rewinds, so that "das dicke Buch" is read
    // in the usual way.
    const Code thing =
        Code().when(equal({OperandType::ListWord, ofTheCommand}, 2),
                    Code().assign(ObjectVariable::Object1, Book), Code().op(Opcode::RewindWords));
    // MatchArticle leaves its result in local 0 and MatchAdjective uses it, so "helles" fits
    // without an article but not after "das". That phrase falls back to the usual reading, which
    // does not know the word.
    game.hook(Hook::NounPhrase, Code()
                                    .op(Opcode::MatchArticle, Gender::Neuter, local(0))
                                    .op(Opcode::MatchAdjective, Gender::Neuter, local(0), 1)
                                    .op(thing));
    expectEach({
        {"lies das helle Ding", "Es war einmal."},
        {"lies helles Ding", "Es war einmal."},
        {"lies das dicke Buch", "Es war einmal."},
        {"lies das helles Ding", "Das Wort »helles« kenne ich nicht."},
    });
}

TEST_F(NounPhrases, MeanTheClassItselfWhenTheGameNamesOne) {
    game.listWords = {"reichtum"};
    // The hook names the class Coin rather than a single coin. Its OutOfReach flag shapes the
    // answer, which shows that the class itself was used.
    game.hook(Hook::NounPhrase, Code().when(equal({OperandType::ListWord, ofTheCommand}, 1),
                                            Code().assign(ObjectVariable::Object1, Coin)));
    object(Coin).flags({ObjectFlag::OutOfReach});
    EXPECT_EQ(play("nimm Reichtum"), "Das ist viel zu weit weg.");
}

} // namespace
} // namespace kvz
