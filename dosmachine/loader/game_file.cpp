/*
 * Builds a world from the bytes of a game file in one forward pass. The file gives its counts near
 * the start, and these decide how many records each later step reads. No section is found by an
 * offset, so every step must consume exactly its own bytes, in the file's order, or all that
 * follows is misread. The tables come first, then the display settings, the lexicon and the
 * messages. Only then are the links between the records checked and the groups derived.
 */
#include "dosmachine/loader/game_file.hpp"

#include "dosmachine/loader/chains.hpp"
#include "dosmachine/loader/texts.hpp"

namespace kvz {

namespace {

constexpr std::size_t unusedDisplayBytes = 4;

/// The counts that only the loader needs: afterwards the tables know their sizes.
struct SectionSizes {
    WordCounts words;
    int constants = 0;
    int messageExits = 0;
    int codeExits = 0;
    int verbs = 0;
    int hooks = 0;
    int roomClasses = 0;
    int arrays = 0;
    int subroutines = 0;
};

void readHeader(GameFileReader& file, GameHeader& header) {
    const std::string magic = file.ReadRawString();
    // These two openings are recognised only to give the player a more exact report than the
    // general one for a wrong format.
    if (magic == "KRB" || magic == "krb 2.0 beta")
        throw LoadError("FEHLER - Dateien von KRB 1.0 sind mit KRB 2.0 leider nicht kompatibel.");
    requireFormat(magic == gameFileMagic);
    header.date = file.ReadRawString();
    header.version = file.ReadRawString();
    file.skip(1);
    header.author = file.ReadRawString();
    header.name = file.ReadRawString();
}

// Each count is a single byte, and the order of the arguments is the order in the file. `unused`
// stands in several places to take up bytes that nothing needs; leaving one out would shift all
// counts after it.
SectionSizes readCounts(GameFileReader& file, Counts& counts) {
    SectionSizes sizes;
    int scenery = 0;
    Byte unused = 0;
    file.read(sizes.words.verbWords, sizes.words.prepositions, sizes.words.listWords, counts.generalCounters,
              sizes.constants, counts.rooms, sizes.messageExits, sizes.codeExits, counts.movables, scenery,
              sizes.verbs, counts.byteVariables, counts.longintVariables, counts.symbols, counts.directions,
              counts.objectFlags, counts.roomFlags, sizes.hooks, unused, counts.classes, sizes.roomClasses,
              counts.messageSlots, counts.objectVariables, counts.roomVariables, counts.symbolVariables,
              counts.directionVariables, counts.verbVariables, unused, sizes.arrays, unused,
              sizes.subroutines, counts.verbSnapshotOffset, unused);
    // The file counts movable objects and scenery apart: 100 and 40 make 140 objects.
    counts.objects = counts.movables + scenery;

    // Checked before any table is read, because these counts later bound ranges such as
    // `ObjectFlags.first` and the slots filled by `readTables`. Objects and classes share one
    // numbering, which has to stay below the special objects.
    requireFormat(sizes.words.prepositions <= maxPrepositions && counts.directions <= maxDirections &&
                  counts.objects + counts.classes < firstSpecialObject && counts.objectFlags <= maxFlags &&
                  counts.roomFlags <= maxFlags && counts.messageSlots <= lastMessageSlot);
    return sizes;
}

void readObject(GameFileReader& file, ObjectId number, ObjectRecord& object) {
    // Each object repeats its own number, which shows at once when the reading has got out of
    // step.
    if (file.readByte() != number)
        throw LoadError("Fehler beim Lesen der Objekte");
    file.read(object.holder, object.relation, object.weight, object.size, object.state, object.extraA,
              object.extraB, object.classObject);
    // The number of attributes is a byte, so at most 255 entries are made before the limit is
    // checked.
    object.attributes.resize(file.readByte());
    requireFormat(object.attributes.size() <= maxAttributes);
    for (Attribute& attribute : object.attributes)
        file.read(attribute.id, attribute.value);
    // The file gives no count for the texts and blocks of events: the size of the two containers
    // in `ObjectRecord` decides how much is read. Changing it changes the format.
    for (MessageRef& text : object.eventTexts)
        text = file.readMessageRef();
    for (CodeBlock& block : object.eventBlocks)
        block = file.ReadCodeBlock();
}

// Also reads room classes, which have the same layout. The number of exits is the game's number of
// directions, one byte each, and is not repeated for the room.
void readRoom(GameFileReader& file, int directions, RoomRecord& room) {
    file.read(room.number, room.parentRoom);
    for (int i = 0; i < directions; ++i)
        room.exits.append(file.readByte());
    room.description = file.readMessageRef();
    room.beforeBlock = file.ReadCodeBlock();
    room.afterBlock = file.ReadCodeBlock();
}

// A verb does not store its number; it follows from the verb's place in the file.
void readVerb(GameFileReader& file, Verb number, VerbRecord& verb) {
    verb.number = number;
    verb.code = file.ReadCodeBlock();
    for (ArgumentSlot& slot : verb.slots)
        file.read(slot.kind, slot.flag, slot.scope);
    file.read(verb.objectTwoVerb, verb.redirectVerb);
}

Table<CodeBlock> readBlocks(GameFileReader& file, int count) {
    Table<CodeBlock> blocks(count);
    for (CodeBlock& block : blocks)
        block = file.ReadCodeBlock();
    return blocks;
}

// Variables and constants are numbered from 1, so entry 0 is never filled from the file. The calls
// at the end follow the file's order; the constants lie between the longint variables and the
// object variables, and have the same four-byte form as the former.
void readVariables(GameFileReader& file, const Counts& counts, int constants, Variables& variables) {
    const auto bytes = [&](ByteTable<Byte>& table, int count) {
        for (const Byte number : NumberRange(1, count))
            table[number] = file.readByte();
    };
    const auto longints = [&](ByteTable<std::int32_t>& table, int count) {
        for (const Byte number : NumberRange(1, count))
            table[number] = file.readLongint();
    };
    bytes(variables.bytes, counts.byteVariables);
    longints(variables.LongintVariables, counts.longintVariables);
    longints(variables.LongintConstants, constants);
    bytes(variables.ObjectVariables, counts.objectVariables);
    bytes(variables.RoomVariables, counts.roomVariables);
    bytes(variables.symbols, counts.symbolVariables);
    bytes(variables.DirectionVariables, counts.directionVariables);
    bytes(variables.VerbVariables, counts.verbVariables);
}

void readArray(GameFileReader& file, ArrayDescriptor& array) {
    // A first dimension stored as 0 goes through `zeroAsHighest` and so does not mean an empty
    // array; the other two are taken as they are.
    array.dim1 = zeroAsHighest(file.readByte());
    file.read(array.dim2, array.dim3);
    // One byte for each cell: 10 by 5 by 4 makes 200. The size is kept to 16 bits, as is the cell
    // number in `fetchCellNumber`.
    array.storage.resize(static_cast<std::uint16_t>(array.dim1 * array.dim2 * array.dim3));
}

void readDisplayBlock(GameFileReader& file, World& world) {
    Display& display = world.display;
    file.read(display.NormalColour, display.HighlightColour, display.StatusColour, display.WindowColour);
    // Relies on the order of `displayRegisters`; sorting that list would put the values into the
    // wrong registers.
    for (const Register number : displayRegisters)
        file.read(world.reg(number));
    file.skip(unusedDisplayBytes);
    file.read(display.colonPrompt);
    // Still has to be read, because its length is known only from its first byte and the sets
    // after it would be misread.
    file.ReadByteSet(); // has no use
    // The order of this list is the order of the sets in the file.
    for (ByteSet* members : {&world.MetaVerbs, &world.DaemonHooks, &world.SecondNameSet,
                             &world.FlagRoomScenery, &world.MultiRoomScenery})
        *members = file.ReadByteSet();
}

void readTables(GameFileReader& file, const SectionSizes& sizes, World& world) {
    const Counts& counts = world.counts;
    for (const ObjectId number : world.objectsAndClasses())
        readObject(file, number, world.objects[number]);
    // Room classes follow the rooms and go into the same table, so 30 rooms and 2 classes give 32
    // records.
    for (int i = 0; i < counts.rooms + sizes.roomClasses; ++i)
        readRoom(file, counts.directions, world.rooms.append());
    for (const Byte number : NumberRange(1, sizes.verbs))
        readVerb(file, Verb{number}, world.verbs.append());

    // The number of these blocks is fixed by the program, whereas the next three lists have their
    // counts from the file.
    world.VerbBlocks = readBlocks(file, builtInVerbCount);
    world.CodeExitList = readBlocks(file, sizes.codeExits);
    world.HookList = readBlocks(file, sizes.hooks);
    world.SubroutineList = readBlocks(file, sizes.subroutines);

    readVariables(file, counts, sizes.constants, world.variables);
    for (ByteSet& members : world.ObjectFlags.first(counts.objectFlags))
        members = file.ReadByteSet();
    for (ByteSet& members : world.RoomFlags.first(counts.roomFlags))
        members = file.ReadByteSet();
    for (int i = 0; i < sizes.arrays; ++i)
        readArray(file, world.variables.arrays.append());
    // Slots are filled from 1 on; the file has nothing for slot 0.
    for (int slot = 1; slot <= counts.messageSlots; ++slot)
        world.MessageSlots.at(slot) = file.readMessageRef();
    for (int i = 0; i < sizes.messageExits; ++i)
        world.MessageExitList.append(file.readMessageRef());
}

} // namespace

// The world is owned by the pointer from the start, so a `LoadError` from any step also frees what
// has been built.
std::unique_ptr<World> LoadGameFile(std::string_view bytes) {
    auto world = std::make_unique<World>();
    GameFileReader file(bytes);
    readHeader(file, world->header);
    const SectionSizes sizes = readCounts(file, world->counts);
    readTables(file, sizes, *world);
    readDisplayBlock(file, *world);
    // The file has no value for this register, so it gets its starting value here.
    world->set(Register::ParserState, ParserState::Understood);
    ReadLexicon(file, sizes.words, *world);
    ReadMessageGroups(file, world->messages);
    // Needs the complete tables, and has to precede `findGroups`. That in turn needs the lexicon,
    // since it looks at alternative names, nouns and adjectives.
    checkChains(*world);
    findGroups(*world);
    return world;
}

} // namespace kvz
