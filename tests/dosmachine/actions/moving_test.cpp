/*
 * Follows the player through exits and doors, onto furniture and into a vehicle, and compares the
 * reply to each command. Most commands run in one continuous game, so a line depends on where the
 * earlier ones left the player. Before playing, each test adapts the exits, flags and states of
 * the small world to the case it needs.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

class Moving : public SmallWorld {
protected:
    Moving() { keepInHall({Table, Chair, Chest, Door, Lamp}); }
};

TEST_F(Moving, FollowsEveryKindOfExit) {
    game.rooms.at(Hall)
        .exit(east, "Dort ist Nebel.")
        .exit(up, Code().print("Du springst.").movePlayer(Garden));
    game.rooms.at(Cellar).exit(east, Cellar);
    // The cellar is dark and its east exit leads back into it, so that way is refused, while the
    // way up into the lit hall is open. The second "h" runs the code of the exit, which moves the
    // player itself.
    expectInTurn({
        {"w", "In diese Richtung führt kein Weg."},
        {"o", "Dort ist Nebel."},
        {"r", "Es ist stockfinster."},
        {"o", "Im Dunkeln findest du dort keinen Weg."},
        {"h", "Halle Du siehst hier eine Lampe, einen Tisch, eine Truhe und einen Stuhl. Auf dem Tisch "
              "siehst du ein Buch."},
        {"h", "Du springst. Garten Es blüht. Du siehst hier einen Spaten."},
    });
}

TEST_F(Moving, OpensADoorOnTheWayIfItCan) {
    expectEach({{"geh durch die Tür",
                 "(Du öffnest zuerst die Tür.) Garten Es blüht. Du siehst hier einen Spaten."}});
    EXPECT_EQ(play("schließ die Tür"), "Du schließt die Tür.");

    object(Door).on(Event::Before, Code().refuse("Sie klemmt."));
    game.hook(Hook::EveryTurn, Code().print("Tick."));
    // Opening the door on the way is part of the same turn, so "Tick." appears once. A refusal by
    // the door's own code also ends the walk.
    expectEach({{"n", "(Du öffnest zuerst die Tür.) Sie klemmt. Tick."}});
    EXPECT_EQ(world().CurrentRoom, Hall);

    // A locked door is not even tried: no opening is announced, the door's code stays silent and
    // no "Tick." follows.
    object(Door).state(State::Locked);
    expectEach({{"n", "Die Tür ist verschlossen."}});
}

TEST_F(Moving, TakesPostures) {
    // "setz dich" names no seat and takes the chair the player stands on, shown in brackets.
    // Leaving the room or the floor's reach is refused until the player has stepped off.
    expectInTurn({
        {"steh auf", "Du stehst schon auf dem Boden."},
        {"leg dich auf den Stuhl", "Dort kannst du nicht liegen."},
        {"steig auf den Tisch", "Auf den Tisch kannst du nicht steigen."},
        {"betritt den Tisch", "In den Tisch kommst du nicht hinein."},
        {"steig auf den Stuhl", "Du stellst dich auf den Stuhl."},
        {"setz dich", "(auf den Stuhl) Du setzt dich auf den Stuhl."},
        {"setz dich auf den Stuhl", "Du sitzt schon auf dem Stuhl."},
        {"r", "Dazu musst du erst den Stuhl verlassen."},
        {"steig vom Tisch", "Du bist gar nicht auf dem Tisch."},
        {"steh auf", "Du verlässt den Stuhl."},
        {"nimm Lampe", "Du nimmst die Lampe."},
    });
}

TEST_F(Moving, ClimbsStepByStepOutOfReachOfTheFloor) {
    object(Table).flags({ObjectFlag::Platform});
    object(Chest).flags({ObjectFlag::Seat});
    object(Chair).at(Relation::On, Table);
    // The chair stands on the table, so the way leads from floor to table to chair and back one
    // step at a time. From the table the chest on the floor is out of reach, and from the chair
    // the lamp is.
    expectInTurn({
        {"steig auf den Stuhl", "Auf den Stuhl kommst du nur von dem Tisch aus."},
        {"steig auf den Tisch. steig auf die Truhe",
         "Du stellst dich auf den Tisch. Dazu musst du erst den Tisch verlassen."},
        {"steig auf den Stuhl", "Du stellst dich auf den Stuhl."},
        {"nimm Lampe", "Von dem Stuhl aus kommst du da nicht heran."},
        {"steig ab. steig ab", "Du verlässt den Stuhl. Du verlässt den Tisch."},
        {"nimm Lampe", "Du nimmst die Lampe."},
    });
}

TEST_F(Moving, TakesAVehicleAlong) {
    // The open chest with these flags goes along to the garden with its passenger and the ring.
    // Once it is closed, looking shows the inside of the chest and no longer the garden.
    object(Chest).state(State::Open).flags({ObjectFlag::Seat, ObjectFlag::SaysIn, ObjectFlag::Vehicle});
    object(Door).state(State::Open);
    expectInTurn({
        {"steig in die Truhe", "Du setzt dich in die Truhe."},
        {"n", "Garten (in der Truhe) Es blüht. Du siehst hier eine Truhe und einen Spaten. "
              "In der Truhe siehst du einen Ring. Du sitzt in der Truhe."},
        {"schließ die Truhe. l",
         "Du schließt die Truhe. In der Truhe Du steckst in der Truhe. Du siehst hier einen Ring."},
    });
}

} // namespace
} // namespace kvz
