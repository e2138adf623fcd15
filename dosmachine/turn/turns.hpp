// The course of a game: its start, the end of each turn, the score, game over, undo and restart.
#pragma once

#include "dosmachine/screen/screen.hpp"
#include "dosmachine/text/formatter.hpp"
#include "dosmachine/world/game_code.hpp"
#include "dosmachine/world/snapshot.hpp"

#include <deque>

namespace kvz {

class Turns {
public:
    /// The world's present state is the one to which a restart returns.
    Turns(World& world, Screen& screen, Formatter& formatter, GameCode& code);

    void StartNewGame();
    /// Goes back to the initial state, starts a new game and ends its first turn.
    void restart();

    /// Ends the paragraph that a command has written.
    void EndCommandOutput();
    void EndOfTurn();

    /// Sets a score counter and announces the change.
    void SetCounter(CounterKind kind, int index, Byte value);
    /// The menu follows at the end of the turn.
    void SetGameOver(GameOver kind);

    /// Keeps the state in which this turn began, for undo.
    void PushUndoLevel();
    bool canUndo() const { return !UndoLevels.empty(); }
    void UndoTurn();
    void FreeUndoSnapshots() { UndoLevels.clear(); }

    /// Taken at every end of turn; saving and loading replace it.
    StateSnapshot TurnStartState;

    /// Set while the last object of a command with several is dealt with.
    bool atLastObject = false;

private:
    void runDaemons();
    void GameOverMenu();
    void offerWaysOn();

    World& world_;
    Screen& screen_;
    Formatter& formatter_;
    GameCode& code_;
    StateSnapshot InitialState;
    std::deque<StateSnapshot> UndoLevels; ///< the newest first
};

} // namespace kvz
