// At every step of the walkthrough the player strays at random, and comes back by undo or from a saved game.
#include "dosmachine/world/changes.hpp"
#include "dosmachine/world/queries.hpp"
#include "examples/kvz/leuchtturm.hpp"
#include "tests/support/kvz/game_fixture.hpp"

#include <gmock/gmock.h>

#include <fstream>
#include <random>
#include <sstream>

namespace kvz {
namespace {

using testing::HasSubstr;

/// Each "%" stands for a thing in sight.
const Words sentences{
    "geh nach norden", "geh nach süden", "geh nach osten", "geh nach westen", "geh hoch",
    "geh runter",      "nimm %",         "nimm alles",     "leg % hin",       "leg % auf %",
    "leg % in %",      "öffne %",        "schließ %",      "öffne % mit %",   "zünde % an",
    "lösche %",        "zieh % an",      "zieh % aus",     "steig auf %",     "steh auf",
    "schau unter %",   "untersuche %",   "gib Onno %",     "iss %",           "gieß % in %",
    "rede mit Onno",   "inventar",       "lage",           "warte",           "Onno, gib mir %",
};

class RandomPlay : public GameFixture, public testing::WithParamInterface<unsigned> {
protected:
    RandomPlay() { game = leuchtturm::describeGame(); }

    /// The game must be won in the end, whatever `stray` does before each step.
    void walkThrough(const std::function<void()>& stray) {
        std::ifstream walkthrough(WALKTHROUGH);
        std::string text;
        for (std::string line; std::getline(walkthrough, line);) {
            SCOPED_TRACE("before: " + line);
            ASSERT_NO_FATAL_FAILURE(stray());
            text = play(line);
        }
        EXPECT_THAT(text, HasSubstr("50 von 50 Punkten"));
    }

    std::string randomCommand() {
        std::string command;
        for (const char character : pick(sentences))
            command += character == '%' ? pick(nounsInSight()) : std::string{character};
        return command;
    }

    /// Written out here, so that a gap in the machine's own snapshots shows. They hold no scenery.
    std::string state() {
        const World& now = world();
        std::ostringstream text;
        const auto add = [&](auto... values) { ((text << int{toByte(values)} << ' '), ...); };
        add(now.CurrentRoom, now.currentRoom().number, now.SupportObject, now.EnclosingObject, now.posture(),
            now.TurnCounter, now.reg(Register::Hours), now.reg(Register::Minutes), TotalScore(now));
        for (const ObjectId number : now.movables()) {
            const ObjectRecord& object = now.objects[number];
            text << '\n' << toUtf8(object.name) << ": ";
            add(object.holder, object.relation, object.state, object.weight, object.extraA, object.extraB);
        }
        for (const Table<ByteSet>* flags : {&now.ObjectFlags, &now.RoomFlags}) {
            for (const ByteSet& members : *flags) {
                text << '|';
                for (const Byte member : members)
                    add(member);
            }
        }
        return text.str();
    }

private:
    std::string pick(const Words& words) { return words[random_() % words.size()]; }

    Words nounsInSight() {
        Words nouns{"kluntje"};
        for (const ObjectId number : world().movables()) {
            const ObjectRecord& object = world().objects[number];
            if (!object.nouns.empty() && ObjectPresent(world(), number))
                nouns.push_back(toUtf8(object.nouns.front().word));
        }
        return nouns;
    }

    std::mt19937 random_{GetParam()};
};

TEST_P(RandomPlay, UndoGivesBackTheStateBeforeEveryTurn) {
    walkThrough([this] {
        std::vector<std::pair<std::string, std::string>> turns;
        std::string atTurnStart = state();
        while (turns.size() < 6) {
            const int turn = world().TurnCounter;
            const std::string command = randomCommand();
            play(command);
            // What the parser picks up for a command that it then refuses belongs to the next turn.
            if (world().TurnCounter != turn)
                turns.emplace_back(command, std::exchange(atTurnStart, state()));
        }
        for (; !turns.empty(); turns.pop_back()) {
            play("zurück");
            ASSERT_EQ(state(), turns.back().second) << turns.back().first;
        }
    });
}

TEST_P(RandomPlay, ASavedGamePlaysOnAlikeAfterARestart) {
    folder.write("A.SAV", "");
    walkThrough([this] {
        play("speichern", "a\nj");
        // Loading also does this.
        world().ClearFootnoteTable();
        capture([this] { machine().ExecuteVerb(Verb::Look); });
        ++world().TurnCounter;
        AdvanceClock(world(), 0, 1);

        const RandomNumbers dice = machine().random;
        std::vector<std::pair<std::string, std::string>> turns(10);
        for (auto& [command, outcome] : turns) {
            command = randomCommand();
            outcome = play(command);
            outcome += state();
        }

        play("neustart", "j");
        // The start room is marked as visited after the next action, even if that is one of a loaded game.
        play("warte");
        play("laden", "a\n");
        machine().random = dice;
        for (const auto& [command, outcome] : turns) {
            const std::string text = play(command);
            ASSERT_EQ(text + state(), outcome) << command;
        }
        play("laden", "a\n");
    });
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1U, 2U, 3U));

} // namespace
} // namespace kvz
