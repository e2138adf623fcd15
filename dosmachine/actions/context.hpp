// What the actions work with, and the ways in which they end.
#pragma once

#include "dosmachine/parser/parser.hpp"
#include "dosmachine/text/formatter.hpp"
#include "dosmachine/turn/save_files.hpp"
#include "dosmachine/turn/turns.hpp"
#include "dosmachine/world/game_code.hpp"
#include "dosmachine/world/world.hpp"

namespace kvz {

struct ActionContext {
    World& world;
    Screen& screen;
    Formatter& formatter;
    GameCode& code;
    Parser& parser;
    Turns& turns;
    SaveFiles& saveFiles;
    CommandSlots& command = world.command;
    Lists& lists = formatter.lists;

    void print(MessageRef message) { formatter.PrintMessage(message); }

    /// Makes this the verb of the command, and its record the current one.
    void select(Verb verb) {
        command.verbNumber = verb;
        world.SelectVerb(verb);
    }

    bool failed() const { return world.isSet(Register::Failure); }
    void setFailed(bool failure) { world.set(Register::Failure, failure); }

    /// A refusal is printed at once, and stops the rest of the command's code.
    void refuse(Message reason) {
        setFailed(true);
        print(reason);
    }

    /// A success is reported last, so that the game's code can print a text of its own instead.
    void succeed(Message report) {
        setFailed(false);
        world.SetPendingMessage(report);
    }

    /// For the verbs that report more briefly while they go through a list.
    void succeed(Message alone, Message oneOfSeveral) {
        succeed(command.multiCount() == 0 ? alone : oneOfSeveral);
    }
};

} // namespace kvz
