/*
 * Checks that the bytes of a game file become the right world, and that a bad file is refused with
 * the right message. Two sources feed the loader: a byte string laid out by hand, whose values the
 * tests look up in the finished world, and GameBuilder, which supplies the games for cut words,
 * classes and limits. Refusals are compared as text, through a helper that turns a LoadError into
 * a string. The byte string, the values expected from it and the patterns replaced in it depend on
 * each other, so a change to one means checking the others.
 */
#include "dosmachine/loader/game_file.hpp"

#include "dosmachine/platform/code_page.hpp"
#include "tests/support/kvz/game_builder.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace kvz {
namespace {

using testing::ElementsAre;

constexpr std::string_view wrongFormat = "FEHLER - KRB-Datei hat das falsche Format.";

// Only LoadError becomes text. Any other exception escapes and fails the calling test, while a
// file that loads yields "loaded", so an unexpected success shows in the comparison too.
std::string refusalOf(std::string_view bytes) {
    try {
        LoadGameFile(bytes);
        return "loaded";
    } catch (const LoadError& error) {
        return error.what();
    }
}

// Taking ints lets a value such as 0xFE stand in the braces, where a list of signed char would
// reject it as narrowing. Each int is cut to one char on the way into the string, so callers keep
// to 0 to 255.
std::string bytesOf(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

std::string strings(const Words& words) {
    std::string bytes;
    for (const std::string& word : words)
        bytes += scrambledString(word);
    return bytes;
}

// A failed lookup comes back as a single line holding the error, so the same matcher serves for
// found and for missing messages.
std::vector<std::string> linesOf(const World& world, MessageRef message) {
    const FoundMessage found = world.messages.FindMessage(message);
    if (!found.error.empty())
        return {found.error};
    return {found.lines.begin(), found.lines.end()};
}

/// A file up to its messages, laid out by hand so that a fault shared with the builder cannot hide.
std::string handMadeFile() {
    // An empty block is only its length, two zero bytes. A filled one has the length first, high
    // byte before low, and then its contents.
    const std::string noBlock(2, 0);
    // The octal escapes are string lengths: \6 for k.r.b., \4 for Name. The ? belongs to no
    // string, and the header test expects D, V, A and Name joined without it.
    std::string file = "\6k.r.b.\1D\1V?\1A\4Name";
    // A 99 in these lists is a byte whose value no test asks for.
    file += bytesOf({1, 2,  3, 4, 1, 1, 1, 1, 1, 0, 1,  14, 1,  9, 2, 1, 1,
                     1, 99, 0, 0, 1, 1, 2, 3, 4, 5, 99, 1,  99, 1, 6, 99});
    // After the object's number come holder 1 and, past a zero, the run from weight 11 to extraB
    // 15. The final 1, 7, 70 is one attribute with id 7 and value 70.
    file += bytesOf({1, 1, 0, 11, 12, 13, 14, 15, 0, 1, 7, 70}); // the object
    // A message reference is two bytes, group first. Only the first and the last are set, so that
    // both ends of the list are checked.
    file += bytesOf({1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 4});
    // Four empty blocks precede the one read for Event::Order, which holds the single byte 50.
    file += noBlock + noBlock + noBlock + noBlock + bytesOf({0, 1, 50});
    file += bytesOf({1, 0, 2, 3, 5, 6, 0, 1, 51, 0, 1, 52});         // the room
    file += bytesOf({0, 1, 53, 1, 2, 3, 0, 0, 0, 4, 15, 1, 60, 61}); // the verb
    // The 53 empty blocks make the next one number 54. Its length bytes 1, 2 mean 0x102, or 258,
    // so its last byte lies at index 0x101, the one the test reads.
    file += std::string(53 * noBlock.size(), 0) + bytesOf({1, 2}) + std::string(0x102, 54);
    file += bytesOf({0, 1, 55, 0, 1, 56, 0, 1, 57}); // code exit, hook, subroutine
    // Unlike the block lengths, these four-byte numbers have the low byte first: FE FF FF FF is
    // -2, and 1, 2, 0, 0 is 1 + 2 * 256 = 513.
    file += std::string(14, 8) + bytesOf({0xFE, 0xFF, 0xFF, 0xFF, 1, 2, 0, 0});
    // Five lists of one to five cells, with a value only in the last cell of each: 21 is object
    // variable 1, 22 is room variable 2, and so on to 25 for verb variable 5. A list read with the
    // wrong length would shift the ones after it.
    file += bytesOf({21, 0, 22, 0, 0, 23, 0, 0, 0, 24, 0, 0, 0, 0, 25});
    // A set is a count and its members, so 1, 1 is {1} and 2, 1, 9 is {1, 9}. The 0, 2 behind them
    // is the array's cell count, low byte first: 2 * 256 = 512.
    file += bytesOf({1, 1, 2, 1, 9, 0, 2, 1, 7, 8, 9, 10}); // flags, array, slot, message exit
    // The values 117 to 126 are each 100 more than the number of the byte variable they must
    // reach. They are not in numeric order: the first, 120, belongs in byte 20.
    file += bytesOf({1, 2, 3, 4, 120, 121, 125, 117, 126, 122, 123, 124, 118, 119, 99, 99, 99, 99, 1});
    file += bytesOf({1, 99, 1, 31, 1, 32, 1, 33, 1, 34, 1, 35});
    // Bracketed headings open the word lists, and the loader insists on them: a changed [P] is
    // refused by name in a later test. Words count from 1 within their list, so "auf" is
    // preposition 2.
    file += strings({"LEX", "[V]", "nimm", "[P]", "an", "auf", "[L]", "a", "b", "c", "[F]"});
    file += strings(Words(10, "f")) + strings({"[D]", "norden", "n"}) + strings(Words(30));
    file += strings({"[B]", "nehmen"}) + bytesOf({1, 62, 99, 1, 2, 0, 99, 2, 1, 0});
    file += strings({"[O]", "Tür"}) + bytesOf({2, 4}) + strings({"Türen"}) + bytesOf({0, 1});
    // Each ^ closes a word list: "alt" is the adjective, "holz" the prefix and "tür" the noun.
    file += strings({"alt", "^", "holz", "^", "tür"}) + bytesOf({2}) + strings({"^"}) + bytesOf({99});
    file += strings({"[R]", "[Z]", "[S]"}) + bytesOf({2, 4}) + strings({"und", "", ""});
    file += bytesOf({2}) + strings({"im", "in", "dem", "[Z]", "", "offen", "[E]"});
    return file;
}

TEST(GameFile, DescramblesStrings) {
    EXPECT_EQ(DescrambleString("\x34\x44"), "AB");
    // Here 0x77 gives the letter that 0x34 gives at the start of the longer string, so a byte
    // cannot be descrambled by its value alone.
    EXPECT_EQ(DescrambleString("\x77"), "A");
    EXPECT_EQ(DescrambleString("\x13"), "ä"_dos);
}

TEST(GameFile, FillsTheRecords) {
    const auto world = LoadGameFile(handMadeFile());
    const GameHeader& header = world->header;
    EXPECT_EQ(header.date + header.version + header.author + header.name, "DVAName");

    const ObjectRecord& door = world->objects[1];
    // std::array deduces one element type from all its values, so the enums go through toByte to
    // stand beside the plain bytes.
    EXPECT_THAT(
        (std::array{door.holder, door.weight, door.size, toByte(door.state), door.extraA, door.extraB,
                    door.attributes.at(0).id, door.attributes.at(0).value, toByte(door.gender),
                    toByte(door.articleKind), toByte(door.altArticleKind), door.block(Event::Order).at(0)}),
        ElementsAre(1, 11, 12, 13, 14, 15, 7, 70, 2, 4, 1, 50));
    EXPECT_EQ(door.text(EventText::Description), MessageRef(1, 2));
    EXPECT_EQ(door.text(EventText::FromWithin), MessageRef(3, 4));
    EXPECT_THAT((std::array{door.name, door.altName, door.adjectives.at(0), door.prefixes.at(0),
                            door.nouns.at(0).word}),
                ElementsAre("Tür"_dos, "Türen"_dos, "alt", "holz", "tür"_dos));

    const RoomRecord& room = world->rooms[1];
    EXPECT_EQ(room.name, "");
    EXPECT_EQ(room.description, MessageRef(5, 6));
    EXPECT_EQ(world->messageExit(room.exits[1]), MessageRef(9, 10));

    const VerbRecord& verb = world->verbs[1];
    EXPECT_THAT(
        (std::array{verb.slots[0].scope, toByte(verb.slots[2].kind), toByte(verb.slots[2].flag),
                    toByte(verb.objectTwoVerb), toByte(verb.redirectVerb), verb.requiredSlots,
                    verb.forbiddenSlots, verb.patterns.at(0).particle, toByte(verb.prepositions.at(1))}),
        ElementsAre(3, 4, 15, 60, 61, 1, 62, 2, 1));
    // The blocks are filled with 50 to 57 in file order, so one that lands in the wrong place
    // shows by its number.
    EXPECT_THAT((std::array{room.beforeBlock.at(0), room.afterBlock.at(0), verb.code.at(0),
                            world->VerbBlocks[54].at(0x101), world->codeExit(room.exits[2]).at(0),
                            world->HookList[1].at(0), world->SubroutineList[1].at(0)}),
                ElementsAre(51, 52, 53, 54, 55, 56, 57));
}

TEST(GameFile, FillsVariablesSetsAndVocabulary) {
    const auto world = LoadGameFile(handMadeFile());
    const Variables& variables = world->variables;
    EXPECT_THAT(
        (std::array<int, 9>{variables.LongintVariables[1], variables.LongintConstants[1],
                            variables.ObjectVariables[1], variables.RoomVariables[2], variables.symbols[3],
                            variables.DirectionVariables[4], variables.VerbVariables[5],
                            variables.arrays[1].cellCount(), variables.bytes[13]}),
        ElementsAre(-2, 513, 21, 22, 23, 24, 25, 512, 8));
    EXPECT_EQ(world->parserState(), ParserState::Understood);
    for (const Byte number : NumberRange(17, 26))
        EXPECT_EQ(variables.bytes[number], 100 + number);

    const Counts& counts = world->counts;
    EXPECT_THAT((std::array{counts.generalCounters, counts.symbols, counts.verbSnapshotOffset}),
                ElementsAre(4, 9, 6));
    EXPECT_THAT((std::array{world->ObjectFlags[1], world->RoomFlags[1], world->MetaVerbs, world->DaemonHooks,
                            world->SecondNameSet, world->FlagRoomScenery, world->MultiRoomScenery}),
                ElementsAre(ByteSet{1}, ByteSet{1, 9}, ByteSet{31}, ByteSet{32}, ByteSet{33}, ByteSet{34},
                            ByteSet{35}));
    EXPECT_EQ(world->MessageSlots[1], MessageRef(7, 8));
    EXPECT_EQ(world->display.WindowColour, 4);
    EXPECT_TRUE(world->display.colonPrompt);

    const Lexicon& lexicon = world->lexicon;
    EXPECT_THAT((std::array{lexicon.VerbWords[1], lexicon.Prepositions[2], lexicon.ListWords[3],
                            lexicon.FunctionKeyTexts[10], lexicon.DirectionWords[1].shortName,
                            lexicon.substitutions.at(0).thirdWord, lexicon.StateNameList.at(1)}),
                ElementsAre("nimm", "auf", "c", "f", "n", "dem", "offen"));
    EXPECT_EQ(lexicon.substitutions.size(), 1U);
}

TEST(GameFile, NumbersMessagesInGroups) {
    const std::string longLine(90, 'x');
    // A line ending in + is continued by the next, but a heading ends the message all the same, as
    // after "d+". Only the low byte of a group number counts: 258 is 256 + 2, so group 2 starts
    // afresh and "replaced" is gone. The closing [3] has no text behind it and leaves the earlier
    // group 3 in place.
    const auto world =
        LoadGameFile(handMadeFile() +
                     strings({"skipped", "[2]", "replaced", "[258] again", "a+", "b", "c+", "", "d+", "[3]",
                              longLine + "+", "e", "f", "[no group]", "lost", "[4]"}) +
                     strings(Words(255, "g")) + strings({"last", "[3]"}));
    EXPECT_THAT(linesOf(*world, {2, 1}), ElementsAre("a+", "b"));
    EXPECT_THAT(linesOf(*world, {2, 2}), ElementsAre("c+", ""));
    EXPECT_THAT(linesOf(*world, {2, 3}), ElementsAre("d+"));
    // The error text gives group and number in hexadecimal, so message 26 appears as 1A.
    EXPECT_THAT(linesOf(*world, {2, 26}), ElementsAre("[Fehler: Text nicht gefunden: 02:1A]"));
    // The 90 letters are cut to 80 while the + survives, so the line still continues with "e".
    EXPECT_THAT(linesOf(*world, {3, 1}), ElementsAre(std::string(80, 'x') + "+", "e"));
    // A heading without a number ends group 3 and opens no other, so "lost" does not become its
    // third message.
    EXPECT_THAT(linesOf(*world, {3, 3}), ElementsAre("[Fehler: Text nicht gefunden: 03:03]"));
    // Message numbers wrap at one byte: the 255 lines before take 1 to 255, and number 256 becomes
    // 0.
    EXPECT_THAT(linesOf(*world, {4, 0}), ElementsAre("last"));
    EXPECT_THAT(linesOf(*world, {0, 1}), ElementsAre("[Fehler: Textmarke nicht gefunden]"));
}

TEST(GameFile, CutsWordsAndFindsGroups) {
    enum : ObjectId { Plain = 1, Golden, Single, Gold, Coins };
    GameBuilder game;
    game.movable(Plain, "Münze", Gender::Feminine).anonymous().prefixes({"geld"}).ofClass(Gold);
    game.movable(Golden, "Münze", Gender::Feminine).anonymous().adjectives({"golden"}).ofClass(Coins);
    game.movable(Single, std::string(50, 'x'), Gender::Neuter);
    game.objectClass(Gold).ofClass(Coins);
    game.objectClass(Coins).altName("Münzen");
    const auto world = LoadGameFile(game.bytes());
    // Plain is of class Gold, and Gold is of class Coins: the group comes from following the
    // chain, not from the direct class.
    EXPECT_EQ(world->objects[Plain].group, Coins);
    EXPECT_EQ(world->objects[Single].group, noObject);
    // Golden is declared anonymous too but is not in the set. Unlike Plain, it has an adjective
    // and stands directly under Coins.
    EXPECT_EQ(world->AnonymousMembers, ByteSet{Plain});
    // The same 50 letters meet two limits, 36 for the displayed name and 12 for the noun.
    EXPECT_EQ(world->objects[Single].name.size(), 36U);
    EXPECT_EQ(world->objects[Single].nouns.at(0).word.size(), 12U);
}

TEST(GameFile, NamesWhatIsWrong) {
    const std::string oldVersion = "FEHLER - Dateien von KRB 1.0 sind mit KRB 2.0 leider nicht kompatibel.";
    EXPECT_EQ(refusalOf("\3KRB"), oldVersion);
    // \14 is octal for 12, the length of "krb 2.0 beta". Nothing follows that string, so the
    // version is judged before more of the file is needed.
    EXPECT_EQ(refusalOf("\14krb 2.0 beta"), oldVersion);

    // Only the first match is replaced, so a pattern must be long enough to hit the intended
    // place. One that does not occur makes replace throw std::out_of_range, which fails the test.
    const auto withChange = [](const std::string& from, const std::string& to) {
        std::string file = handMadeFile();
        return refusalOf(file.replace(file.find(from), from.size(), to));
    };
    EXPECT_EQ(withChange("k.r.b.", "K.R.B."), wrongFormat);
    // The pattern starts with the object's own number; a 2 where object 1 is due is refused.
    EXPECT_EQ(withChange(bytesOf({1, 1, 0, 11}), bytesOf({2, 1, 0, 11})), "Fehler beim Lesen der Objekte");
    EXPECT_EQ(withChange(strings({"[P]"}), strings({"[Q]"})),
              "*** FEHLER ***\n[P]: Falsches Datenformat der KRB-Datei. Programm vorzeitig angebrochen.");
}

TEST(GameFile, RefusesAFileThatEndsEarly) {
    const std::string file = handMadeFile();
    // Tries each shorter beginning of the file, from no bytes to one byte too few. The assertion
    // stops at the first wrong answer and prints its length.
    for (std::size_t length = 0; length < file.size(); ++length)
        ASSERT_EQ(refusalOf(file.substr(0, length)), wrongFormat) << length;
    // The length byte promises five characters, but only three follow.
    EXPECT_EQ(refusalOf(file + "\5abc"), wrongFormat);
}

TEST(GameFile, RefusesWhatExceedsItsLimitsOrLeadsNowhere) {
    // A full but valid game. Object 1 lies in object 2, class 248 is of class 249, and room 1 is
    // of class 2; the faults below build on these links.
    const auto atTheLimits = [] {
        GameBuilder game;
        game.prepositions.resize(31);
        game.directions.resize(16);
        game.counts.objectFlags = game.counts.roomFlags = 64;
        game.counts.messageSlots = 63;
        for (const ObjectId number : NumberRange(1, 247))
            game.movable(number, "Ding", Gender::Neuter).ofClass(248);
        game.objects.at(1).at(Relation::In, 2).record.attributes.resize(8);
        game.objectClass(248).ofClass(249);
        game.objectClass(249);
        game.room(1, "Halle").ofClass(2);
        game.roomClass(2);
        return game;
    };
    // All faults expect the same message, so they prove something only if the unchanged game
    // loads.
    ASSERT_EQ(refusalOf(atTheLimits().bytes()), "loaded");

    // The first seven go one step over a limit, such as a 32nd preposition or a ninth attribute.
    // The others spoil a link: class 250 and room class 3 do not exist, and the rest close a
    // circle, as when object 2 is put on object 1, which already lies in 2.
    const std::vector<std::function<void(GameBuilder&)>> faults{
        [](GameBuilder& game) { game.prepositions.resize(32); },
        [](GameBuilder& game) { game.directions.resize(17); },
        [](GameBuilder& game) { game.objectClass(250); },
        [](GameBuilder& game) { game.objects.at(1).attribute(9, 9); },
        [](GameBuilder& game) { game.counts.objectFlags = 65; },
        [](GameBuilder& game) { game.counts.roomFlags = 65; },
        [](GameBuilder& game) { game.counts.messageSlots = 64; },
        [](GameBuilder& game) { game.objects.at(249).ofClass(250); },
        [](GameBuilder& game) { game.objects.at(249).ofClass(248); },
        [](GameBuilder& game) { game.objects.at(2).at(Relation::On, 1); },
        [](GameBuilder& game) { game.rooms.at(2).ofClass(3); },
        [](GameBuilder& game) { game.rooms.at(2).ofClass(2); },
    };
    for (const auto& fault : faults) {
        // A new game for each fault keeps the faults from adding up.
        GameBuilder game = atTheLimits();
        fault(game);
        EXPECT_EQ(refusalOf(game.bytes()), wrongFormat) << "fault " << &fault - faults.data();
    }
}

} // namespace
} // namespace kvz
