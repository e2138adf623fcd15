/*
 * Types a command that leaves something open, then the player's reply, and compares the question
 * and the reply's result with the expected text. A question is raised when several objects fit a
 * noun or when a slot of the verb is still empty. The next line typed may complete the waiting
 * command, so exchanges depend on their order and are played in one running game.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

using Questions = SmallWorld;

constexpr std::string_view whichKey = "Welchen Schlüssel? Den roten Schlüssel oder den blauen Schlüssel?";

TEST_F(Questions, AskWhichAndTakeTheAnswer) {
    // The reply may name a key by another word, ask for both, or fit nothing here. "den kleinen"
    // fits both keys again, so a reply can itself lead to a new question.
    const std::vector<Exchange> answers{
        {"den roten", "Du nimmst den roten Schlüssel."},
        {"blauen", "Du nimmst den blauen Schlüssel."},
        {"den Messingschlüssel", "Du nimmst den roten Schlüssel."},
        {"beide", "Roter Schlüssel: Genommen. Blauer Schlüssel: Genommen."},
        {"den grünen", "Du siehst hier keinen grünen."},
        {"den kleinen", "Welchen kleinen? Den roten Schlüssel oder den blauen Schlüssel?"},
    };
    // A new game for each reply, because a key already taken would change what the first command
    // has to ask.
    for (const Exchange& answer : answers) {
        start();
        expectInTurn({{"nimm Schlüssel", whichKey}, answer});
    }
}

TEST_F(Questions, AskInTheCaseAndWithThePrepositionOfTheSlot) {
    object(Lamp).in(withPlayer);
    // The bag now answers to the same noun but is in another room, so the questions must still
    // offer just two keys.
    object(Bag).noun("schlüssel", Gender::Masculine).adjectives({"weich"}).in(Garden);
    expectInTurn({
        {"wirf die Lampe auf den Schlüssel",
         "Auf welchen Schlüssel? Auf den roten Schlüssel oder den blauen Schlüssel?"},
        {"auf den blauen", "Die Lampe auf den blauen Schlüssel werfen."},
        {"gib die Lampe dem Schlüssel", "Welchem Schlüssel? Dem roten Schlüssel oder dem blauen Schlüssel?"},
        {"dem roten", "Die Lampe dem roten Schlüssel geben."},
        {"schließ die Truhe mit Schlüssel auf",
         "Mit welchem Schlüssel? Mit dem roten Schlüssel oder dem blauen Schlüssel?"},
        {"mit dem roten", "(Du nimmst zuerst den roten Schlüssel.) Du schließt die Truhe auf."},
    });
}

TEST_F(Questions, KeepTheReflexivePronounOfTheirCommand) {
    // The table also gets the noun of the chair, which makes "den Stuhl" ambiguous. The reply has
    // no "dich", so the sitting command must keep it while it waits.
    object(Table).noun("stuhl", Gender::Masculine);
    expectInTurn({{"setz dich auf den Stuhl", "Auf welchen Stuhl? Auf den Tisch oder den Stuhl?"},
                  {"auf den Tisch", "Dort kannst du nicht sitzen."}});
}

TEST_F(Questions, LapseWithTheNextCommand) {
    // A whole command in between ends the question, and "den roten" is then a sentence without a
    // verb. In the second half "öffne" asks its own question, so the reply goes there and not to
    // "nimm".
    expectInTurn({
        {"nimm Schlüssel", whichKey},
        {"warte", "Die Zeit vergeht."},
        {"den roten", "Dem Satz fehlt ein Verb."},
        {"nimm Schlüssel", whichKey},
        {"öffne", "Was willst du öffnen?"},
        {"den roten", "Diese Wörter passen nicht zusammen."},
    });
}

TEST_F(Questions, CannotBeAnsweredInsideAList) {
    expectInTurn(
        {{"nimm die Lampe und den Schlüssel", whichKey}, {"den roten", "Das ist ein Objekt zu viel."}});
}

TEST_F(Questions, AskForWhatIsMissing) {
    object(Lamp).in(withPlayer);
    // One slot is asked for at a time: "gib" needs two replies. The lamp starts with the player
    // and the book is picked up before the throw, so the later "leg alles" covers both.
    expectInTurn({
        {"gib", "Was willst du geben?"},
        {"die Lampe", "Wem willst du die Lampe geben?"},
        {"dem Mann", "Die Lampe Hans geben."},
        {"wirf das Buch", "(Du nimmst zuerst das Buch von dem Tisch.) Worauf willst du das Buch werfen?"},
        {"auf Hans", "Das Buch auf Hans werfen."},
        {"leg alles", "Wohin willst du den roten Schlüssel legen?"},
        {"auf den Tisch", "Lampe: Erledigt. Buch: Erledigt."},
        {"schließ die Truhe auf", "Womit willst du die Truhe aufschließen?"},
        {"alle", "Bitte nenne etwas Bestimmtes."},
        {"schieb den Tisch", "In welche Richtung willst du den Tisch schieben?"},
        {"nach Norden", "Den Tisch nach Norden schieben."},
    });
}

TEST_F(Questions, HaveAWordForEverySlot) {
    struct Row {
        Slot kind;
        Preposition preposition;
        ObjectFlag flag;
        std::string_view word;
    };
    // A person is asked for with "wem" or "wen" after the preposition, a thing with one word. The
    // case matters too: In gives "Worin" for the dative and "Worein" for the accusative.
    const std::vector<Row> cases{
        {Slot::Mit, prep::mit, ObjectFlag::Person, "Mit wem"},
        {Slot::PrepAccusative, Preposition::Auf, ObjectFlag::Person, "Auf wen"},
        {Slot::PrepDative, prep::von, ObjectFlag::Person, "Von wem"},
        {Slot::PrepDative, prep::von, ObjectFlag::None, "Wovon"},
        {Slot::PrepDative, Preposition::In, ObjectFlag::None, "Worin"},
        {Slot::PrepAccusative, Preposition::In, ObjectFlag::None, "Worein"},
        {Slot::PrepAccusative, prep::ueber, ObjectFlag::None, "Worüber"},
    };
    // With Hans out of the room he cannot fill a slot for a person unasked.
    object(Hans).in(Garden);
    for (const Row& row : cases) {
        // The same verb is described anew for each row with a single slot, so the question depends
        // on that row alone.
        game.verb(spareVerb, "träumen")
            .words({"träume"})
            .needs(row.kind, 0, row.flag)
            .prepositions({row.preposition});
        start();
        EXPECT_EQ(play("träum"), std::string(row.word) + " willst du träumen?");
    }
}

TEST_F(Questions, AreSparedWhereOnlyOneObjectFits) {
    // With the blue key elsewhere one key is left that fits, and it is named in brackets instead
    // of asking "Womit".
    object(BlueKey).in(Garden);
    EXPECT_EQ(play("schließ die Truhe auf"), "(mit dem roten Schlüssel) Du schließt die Truhe auf.");
}

} // namespace
} // namespace kvz
