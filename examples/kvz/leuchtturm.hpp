// "Das Feuer von Möwenoog", the sample game: the names of its rooms, objects and verbs, and its parts.
#pragma once

#include "tests/support/kvz/german_base.hpp"

namespace kvz::leuchtturm {

enum : RoomId { Jetty = 1, Forecourt, Parlour, Cellar, Stairs, LampRoom, Gallery };

enum : ObjectId {
    // Movable, which includes all that changes its state
    Whatever = 1, ///< the machine names object 1 when it asks back about "alles" or a count
    Door,
    DoorKey,
    Mat,
    Onno,
    Matches,
    Table,
    Logbook,
    FirstCandy,
    LastCandy = FirstCandy + 2,
    Oilskin,
    Lantern,
    Stool,
    Shelf,
    Tin,
    Herring,
    Cabinet,
    Jug,
    Burner,
    Clockwork,
    Gull,
    Crank,
    // Scenery
    Sea,
    Tower,
    Boat,
    Dinghy,
    Path,
    Weather,
    Planks,
    Plaque,
    Bunk,
    Pipe,
    Vault,
    Dial,
    Staircase,
    Steps,
    Lens,
    Nest,
    // Classes
    Candy,
};

constexpr Verb give{firstGameVerb};
constexpr Verb feed{firstGameVerb + 1};
constexpr Verb ask{firstGameVerb + 2};
constexpr Verb dial{firstGameVerb + 3};
constexpr Verb setTo{firstGameVerb + 4};
constexpr Verb fill{firstGameVerb + 5};
constexpr Verb pour{firstGameVerb + 6};
constexpr Verb turn{firstGameVerb + 7};
constexpr Verb eat{firstGameVerb + 8};
constexpr Verb knock{firstGameVerb + 9};
constexpr Verb push{firstGameVerb + 10};
constexpr Verb use{firstGameVerb + 11};
constexpr Verb help{firstGameVerb + 12};
constexpr Verb askAbout{firstGameVerb + 13};
constexpr Verb throwAt{firstGameVerb + 14};
constexpr Verb chase{firstGameVerb + 15};
constexpr Verb congratulate{firstGameVerb + 16};
constexpr Verb goAlong{firstGameVerb + 17};
constexpr Verb goTo{firstGameVerb + 18};
constexpr Verb goInside{firstGameVerb + 19};
constexpr Verb goOutside{firstGameVerb + 20};
constexpr Byte firstIdleVerb = firstGameVerb + 21;

/// The general score counters.
enum : Byte {
    DoorPoints = 1,
    MatchPoints,
    CandyPoints,
    CabinetPoints,
    GullPoints,
    OilPoints,
    FirePoints,
    EndPoints
};

constexpr RoomId nowhere = 255; ///< for what has been eaten
constexpr RoomFlag outdoors{4};

constexpr Value object1 = ObjectVariable::Object1;
constexpr Value object2 = ObjectVariable::Object2;

/// Whether the deed that this counter rewards is done.
inline Condition done(Byte counter) {
    return greater({OperandType::GeneralCounter, counter}, 0);
}

/// Goes that way in place of the command.
inline Code goInstead(Direction way) {
    return Code().perform(Verb::Go, {direction(way)}).stop();
}

/// Lets a flame be lit only with the matches.
Code needsMatches();

void addVerbs(GameBuilder& game);
void addIsland(GameBuilder& game);
void addParlour(GameBuilder& game);
void addOnno(GameBuilder& game);
void addTower(GameBuilder& game);

GameBuilder describeGame();

} // namespace kvz::leuchtturm
