/*
 * Checks that undo and saved games bring back the whole state of a story, down to timers, scores
 * and reshaped variables. The fixture starts one story whose commands each change a different part
 * of the world; the tests play them, print the world with zeige, then step back or reload and
 * compare. Saving is refused in one state, and damaged files must be rejected.
 */
#include "tests/engine/story_fixture.hpp"

#include <gmock/gmock.h>

namespace orvel {
namespace {

/// "tu N" changes the world in one of several ways; "zeige" prints all of it and takes no time.
class State : public StoryTest {
protected:
    void SetUp() override {
        // main prints nothing, so an empty result proves that the story loaded without a report. A
        // number without a case, such as tu 0, just lets a turn pass.
        ASSERT_EQ(start(R"(
            verb("tu #number", tu, 0); verb("zeige", zeig, 1); verb("nimm #noun", nimm, 0);
            int zahl[2];
            class hier {} class dort {}
            class abstract wesen {
                int scope(object o) { return(1); }
                int onAction(string a) { if (a=="tu") { tu(); } if (a=="zeig") { zeige(); } return(1); }
            }
            class ich : wesen { moveto(hier); } class du : wesen { moveto(dort); }
            class sack : wesen { moveto(hier); setShort("+Sack"); string wort="x"; int rest=3; }
            class dose { moveto(sack); void timeout() { write("Peng"); } }
            void daemon() { zahl[1]++; }
            void tu() {
                switch (number) {
                case(1); zahl[0]+=5; sack.rest--; addScores(2); sack.toggle(offen); break;
                case(2); dose.moveto(hier); sack.moveto(dose); setPlayer(ich); break;
                case(3); sack.setShort("-Tasche"); sack.setLong("Leer."); break;
                case(4); dose.startTimer(2); startDaemon; break;
                case(5); setPlayer(du); break;
                case(6); sack.rest=9; sack.split(wort, "a b c", " "); sack.wort[2]="d"; sack.int neu; break;
                case(7); halt(3);
                }
            }
            void zeige() {
                object o;
                fetch(o, 1, 0) { write(o+"<"+o.location+" "); }
                write(player+zahl[0]+zahl[1]+sack.wort+sack.rest+sack.has(offen)+sack.used);
                write(sack.getShort(0,0)+sack.getLong+scores+time);
            }
            void main() { setPlayer(ich); setTime(60, 5); })"),
                  "");
    }

    std::string world() {
        // This must leave no undo step and count no move, since the tests call it between the
        // commands they want to take back.
        story->runCommand("zeige");
        return host.takeRecord();
    }

    std::optional<std::string> save() const {
        ByteWriter file;
        return story->saveState(file) ? std::optional(file.bytes()) : std::nullopt;
    }

    void restore(std::string_view bytes) {
        // A fresh story is loaded first, so nothing of the played one can leak into the
        // comparison. When loadState throws, that fresh story has already replaced the old one.
        story = Story::load(host, folder / "t.orvel");
        ByteReader file(bytes);
        story->loadState(file);
    }
};

TEST_F(State, UndoWalksBackThroughEveryKindOfChange) {
    std::vector<std::string> earlier;
    for (const char* command : {"tu 1", "nimm sack", "tu 4", "tu 2", "tu 3", "tu 6", "tu 1", "tu 5"}) {
        earlier.push_back(world());
        play(command);
        EXPECT_NE(world(), earlier.back()) << command;
    }
    // One step back is expected per played command, each leading to the world recorded just before
    // it. The move counter is not wound back and stays at 8.
    for (; story->undoAvailable(); earlier.pop_back()) {
        story->popUndoSnapshot();
        EXPECT_EQ(world(), earlier.back());
    }
    EXPECT_TRUE(earlier.empty());
    EXPECT_EQ(story->moves(), 8);
}

TEST_F(State, UndoGivesEachTimerItsOwnCountBack) {
    // The turn with halt(3) does not bring the timer nearer, so Peng comes one turn later than it
    // would without it. Three steps back lead to the moment right after tu 4, from where the timer
    // must run its full count again and ring once.
    expectReplies({{"tu 4", ""}, {"tu 0", ""}, {"tu 7", ""}, {"tu 0", "Peng"}});
    for (int i = 0; i < 3; ++i)
        story->popUndoSnapshot();
    expectReplies({{"tu 0", ""}, {"tu 0", "Peng"}, {"tu 0", ""}});
}

TEST_F(State, ASavedGamePlaysOnAlike) {
    for (const char* command : {"tu 1", "nimm sack", "tu 2", "tu 3", "tu 4"})
        play(command);
    const std::string saved = save().value();
    const auto playOn = [this] {
        std::string record = world();
        for (const char* command : {"tu 0", "tu 0", "zeige"})
            record += play(command) + std::to_string(story->moves());
        return record;
    };
    const std::string future = playOn();
    // These two make sure that the future to be compared really contains the moved sack and the
    // timer that was running when the game was saved.
    EXPECT_THAT(future, testing::HasSubstr("sack<dose"));
    EXPECT_THAT(future, testing::HasSubstr("Peng"));

    restore(saved);
    EXPECT_FALSE(story->undoAvailable());
    // Saving again must come before playOn, which changes the state; equal bytes show that loading
    // lost nothing.
    EXPECT_EQ(save(), saved);
    EXPECT_EQ(playOn(), future);
}

TEST_F(State, IsNotSavedWhileAnObjectsVariablesAreReshaped) {
    play("tu 6");
    // tu 6 splits a variable of sack and declares a new one in it. Undoing that makes saving
    // possible again.
    EXPECT_EQ(save(), std::nullopt);
    story->popUndoSnapshot();
    EXPECT_NE(save(), std::nullopt);
}

TEST_F(State, IsNotRestoredFromADamagedFile) {
    const std::string saved = save().value();
    for (std::size_t length = 0; length < saved.size(); length += 7)
        EXPECT_THROW(restore(saved.substr(0, length)), DamagedFile) << length;

    // The last field is the place of the last object, number 6: in itself, then outside the tree.
    for (const char place : {'\6', '\x40'}) {
        std::string damaged = saved;
        // Four bytes from the end is the low byte of that field. It held 5 for sack, counting the
        // classes from 0, so 6 puts dose into itself and 64 names no object.
        damaged[damaged.size() - 4] = place;
        EXPECT_THROW(restore(damaged), DamagedFile);
    }
}

} // namespace
} // namespace orvel
