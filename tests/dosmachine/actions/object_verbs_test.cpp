/*
 * Tests the verbs that handle things: taking, searching, putting, opening, locking, switching,
 * reading and wearing. Each test first sets places, loads, flags or states and then plays a list
 * of commands in one game, so that refusals come while their reason holds and later lines build on
 * what earlier ones moved or opened. Several tests end by looking into the world itself, since a
 * correct reply does not prove that the object is in the right place.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

using ObjectVerbs = SmallWorld;

TEST_F(ObjectVerbs, TakeRefusesWhatCannotBeCarried) {
    object(Lamp).flags({ObjectFlag::Untakeable});
    object(Ring).at(Relation::PartOf, Table);
    // A load is a weight and a size, and the player can manage 80 and 50. The bag weighs 78 and
    // the book inside it 3, so together they are too heavy at 81, while the coat of size 51 is too
    // bulky on its own.
    object(Bag).load(78, 4);
    object(Book).at(Relation::In, Bag).load(3, 3);
    object(Coat).load(1, 51);
    // The red key leaves a weight of 30 and a size of 49. The blue key at 31 and the apples at
    // size 50 would fit empty hands, so the reply blames what is already carried.
    object(RedKey).load(50, 1).in(withPlayer);
    object(BlueKey).load(31, 1);
    object(Apples).load(1, 50);
    // The ring is a part of the table, which rules out taking it off as well as taking it from
    // there.
    expectInTurn({
        {"nimm roten Schlüssel", "Du hast den roten Schlüssel schon."},
        {"nimm Wand", "Die Wand rührt sich nicht vom Fleck."},
        {"nimm Lampe", "Die Lampe kannst du nicht mitnehmen."},
        {"nimm Hans", "Das würde Hans kaum gefallen."},
        {"nimm Ring", "Der Ring geht nicht ab."},
        {"nimm Beutel", "Der Beutel ist zu schwer."},
        {"nimm Mantel", "Der Mantel ist zu sperrig."},
        {"nimm blauen Schlüssel", "Du trägst schon zu viel."},
        {"nimm Äpfel", "Du trägst schon zu viel."},
        {"nimm Ring vom Tisch", "Von dem Tisch kannst du den Ring nicht nehmen."},
    });
}

TEST_F(ObjectVerbs, CountTheLoadWithinAListAndLeaveOutWhatIsWorn) {
    object(Coat).at(Relation::Worn, withPlayer).load(5, 9);
    object(Book).at(Relation::In, Bag);
    // The limit of two is used up by the bag and the lamp. Neither the worn coat nor the book
    // inside the bag takes up a hand, and the count goes on within the list, so the apples fail.
    run(Code().assign(Register::MaxItems, 2));
    EXPECT_EQ(play("nimm Beutel, Lampe und Äpfel"),
              "Beutel: Genommen. Lampe: Genommen. Äpfel: Du hast keine Hand mehr frei.");
    // The worn coat still weighs its 5, but its size of 9 is left out.
    EXPECT_EQ(world().reg(Register::WeightLeft), 80 - 5 - 1 - 2);
    EXPECT_EQ(world().reg(Register::SizeLeft), 50 - 4);
}

TEST_F(ObjectVerbs, TakingAndSearchingBringOutWhatIsHidden) {
    object(Ring).at(Relation::Under, Book);
    object(Hat).at(Relation::Behind, Book);
    object(Spade).at(Relation::Behind, Chest);
    // What lies under or behind the book cannot be named until the book is taken. The ring and the
    // hat then stay where the book was, on the table.
    expectInTurn({
        {"nimm Ring", "Du siehst hier keinen Ring."},
        {"nimm Buch", "Unter dem Buch findest du einen Ring. Hinter dem Buch findest du einen Hut."},
        {"schau auf den Tisch", "Auf dem Tisch siehst du einen Ring und einen Hut."},
        {"schau unter die Truhe", "Dort findest du nichts."},
        {"schau hinter die Truhe", "Hinter der Truhe findest du einen Spaten."},
        {"schau in die Truhe", "Die Truhe ist zu."},
        {"schau in den Beutel", "In dem Beutel siehst du nichts."},
    });
    // Finding the spade has also moved it out from behind the chest, so it now lies loose in the
    // hall.
    EXPECT_TRUE(world().IsPlacedAt(Spade, Hall, Relation::Loose));
}

TEST_F(ObjectVerbs, PutNeedsAnOpenPlaceWithRoom) {
    object(Lamp).load(1, 2).in(withPlayer);
    object(Book).in(withPlayer);
    object(Coat).load(1, 5).at(Relation::Worn, withPlayer);
    // Two refusals are kept apart: the coat of size 5 would not fit even an empty bag, while the
    // lamp of size 2 fails because the book is in there and succeeds once it is out. The worn coat
    // goes onto the table without a word about taking it off.
    expectInTurn({
        {"leg Buch in Tisch", "In den Tisch kannst du nichts legen."},
        {"leg Buch auf Beutel", "Auf den Beutel kannst du nichts legen."},
        {"leg Buch in Truhe", "Die Truhe ist geschlossen."},
        {"leg Mantel in Beutel", "Der Mantel ist dafür zu groß."},
        {"leg Buch in Beutel", "Du legst das Buch in den Beutel."},
        {"leg Lampe in Beutel", "Da ist kein Platz mehr."},
        {"nimm Buch aus Beutel", "Du nimmst das Buch."},
        {"leg Lampe in Beutel", "Du legst die Lampe in den Beutel."},
        {"leg Mantel auf Tisch", "Du legst den Mantel auf den Tisch."},
    });
    EXPECT_TRUE(world().IsPlacedAt(Lamp, Bag, Relation::In));
    EXPECT_TRUE(world().IsPlacedAt(Coat, Table, Relation::On));
}

TEST_F(ObjectVerbs, PutNeverMakesAnObjectHoldItself) {
    // The lamp stands on the book and the book is in the bag. Putting the bag into the lamp would
    // close a ring of three holders, and a walk from holder to holder would never come to an end,
    // so the check must follow the whole chain and not just compare the two objects.
    object(Bag).in(withPlayer);
    object(Book).at(Relation::In, Bag).flags({ObjectFlag::Supporter});
    object(Lamp).at(Relation::On, Book).flags({ObjectFlag::Container}).load(1, 9).extraA(9);
    expectInTurn({{"leg Beutel in Beutel", "Das ginge nur mit einem Knoten im Raum."},
                  {"leg Beutel in Lampe", "Das ginge nur mit einem Knoten im Raum."}});
}

TEST_F(ObjectVerbs, PutFailsWhereDroppingDoes) {
    // Putting obeys the same ban as dropping: this flag keeps the lamp with the player.
    object(Lamp).in(withPlayer).flags({ObjectFlag::Unlisted});
    EXPECT_EQ(play("leg Lampe auf Tisch"), "Die Lampe wirst du nicht los.");
    EXPECT_TRUE(carries(Lamp));
}

TEST_F(ObjectVerbs, OpenAndLock) {
    for (const ObjectId tool : {RedKey, BlueKey, Lamp})
        object(tool).in(withPlayer);
    // The chest begins locked. The right key unlocks and opens it in one command, but closing it
    // does not lock it again; that takes the key once more. A tool that is no key is refused in
    // other words than a key that does not fit, and the door has no lock to turn.
    expectInTurn({
        {"öffne Tisch", "Den Tisch kannst du nicht öffnen."},
        {"schließ Tisch", "Den Tisch kannst du nicht schließen."},
        {"öffne Truhe", "Die Truhe ist verschlossen."},
        {"schließ Truhe", "Die Truhe ist schon zu."},
        {"verschließ Truhe mit rotem Schlüssel", "Die Truhe ist schon verschlossen."},
        {"öffne Truhe mit Lampe", "Mit der Lampe kannst du nichts aufschließen."},
        {"öffne Truhe mit blauem Schlüssel", "Der blaue Schlüssel passt nicht."},
        {"öffne Truhe mit rotem Schlüssel", "Du öffnest die Truhe. In der Truhe siehst du einen Ring."},
        {"öffne Truhe", "Die Truhe ist schon offen."},
        {"schließ Truhe mit rotem Schlüssel auf", "Die Truhe ist nicht verschlossen."},
        {"schließ Truhe", "Du schließt die Truhe."},
        {"verschließ Tür mit rotem Schlüssel", "Die Tür kannst du nicht abschließen."},
        {"verschließ Truhe mit Lampe", "Mit der Lampe kannst du nichts abschließen."},
        {"verschließ Truhe mit rotem Schlüssel", "Du schließt die Truhe ab."},
        {"untersuche Truhe", "Die Truhe ist verschlossen."},
    });
}

TEST_F(ObjectVerbs, SwitchAndShowWhatTheLightReveals) {
    // Lamp and book come along because the test goes on in the dark cellar.
    object(Lamp).in(withPlayer);
    object(Book).in(withPlayer);
    // Reading and examining fail there even for a book in the hand. Switching the lamp on
    // describes the room in place of the usual report, since the light has just made it visible.
    // The hat belongs to Hans, so it cannot serve as a tool.
    expectInTurn({
        {"mach Buch an", "Das Buch kannst du nicht anmachen."},
        {"mach Buch aus", "Das Buch kannst du nicht ausmachen."},
        {"mach Lampe aus", "Die Lampe ist schon aus."},
        {"zünde Lampe mit Hut an", "Das gibt Hans nicht so einfach her."},
        {"r. lies Buch. untersuche Buch",
         "Es ist stockfinster. Zum Lesen ist es zu dunkel. Dafür ist es zu dunkel."},
        {"mach Lampe an", "Keller Es tropft."},
        {"mach Lampe an", "Die Lampe ist schon an."},
        {"lies Buch. lies Lampe", "Es war einmal. Auf der Lampe steht nichts."},
        {"mach Lampe aus", "Die Lampe ist jetzt aus."},
    });
}

TEST_F(ObjectVerbs, WearAndTakeOff) {
    object(Lamp).in(withPlayer);
    object(Coat).in(withPlayer);
    // Dropping a worn coat takes it off in the same step, and the report mentions both.
    expectInTurn({
        {"zieh Lampe an", "Die Lampe kannst du nicht anziehen."},
        {"zieh Hut aus", "Du hast den Hut gar nicht an."},
        {"zieh Mantel an. zieh Mantel an", "Du ziehst den Mantel an. Du trägst den Mantel schon."},
        {"zieh Mantel aus. zieh Mantel an", "Du ziehst den Mantel aus. Du ziehst den Mantel an."},
        {"leg Mantel hin", "Du ziehst den Mantel aus und legst ihn hin."},
    });
    EXPECT_TRUE(world().IsPlacedAt(Coat, Hall, Relation::Loose));
}

} // namespace
} // namespace kvz
