// Carries out a command: the chain of the game's code around it, and the built-in verb in its middle.
#pragma once

#include "dosmachine/actions/context.hpp"

namespace kvz {

class Actions {
public:
    Actions(World& world, Screen& screen, Formatter& formatter, GameCode& code, Parser& parser, Turns& turns,
            SaveFiles& saveFiles)
        : context_{world, screen, formatter, code, parser, turns, saveFiles} {}

    /// The whole chain of events for this verb and the objects of the command. It nests.
    void ExecuteVerb(Verb verb);

    /// The command's verb alone: the game's block for it, its built-in action and its record's code.
    void DoVerb();

    /// Hands the command to the character that it addresses.
    void OrderCharacter();

    /// Lists what is in, on or part of the object, and so on downward.
    void DescribeContents(ObjectId object);

private:
    void runChain(Verb verb);
    void runPresentBlocks(Event event);
    void runObjectOneBlocks(Event event);
    void runObjectTwoBlocks(Event event, Verb verb);

    ActionContext context_;
};

} // namespace kvz
