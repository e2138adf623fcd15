/*
 * Builds a whole game in memory with a GameBuilder and returns its bytes. The German base comes
 * first, then filler verbs, rooms with their things, and the classes that the things name by
 * number. These form a chain from Tool over Portable to AnyThing, so the event code for a thing
 * sits on its classes and not on the thing.
 */
#include "benchmarks/generated_game.hpp"

#include "dosmachine/text/status_line.hpp"
#include "tests/support/kvz/german_base.hpp"

namespace kvz {
namespace {

using enum Gender;

struct Thing {
    std::string adjective;
    std::string noun;
    Gender gender;
};

// Each room gets all ten, so the tour finds its lamp and book wherever it stands.
const std::array<Thing, 10> things{{
    {"alt", "Tisch", Masculine},
    {"klein", "Schlüssel", Masculine},
    {"schwer", "Kiste", Feminine},
    {"dick", "Buch", Neuter},
    {"bunt", "Steine", Plural},
    {"grün", "Apfel", Masculine},
    {"scharf", "Messer", Neuter},
    {"leer", "Flasche", Feminine},
    {"lang", "Stock", Masculine},
    {"rot", "Lampe", Feminine},
}};

constexpr RoomId roomCount = 24;
constexpr std::size_t verbCount = 60;
constexpr Byte firstDaemon = 10;

// 24 rooms of ten things take the numbers 1 to 240, which leaves 241, 242 and 243 for the classes.
enum : ObjectId { AnyThing = roomCount * 10 + 1, Portable, Tool };

constexpr Value touches = byteVariable(40);
constexpr Value ticks = byteVariable(41);

void addClasses(GameBuilder& game) {
    game.objectClass(AnyThing).description(
        "Du siehst an /b'012 nichts, was du nicht schon oft gesehen hättest.");
    game.objectClass(Portable).ofClass(AnyThing).on(Event::Before, Code().add(touches, 1));
    game.objectClass(Tool).ofClass(Portable).on(
        Event::After, Code().when(verbIs(Verb::Take), Code().print("Du nimmst /b'011.")));
}

void addRoom(GameBuilder& game, RoomId room) {
    // The remainder closes the ring: room 5 leads to 6, and room 24 to 24 % 24 + 1 = 1.
    game.room(room, "Raum " + std::to_string(room))
        .description("Ein Raum wie jeder andere, mit vier Wänden, einer Decke und einer Tür im Norden.")
        .exit(north, toByte(room % roomCount + 1));
    for (const Thing& thing : things) {
        const ObjectId number = toByte(game.objects.size() + 1);
        game.movable(number, thing.adjective + "^ " + thing.noun, thing.gender)
            .adjectives({thing.adjective})
            .ofClass(Tool)
            .load(1, 1)
            .in(room);
    }
}

void addFillerVerbs(GameBuilder& game) {
    // Verbs of the base count towards the sixty, so the base must be added before.
    for (Byte number = firstGameVerb; game.verbs.size() < verbCount; ++number) {
        const std::string word = std::string("wirke") + static_cast<char>('a' + number - firstGameVerb);
        game.verb(Verb{number}, word).words({word}).needs(Slot::Accusative).code(Code().print("Nichts."));
    }
}

} // namespace

std::string generatedGame() {
    GameBuilder game;
    addGermanBase(game);
    addFillerVerbs(game);
    // addRoom numbers a thing by the count of objects so far, so the classes wait until all rooms
    // stand.
    for (const RoomId room : NumberRange(1, roomCount))
        addRoom(game, room);
    addClasses(game);
    game.daemon(firstDaemon, Code().add(ticks, 1));
    game.daemon(firstDaemon + 1, Code().when(equal(ticks, 100), Code().print("Eine Uhr schlägt./#")));
    game.set(Register::DescriptionMode, DescriptionMode::Verbose);
    game.set(Register::StatusLeft, StatusField::Location);
    game.set(Register::StatusRight, StatusField::ScoreAndTurns);
    return game.bytes();
}

} // namespace kvz
