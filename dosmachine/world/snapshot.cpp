/*
 * Turns the changeable state of a world into a string of bytes and back. TransferState walks the
 * world in a fixed order and hands each value to a Saving, which appends its bytes, or to a
 * Restoring, which reads them at a cursor. The bytes carry no tags or lengths, so a snapshot fits
 * only a world with the same counts and table sizes.
 */
#include "dosmachine/world/snapshot.hpp"

#include "dosmachine/world/operands.hpp"

#include <cstdint>
#include <utility>

namespace kvz {

namespace {

constexpr int genderCount = 4;

int widthOf(OperandType type) {
    return type == OperandType::LongintVariable ? 4 : 1;
}

/// The bytes that hold a flag of the objects or rooms 1 to `last`.
struct FlagBytes {
    int last;

    // With last = 20 this gives (20 - 1) / 8 + 1 = 3 bytes, for the numbers 0 to 23. With last =
    // 16 it gives 2 bytes, which end at 15, so number 16 travels in bit 0.
    int count() const { return (last - 1) / bitsPerByte + 1; }

    /// The number whose membership bit 0 holds. When the bytes end just before the last number, that one
    /// takes the place of number 0, which names nothing.
    Byte firstBit() const { return last % bitsPerByte == 0 ? last : 0; }
};

class Saving {
public:
    explicit Saving(const World& source) : world(source) {}

    template <typename Value>
    void TransferByte(const Value& value) {
        snapshot.push_back(static_cast<char>(value));
    }

    void TransferOperand(Operand operand) {
        const std::int32_t value = OperandValue(world, operand);
        // TransferByte keeps the low 8 bits of what it gets, so the lowest byte goes first: 300
        // becomes 44, 1, 0, 0.
        for (int i = 0; i < widthOf(operand.type); ++i)
            TransferByte(value >> (i * bitsPerByte));
    }

    void transferGrammar(const ObjectRecord& object) {
        // The gender must stay below 4 for the two to share a byte: gender 2 with article kind 1
        // gives 2 + 4 * 1 = 6, which restoring splits into 6 % 4 = 2 and 6 / 4 = 1.
        TransferByte(toByte(object.gender) + genderCount * toByte(object.articleKind));
    }

    // The set comes as a copy, because the change to bit 0 must not reach the world.
    void transferFlag(ByteSet members, FlagBytes bytes) {
        members.set(0, members.contains(bytes.firstBit()));
        for (int i = 0; i < bytes.count(); ++i)
            TransferByte(members.byte(i));
    }

    const World& world;
    StateSnapshot snapshot;
};

class Restoring {
public:
    Restoring(World& target, std::string_view snapshot) : world(target), snapshot_(snapshot) {}

    template <typename Value>
    void TransferByte(Value& value) {
        value = Value{next()};
    }

    void TransferOperand(Operand operand) {
        // Unsigned, so that the fourth byte can be shifted into the top bits; four bytes of 255
        // come back as -1.
        std::uint32_t value = 0;
        for (int i = 0; i < widthOf(operand.type); ++i)
            value |= std::uint32_t{next()} << (i * bitsPerByte);
        AssignOperand(world, operand, static_cast<std::int32_t>(value));
    }

    void transferGrammar(ObjectRecord& object) {
        const Byte grammar = next();
        object.gender = toGender(grammar % genderCount);
        object.articleKind = ArticleKind{toByte(grammar / genderCount)};
    }

    void transferFlag(ByteSet& members, FlagBytes bytes) {
        const bool heldZero = members.contains(0);
        for (int i = 0; i < bytes.count(); ++i)
            members.setByte(i, next());
        const bool firstBit = members.contains(0);
        // Number 0 gets its old membership back, and the bit read in its place goes to firstBit().
        // The order matters when firstBit() is 0: the second call then lets the bit from the
        // snapshot win.
        members.set(0, heldZero);
        members.set(bytes.firstBit(), firstBit);
    }

    World& world;

private:
    // Throws std::out_of_range once the bytes run out; the values read before that are already in
    // the world.
    Byte next() { return byteOf(snapshot_.at(cursor_++)); }

    std::string_view snapshot_;
    std::size_t cursor_ = 0;
};

/// One walk for both directions, so that they cannot drift apart. It is also the layout of save files.
template <typename Transfer>
void TransferState(Transfer& transfer) {
    auto& world = transfer.world;
    const Counts& counts = world.counts;
    const auto bytes = [&](auto&... values) { (transfer.TransferByte(values), ...); };
    const auto operands = [&](OperandType type, int base, int count) {
        for (int i = 1; i <= count; ++i)
            transfer.TransferOperand({type, toByte(base + i)});
    };

    for (const CounterKind kind : counterKinds) {
        for (auto& counter : world.counters(kind).first(world.countersInUse(kind).size()))
            bytes(counter);
    }
    for (const ObjectId number : world.movables()) {
        auto& object = world.objects[number];
        bytes(object.holder, object.relation, object.state, object.weight, object.size, object.extraB,
              object.extraA);
        transfer.transferGrammar(object);
        // The ids are not transferred, so the attributes must already stand in the same order.
        for (auto& attribute : object.attributes)
            bytes(attribute.value);
    }

    // As operands, the variables bring along what their special numbers stand for, such as the player's room.
    operands(OperandType::ByteVariable, 0, counts.byteVariables);
    operands(OperandType::LongintVariable, 0, counts.longintVariables);
    operands(OperandType::ObjectVariable, 0, counts.objectVariables);
    operands(OperandType::RoomVariable, 0, counts.roomVariables);
    operands(OperandType::Verb, world.verbs.size() + counts.verbSnapshotOffset, counts.verbVariables);
    operands(OperandType::Symbol, counts.symbols, counts.symbolVariables);
    operands(OperandType::Direction, directionBase, counts.directionVariables);

    for (auto& members : world.ObjectFlags.first(counts.objectFlags))
        transfer.transferFlag(members, {counts.objects});
    for (auto& members : world.RoomFlags.first(counts.roomFlags))
        transfer.transferFlag(members, {counts.rooms});

    bytes(world.command.verbNumber, world.command.direction, world.command.preposition);
    for (auto& array : world.variables.arrays) {
        for (auto& cell : array.storage)
            bytes(cell);
    }
    for (int slot = 1; slot <= counts.messageSlots; ++slot)
        bytes(world.MessageSlots.at(slot).group, world.MessageSlots.at(slot).number);
}

} // namespace

StateSnapshot takeSnapshot(const World& world) {
    Saving saving(world);
    TransferState(saving);
    return std::move(saving.snapshot);
}

void restoreSnapshot(World& world, std::string_view snapshot) {
    Restoring restoring(world, snapshot);
    TransferState(restoring);
    // The record is a pointer and not part of the bytes, so it must be looked up anew once the
    // room is restored.
    world.FindRoomRecord();
}

std::size_t ComputeSnapshotSize(const World& world) {
    return takeSnapshot(world).size();
}

} // namespace kvz
