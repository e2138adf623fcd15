// Describes a game in C++ and gives the bytes of its file. All texts and words are UTF-8.
//
//     enum : RoomId { Hall = 1, Cellar };
//     enum : ObjectId { Lamp = 1, Wall };     // movable objects first, then scenery, then classes
//     game.room(Hall, "Halle").description("Es zieht.").exit(down, Cellar);
//     game.movable(Lamp, "alt^ Lampe", Gender::Feminine).adjectives({"alt"}).in(Hall);
#pragma once

#include "dosmachine/world/world.hpp"
#include "tests/support/kvz/assembler.hpp"

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kvz {

/// A message by its text or by its group and number, where group 0 may name a subroutine.
using TextOrRef = std::variant<MessageRef, std::string>;

using Words = std::vector<std::string>;

struct ObjectDraft {
    enum class Kind { Movable, Scenery, Class };

    Kind kind = Kind::Movable;
    ObjectRecord record;
    std::vector<ObjectFlag> flagList;
    std::map<EventText, TextOrRef> texts;
    std::map<Event, Code> blocks;

    /// Adds a noun. The last word of the name is one already.
    ObjectDraft& noun(std::string_view word, Gender gender);
    ObjectDraft& adjectives(const Words& words);
    ObjectDraft& prefixes(const Words& words);
    /// Takes away the nouns and adjectives.
    ObjectDraft& anonymous();
    ObjectDraft& article(ArticleKind articleKind);
    ObjectDraft& altName(std::string_view name, Gender gender = Gender::Plural,
                         ArticleKind articleKind = ArticleKind::Normal);

    /// An object that is given no place is carried by the player.
    ObjectDraft& in(RoomId room) { return at(Relation::Loose, room); }
    ObjectDraft& at(Relation relation, Byte holder);
    ObjectDraft& flags(const std::vector<ObjectFlag>& more);
    ObjectDraft& state(State value);
    ObjectDraft& load(Byte weight, Byte size);
    ObjectDraft& extraA(Byte value);
    ObjectDraft& extraB(Byte value);
    ObjectDraft& ofClass(ObjectId classObject);
    ObjectDraft& attribute(Byte id, Byte value);

    ObjectDraft& text(EventText which, TextOrRef message);
    ObjectDraft& description(TextOrRef message) { return text(EventText::Description, std::move(message)); }
    ObjectDraft& on(Event event, const Code& code);
};

struct RoomDraft {
    /// A room, the text that refuses the way, or the code that runs.
    using Exit = std::variant<RoomId, std::string, Code>;

    bool isClass = false;
    std::string name;
    RoomId parentRoom = 0;
    TextOrRef text;
    std::vector<RoomFlag> flagList;
    std::map<Direction, Exit> exits;
    Code beforeBlock;
    Code afterBlock;

    RoomDraft& description(TextOrRef message);
    RoomDraft& flags(const std::vector<RoomFlag>& more);
    RoomDraft& ofClass(RoomId parent);
    RoomDraft& exit(Direction direction, RoomId room);
    RoomDraft& exit(Direction direction, std::string_view refusal);
    RoomDraft& exit(Direction direction, const Code& code);
    RoomDraft& before(const Code& code);
    RoomDraft& after(const Code& code);
};

struct VerbDraft {
    struct Pattern {
        std::string word;
        Byte particle = 0;
    };

    VerbRecord record;
    std::vector<Pattern> patterns;
    Code ownCode;
    bool isMeta = false;

    VerbDraft& words(const Words& verbWords, Preposition particle = Preposition::None,
                     Reflexive reflexive = Reflexive::Neutral);
    /// Adds the next of the three arguments, as one that must or that may be given.
    VerbDraft& needs(Slot kind, Byte scope = 0, ObjectFlag flag = ObjectFlag::None);
    VerbDraft& allows(Slot kind, Byte scope = 0, ObjectFlag flag = ObjectFlag::None);
    VerbDraft& prepositions(const std::vector<Preposition>& allowed);
    VerbDraft& objectTwoVerb(Verb verb);
    VerbDraft& redirect(Verb verb);
    VerbDraft& meta();
    VerbDraft& code(const Code& block);
};

/// What has no method here is a member to change, with a default that suits most games.
struct GameBuilder {
    GameBuilder();

    // Each of these starts a record anew; `objects.at(Lamp)` and the like go on with one.
    ObjectDraft& movable(ObjectId number, std::string_view name, Gender gender);
    ObjectDraft& scenery(ObjectId number, std::string_view name, Gender gender);
    ObjectDraft& objectClass(ObjectId number, std::string_view name = {}, Gender gender = Gender::Neuter);
    RoomDraft& room(RoomId number, std::string_view name);
    RoomDraft& roomClass(RoomId number);
    VerbDraft& verb(Verb number, std::string_view phrase);

    /// A long text is broken into lines at blanks, and at every "\n". A message of group 0 that the game
    /// leaves out prints its number, as "<60>". Texts without a number go into the groups from 200 on.
    void message(MessageRef number, std::string_view text) { messages[number.group][number.number] = text; }
    void hook(Numbered auto key, const Code& code) { hooks[toByte(key)] = code; }
    void daemon(Byte key, const Code& code);
    void set(Register number, Numbered auto value) { variables.bytes[toByte(number)] = toByte(value); }

    /// Throws `std::logic_error` for a description that the format cannot hold.
    std::string bytes() const;

    GameHeader header{"1.1.2001", "1", "Niemand", "Probe"};
    Counts counts; ///< those of objects, rooms and directions follow from the description
    Display display;
    Variables variables; ///< of an array, only the dimensions count
    std::vector<std::int32_t> constants;
    std::map<ObjectId, ObjectDraft> objects;
    std::map<RoomId, RoomDraft> rooms;
    std::map<Verb, VerbDraft> verbs;
    std::map<Byte, Code> verbBlocks;
    std::map<Byte, Code> hooks;
    std::map<Byte, Code> subroutines;
    std::map<Byte, TextOrRef> messageSlots;
    std::map<Byte, std::map<Byte, std::string>> messages;
    ByteSet daemons;
    ByteSet secondNames;
    ByteSet flagRoomScenery;
    ByteSet multiRoomScenery;

    Words verbWords{"gehe"}; ///< the verbs add theirs; a bare direction stands for the first
    Words prepositions{"an", "auf", "in", "aus", "von", "unter", "hinter", "ein"};
    Words listWords;
    Words functionKeys;
    Words stateNames{"", "", "offen", "geschlossen", "verschlossen", "an", "aus"};
    std::vector<DirectionWord> directions{{"norden", "n"}, {"süden", "s"}, {"osten", "o"},
                                          {"westen", "w"}, {"oben", "h"},  {"unten", "r"}};
    std::vector<SubstitutionRule> substitutions;
};

// The directions that a game has by default.
constexpr Direction north = 1;
constexpr Direction south = 2;
constexpr Direction east = 3;
constexpr Direction west = 4;
constexpr Direction up = 5;
constexpr Direction down = 6;

/// A string of the second half of a game file, with its length byte.
std::string scrambledString(std::string_view utf8);

} // namespace kvz
