// Whether an object is where a verb needs it: at hand, carried, inside another.
#pragma once

#include "dosmachine/world/game_code.hpp"
#include "dosmachine/world/world.hpp"

namespace kvz {

enum class ScopeKind : Byte {
    Reachable = 0,
    Carried = 1,
    Present = 2,
    Anything = 3,
    NotCarried = 4,
    HeldByOther = 5,   ///< by object 2
    NothingAtHand = 6, ///< refuses whatever is within reach
    Nothing = 7,
    SpecialObject = 0xFF, ///< the scope's code is the one object that it takes
};

/// The scope code of a verb's argument.
class Scope {
public:
    static constexpr Byte severalBit = 8;
    static constexpr Byte allBit = 16;

    explicit constexpr Scope(Byte code) : code_(code) {}
    explicit constexpr Scope(ScopeKind kind) : code_(toByte(kind)) {}

    ScopeKind kind() const {
        return code_ >= firstSpecialObject ? ScopeKind::SpecialObject : ScopeKind{toByte(code_ % severalBit)};
    }
    bool takesSeveral() const { return (code_ & severalBit) != 0; }
    bool takesAll() const { return (code_ & allBit) != 0; }
    /// Whether an object may be taken or dropped on the player's behalf, to bring it into this scope.
    bool allowsHelp() const { return code_ < 2 * allBit; }
    ObjectId specialObject() const { return code_; }

private:
    Byte code_;
};

/// When the parser picks objects by itself, it leaves out those that could not be taken or dropped.
enum class ScopeFilter { Off, On };

/// Lets the game's scope hook look at the object.
void examineForScope(World& world, GameCode& code, ObjectId object);

bool InScope(World& world, GameCode& code, ObjectId object, ObjectId holder, Scope scope,
             ScopeFilter filter = ScopeFilter::Off);

// These give the reason why an object cannot be used, or `Understood`. No object at all passes.

ParserState CheckReachable(World& world, ObjectId object);
ParserState CheckCarried(const World& world, ObjectId object);

} // namespace kvz
