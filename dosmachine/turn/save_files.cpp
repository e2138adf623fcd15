/*
 * Writes and reads save files made of an identity, a snapshot and check bytes, which follow each
 * other without separators and are told apart by length alone. Saving takes a new snapshot and
 * computes the check bytes from the live world. Loading therefore has to restore the snapshot
 * before it can compare them, so the cheaper tests of identity and length come first, while the
 * game in progress can still go on.
 */
#include "dosmachine/turn/save_files.hpp"

#include "dosmachine/platform/code_page.hpp"
#include "dosmachine/platform/files.hpp"
#include "dosmachine/text/key_questions.hpp"
#include "dosmachine/world/operands.hpp"

#include <array>
#include <cstdint>
#include <cstdlib>

namespace kvz {

namespace {

constexpr std::string_view extension = ".SAV";
constexpr std::size_t gameNameCapacity = 20;

/// Each value weighs this many times as much as the next. It is odd, so no weight is 0 in 32 bits.
constexpr std::uint32_t weightRatio = 16'777'619;
// Division by a power of 256 and the cast to char pick out one byte of the sum, the lowest first.
// The sum 0x01020304 gives 04, 03, 02 and 01, and then 1D, the low byte of the quotient 4125.
constexpr std::array<std::uint32_t, 5> checkDivisors{1, 1 << 8, 1 << 16, 1 << 24, 4099};

/// What a save file of this game begins with.
std::string identity(const World& world) {
    const Counts& counts = world.counts;
    std::string bytes = cut(world.header.name, gameNameCapacity);
    // The counts tell apart games that share a name. Each takes one byte, in this fixed order,
    // which is part of the file format.
    for (const int count : {counts.generalCounters, counts.rooms, counts.movables, counts.byteVariables,
                            counts.longintVariables})
        bytes += static_cast<char>(count);
    return bytes;
}

} // namespace

std::string ComputeIntegrityCode(const World& world) {
    std::uint32_t sum = 0;
    // The fold runs from left to right, so the order of the values counts as well: 1 and then 2
    // give 16777621, but 2 and then 1 give 33555239. Changing the order makes existing save files
    // fail the check.
    const auto add = [&](auto... values) { ((sum = sum * weightRatio + toByte(values)), ...); };
    for (const ObjectId number : world.movables()) {
        const ObjectRecord& object = world.objects[number];
        add(object.holder, object.state, object.relation, object.extraA, object.extraB);
    }
    for (const Byte number : NumberRange(1, world.counts.byteVariables)) {
        // The light also depends on scenery, which a save file does not hold.
        if (Register{number} != Register::Lit)
            add(OperandValue(world, {OperandType::ByteVariable, number}));
    }
    for (const Byte number : world.countersInUse(CounterKind::General))
        add(world.counters(CounterKind::General)[number]);

    std::string code;
    for (const std::uint32_t divisor : checkDivisors)
        code += static_cast<char>(sum / divisor);
    return code;
}

void SaveFiles::SaveGame() {
    const auto path = screen_.FileDialog("Spielstand abspeichern", extension);
    if (!path || !mayWrite(*path)) {
        formatter_.PrintText("Vorgang abgebrochen./x/x");
        return;
    }
    turns_.TurnStartState = takeSnapshot(world_);
    switch (replaceFile(*path, identity(world_) + turns_.TurnStartState + ComputeIntegrityCode(world_))) {
    case WriteResult::Written: formatter_.PrintText("Spielstand erfolgreich abgespeichert./x/x"); break;
    case WriteResult::NotCreated:
        formatter_.PrintText("Fehler beim Schreiben. Vorgang abgebrochen./x");
        break;
    case WriteResult::NotCompleted: fail("Fehler beim Schreiben. Vorgang abgebrochen./x/x"); break;
    }
}

void SaveFiles::LoadGame() {
    const auto path = screen_.FileDialog("Spielstand laden", extension);
    if (!path)
        return fail("Vorgang abgebrochen.");

    const std::string head = identity(world_);
    const std::size_t SnapshotSize = ComputeSnapshotSize(world_);
    const std::size_t fileSize = head.size() + SnapshotSize + checkDivisors.size();
    const auto file = readFile(*path, fileSize);
    if (!file)
        return fail("Fehler beim Lesen. Vermutlich existiert die Datei nicht. Vorgang abgebrochen.");
    // A refusal up to here leaves the snapshot and the world as they were, apart from the parser
    // state. The length test also ensures that `substr` below yields a whole snapshot.
    if (!file->starts_with(head) || file->size() < fileSize)
        return fail("Fehler beim Lesen: Falsches Dateiformat. Vorgang abgebrochen/x/x");

    turns_.TurnStartState = file->substr(head.size(), SnapshotSize);
    restoreSnapshot(world_, turns_.TurnStartState);
    // The former state is already overwritten here, in the world and in `TurnStartState`, so a
    // mismatch cannot return to the game.
    if (!file->ends_with(ComputeIntegrityCode(world_))) {
        // The file has just set the registers, and must not be able to silence its own refusal.
        world_.set(Register::OutputOff, false);
        fail("Fehler beim Lesen. Datei vermutlich manipuliert. Programm abgebrochen./x");
        screen_.output.EndParagraph();
        throw ProgramEnd{EXIT_FAILURE};
    }
    formatter_.PrintText("Spielstand erfolgreich geladen./x/x");
    world_.ClearFootnoteTable();
    world_.set(Register::GameOver, GameOver::Playing);
}

bool SaveFiles::mayWrite(const std::filesystem::path& path) {
    if (!isReadableFile(path))
        return true;
    formatter_.PrintText("Diese Datei gibt es bereits. Soll sie überschrieben werden?[J//N] "_dos);
    return AskYesNo(world_, screen_, formatter_);
}

// The parser state tells the caller that nothing was loaded, even if the player only cancelled the
// dialog.
void SaveFiles::fail(std::string_view report) {
    world_.set(Register::ParserState, ParserState::FileError);
    formatter_.PrintText(report);
}

} // namespace kvz
