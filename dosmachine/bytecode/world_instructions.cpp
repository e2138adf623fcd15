// The instructions that change the world or ask about it.
#include "dosmachine/bytecode/block_run.hpp"

#include "dosmachine/world/changes.hpp"
#include "dosmachine/world/queries.hpp"

#include <string>
#include <utility>

namespace kvz {

namespace {

// Tells whether the number behind an operand counts rooms; `setFlag` takes every other type as an
// object.
bool namesRoom(OperandType type) {
    return type == OperandType::Room || type == OperandType::RoomVariable || type == OperandType::OtherSide ||
           type == OperandType::OtherSideVia;
}

} // namespace

// The player either gets onto an object, and is then in the room where that object is, or goes to
// a room directly. Both ways end with a look at the new surroundings.
void BlockRun::movePlayer() {
    const bool ontoObject = code_.FetchCodeByte() != 0;
    const Byte target = code_.fetchNumber();
    if (ontoObject) {
        world.SupportObject = target;
        world.CurrentRoom = RoomOf(world, target);
        screen.cells.writeLine(std::to_string(target) + ", " + std::to_string(world.CurrentRoom));
    } else {
        world.CurrentRoom = target;
        // A vehicle travels along and still carries the player. Anything else the player was on
        // stays behind, so the support is given up.
        if (world.has(world.SupportObject, ObjectFlag::Vehicle))
            world.PlaceObject(world.SupportObject, target, Relation::Loose);
        else
            world.SupportObject = noObject;
    }
    // Has to follow the change of `CurrentRoom` and come before the look, which would otherwise
    // work with the record of the room just left.
    world.FindRoomRecord();
    actions.ExecuteVerb(Verb::Look);
}

void BlockRun::place() {
    const ObjectId object = code_.fetchNumber();
    // The relation stands before the holder in the code, while `PlaceObject` takes them the other
    // way round.
    const auto relation = code_.fetch<Relation>();
    const Byte holder = code_.fetchNumber();
    world.PlaceObject(object, holder, relation);
    if (holder == withPlayer)
        world.set(object, ObjectFlag::Handled);
}

void BlockRun::setState() {
    ObjectRecord& object = world.objects[code_.fetchNumber()];
    object.state = code_.fetch<State>();
}

// The type of the subject operand decides whether the next item of the code is read as a room flag
// or an object flag. `member` tells whether the flag is set or cleared.
void BlockRun::setFlag(bool member) {
    const Operand subject = code_.fetchOperand();
    const Byte number = toByte(OperandValue(world, subject));
    if (namesRoom(subject.type))
        world.set(number, code_.fetch<RoomFlag>(), member);
    else
        world.set(number, code_.fetch<ObjectFlag>(), member);
}

void BlockRun::swapPlaces() {
    ObjectRecord& first = world.objects[code_.fetchNumber()];
    ObjectRecord& second = world.objects[code_.fetchNumber()];
    // Holder and relation change together, since a relation means something only with its holder.
    // Nothing else is written, so what the two objects themselves hold stays with them.
    std::swap(first.holder, second.holder);
    std::swap(first.relation, second.relation);
}

// Changes the grammar of the main name only; the gender and article of the alternative name stay.
void BlockRun::setGrammar() {
    ObjectRecord& object = world.objects[code_.fetchNumber()];
    const Gender gender = toGender(code_.FetchCodeByte());
    object.articleKind = code_.fetch<ArticleKind>();
    object.gender = gender;
}

void BlockRun::setClock() {
    // The hours come first in the code, so they are fetched before the minutes although they are
    // set last.
    const Byte hours = code_.fetchNumber();
    world.set(Register::Minutes, code_.fetchNumber());
    world.set(Register::Hours, hours);
}

void BlockRun::advanceClock() {
    const Byte hours = code_.fetchNumber();
    AdvanceClock(world, hours, code_.fetchNumber());
}

void BlockRun::setCounter(CounterKind kind, int index) {
    turns.SetCounter(kind, index, code_.fetchNumber());
}

void BlockRun::setSlot() {
    const Byte slot = code_.FetchCodeByte();
    // Fetched before the slot is checked, so that an instruction with a slot out of range is still
    // passed in full.
    const MessageRef message = fetchChosenMessage();
    if (slot <= lastMessageSlot)
        world.MessageSlots.at(slot) = message;
}

// Records how the game ended and stops this block; nothing here leaves the program, as
// `exitProgram` does.
void BlockRun::endGame(GameOver kind) {
    turns.SetGameOver(kind);
    StopCode();
}

void BlockRun::passTurn() {
    turns.EndOfTurn();
    turns.EndCommandOutput();
}

void BlockRun::assignExit(Byte (*query)(const World&, Byte, Byte)) {
    const Operand target = code_.fetchOperand();
    // Kept apart from the second number so that the two are fetched in this order, which the
    // arguments of one call would not guarantee.
    const RoomId room = code_.fetchNumber();
    assign(target, query(world, room, code_.fetchNumber()));
}

void BlockRun::assignPlace(Byte (*query)(const World&, ObjectId)) {
    // The number is fetched inside the lambda, so `assignResult` decides when that happens in
    // relation to its own fetching.
    assignResult([&] { return query(world, code_.fetchNumber()); });
}

void BlockRun::soleMember() {
    // Here the code gives the question before the target, unlike in `assignExit`.
    const auto flag = code_.fetch<ObjectFlag>();
    assign(code_.fetchOperand(), SoleVisibleMember(world, flag));
}

// Counts what the holder holds directly: a coin in a purse in the box adds nothing to the box.
// Scenery is left out.
int BlockRun::countContents() {
    const Byte holder = code_.fetchNumber();
    int count = 0;
    for (const ObjectId object : world.movables()) {
        // The holder of a loose object can be a room, as in `movePlayer`. Without the second
        // condition, things lying in room 7 would count as contents of object 7.
        if (world.objects[object].holder == holder && world.objects[object].relation != Relation::Loose)
            ++count;
    }
    return count;
}

} // namespace kvz
