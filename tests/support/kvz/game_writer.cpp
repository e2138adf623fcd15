// The half of the game builder that lays a description out as a file.
#include "tests/support/kvz/game_builder.hpp"

#include "dosmachine/loader/game_file.hpp"
#include "dosmachine/platform/code_page.hpp"

#include <algorithm>
#include <stdexcept>

namespace kvz {

namespace {

// Texts given without a number are stored from this group on, see newMessage().
constexpr Byte firstTextGroup = 200;

void require(bool condition, const char* rule) {
    if (!condition)
        throw std::logic_error(rule);
}

// The keys of a std::map are sorted, so the last one is the highest. An empty map gives 0, which
// then serves as a count of none.
template <typename Entry>
Byte highestKey(const std::map<Byte, Entry>& entries) {
    return entries.empty() ? 0 : entries.rbegin()->first;
}

// Lets the writer fill gaps in a description: a missing block becomes an empty Code, a missing
// exit room 0, a missing text a default MessageRef.
template <typename Key, typename Entry>
Entry entryOrEmpty(const std::map<Key, Entry>& entries, Key key) {
    const auto found = entries.find(key);
    return found == entries.end() ? Entry() : found->second;
}

/// The objects or rooms that have a flag.
template <typename Draft, typename Flag>
ByteSet membersOf(const std::map<Byte, Draft>& drafts, Flag flag) {
    // The drafts list the flags of each member, but the file wants the members of each flag, so
    // the relation is turned round here.
    ByteSet members;
    for (const auto& [number, draft] : drafts)
        members.set(number, std::ranges::count(draft.flagList, flag) > 0);
    return members;
}

// Expects text already in the DOS code page. The length byte stays plain because the shift is
// worked out from the length, and a reader needs it to undo the rest. toByte() wraps the sum to 8
// bits before the halves are swapped.
std::string scrambled(std::string_view dos) {
    require(dos.size() <= textCapacity, "a string has at most 255 characters");
    const Byte shift = scrambleShift(dos.size());
    std::string bytes(1, static_cast<char>(dos.size()));
    for (const char character : dos)
        bytes += static_cast<char>(swapHalves(toByte(mirrorUpperHalf(byteOf(character)) + shift)));
    return bytes;
}

/// The machine joins the lines with a blank, or with none after a "/".
std::vector<std::string> linesOf(std::string_view dos) {
    // Leaves space for the two characters "/+" that the longest piece may get.
    constexpr std::size_t room = lineCapacity - 2;
    std::vector<std::string> lines;
    while (dos.size() > room || contains(dos, '\n')) {
        std::size_t end = dos.find('\n');
        // Also true when there is no line end, as npos is greater than any room. The text is then
        // broken at the last blank that fits: with a room of 10, "Es zieht hier" has blanks at 2
        // and 8 and becomes "Es zieht+" and "hier".
        if (end > room)
            end = dos.rfind(' ', room);
        // With no blank to break at, a word is cut after `room` characters and no character is
        // dropped. Otherwise the blank or line end itself is left out, hence the + 1 below.
        const bool glued = end == std::string_view::npos;
        lines.push_back(glued ? cut(dos, room) + "/+" : cut(dos, end) + "+");
        dos.remove_prefix(glued ? room : end + 1);
    }
    // The last line has no "+", which tells it from those that go on. An empty text still gives
    // one empty line, so it keeps its place in the numbering.
    lines.emplace_back(dos);
    return lines;
}

// Lays out one game by appending to file_, so an object serves for one call of write(). The
// description itself stays unchanged: verb words and messages, which grow during the work, are
// copies.
class GameWriter {
public:
    explicit GameWriter(const GameBuilder& game)
        : game_(game), verbWords_(game.verbWords), messages_(game.messages) {}

    // survey() must come first, because the header holds counts and the later parts use the lists
    // it gathers. writeMessages() must come last, because putCode() and putMessage() add new
    // messages while the parts before it are written.
    std::string write() {
        survey();
        writeHeader();
        for (const auto& [number, object] : game_.objects)
            writeObject(number, object);
        writeRooms();
        for (const VerbDraft& verb : verbs_)
            writeVerb(verb);
        writeBlocks();
        writeVariables();
        writeTables();
        writeDisplayBlock();
        writeLexicon();
        writeMessages();
        return file_;
    }

private:
    // Appends the low byte of each value, in the order given. putLongint() and putCode() rely on
    // this when they pass shifted values.
    void put(Numbered auto... bytes) { (file_.push_back(static_cast<char>(bytes)), ...); }
    void putString(std::string_view utf8) { file_ += scrambledString(utf8); }

    // Header strings are not scrambled. The length counts code page bytes: "süden" has 6 bytes in
    // UTF-8 but 5 here.
    void putRawString(std::string_view utf8) {
        put(toDos(utf8).size());
        file_ += toDos(utf8);
    }

    void putWords(const Words& words) {
        for (const std::string& word : words)
            putString(word);
    }

    // The lowest byte comes first: 1000 is written as E8 03 00 00.
    void putLongint(std::int32_t value) { put(value, value >> 8, value >> 16, value >> 24); }

    // The number of members comes before them, so they are gathered first.
    void putSet(const ByteSet& members) {
        std::string bytes;
        for (const Byte member : members)
            bytes += static_cast<char>(member);
        put(bytes.size());
        file_ += bytes;
    }

    // Assembling turns each text in the code into a new message and puts its number into the
    // block. The size has its high byte first, unlike a longint: 300 is written as 01 2C.
    void putCode(const Code& code) {
        const CodeBlock block = code.assemble([this](std::string_view text) { return newMessage(text); });
        put(block.size() >> 8, block.size());
        file_.append(block.begin(), block.end());
    }

    void putMessage(const TextOrRef& message) {
        const auto* text = std::get_if<std::string>(&message);
        const MessageRef number = text ? newMessage(*text) : std::get<MessageRef>(message);
        put(number.group, number.number);
    }

    // Takes the number after the highest one in the group, so messages that the game put there
    // itself are not overwritten. Once group 200 has reached number 255, the next text becomes
    // number 1 of group 201, if that is empty. Equal texts are not merged.
    MessageRef newMessage(std::string_view text) {
        Byte group = firstTextGroup;
        while (highestKey(messages_[group]) == 255)
            ++group;
        const Byte number = highestKey(messages_[group]) + 1;
        messages_[group][number] = text;
        return {group, number};
    }

    int countOf(ObjectDraft::Kind kind) const {
        return static_cast<int>(
            std::ranges::count(game_.objects, kind, [](const auto& entry) { return entry.second.kind; }));
    }

    /// Finds what the count block must know beforehand.
    void survey() {
        // Numbers that start at 1 have no gap if the highest equals their count: 1, 2, 4 fails
        // with 4 against 3. The kinds must stand in the order of the enum, because the object
        // records do not name their kind and the header gives only how many there are of each.
        require(highestKey(game_.objects) == game_.objects.size() &&
                    std::ranges::is_sorted(game_.objects, {}, [](const auto& o) { return o.second.kind; }),
                "objects are numbered from 1 without gaps: movable ones, scenery, classes");
        require(highestKey(game_.rooms) == game_.rooms.size() &&
                    std::ranges::is_sorted(game_.rooms, {}, [](const auto& r) { return r.second.isClass; }),
                "rooms are numbered from 1 without gaps: rooms, then their classes");
        // Gathers the special exits by room and then by direction. writeRooms() numbers them in
        // that order, so the two walks must agree.
        for (const auto& [number, room] : game_.rooms) {
            roomCount_ += room.isClass ? 0 : 1;
            for (const auto& [direction, exit] : room.exits) {
                if (const auto* refusal = std::get_if<std::string>(&exit))
                    messageExits_.push_back(*refusal);
                if (const auto* code = std::get_if<Code>(&exit))
                    codeExits_.push_back(*code);
            }
        }
        for (const auto& [number, verb] : game_.verbs) {
            // Verb 1 is kept at index 0. at() throws std::out_of_range for a number that the table
            // has no record for; records without a description stay default drafts.
            verbs_.at(toByte(number) - 1) = verb;
            metaVerbs_.set(toByte(number), verb.isMeta);
            for (const VerbDraft::Pattern& pattern : verb.patterns) {
                // Verbs that share a word share its entry, and the words the game listed itself
                // keep their places at the front.
                if (std::ranges::count(verbWords_, pattern.word) == 0)
                    verbWords_.push_back(pattern.word);
            }
        }
        // A pattern names its word by a position of one byte.
        require(verbWords_.size() <= 255, "a game has at most 255 verb words");
    }

    void writeHeader() {
        using enum ObjectDraft::Kind;
        const Counts& counts = game_.counts;
        putRawString(gameFileMagic);
        putRawString(game_.header.date);
        putRawString(game_.header.version);
        put(0);
        putRawString(game_.header.author);
        putRawString(game_.header.name);
        // The order of these bytes is fixed by the format. Hooks and subroutines are given by
        // their highest key, not their number, because writeBlocks() also writes an empty block
        // for each gap. roomCount_ leaves out the classes, which follow as a count of their own.
        put(verbWords_.size(), game_.prepositions.size(), game_.listWords.size(), counts.generalCounters,
            game_.constants.size(), roomCount_, messageExits_.size(), codeExits_.size(), countOf(Movable),
            countOf(Scenery), verbs_.size(), counts.byteVariables, counts.longintVariables, counts.symbols,
            game_.directions.size(), counts.objectFlags, counts.roomFlags, highestKey(game_.hooks), 0,
            countOf(Class), game_.rooms.size() - roomCount_, counts.messageSlots, counts.objectVariables,
            counts.roomVariables, counts.symbolVariables, counts.directionVariables, counts.verbVariables, 0,
            game_.variables.arrays.size(), 0, highestKey(game_.subroutines), counts.verbSnapshotOffset, 0);
    }

    // The record has no list of which texts and blocks are present, so each possible one is
    // written, empty if the draft has none. Texts are counted from 0, events from 1.
    void writeObject(ObjectId number, const ObjectDraft& object) {
        const ObjectRecord& record = object.record;
        put(number, record.holder, record.relation, record.weight, record.size, record.state, record.extraA,
            record.extraB, record.classObject, record.attributes.size());
        for (const Attribute& attribute : record.attributes)
            put(attribute.id, attribute.value);
        for (const Byte text : NumberRange(0, eventTextCount - 1))
            putMessage(entryOrEmpty(object.texts, EventText{text}));
        for (const Byte event : NumberRange(1, eventCount))
            putCode(entryOrEmpty(object.blocks, Event{event}));
    }

    void writeRooms() {
        // One byte tells all kinds of exit apart by its range. With 3 rooms, 2 refusals and 1 code
        // exit, 1 to 3 are rooms, 4 and 5 refusals and 6 the code; a direction without an exit
        // gives 0. Room classes are not counted in.
        std::size_t messageExit = roomCount_;
        std::size_t codeExit = roomCount_ + messageExits_.size();
        for (const auto& [number, room] : game_.rooms) {
            put(number, room.parentRoom);
            for (const Direction direction : NumberRange(1, static_cast<int>(game_.directions.size()))) {
                const RoomDraft::Exit exit = entryOrEmpty(room.exits, direction);
                if (const auto* target = std::get_if<RoomId>(&exit))
                    put(*target);
                else
                    put(std::holds_alternative<Code>(exit) ? ++codeExit : ++messageExit);
            }
            putMessage(room.text);
            putCode(room.beforeBlock);
            putCode(room.afterBlock);
        }
    }

    void writeVerb(const VerbDraft& verb) {
        putCode(verb.ownCode);
        for (const ArgumentSlot& slot : verb.record.slots)
            put(slot.kind, slot.flag, slot.scope);
        put(verb.record.objectTwoVerb, verb.record.redirectVerb);
    }

    // The blocks are told apart by position alone, so keys without code get an empty block. The
    // code exits stand between verb blocks and hooks, in the order in which survey() found them.
    void writeBlocks() {
        const auto keyed = [this](const std::map<Byte, Code>& blocks, int count) {
            for (const Byte key : NumberRange(1, count))
                putCode(entryOrEmpty(blocks, key));
        };
        keyed(game_.verbBlocks, builtInVerbCount);
        for (const Code& code : codeExits_)
            putCode(code);
        keyed(game_.hooks, highestKey(game_.hooks));
        keyed(game_.subroutines, highestKey(game_.subroutines));
    }

    // The counts, not the values, decide what is written: a variable set beyond its count does not
    // get into these tables. Numbers start at 1, so entry 0 of a table is left out.
    void writeVariables() {
        const Counts& counts = game_.counts;
        const Variables& variables = game_.variables;
        const auto values = [this](const ByteTable<Byte>& table, int count) {
            for (const Byte number : NumberRange(1, count))
                put(table[number]);
        };
        values(variables.bytes, counts.byteVariables);
        for (const Byte number : NumberRange(1, counts.longintVariables))
            putLongint(variables.LongintVariables[number]);
        for (const std::int32_t constant : game_.constants)
            putLongint(constant);
        values(variables.ObjectVariables, counts.objectVariables);
        values(variables.RoomVariables, counts.roomVariables);
        values(variables.symbols, counts.symbolVariables);
        values(variables.DirectionVariables, counts.directionVariables);
        values(variables.VerbVariables, counts.verbVariables);
    }

    void writeTables() {
        for (const Byte flag : NumberRange(1, game_.counts.objectFlags))
            putSet(membersOf(game_.objects, ObjectFlag{flag}));
        for (const Byte flag : NumberRange(1, game_.counts.roomFlags))
            putSet(membersOf(game_.rooms, RoomFlag{flag}));
        for (const ArrayDescriptor& array : game_.variables.arrays)
            put(array.dim1, array.dim2, array.dim3);
        for (const Byte slot : NumberRange(1, game_.counts.messageSlots))
            putMessage(entryOrEmpty(game_.messageSlots, slot));
        // The same order as in survey(), so that the numbers given out by writeRooms() meet their
        // texts.
        for (const std::string& refusal : messageExits_)
            putMessage(refusal);
    }

    void writeDisplayBlock() {
        const Display& display = game_.display;
        put(display.NormalColour, display.HighlightColour, display.StatusColour, display.WindowColour);
        // Written from the byte variables, so a value given with set() reaches the file here even
        // if the number lies beyond the count of byte variables.
        for (const Register number : displayRegisters)
            put(game_.variables.bytes[toByte(number)]);
        put(0, 0, 0, 0, display.colonPrompt);
        // The sets carry no names, so their order and the empty one in front must be kept.
        for (const ByteSet& members : {ByteSet(), metaVerbs_, game_.daemons, game_.secondNames,
                                       game_.flagRoomScenery, game_.multiRoomScenery})
            putSet(members);
    }

    void writeVerbWords(const VerbDraft& verb) {
        putString(verb.record.phrase);
        put(verb.record.requiredSlots, verb.record.forbiddenSlots, 0);
        // Words are named by their position from 1, which keeps 0 free to end the list. survey()
        // has entered every word, so find() succeeds.
        for (const VerbDraft::Pattern& pattern : verb.patterns)
            put(std::ranges::find(verbWords_, pattern.word) - verbWords_.begin() + 1, pattern.particle);
        // The end mark is a pair, like the word and particle of a pattern; the prepositions are
        // single bytes and end with a single 0.
        put(0, 0);
        for (const Preposition preposition : verb.record.prepositions)
            put(preposition);
        put(0);
    }

    void writeObjectWords(const ObjectRecord& object) {
        putString(object.name);
        put(object.gender, object.articleKind);
        putString(object.altName);
        put(object.altGender, object.altArticleKind);
        // These lists have no count; a string "^" closes each of them.
        for (const Words* words : {&object.adjectives, &object.prefixes}) {
            putWords(*words);
            putString("^");
        }
        for (const NounCell& noun : object.nouns) {
            putString(noun.word);
            put(noun.nounFlag);
        }
        // A noun is a string and a flag byte, so the closing "^" gets a byte after it too.
        putString("^");
        put(0);
    }

    void writeLexicon() {
        Words functionKeys = game_.functionKeys;
        // The file holds a fixed number of function keys and directions. Missing ones are filled
        // up with empty strings, in copies that leave the description alone.
        functionKeys.resize(functionKeyCount);
        std::vector<DirectionWord> directions = game_.directions;
        directions.resize(maxDirections);

        const auto section = [this](std::string_view marker, const Words& words = {}) {
            putString(marker);
            putWords(words);
        };
        section("LEX");
        section("[V]", verbWords_);
        section("[P]", game_.prepositions);
        section("[L]", game_.listWords);
        section("[F]", functionKeys);
        section("[D]");
        for (const DirectionWord& direction : directions)
            putWords({direction.longName, direction.shortName});
        section("[B]");
        // Covers the undescribed verbs as well, since the header gives the size of the whole
        // table.
        for (const VerbDraft& verb : verbs_)
            writeVerbWords(verb);
        section("[O]");
        for (const auto& [number, object] : game_.objects)
            writeObjectWords(object.record);
        section("[R]");
        for (const auto& [number, room] : game_.rooms)
            putString(room.name.empty() ? "[Z]" : room.name);
        section("[S]");
        put(game_.substitutions.size());
        for (const SubstitutionRule& rule : game_.substitutions) {
            put(rule.kind);
            putWords({rule.firstWord, rule.secondWord, rule.thirdWord});
        }
        section("[Z]", game_.stateNames);
        section("[E]");
    }

    void writeMessages() {
        // Must come before the loop below, which would otherwise give this number a text such as
        // "<60>". try_emplace() leaves alone what the game has set itself.
        messages_[machineGroup].try_emplace(toByte(ParserState::AlreadyReported), "");
        for (const Byte number : NumberRange(1, toByte(Message::GameOverChoices)))
            messages_[machineGroup].try_emplace(number, "<" + std::to_string(number) + ">");
        for (const auto& [group, texts] : messages_) {
            putString("[" + std::to_string(group) + "]");
            // Only the group is named in the file, so a message is found by counting. A number the
            // game skipped is written as an empty line, or those after it would move up.
            for (const Byte number : NumberRange(1, highestKey(texts))) {
                for (const std::string& line : linesOf(toDos(entryOrEmpty(texts, number)))) {
                    // Such a line would look like the marker of a group. The check comes after the
                    // breaking, since a break can also bring a "[" to the front.
                    require(!line.starts_with('['), "a line cannot start with \"[\": write \"/(\"");
                    file_ += scrambled(line);
                }
            }
        }
    }

    const GameBuilder& game_;
    // Starts with the words of the game; survey() adds those of the verbs.
    Words verbWords_;
    std::map<Byte, std::map<Byte, std::string>> messages_;
    // One draft for each record of the verb table, described or not.
    std::vector<VerbDraft> verbs_{verbRecordCount};
    ByteSet metaVerbs_;
    std::size_t roomCount_ = 0;
    std::vector<std::string> messageExits_;
    std::vector<Code> codeExits_;
    std::string file_;
};

} // namespace

// Converts first, so that the length byte and the limit of 255 count code page characters and not
// UTF-8 bytes.
std::string scrambledString(std::string_view utf8) {
    return scrambled(toDos(utf8));
}

// Each call works with a new writer, so a description can be changed and written again.
std::string GameBuilder::bytes() const {
    return GameWriter(*this).write();
}

} // namespace kvz
