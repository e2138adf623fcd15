/*
 * Carries out commands aimed at the session itself: quitting, restarting, loading, saving,
 * undoing, description mode, score notices, transcript and footnotes. The handlers return nothing
 * and work through what the context refers to: world registers, turn history, save files, screen
 * and formatter. Quitting and restarting share a confirmation that falls away once the game is
 * over. The transcript command is a toggle that closes an open file, or else asks for a path and,
 * if that file exists, what to do with it.
 */
#include "dosmachine/actions/game_verbs.hpp"

#include "dosmachine/parser/typed_numbers.hpp"
#include "dosmachine/platform/files.hpp"
#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/text/key_questions.hpp"
#include "dosmachine/world/changes.hpp"

namespace kvz::verbs {

namespace {

constexpr std::string_view cancelled = "Vorgang abgebrochen./x/x";

bool answersYes(ActionContext& context) {
    return AskYesNo(context.world, context.screen, context.formatter);
}

/// Once the game is over there is nothing left to lose, and no need to ask.
bool confirms(ActionContext& context, Message question) {
    if (context.world.isOver())
        return true;
    context.print(question);
    return answersYes(context);
}

// The file name goes into the list buffer first because the question that follows shows it. A
// refusal leaves the file open, so the transcript simply goes on.
void closeTranscript(ActionContext& context) {
    Transcript& file = context.screen.transcript;
    context.lists.ListBuffer = UpperCaseGerman(file.name());
    context.formatter.PrintText("Manuskript in /@ wirklich schließen?[J//N] "_dos);
    if (!answersYes(context))
        return;
    context.formatter.PrintText(" Das Manuskript wird geschlossen.");
    // Writes out the transcript's line before closing; after close() there is no file left to take
    // the closing message.
    file.WriteTranscriptLine();
    file.close();
}

void reopenTranscript(ActionContext& context, const std::filesystem::path& path) {
    // The enumerators follow the key string "AWüU" used below, shifted by one: 0 is Escape, 1 is
    // A, 2 is W, 3 is ü and 4 is U. Changing the order of either one alone would map keys to the
    // wrong action.
    enum class Answer { Escape, Cancel, Continue, Overwrite, OverwriteWithU };
    Formatter& formatter = context.formatter;
    Transcript& file = context.screen.transcript;

    formatter.PrintText("Diese Datei gibt es bereits./x"
                        "Überschreiben, Manuskript weiterführen oder abbrechen? [Ü//W//A] "_dos);
    switch (Answer{AskKeyChoice(context.world, context.screen, formatter, "AWüU"_dos)}) {
    case Answer::Escape:
    case Answer::Cancel: formatter.PrintText(cancelled); break;
    case Answer::Continue:
        // The confirmation depends on the file really having been opened for appending; on failure
        // nothing is printed here.
        if (file.append(path))
            formatter.PrintText("Manuskript wird weitergeführt."_dos);
        break;
    case Answer::Overwrite:
    // A plain U is accepted as well as ü, so both answers replace the file.
    case Answer::OverwriteWithU:
        if (file.create(path))
            formatter.PrintText("Manuskript wird neu geschrieben.");
        break;
    }
}

} // namespace

// Sets both the quit flag and the game-over register, so that the end is recorded in the world's
// registers too. A declined question changes neither.
void quit(ActionContext& context) {
    if (!confirms(context, Message::ConfirmQuit))
        return;
    context.world.quit = true;
    context.world.set(Register::GameOver, GameOver::Quit);
}

// A restored state brings back the verb of its own time, whose code must not run now.

void restart(ActionContext& context) {
    if (!confirms(context, Message::ConfirmRestart))
        return;
    context.turns.restart();
    context.select(Verb::Restart);
}

// The order matters: the state is replaced first, then the verb is set again. When the parser
// state is not Understood after that, nothing further happens: the undo snapshots stay and no turn
// is counted. Otherwise the snapshots of the earlier session are dropped, the place is shown, and
// the turn counter and clock advance by one step.
void load(ActionContext& context) {
    World& world = context.world;
    context.saveFiles.LoadGame();
    context.select(Verb::Load);
    if (world.parserState() != ParserState::Understood)
        return;
    context.turns.FreeUndoSnapshots();
    context.code.ExecuteVerb(Verb::Look);
    ++world.TurnCounter;
    AdvanceClock(world, 0, 1);
}

void save(ActionContext& context) {
    context.saveFiles.SaveGame();
}

void undo(ActionContext& context) {
    if (context.turns.canUndo())
        context.turns.UndoTurn();
    else
        context.print(Message::NothingToUndo);
}

void brief(ActionContext& context) {
    context.world.set(Register::DescriptionMode, DescriptionMode::Brief);
    context.print(Message::BriefMode);
}

void verbose(ActionContext& context) {
    context.world.set(Register::DescriptionMode, DescriptionMode::Verbose);
    context.print(Message::VerboseMode);
}

// Without a particle the command toggles: a register of 1 picks Aus, any other value picks Ein.
// The choice is written back through the reference into the command, so whatever reads the
// particle later sees it filled in. Every particle except Aus switches the notices on.
void scoreNotice(ActionContext& context) {
    Preposition& particle = context.command.particle;
    if (particle == Preposition::None)
        particle = context.world.reg(Register::ScoreNotice) == 1 ? Preposition::Aus : Preposition::Ein;
    const bool on = particle != Preposition::Aus;
    context.print(on ? Message::ScoreNoticeOn : Message::ScoreNoticeOff);
    context.world.set(Register::ScoreNotice, on);
}

void score(ActionContext& context) {
    context.print(Message::Score);
}

void transcript(ActionContext& context) {
    Transcript& file = context.screen.transcript;
    if (file.TranscriptOpen())
        return closeTranscript(context);

    // An empty result means that no path was chosen, which counts as cancelling. An existing file
    // is checked for before create() so that it is not replaced without a question.
    const std::optional<std::filesystem::path> path =
        context.screen.FileDialog("Manuskript erstellen.", ".SKR");
    if (!path)
        context.formatter.PrintText(cancelled);
    else if (isReadableFile(*path))
        reopenTranscript(context, *path);
    else if (file.create(*path))
        context.formatter.PrintText("Manuskript wird nun geschrieben.");
}

// The marker typed by the player is looked up in a table that yields the message number within the
// footnote group. With 7 typed and 23 in the table's entry 7, message 23 of that group is printed.
void footnote(ActionContext& context) {
    if (context.command.object1 != numberObject)
        return context.print(Message::FootnoteNeedsNumber);
    const Table<Byte>& footnotes = context.world.FootnoteTable;
    // Text that gives no decimal value becomes 0, and contains() then decides about it as about
    // any other number, so the table is not indexed outside its range.
    const std::int32_t marker = decimalValue(context.command.NumberText).value_or(0);
    if (footnotes.contains(marker))
        context.print({footnoteGroup, footnotes[marker]});
    else
        context.print(Message::NoSuchFootnote);
}

} // namespace kvz::verbs
