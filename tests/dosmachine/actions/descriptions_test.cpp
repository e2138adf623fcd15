/*
 * Checks how rooms, the things in them and the player's belongings are put into words. The tests
 * arrange a small world, then start it, play typed commands or run bytecode, and compare the
 * German text that appears. Where paragraphs and line breaks matter they compare rows, elsewhere
 * the text as one string.
 */
#include "tests/support/kvz/small_world.hpp"

#include <gmock/gmock.h>

namespace kvz {
namespace {

using testing::ElementsAre;

using Descriptions = SmallWorld;

// The lamp has its own presence text and so is missing from the list, the two coins are merged,
// and door and wall are not mentioned at all. The spade appears where the bag's text has "/l0".
TEST_F(Descriptions, NameEachObjectOnceAndPersonsLast) {
    keepInHall({Lamp, Table, Bag, Coin1, Coin2, Hans, Door, Wall});
    object(Lamp).text(EventText::Presence, "Eine Lampe baumelt herab.");
    object(Bag).text(EventText::Inside, "Aus dem Beutel ragt /l0.");
    object(Spade).at(Relation::In, Bag);
    object(Ring).at(Relation::PartOf, Book);
    start();
    EXPECT_THAT(rows,
                ElementsAre("Halle", "Es zieht.", "", "Eine Lampe baumelt herab.", "",
                            "Außerdem siehst du einen Tisch, einen Beutel und zwei Münzen.", "",
                            "Auf dem Tisch siehst du ein Buch. Das Buch hat einen Ring. Aus dem Beutel ragt",
                            "ein Spaten.", "", "Hans ist hier. Hans trägt einen Hut."));
}

TEST_F(Descriptions, DropAnObjectsOwnTextOnceItWasHandled) {
    keepInHall({Lamp, Coat});
    object(Lamp).text(EventText::Presence, "Eine Lampe baumelt herab.");
    object(Coat).text(EventText::Presence, "Ein Mantel müffelt.").flags({ObjectFlag::KeepsPresenceText});
    // Taking and laying down counts as handling: the lamp falls back into the plain list, while
    // the coat's flag keeps its text.
    play("nimm alles. leg alles hin");
    EXPECT_EQ(play("l"), "Halle Es zieht. Ein Mantel müffelt. Außerdem siehst du eine Lampe.");
}

TEST_F(Descriptions, AreShortOnALaterVisitUnlessAskedFor) {
    keepInHall({});
    object(Spade).in(Cellar);
    game.rooms.at(Garden).flags({RoomFlag::AlwaysDescribed});
    // The start room counts as visited only once a command has ended in it.
    EXPECT_EQ(play("n. s"), "Garten Es blüht. Halle Es zieht.");
    // Going back to the hall gives the title alone, and only "l" brings its text again. The
    // garden's flag has it described on each visit.
    EXPECT_EQ(play("n. s. l. n"), "Garten Es blüht. Halle Halle Es zieht. Garten Es blüht.");
    play("ausführlich");
    EXPECT_EQ(play("s"), "Halle Es zieht.");
    // This mode outweighs both the garden's flag and the explicit "l".
    run(Code().assign(Register::DescriptionMode, DescriptionMode::Superbrief));
    EXPECT_EQ(play("n. l"), "Garten Garten");
}

TEST_F(Descriptions, FollowTheTitleStyleAndInheritTheirText) {
    keepInHall({});
    // The hall has no text of its own, so it is looked up through class 4 in class 5.
    game.roomClass(4).ofClass(5);
    game.roomClass(5).description("Vier Wände.");
    game.rooms.at(Hall).description(MessageRef()).ofClass(4);
    game.set(Register::TitleStyle, TitleBit::OwnParagraph);
    start();
    EXPECT_THAT(rows, ElementsAre("Halle", "", "Vier Wände."));
    game.set(Register::TitleStyle, 4);
    EXPECT_EQ(start(), "Vier Wände.");
}

// Bag and table contain each other. The bag is named again as lying on the table, but its contents
// are not listed a second time.
TEST_F(Descriptions, EndWhereObjectsHoldEachOther) {
    EXPECT_EQ(run(Code()
                      .place(Table, Bag, Relation::In)
                      .place(Bag, Table, Relation::On)
                      .op(Opcode::DescribeContents, Value(Bag))),
              "In dem Beutel siehst du einen Tisch. Auf dem Tisch siehst du ein Buch und einen Beutel.");
}

// The player also carries the door, which neither form of the inventory mentions.
class Inventory : public SmallWorld {
protected:
    Inventory() {
        for (const ObjectId carried : {Bag, Chest, Coin1, Coin2, Door})
            object(carried).in(withPlayer);
        object(RedKey).at(Relation::In, Bag);
        object(Coat).at(Relation::Worn, withPlayer);
    }
};

TEST_F(Inventory, AsATree) {
    play("i");
    EXPECT_THAT(rows, ElementsAre("Du hast bei dir:", "  - eine Truhe", "  - einen Beutel",
                                  "      - einen roten Schlüssel", "  - zwei Münzen",
                                  "  - einen Mantel (angezogen)"));
}

TEST_F(Inventory, InSentences) {
    game.set(Register::InventoryStyle, 1);
    EXPECT_EQ(play("i"), "Du hast eine Truhe, einen Beutel und zwei Münzen bei dir. Du trägst einen Mantel. "
                         "In dem Beutel siehst du einen roten Schlüssel.");
    // This lays down the worn coat too, so no sentence about clothing remains.
    play("leg alles hin");
    EXPECT_EQ(play("i"), "Du hast nichts bei dir.");
}

} // namespace
} // namespace kvz
