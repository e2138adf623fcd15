/*
 * Takes a game from its start through the end of each turn to the game-over menu, and keeps the
 * snapshots behind restart and undo. `EndOfTurn` renews `TurnStartState`, `PushUndoLevel` copies
 * it into the queue, and `UndoTurn` goes back through both. A command can be undone only if its
 * level is pushed before its own end of turn replaces that snapshot. `SetGameOver` merely records
 * the ending, and the menu follows in `EndOfTurn`.
 */
#include "dosmachine/turn/turns.hpp"

#include "dosmachine/platform/memory.hpp"
#include "dosmachine/text/command_phrase.hpp"
#include "dosmachine/text/key_questions.hpp"
#include "dosmachine/turn/followers.hpp"
#include "dosmachine/world/changes.hpp"
#include "dosmachine/world/queries.hpp"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <new>

namespace kvz {

namespace {

constexpr std::size_t maxUndoLevels = 12;

/// The answers to the menu of a lost game, in the order of their keys.
enum class WayOn { None, Quit, Restart, Load, Undo };
// The position of a key, counted from 1, is the value of its `WayOn`: E is 1 and Z is 4. Both
// lists must change together.
constexpr std::string_view wayOnKeys = "ENLZ";

void markSeenObjects(World& world) {
    for (const ObjectId object : world.allObjects()) {
        if (!world.has(object, ObjectFlag::Seen) && ObjectPresent(world, object))
            world.set(object, ObjectFlag::Seen);
    }
}

} // namespace

// `InitialState` can copy `TurnStartState` because the class declares it later, and members are
// initialised in the order of declaration.
Turns::Turns(World& world, Screen& screen, Formatter& formatter, GameCode& code)
    : TurnStartState(takeSnapshot(world)), world_(world), screen_(screen), formatter_(formatter), code_(code),
      InitialState(TurnStartState) {}

void Turns::StartNewGame() {
    screen_.window.layOut();
    world_.counters(CounterKind::General) = Table<Byte>(maxCounters);
    world_.ClearFootnoteTable();
    world_.CurrentRoomRecord = nullptr;
    world_.SupportObject = noObject;
    world_.CurrentRoom = startRoom;
    world_.FindRoomRecord();
    world_.PendingVisited = 0;

    RunHook(world_, code_, Hook::Start);
    // Marks left pending by the start hook are settled first, so the room is described only if it
    // still counts as unvisited.
    MarkHandledAndVisited(world_);
    if (!world_.has(world_.CurrentRoom, RoomFlag::Visited))
        code_.ExecuteVerb(Verb::Look);
    world_.set(Register::GameOver, GameOver::Playing);
}

void Turns::restart() {
    // Undo must not lead back into the game that is being given up.
    FreeUndoSnapshots();
    restoreSnapshot(world_, InitialState);
    world_.SetPendingMessage({});
    StartNewGame();
    EndOfTurn();
}

void Turns::EndCommandOutput() {
    if (screen_.output.holdsText())
        screen_.output.EndParagraph();
    else if (atLastObject && world_.has(DisplayBit::BlankLine))
        screen_.output.EndLine();
}

// Followers and the enclosing object are brought up to date before the daemons run, and objects
// are marked as seen after them, so that whatever a daemon brings into view counts too.
void Turns::EndOfTurn() {
    if (!world_.quit && !world_.isOver()) {
        moveFollowers(world_);
        FindEnclosingObject(world_, world_.SupportObject);
        runDaemons();
    }
    markSeenObjects(world_);
    ++world_.TurnCounter;
    AdvanceClock(world_, 0, world_.reg(Register::MinutesPerTurn));
    if (world_.isOver())
        GameOverMenu();
    // The menu may have restarted, loaded or undone, so the snapshot is taken after it and holds
    // the state in which play goes on.
    TurnStartState = takeSnapshot(world_);
    world_.set(Register::ListStyle, 0);
}

void Turns::runDaemons() {
    for (const Byte key : world_.DaemonHooks) {
        if (world_.isOver() || !world_.HookList.contains(key))
            continue;
        // `RunCode` skips its block while the command is aborted, so without this one daemon that
        // stops would silence those after it.
        world_.set(Register::Abort, false);
        RunHook(world_, code_, Hook{key});
    }
    // Games rely on this: after a stopped command or last daemon, the hook does not run.
    if (!world_.isOver())
        RunHook(world_, code_, Hook::EveryTurn);
}

void Turns::SetCounter(CounterKind kind, int index, Byte value) {
    Byte* counter = world_.counters(kind).find(index);
    if (counter == nullptr || *counter == value)
        return;
    // The difference is an int, so it can be negative: from 5 to 3 it is -2, announced as "2
    // Punkte" with the message for lost points.
    const int gain = value - *counter;
    *counter = value;
    if (!world_.noticesScore())
        return;
    formatter_.PrintPendingMessage();
    const int points = std::abs(gain);
    formatter_.lists.ListBuffer = std::to_string(points) + (points == 1 ? " Punkt" : " Punkte");
    EndCommandOutput();
    formatter_.PrintMessage(gain > 0 ? Message::PointsGained : Message::PointsLost);
}

void Turns::SetGameOver(GameOver kind) {
    screen_.output.EndParagraph();
    world_.set(Register::Failure, true);
    world_.set(Register::GameOver, kind);
    world_.set(Register::Abort, false);
}

void Turns::GameOverMenu() {
    world_.set(Register::Abort, false);
    RunHook(world_, code_, Hook::GameOver);
    // A hook that aborts replaces the standard ending: neither the messages nor the menu follow,
    // and `quit` stays as it is.
    if (world_.aborted())
        return;
    const bool lost = GameOver{world_.reg(Register::GameOver)} == GameOver::Lost;
    formatter_.PrintMessage(lost ? Message::GameLost : Message::GameEnded);
    code_.ExecuteVerb(Verb::Score);
    if (lost)
        offerWaysOn();
    else
        world_.quit = true;
}

void Turns::offerWaysOn() {
    do {
        screen_.output.EndParagraph();
        formatter_.PrintMessage(Message::GameOverChoices);
        const WayOn choice{AskKeyChoice(world_, screen_, formatter_, wayOnKeys)};
        // This clears what an earlier round left behind, such as the `FileError` of a failed load.
        // The loop then asks again as long as the game is still over.
        world_.set(Register::ParserState, ParserState::Understood);
        switch (choice) {
        case WayOn::Quit: world_.quit = true; break;
        case WayOn::Restart: code_.ExecuteVerb(Verb::Restart); break;
        case WayOn::Load: code_.ExecuteVerb(Verb::Load); break;
        case WayOn::Undo: code_.ExecuteVerb(Verb::Undo); break;
        case WayOn::None: break;
        }
    } while (world_.isOver() && !world_.quit);
    world_.set(Register::Abort, false);
}

void Turns::PushUndoLevel() {
    if (UndoLevels.size() < maxUndoLevels && freeMemory() > 2 * TurnStartState.size()) {
        try {
            // If `push_front` throws, the queue is unchanged, and the code below can reuse the
            // oldest level instead.
            UndoLevels.push_front(TurnStartState);
            return;
        } catch (const std::bad_alloc&) {
            // Memory is short after all.
        }
    }
    // The oldest level makes room for the newest, in its own buffer, which has the size that it needs.
    if (UndoLevels.empty())
        return;
    // With the levels 3, 2, 1 from newest to oldest, the rotation gives 1, 3, 2, and the
    // assignment of state 4 then gives 4, 3, 2.
    std::rotate(UndoLevels.begin(), std::prev(UndoLevels.end()), UndoLevels.end());
    UndoLevels.front() = TurnStartState;
}

void Turns::UndoTurn() {
    const RoomId room = world_.CurrentRoom;
    // The state at the last end of turn still holds the command that is being taken back.
    restoreSnapshot(world_, TurnStartState);
    formatter_.lists.ListBuffer = CommandPhrase(world_);

    // Without a level, `TurnStartState` stays, and the world returns only to the last end of turn.
    if (canUndo()) {
        TurnStartState = std::move(UndoLevels.front());
        UndoLevels.pop_front();
    }
    restoreSnapshot(world_, TurnStartState);
    formatter_.PrintMessage(Message::Undone);
    if (world_.CurrentRoom != room) {
        screen_.output.EndParagraph();
        code_.ExecuteVerb(Verb::Look);
    }
    // The restored snapshot brought back an older command, so the verb is set to undo again.
    world_.command.verbNumber = Verb::Undo;
    world_.SelectVerb(Verb::Undo);
}

} // namespace kvz
