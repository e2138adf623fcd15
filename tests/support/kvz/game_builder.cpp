/*
 * Fills in the drafts from which a game file is later laid out. GameBuilder keeps its drafts in
 * maps by number: movable(), room(), verb() and their kin put a new draft there and return a
 * reference, and the setters of a draft return it again so that calls can be chained. Nothing is
 * laid out as file bytes here; that waits until GameBuilder::bytes() runs. Lists grow with
 * repeated calls, while single values such as a state or an exit are replaced. The constructor
 * supplies default counts and registers.
 */
#include "tests/support/kvz/game_builder.hpp"

#include "dosmachine/platform/code_page.hpp"
#include "dosmachine/platform/letter_case.hpp"

#include <algorithm>
#include <stdexcept>

namespace kvz {

namespace {

template <typename Item>
void appendAll(std::vector<Item>& list, const std::vector<Item>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

/// The last word of a name as the tokenizer would give it.
std::string nounOf(std::string_view name) {
    std::string noun;
    // Without a blank, rfind() gives npos, and npos + 1 wraps to 0, so the whole name is taken.
    // "alt^ Lampe" gives "Lampe" and then "lampe". In the DOS code page a letter is one char,
    // which lets the loop compare and lower them singly.
    for (const char letter : toDos(name.substr(name.rfind(' ') + 1))) {
        if (letter == U'ß'_dos)
            noun += "ss";
        else if (letter != '~' && letter != '^')
            noun += lowerLetter(letter);
    }
    return toUtf8(noun);
}

// The last word of the name becomes the first noun and takes the gender of the name. With an empty
// name, the default for a class, the object starts without nouns.
ObjectDraft newObject(ObjectDraft::Kind kind, std::string_view name, Gender gender) {
    ObjectDraft object;
    object.kind = kind;
    object.record.name = name;
    object.record.gender = gender;
    if (!name.empty())
        object.noun(nounOf(name), gender);
    return object;
}

} // namespace

// The word is stored as given, without the lowering and the change of "ß" to "ss" that nounOf()
// does.
ObjectDraft& ObjectDraft::noun(std::string_view word, Gender gender) {
    record.nouns.push_back({std::string(word), gender});
    return *this;
}

ObjectDraft& ObjectDraft::adjectives(const Words& words) {
    appendAll(record.adjectives, words);
    return *this;
}

ObjectDraft& ObjectDraft::prefixes(const Words& words) {
    appendAll(record.prefixes, words);
    return *this;
}

// The name and the prefixes stay. Order matters: a noun added before this call is lost, one added
// after it counts.
ObjectDraft& ObjectDraft::anonymous() {
    record.nouns.clear();
    record.adjectives.clear();
    return *this;
}

ObjectDraft& ObjectDraft::article(ArticleKind articleKind) {
    record.articleKind = articleKind;
    return *this;
}

ObjectDraft& ObjectDraft::altName(std::string_view name, Gender gender, ArticleKind articleKind) {
    record.altName = name;
    record.altGender = gender;
    record.altArticleKind = articleKind;
    return *this;
}

// Relation and holder form one place, so the last call of at() or in() wins.
ObjectDraft& ObjectDraft::at(Relation relation, Byte holder) {
    record.relation = relation;
    record.holder = holder;
    return *this;
}

// A flag named twice counts once, because the writer asks only whether it occurs in the list.
ObjectDraft& ObjectDraft::flags(const std::vector<ObjectFlag>& more) {
    appendAll(flagList, more);
    return *this;
}

ObjectDraft& ObjectDraft::state(State value) {
    record.state = value;
    return *this;
}

ObjectDraft& ObjectDraft::load(Byte weight, Byte size) {
    record.weight = weight;
    record.size = size;
    return *this;
}

ObjectDraft& ObjectDraft::extraA(Byte value) {
    record.extraA = value;
    return *this;
}

ObjectDraft& ObjectDraft::extraB(Byte value) {
    record.extraB = value;
    return *this;
}

ObjectDraft& ObjectDraft::ofClass(ObjectId classObject) {
    record.classObject = classObject;
    return *this;
}

// Adds an entry even if the id is there already; the writer stores them in the order of the calls.
ObjectDraft& ObjectDraft::attribute(Byte id, Byte value) {
    record.attributes.push_back({id, value});
    return *this;
}

ObjectDraft& ObjectDraft::text(EventText which, TextOrRef message) {
    texts[which] = std::move(message);
    return *this;
}

// The first call for an event creates its block; a later one hands its code to the same block
// instead of starting a new one.
ObjectDraft& ObjectDraft::on(Event event, const Code& code) {
    blocks[event].op(code);
    return *this;
}

RoomDraft& RoomDraft::description(TextOrRef message) {
    text = std::move(message);
    return *this;
}

RoomDraft& RoomDraft::flags(const std::vector<RoomFlag>& more) {
    appendAll(flagList, more);
    return *this;
}

RoomDraft& RoomDraft::ofClass(RoomId parent) {
    parentRoom = parent;
    return *this;
}

// The three forms of exit() share one entry per direction, so the last call for a direction wins,
// whatever its kind.
RoomDraft& RoomDraft::exit(Direction direction, RoomId room) {
    exits[direction] = room;
    return *this;
}

RoomDraft& RoomDraft::exit(Direction direction, std::string_view refusal) {
    exits[direction] = std::string(refusal);
    return *this;
}

RoomDraft& RoomDraft::exit(Direction direction, const Code& code) {
    exits[direction] = code;
    return *this;
}

RoomDraft& RoomDraft::before(const Code& code) {
    beforeBlock.op(code);
    return *this;
}

RoomDraft& RoomDraft::after(const Code& code) {
    afterBlock.op(code);
    return *this;
}

// Each word becomes a pattern of its own, with preposition and reflexive added into one byte.
// Another call with a different particle adds patterns beside the earlier ones.
VerbDraft& VerbDraft::words(const Words& verbWords, Preposition particle, Reflexive reflexive) {
    for (const std::string& word : verbWords)
        patterns.push_back({word, toByte(toByte(particle) + toByte(reflexive))});
    return *this;
}

// A needed argument is an allowed one whose bit is also set in requiredSlots, so allows() does the
// rest.
VerbDraft& VerbDraft::needs(Slot kind, Byte scope, ObjectFlag flag) {
    record.requiredSlots |= toByte(kind);
    return allows(kind, scope, flag);
}

VerbDraft& VerbDraft::allows(Slot kind, Byte scope, ObjectFlag flag) {
    record.forbiddenSlots &= ~toByte(kind);
    // A direction is described by its bit alone and takes up no slot, so a verb can have one
    // beside three other arguments.
    if (kind == Slot::Direction)
        return *this;
    // A slot of kind None is still free, so arguments fill the slots in the order of the calls.
    auto* const vacant = std::ranges::find(record.slots, Slot::None, &ArgumentSlot::kind);
    if (vacant == record.slots.end())
        throw std::logic_error("more than three arguments for " + record.phrase);
    *vacant = {kind, flag, scope};
    return *this;
}

VerbDraft& VerbDraft::prepositions(const std::vector<Preposition>& allowed) {
    appendAll(record.prepositions, allowed);
    return *this;
}

VerbDraft& VerbDraft::objectTwoVerb(Verb verb) {
    record.objectTwoVerb = verb;
    return *this;
}

VerbDraft& VerbDraft::redirect(Verb verb) {
    record.redirectVerb = verb;
    return *this;
}

VerbDraft& VerbDraft::meta() {
    isMeta = true;
    return *this;
}

VerbDraft& VerbDraft::code(const Code& block) {
    ownCode.op(block);
    return *this;
}

// The counts decide how many variables, flag sets and message slots the writer lays down. With 64
// byte variables, number 65 is left out of the variable table unless the count is raised before
// bytes() is called.
GameBuilder::GameBuilder() {
    counts.generalCounters = 16;
    counts.objectFlags = 32;
    counts.roomFlags = 8;
    counts.messageSlots = 8;
    counts.byteVariables = 64;
    counts.longintVariables = 8;
    counts.objectVariables = 16;
    counts.roomVariables = 4;
    counts.verbVariables = 4;
    counts.directionVariables = 4;

    set(Register::StatusLines, 1);
    set(Register::StatusLeft, 1);  // the location
    set(Register::StatusRight, 4); // score and turns
    set(Register::ScoreNotice, 1);
    set(Register::DisplayBits, DisplayBit::BlankLine);
    set(Register::PromptBits, PromptBit::Highlighted);
    set(Register::TitleStyle, TitleBit::Highlighted);
    set(Register::TabWidth, 8);
    set(Register::MinutesPerTurn, 1);
}

// Replaces a draft already under this number. The reference stays good while others are added,
// because std::map does not move its entries.
ObjectDraft& GameBuilder::movable(ObjectId number, std::string_view name, Gender gender) {
    return objects[number] = newObject(ObjectDraft::Kind::Movable, name, gender);
}

ObjectDraft& GameBuilder::scenery(ObjectId number, std::string_view name, Gender gender) {
    return objects[number] = newObject(ObjectDraft::Kind::Scenery, name, gender);
}

ObjectDraft& GameBuilder::objectClass(ObjectId number, std::string_view name, Gender gender) {
    return objects[number] = newObject(ObjectDraft::Kind::Class, name, gender);
}

RoomDraft& GameBuilder::room(RoomId number, std::string_view name) {
    RoomDraft& draft = rooms[number] = RoomDraft();
    draft.name = name;
    return draft;
}

// isClass must be set after room(), which starts from a default draft. The writer stores the empty
// name as "[Z]".
RoomDraft& GameBuilder::roomClass(RoomId number) {
    RoomDraft& draft = room(number, "");
    draft.isClass = true;
    return draft;
}

// Until objectTwoVerb() says otherwise, the verb stands for itself there.
VerbDraft& GameBuilder::verb(Verb number, std::string_view phrase) {
    VerbDraft& draft = verbs[number] = VerbDraft();
    draft.record.phrase = phrase;
    draft.record.objectTwoVerb = number;
    return draft;
}

// The code is written among the hooks, the key also in a set of its own. A call of hook() alone
// therefore makes no daemon.
void GameBuilder::daemon(Byte key, const Code& code) {
    hook(key, code);
    daemons.insert(key);
}

} // namespace kvz
