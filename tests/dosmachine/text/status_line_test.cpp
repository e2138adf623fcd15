/*
 * Draws the status line and reads it back from the top rows of the screen. Each test sets the
 * registers and the world, then draws left, centre and right fields through one helper and
 * compares row 1. The story text, the cursor and the colour must be the same after drawing as
 * before.
 */
#include "dosmachine/text/status_line.hpp"

#include "tests/dosmachine/text/text_fixture.hpp"

namespace kvz {
namespace {

class StatusLine : public TextFixture {
protected:
    StatusLine() { start(); }

    std::string draw(StatusField left, StatusField centre = {}, StatusField right = {}) {
        world->set(Register::StatusLeft, left);
        world->set(Register::StatusCentre, centre);
        world->set(Register::StatusRight, right);
        DrawStatusLine(*world, *screen, *formatter);
        return row(1);
    }
};

TEST_F(StatusLine, PlacesItsThreeFieldsAndLeavesTheStoryAlone) {
    world->BaseScore = 12;
    world->TurnCounter = 34;
    world->SupportObject = Bear;
    print("Geschichte");
    // South has just a text in place of a room and is not shown as an exit. Down runs code and
    // appears as r.
    EXPECT_EQ(draw(StatusField::Location, StatusField::Exits, StatusField::ScoreAndTurns),
              " Halle (auf dem Bären)               n, r                                 12/34");
    EXPECT_EQ(colourAt(80, 1), status);
    EXPECT_EQ(row(24), "Geschichte");
    EXPECT_EQ(cells.frame().cursor, (Position{1, 25}));
    EXPECT_EQ(cells.colour(), normal);

    world->set(Register::Hours, 20);
    world->set(Register::Minutes, 5);
    EXPECT_THAT(draw(StatusField::Turns, StatusField::Score, StatusField::Clock),
                testing::MatchesRegex(" 34 +12 +20:05"));
}

TEST_F(StatusLine, ShowsNeitherPlaceNorExitsInTheDarkOrBeforeTheGame) {
    world->CurrentRoom = Cellar;
    // The room record is kept apart from the room number, so it must be looked up again after the
    // change.
    world->FindRoomRecord();
    EXPECT_EQ(draw(StatusField::Location, StatusField::Exits), " Im Dunkeln");
    world->CurrentRoomRecord = nullptr;
    EXPECT_EQ(draw(StatusField::Location), " K.V.Z. - Kavazett");
}

TEST_F(StatusLine, SpreadsAMessageOverAsManyRowsAsThereAre) {
    world->SubroutineList.append(printing("Geist"));
    // Three rows of text meet two status lines, so "drei" is dropped.
    setMessages({"eins/x/B&0F0 spukt/xdrei"});
    world->MessageSlots[1] = {1, 1};
    world->set(Register::StatusLines, 2);
    draw(StatusField::Message);
    EXPECT_EQ(cells.visibleText(), " eins\n Der Geist spukt\n");

    world->set(Register::StatusLines, 0);
    screen->window.layOut();
    EXPECT_EQ(draw(StatusField::Message), "");
    // More rows than the screen has: drawing must still work and begin with the first row.
    world->set(Register::StatusLines, 255);
    EXPECT_EQ(draw(StatusField::Message), " eins");
}

} // namespace
} // namespace kvz
