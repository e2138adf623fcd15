/*
 * Runs word hooks, switches the world to a character's view for an order, and prints the message
 * of a failed sentence.
 */
#include "dosmachine/parser/context.hpp"

namespace kvz {

namespace {

constexpr Byte lastStateWithMessage = 40;

} // namespace

void ParserContext::runWordHook(Hook hook) {
    world.set(Register::Abort, false);
    words.HookWord = words.CurrentWord;
    MatchListWord(world);
    RunHook(world, code, hook);
}

void ParserContext::beginOrder(ObjectId character) {
    OrderMode = true;
    const PointOfView view = TakeActorView(world, character);
    // Only the first view is kept, so a second order does not replace the player's own.
    if (!playersView)
        playersView = view;
}

void ParserContext::ShowParseError() {
    if (!failed() || OrderMode)
        return;
    const ParserState state = world.parserState();
    // States above this limit print no message, but an open paragraph is still ended.
    if (toByte(state) <= lastStateWithMessage)
        formatter.PrintMessage({machineGroup, toByte(state)});
    if (screen.output.holdsText())
        screen.output.EndParagraph();
    if (state == ParserState::UnknownWord)
        CorrectionWord = words.current();
}

} // namespace kvz
