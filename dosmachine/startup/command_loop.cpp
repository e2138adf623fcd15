/*
 * Runs a game from its opening to the farewell and turns the ways of ending into an exit code.
 * playCommand has the parser read a command, runs the game's hook, and calls carryOut if the
 * command is understood and not aborted. There a meta verb runs outside the turn, while other
 * commands get one undo level, their action and one end of turn. The register Abort is cleared for
 * each command, and noteFailure copies it to Failure after a verb.
 */
#include "dosmachine/startup/command_loop.hpp"

#include "dosmachine/world/changes.hpp"
#include "dosmachine/world/queries.hpp"

#include <cstdlib>
#include <vector>

namespace kvz {

namespace {

/// Object 1, capitalised, before what happens to it in a command with several objects.
constexpr std::string_view objectLabel = "/O'010: ";

void finishOutput(Machine& machine) {
    machine.formatter.PrintPendingMessage();
    machine.turns.EndCommandOutput();
}

void noteFailure(World& world) {
    world.set(Register::Failure, world.reg(Register::Abort));
}

void actOnObject(Machine& machine) {
    machine.ExecuteVerb(machine.world.command.verbNumber);
    noteFailure(machine.world);
    machine.formatter.PrintPendingMessage();
    MarkHandledAndVisited(machine.world);
    machine.turns.EndCommandOutput();
}

void actOnEachObject(Machine& machine) {
    // A copy, since the code run for one object may change the command while the loop goes on.
    const std::vector<ObjectId> objects = machine.world.command.multiObjects;
    for (const ObjectId& object : objects) {
        // Compares addresses, not object numbers, so that an object listed twice does not count as
        // the last too early: for 4, 7, 4 the flag is false, false, true.
        const ScopedValue last(machine.turns.atLastObject, &object == &objects.back());
        machine.world.command.object1 = object;
        machine.formatter.PrintText(objectLabel);
        actOnObject(machine);
    }
}

void carryOut(Machine& machine) {
    World& world = machine.world;
    world.set(Register::Failure, false);
    world.SetPendingMessage({});

    const bool isOrder = world.command.addressee != noObject;
    // An order does not take this way even with a meta verb, so it still ends a turn.
    if (!isOrder && world.isMeta(world.command.verbNumber)) {
        machine.actions.DoVerb();
        noteFailure(world);
        finishOutput(machine);
        return;
    }

    // Must come before the action. A command with three objects still makes one undo level and
    // ends one turn.
    machine.turns.PushUndoLevel();
    if (isOrder) {
        machine.actions.OrderCharacter();
        finishOutput(machine);
    } else if (world.command.multiObjects.empty()) {
        actOnObject(machine);
    } else {
        actOnEachObject(machine);
    }
    machine.turns.EndOfTurn();
}

/// For pronouns. Object 1 comes last, so that it wins over another of its gender.
void rememberObjects(Machine& machine) {
    World& world = machine.world;
    const CommandSlots& command = world.command;
    if (command.object1 != noObject)
        world.ItObject = command.object1;
    // Covers an older object too: when this command named none, the one remembered may no longer
    // be present.
    if (!ObjectPresent(world, world.ItObject))
        world.ItObject = noObject;
    for (const ObjectId object : {command.object3, command.object2, command.object1}) {
        if (object != noObject)
            machine.parser.RememberObject(object, world.objects[object].gender);
    }
}

void sayFarewell(Machine& machine) {
    machine.formatter.PrintMessage(Message::Farewell);
    // The message may still wait in the output line. It has to reach the screen before the wait,
    // and the transcript before that is closed.
    machine.screen.output.FlushPartialLine();
    machine.cells.waitFor({Key::Enter, Key::Escape, Key::Space});
    machine.screen.transcript.close();
    machine.screen.window.handBack();
}

void reportOverflow(TextScreen& cells) {
    // It may have happened in a status field, where the report would scroll out of sight.
    if (cells.window().bottom != screenRows) {
        cells.setWindow(wholeScreen);
        cells.moveTo({1, screenRows});
    }
    cells.writeLine();
    cells.writeLine("[Fatal: Ueberlauf des Stapelspeichers]");
}

} // namespace

int RunGame(Machine& machine) {
    const auto play = [&machine] {
        playOpening(machine);
        do
            playCommand(machine);
        while (!machine.world.quit);
        sayFarewell(machine);
    };
    try {
        // An empty result means that play ran through its farewell. InputEnded passes through
        // catchProgramEnd to the handler below, and the farewell is skipped.
        return catchProgramEnd(machine, play).value_or(EXIT_SUCCESS);
    } catch (const InputEnded&) {
        return EXIT_SUCCESS;
    }
}

void playOpening(Machine& machine) {
    machine.turns.StartNewGame();
    machine.turns.EndOfTurn();
    machine.turns.EndCommandOutput();
}

void playCommand(Machine& machine) {
    World& world = machine.world;
    machine.parser.ReadCommand();
    // A flag left over from the last command would otherwise stop this one below.
    world.set(Register::Abort, false);
    machine.parser.ShowParseError();
    if (world.parserState() != ParserState::Understood)
        world.command.chainStart = 0;
    RunHook(world, machine, Hook::AfterParsing);

    // The state is asked again because the hook may have changed it. A command stopped here ends
    // no turn and does not reach rememberObjects.
    if (world.parserState() != ParserState::Understood || world.aborted()) {
        finishOutput(machine);
    } else {
        carryOut(machine);
        machine.turns.EndCommandOutput();
        rememberObjects(machine);
    }

    for (const Register number :
         {Register::ListCount, Register::ListStyle, Register::ArgumentSlot, Register::WordLength})
        world.set(number, 0);
    if (!world.has(DisplayBit::BlankLine))
        machine.formatter.PrintText("/x");
}

std::optional<int> catchProgramEnd(Machine& machine, const std::function<void()>& play) {
    try {
        play();
        return std::nullopt;
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (const NestingOverflow&) {
        reportOverflow(machine.cells);
        return EXIT_FAILURE;
    }
}

} // namespace kvz
