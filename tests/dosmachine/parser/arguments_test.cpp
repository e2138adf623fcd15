/*
 * Plays typed German commands in a small game and compares the answers, to check how a verb gets
 * its objects: by number, by "alles", by scope, or by taking or dropping something first. In
 * expectInTurn the commands share one running game, so an answer can depend on those before it and
 * their order matters; expectEach serves cases that do not build on each other. Where the stock
 * verbs do not show enough, a test adds a verb or replaces a verb's code.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

using Arguments = SmallWorld;

TEST_F(Arguments, CanBeCounted) {
    // Three coins lie at hand. A number that cannot be met takes nothing: after "vier" all three
    // are left, two are taken, "zwei" then fails, and the last can still be taken by "eine".
    expectInTurn({
        {"nimm vier Münzen", "Dafür findest du hier nur drei."},
        {"nimm 2 Münzen", "Münze: Genommen. Münze: Genommen."},
        {"nimm zwei Münzen", "Dafür findest du hier nur eine."},
        {"nimm eine Münze", "Münze: Genommen."},
        {"nimm eine Münze", "Dafür findest du hier keine."},
        {"leg einen Mantel hin", "Du hast keinen bei dir."},
        {"untersuche eine Münze", "Bitte nenne dafür genau ein Ding."},
        {"wirf Lampe auf zwei Münzen", "Bitte nenne dafür genau ein Ding."},
        {"leg Münze hin", "Du legst die Münze hin."},
    });
}

TEST_F(Arguments, CanBeAllThatTheVerbCouldActOn) {
    // The book is not listed but is still found, since it lies on the table, which stays.
    keepInHall({Lamp, Table, Chest, Coat, Coin1, Coin2, Hans, Door, Wall});
    // Exceptions run on through "und" or a comma, so "und warte" is read as a further exception
    // and refused, whereas a full stop lets "warte" be a command of its own.
    expectInTurn({
        {"leg alles hin", "Du hast nichts bei dir."},
        {"nimm beide Münzen", "Münze: Genommen. Münze: Genommen."},
        {"nimm alles außer der Lampe und warte", "Außer was?"},
        {"nimm alles außer der Lampe und den Mantel. warte", "Buch: Genommen. Die Zeit vergeht."},
        {"nimm alles ausser Lampe, Mantel", "Dafür findest du hier sonst nichts."},
        {"nimm alles vom Tisch", "Dort findest du nichts."},
        {"leg alles außer Buch auf den Tisch", "Münze: Erledigt. Münze: Erledigt."},
        {"nimm alles vom Tisch", "Münze: Genommen. Münze: Genommen."},
    });
}

TEST_F(Arguments, StopAtTwentyObjects) {
    game.objects.clear();
    for (const ObjectId number : NumberRange(1, 30))
        game.movable(number, "Stein", Gender::Masculine);
    // The thirty stones start out carried, and one command handles the first twenty, so number 21
    // is the first still held.
    play("leg alles hin");
    EXPECT_FALSE(carries(20));
    EXPECT_TRUE(carries(21));
    // So many stones of one name lead to a question, and composing it must not leave
    // SecondNameMode switched on.
    EXPECT_TRUE(play("untersuche Stein").ends_with("?"));
    EXPECT_FALSE(machine().formatter.names.SecondNameMode);
}

TEST_F(Arguments, AreTakenOrDroppedFirst) {
    object(Coat).in(withPlayer);
    object(Apples).at(Relation::In, Bag);
    // This verb wants something that is not carried, the reverse of giving, so the coat is put
    // down before its code runs.
    game.verb(spareVerb, "treten")
        .words({"tritt"})
        .needs(Slot::Accusative, scope::notCarried)
        .code(Code().print("Au."));
    // The note in brackets says where the object is taken from. If the taking fails, as with the
    // table, the giving does not follow. "leg" does not take the lamp first but refuses.
    expectEach({
        {"gib Hans die Lampe", "(Du nimmst zuerst die Lampe.) Die Lampe Hans geben."},
        {"gib Hans das Buch", "(Du nimmst zuerst das Buch von dem Tisch.) Das Buch Hans geben."},
        {"gib Hans die Äpfel", "(Du nimmst zuerst die Äpfel aus dem Beutel.) Die Äpfel Hans geben."},
        {"gib Hans den Tisch", "(Du nimmst zuerst den Tisch.) Der Tisch rührt sich nicht vom Fleck."},
        {"tritt den Mantel", "(Du legst zuerst den Mantel hin.) Au."},
        {"leg die Lampe auf den Tisch", "Das hast du nicht bei dir."},
    });
}

TEST_F(Arguments, KeepTheirPrepositionWhileOneIsTaken) {
    // The taking runs inside the throw command, and the text code must still print the preposition
    // of the throw afterwards.
    game.verbs.at(throwAt).ownCode = Code().print("/P.");
    EXPECT_EQ(play("wirf die Lampe auf Hans"), "(Du nimmst zuerst die Lampe.) Auf.");
}

TEST_F(Arguments, MustBeInScope) {
    object(Chest).flags({ObjectFlag::OpenToView});
    object(Wall).flags({ObjectFlag::OutOfReach});
    game.verb(spareVerb, "").words({"beschwöre"}).needs(Slot::Accusative, toByte(ScopeKind::NothingAtHand));
    game.verb(Verb{70}, "").words({"verbanne"}).needs(Slot::Accusative, toByte(ScopeKind::Nothing));
    // "setz dich" has to come before the last command, whose answer depends on the player sitting
    // on the chair.
    expectInTurn({
        {"nimm den Hut", "Das gibt Hans nicht so einfach her."},
        {"nimm den Ring", "Da kommst du nicht heran."},
        {"nimm die Lampe vom Tisch", "Die Lampe ist nicht auf dem Tisch."},
        {"nimm das Buch aus dem Beutel", "Das Buch ist nicht in dem Beutel."},
        {"wähle die Lampe", "Damit geht das nicht."},
        {"öffne 42", "Das ist nicht hier."},
        {"beschwöre die Lampe", "Mit der Lampe geht das nicht."},
        {"verbanne die Lampe", "Das geht nicht!"},
        {"setz dich", "(auf den Stuhl) Du setzt dich auf den Stuhl."},
        {"öffne die Wand", "Von dem Stuhl aus kommst du da nicht heran."},
    });
    // Only sitting down was carried out; the refused commands cost no turn.
    EXPECT_EQ(world().TurnCounter, 1);
}

TEST_F(Arguments, AreChosenWhereTheVerbNeedsThem) {
    game.verb(spareVerb, "")
        .words({"erwähne"})
        .needs(Slot::Accusative, scope::anything)
        .code(Code().print("/b'011"));
    // With the red key away, the blue one is preferred without a question, even by a verb that
    // accepts anything. The spade shows that this verb also reaches things that are not here.
    object(RedKey).in(Garden);
    expectEach({
        {"nimm Schlüssel", "Du nimmst den blauen Schlüssel."},
        {"erwähne Schlüssel", "den blauen Schlüssel"},
        {"erwähne Spaten", "den Spaten"},
    });
    // Now both keys are near, and the verb decides: the blue one can be taken, the red one
    // dropped.
    object(RedKey).in(withPlayer);
    expectEach({
        {"nimm Schlüssel", "Du nimmst den blauen Schlüssel."},
        {"leg Schlüssel hin", "Du legst den roten Schlüssel hin."},
    });
}

TEST_F(Arguments, FollowTheScopeHookForOneCommand) {
    // The hook shows the spade only while the verb is Examine, so the second command would find it
    // only if the first had left it visible.
    game.hook(Hook::Scope, Code().when(equal(ObjectVariable::Noted, Spade) && verbIs(Verb::Examine),
                                       Code().op(Opcode::ForceVisible, Value(Spade))));
    expectInTurn({{"untersuche den Spaten", "An dem Spaten fällt dir nichts auf."},
                  {"nimm den Spaten", "Du siehst hier keinen Spaten."}});
}

} // namespace
} // namespace kvz
