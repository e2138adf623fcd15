/*
 * Reads the words and messages and attaches them to a world whose records already exist. Markers
 * between the sections show whether the reading is still in step, while lists without a count end
 * with a mark or a zero. The number and order of names therefore come from the world's own tables,
 * and only the message groups at the end run until the bytes are used up.
 */
#include "dosmachine/loader/texts.hpp"

#include "dosmachine/platform/letter_case.hpp"
#include "dosmachine/platform/memory.hpp"

#include <optional>
#include <utility>

namespace kvz {

namespace {

constexpr std::string_view endOfWords = "^";
constexpr std::uint64_t memoryPerGroup = 32768;

// The count comes from the start of the file, not from this section, so a wrong one is noticed
// only when the next marker fails to match.
Table<std::string> readWords(GameFileReader& file, const std::string& marker, int count) {
    file.ExpectMarker(marker);
    Table<std::string> words(count);
    for (std::string& word : words)
        word = file.ReadString(wordCapacity);
    return words;
}

// The end mark is consumed but not stored. It is compared after the cut to `capacity`, which must
// therefore leave room for it.
std::vector<std::string> readUntil(GameFileReader& file, std::string_view end, std::size_t capacity) {
    std::vector<std::string> texts;
    for (std::string text; (text = file.ReadString(capacity)) != end;)
        texts.push_back(text);
    return texts;
}

void readVerbWords(GameFileReader& file, VerbRecord& verb) {
    verb.phrase = file.ReadString(nameCapacity);
    file.read(verb.requiredSlots, verb.forbiddenSlots);
    file.skip(1);
    // The comma reads both bytes before the test, so the pair that ends the list, with verb word
    // 0, is consumed whole, including its particle. The prepositions after it end with a single 0.
    for (VerbPatternCell pattern; file.read(pattern.verbWord, pattern.particle), pattern.verbWord != 0;)
        verb.patterns.push_back(pattern);
    while (const Byte preposition = file.readByte())
        verb.prepositions.push_back(Preposition{preposition});
}

void readName(GameFileReader& file, std::string& name, Gender& gender, ArticleKind& articleKind) {
    name = file.ReadString(nameCapacity);
    gender = toGender(file.readByte());
    file.read(articleKind);
}

void readObjectWords(GameFileReader& file, ObjectRecord& object) {
    readName(file, object.name, object.gender, object.articleKind);
    readName(file, object.altName, object.altGender, object.altArticleKind);
    object.adjectives = readUntil(file, endOfWords, wordCapacity);
    object.prefixes = readUntil(file, endOfWords, wordCapacity);
    while (true) {
        // The end mark has a gender byte too, so the byte is read before the word is tested.
        // Braces make sure that the word is read first.
        NounCell noun{file.ReadString(wordCapacity), toGender(file.readByte())};
        if (noun.word == endOfWords)
            return;
        object.nouns.push_back(std::move(noun));
    }
}

void readSubstitutions(GameFileReader& file, std::vector<SubstitutionRule>& rules) {
    for (int count = file.readByte(); count > 0; --count) {
        SubstitutionRule rule;
        file.read(rule.kind);
        for (std::string* word : {&rule.firstWord, &rule.secondWord, &rule.thirdWord})
            *word = file.ReadString(wordCapacity);
        // A rule for "und" is read in full, to get past its bytes, and then dropped.
        if (rule.firstWord != "und")
            rules.push_back(std::move(rule));
    }
}

/// The group that "[12]" opens; none when no number stands between the brackets.
std::optional<Byte> groupOpenedBy(std::string_view header) {
    // Starts empty, so that "[]" gives none and not group 0. For "[12]" it becomes 1 and then 1 *
    // 10 + 2 = 12; a character that is no digit gives none at once.
    std::optional<Byte> group;
    for (const char character : header.substr(1, header.find(']') - 1)) {
        if (!isDigit(character))
            return std::nullopt;
        group = toByte(group.value_or(0) * 10 + character - '0');
    }
    return group;
}

/// A line that is too long keeps its "+", or all later messages of the group would change their numbers.
std::string cutMessageLine(const std::string& line) {
    if (line.size() <= lineCapacity)
        return line;
    std::string kept = cut(line, lineCapacity);
    // With its "+" put back, a line can be one character longer than `lineCapacity`. The opposite
    // case matters as well: a "+" from the middle of the line that the cut leaves at the end would
    // pass for a mark the line never had, so it becomes a space.
    if (line.ends_with('+'))
        kept += '+';
    else if (kept.ends_with('+'))
        kept.back() = ' ';
    return kept;
}

} // namespace

// Each section starts with a marker that must match, and the order is that of the file. Verbs,
// objects and rooms are walked in the order in which their records were read, since the words do
// not say to whom they belong.
void ReadLexicon(GameFileReader& file, WordCounts counts, World& world) {
    Lexicon& lexicon = world.lexicon;
    file.ExpectMarker("LEX");
    lexicon.VerbWords = readWords(file, "[V]", counts.verbWords);
    lexicon.Prepositions = readWords(file, "[P]", counts.prepositions);
    lexicon.ListWords = readWords(file, "[L]", counts.listWords);
    lexicon.FunctionKeyTexts = readWords(file, "[F]", functionKeyCount);

    file.ExpectMarker("[D]");
    // The file has a pair of words for each possible direction, even when the game uses fewer.
    for (int i = 0; i < maxDirections; ++i)
        lexicon.DirectionWords.append({file.ReadString(wordCapacity), file.ReadString(wordCapacity)});

    file.ExpectMarker("[B]");
    for (VerbRecord& verb : world.verbs)
        readVerbWords(file, verb);

    file.ExpectMarker("[O]");
    for (const ObjectId object : world.objectsAndClasses())
        readObjectWords(file, world.objects[object]);

    file.ExpectMarker("[R]");
    for (RoomRecord& room : world.rooms) {
        // A room whose text is "[Z]" is given no name. The same text serves as the marker of a
        // later section, but here it is read as one room's entry.
        if (std::string name = file.ReadString(nameCapacity); name != "[Z]")
            room.name = std::move(name);
    }

    file.ExpectMarker("[S]");
    readSubstitutions(file, lexicon.substitutions);

    file.ExpectMarker("[Z]");
    lexicon.StateNameList = readUntil(file, "[E]", nameCapacity);
}

// A line that starts with "[" is taken as a header, any other as a line of the open group. Lines
// before the first header, or after one without a number, belong to no group and are dropped.
void ReadMessageGroups(GameFileReader& file, MessageStore& messages) {
    std::optional<Byte> group;
    while (!file.atEnd()) {
        const std::string line = file.ReadString();
        if (!line.starts_with('[')) {
            if (group)
                messages.addLine(*group, cutMessageLine(line));
            continue;
        }
        group = groupOpenedBy(line);
        // A header at the very end of the file opens no group, as no line can follow it.
        if (!group || file.atEnd())
            continue;
        // Checked before each group is opened, so that a shortage ends in a report to the player
        // while loading.
        if (freeMemory() < memoryPerGroup)
            throw LoadError(outOfMemoryReport);
        messages.openGroup(*group);
    }
}

} // namespace kvz
