/*
 * Implements the functions that stories call without declaring them, and finds them by name. A
 * table row ties a name, a result type and an arity to an implementation, which reads its
 * BuiltinCall and returns a Value. Evaluation::callBuiltin then sets the row's type on that value,
 * or drops it and fails the expression when call.error holds a text. copyBuiltinTable lists the
 * names as symbols in row order, and findBuiltin relies on that order to get from a symbol back to
 * its row.
 */
#include "engine/expression/builtins.hpp"

#include "engine/strlib/charset.hpp"

#include <algorithm>
#include <array>

namespace orvel {
namespace {

Value text(std::string_view text) {
    return {ValueType::String, std::string(text)};
}

Value number(std::size_t count) {
    return Value(static_cast<std::int32_t>(count));
}

/// -1 for "not found".
Value position(std::size_t found) {
    // Positions count from 0, so 0 is a match at the very start.
    return found == std::string::npos ? Value(-1) : number(found);
}

// Compares addresses, so only the very same node counts; an empty list gives false.
Value isListed(const std::vector<tnode*>& list, const tnode& node) {
    return Value::ofTruth(std::ranges::find(list, &node) != list.end());
}

/// The enumerator of that number, when there is one up to `last`.
template <class Enum>
std::optional<Enum> numbered(const Value& value, Enum last) {
    const std::int32_t n = value.toInt();
    // The range is checked before the cast, as the number comes from the story; callers answer
    // nullopt with an empty text.
    return n >= 0 && n <= static_cast<std::int32_t>(last) ? std::optional(static_cast<Enum>(n))
                                                          : std::nullopt;
}

// The object that the call belongs to

Value hasAttribute(BuiltinCall& call) {
    const tnode& owner = call.node.owner();
    // Setting the error does not return: the look-up below still runs, and callBuiltin discards
    // its result.
    if (owner.kind() != NodeKind::Object)
        call.error = "ungültiger Funktionsaufruf"_de;
    return Value::ofTruth(owner.attributes().hasAttr(call.arguments[0].text()));
}

Value containerName(BuiltinCall& call) {
    return nodeName(call.node.owner().location());
}

Value liesIn(BuiltinCall& call) {
    const tnode* container = call.runtime.tree.resolveObject(call.node, call.arguments[0]);
    // An unknown name must fail here, or the comparison below would hold for an object whose
    // location is null.
    if (!container)
        call.error = undeclaredClass(call.arguments[0]);
    return Value::ofTruth(call.node.owner().location() == container);
}

/// In `lampe.moveto(this)` it is the object whose function the statement stands in.
Value self(BuiltinCall& call) {
    return (call.node.caller ? *call.node.caller : call.node).owner().asValue();
}

Value roomName(BuiltinCall& call) {
    return call.node.owner().room().asValue();
}

Value itemCount(BuiltinCall& call) {
    const std::vector<tnode*>& contents = call.node.owner().contents();
    // The player is left out of the count: three entries with the player among them give 2.
    return number(contents.size() - std::ranges::count(contents, call.runtime.tree.playerNode));
}

Value longText(BuiltinCall& call) {
    return call.node.owner().getLong();
}

Value shortName(BuiltinCall& call) {
    const auto grammaticalCase = numbered(call.arguments[0], Case::Dative);
    const auto article = numbered(call.arguments[1], Article::Indefinite);
    if (!grammaticalCase || !article)
        return text("");
    return text(call.node.owner().shortNames()->nounForm(*grammaticalCase, Adjectives::With, *article));
}

Value genderCode(BuiltinCall& call) {
    // Stories see the enumerator's bare number, so reordering Gender would change what their
    // comparisons mean.
    return Value(static_cast<std::int32_t>(call.node.owner().shortNames()->gender()));
}

// The words stand in the order of Case, by which pronoun picks one.
ByCase pronounsOf(const ShortNames& names) {
    constexpr ByCase masculine{"er", "ihn", "seine", "ihm"};
    constexpr ByCase feminine{"sie", "sie", "ihre", "ihr"};
    switch (names.gender()) {
    case Gender::Masculine: return masculine;
    case Gender::Feminine: return feminine;
    case Gender::Plural: return {"sie", "sie", "ihre", "ihnen"};
    case Gender::ProperName:
        // A proper name carries no gender of its own, so the sound of its bare nominative decides
        // between the two sets.
        return soundsFeminine(names.nounForm(Case::Nominative, Adjectives::Without, Article::None))
                   ? feminine
                   : masculine;
    case Gender::Neuter: break;
    }
    return {"es", "es", "seine", "ihm"};
}

Value pronoun(BuiltinCall& call) {
    const ShortNames& names = *call.node.owner().shortNames();
    const auto grammaticalCase = numbered(call.arguments[0], Case::Dative);
    if (!grammaticalCase || names.text().empty())
        return text("");
    const std::string word(pronounsOf(names)[*grammaticalCase]);
    // A true second argument asks for a capital, which turns "er" into "Er".
    return text(call.arguments[1].isTrue() ? capitalized(word) : word);
}

// The player and the current command

Value isFirstNoun(BuiltinCall& call) {
    return isListed(call.runtime.sentence.firstNounList, call.node.owner());
}

Value isSecondNoun(BuiltinCall& call) {
    return isListed(call.runtime.sentence.secondNounList, call.node.owner());
}

Value wasReferredTo(BuiltinCall& call) {
    return Value::ofTruth(call.node.owner().isUsed());
}

Value aliasUsed(BuiltinCall& call) {
    return Value(call.node.owner().aliasIndex);
}

Value nextInputWord(BuiltinCall& call) {
    Sentence& sentence = call.runtime.sentence;
    // Each call uses up one word, so repeated calls walk through the input. Once the words run
    // out, the pointer stays put and the text is empty.
    return text(
        sentence.wordPointer < sentence.inputWords.size() ? sentence.inputWords[sentence.wordPointer++] : "");
}

Value waitForKey(BuiltinCall& call) {
    return text(std::string(1, call.runtime.host.WaitKey()));
}

Value showMenu(BuiltinCall& call) {
    // Both arguments are read before the host takes over, because they lie on the operand stack,
    // which may change during its call.
    return Value(call.runtime.host.ShowMenu(call.arguments[0].toInt() != 0, call.arguments[1].text()));
}

// The game

Value dayCount(BuiltinCall& call) {
    return Value(call.runtime.FClock.days());
}

Value minuteOfDay(BuiltinCall& call) {
    return Value(call.runtime.FClock.minutes());
}

Value moveCount(BuiltinCall& call) {
    // The row's String type turns this number into a text: after 12 moves, `moves + 1` gives 121.
    return Value(call.runtime.FMoves);
}

Value score(BuiltinCall& call) {
    return Value(call.runtime.FScore);
}

Value serialNumber(BuiltinCall& call) {
    return text(call.runtime.FSerial);
}

Value randomNumber(BuiltinCall& call) {
    // An argument of 6 draws from 0 to 5. Raising it to at least 1 before subtracting makes 0 and
    // negative numbers give 0, and keeps the distribution's upper bound from falling below its
    // lower one.
    const std::int32_t highest = std::max(call.arguments[0].toInt(), 1) - 1;
    return Value(std::uniform_int_distribution(0, highest)(call.runtime.randomNumbers));
}

// Arrays and texts

/// A failure halts the story, but the expression goes on with 0.
Value arraySize(BuiltinCall& call) {
    // Searches outwards from the node, so the nearest array hides one of the same name further up.
    // An argument such as `x[2]` arrives without a name, as only the first element bears it.
    for (const tnode* node = &call.node; node; node = node->parent()) {
        if (const tvarlist::Variable* array = node->variables.find(call.argumentName))
            return number(array->size);
    }
    // "Q" is what the language calls a value that has no name.
    call.runtime.ReportError(call.line,
                             unknownIdentifier(call.argumentName ? call.argumentName.text() : "Q"));
    // The report has gone straight to the runtime and call.error stays empty, which is why
    // callBuiltin lets the expression go on.
    call.runtime.tree.root().errorFlag = true;
    return {};
}

Value firstPosition(BuiltinCall& call) {
    const std::string wanted = call.arguments[0].text();
    // The wanted text comes first, unlike in C's strstr. An empty one counts as not found, where
    // find alone would report a match at 0.
    return position(wanted.empty() ? std::string::npos : call.arguments[1].text().find(wanted));
}

Value lastPosition(BuiltinCall& call) {
    const std::string wanted = call.arguments[0].text();
    // The test for an empty text has to come first, since front() needs a character.
    return position(wanted.empty() ? std::string::npos : call.arguments[1].text().rfind(wanted.front()));
}

Value textLength(BuiltinCall& call) {
    return number(call.arguments[0].text().size());
}

Value textPart(BuiltinCall& call) {
    // Negative numbers become 0 while still signed; converted as they are, -1 would turn into a
    // huge unsigned value.
    const std::size_t start = std::max(call.arguments[1].toInt(), 0);
    const std::size_t length = std::max(call.arguments[2].toInt(), 0);
    return text(tail(call.arguments[0].text(), start).substr(0, length));
}

// `moves` and `scores` are texts: `scores + 1` joins digits.
constexpr auto BuiltinFunctionTable = std::to_array<tafunction>({
    {"has", ValueType::Integer, 1, &hasAttribute},
    {"location", ValueType::Object, 0, &containerName},
    {"in", ValueType::Integer, 1, &liesIn},
    {"this", ValueType::Object, 0, &self},
    {"isfirst", ValueType::Integer, 0, &isFirstNoun},
    {"issecond", ValueType::Integer, 0, &isSecondNoun},
    {"day", ValueType::Integer, 0, &dayCount},
    {"getLong", ValueType::String, 0, &longText},
    {"getShort", ValueType::String, 2, &shortName},
    {"getKey", ValueType::String, 0, &waitForKey},
    {"getWord", ValueType::String, 0, &nextInputWord},
    {"gender", ValueType::Integer, 0, &genderCode},
    {"items", ValueType::Integer, 0, &itemCount},
    {"menu", ValueType::Integer, 2, &showMenu},
    {"used", ValueType::Integer, 0, &wasReferredTo},
    {"moves", ValueType::String, 0, &moveCount},
    {"name", ValueType::Integer, 0, &aliasUsed},
    {"pnoun", ValueType::String, 2, &pronoun},
    {"random", ValueType::Integer, 1, &randomNumber},
    {"room", ValueType::Object, 0, &roomName},
    {"scores", ValueType::String, 0, &score},
    {"serial", ValueType::String, 0, &serialNumber},
    {"sizeof", ValueType::Integer, 1, &arraySize},
    {"strstr", ValueType::Integer, 2, &firstPosition},
    {"strrstr", ValueType::Integer, 2, &lastPosition},
    {"strlen", ValueType::Integer, 1, &textLength},
    {"substr", ValueType::String, 3, &textPart},
    {"time", ValueType::Integer, 0, &minuteOfDay},
});

} // namespace

// Symbols belong to one story's table, so each story needs its own index. The names must be
// appended in table order, without skipping a row.
SymbolIndex copyBuiltinTable(SymbolTable& symbols) {
    SymbolIndex names;
    for (const tafunction& row : BuiltinFunctionTable)
        names.append(symbols.intern(row.name));
    return names;
}

// The name must come from the same symbol table as the index. The result points into the constant
// table and stays valid; nullptr lets pushOtherName try the remaining meanings of the name.
const tafunction* findBuiltin(const SymbolIndex& builtinNames, Symbol name) {
    const std::size_t row = builtinNames.find(name);
    return row == SymbolIndex::none ? nullptr : &BuiltinFunctionTable[row];
}

} // namespace orvel
