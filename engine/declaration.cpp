/*
 * Turns the text of a declaration statement into Declaration records. parseDeclarations cuts it at
 * the commas outside quotes and parentheses, and each piece becomes a plain variable, a variable
 * with one initial value or, through parseArray, an array. Mistakes are not thrown but kept in the
 * record's error text.
 */
#include "engine/declaration.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/tokenizer.hpp"

#include <cstdlib>

namespace orvel {
namespace {

constexpr std::size_t maxNameLength = 25;

Value initialValue(std::string_view token, ValueType type, SymbolTable& symbols) {
    // Strings lose their quotes; for other types the token's text is kept as written, so `b=5`
    // stores the text 5 under its type.
    return {type, type == ValueType::String ? symbols.intern(withoutQuotes(token)) : symbols.intern(token)};
}

/// Why there can be no array of that size; empty when there can.
std::string sizeError(long long size) {
    if (size <= 0)
        return "Arrayindex erwartet";
    // The cast is sound only because sizes of zero or less have returned already; a negative one
    // would turn into a huge unsigned number.
    return static_cast<std::size_t>(size) > maxArraySize ? "ungültiger Index"_de : "";
}

/// Reads what follows the "[".
Declaration parseArray(Symbol name, ValueType type, ttokenizer& tokens, SymbolTable& symbols) {
    const std::string& sizeToken = tokens.nextToken();
    if (sizeToken != "]" && !isNumber(sizeToken))
        return {name, type, 0, {}, "Integerkonstante erwartet " + sizeToken};
    // A numeral beyond the range of long long yields the largest one, which the size check then
    // refuses.
    const long long size = sizeToken == "]" ? 1 : std::strtoll(sizeToken.c_str(), nullptr, 10);

    std::vector<Value> values;
    bool inList = false;
    while (tokens.hasNext()) {
        const std::string& token = tokens.nextToken();
        // For `2]=(1,2)` the tokens "]" and "=" come before the list and are passed over, then 1
        // and 2 are collected. The flag is set after this test, so the "(" itself is not taken as
        // a value.
        if (inList && !contains("),=]", token.front()))
            values.push_back(initialValue(token, type, symbols));
        inList = inList || token == "(";
    }

    // Without a list the written size decides alone: `c[3]` gets three elements that start with
    // the default. A size above the limit is refused here even if a list follows.
    if (values.empty() || size > static_cast<long long>(maxArraySize)) {
        const std::string error = sizeError(size);
        return {name, type, error.empty() ? static_cast<std::size_t>(size) : 0, {}, error};
    }
    Declaration array = arrayDeclaration(name, type, std::move(values));
    // The list wins over the written size: `c[3]=(1,2)` is left with two elements and carries the
    // error.
    if (array.error.empty() && size > 0 && static_cast<std::size_t>(size) != array.size)
        array.error = "Anzahl Elemente weicht von Deklaration ab";
    return array;
}

Declaration parseDeclaration(std::string_view text, ValueType type, SymbolTable& symbols) {
    ttokenizer tokens(text, "(),=[]", "\"", Separators::Keep);
    // The name is shortened before it becomes a symbol, so names that agree in their first 25
    // characters are the same variable.
    const Symbol name = symbols.intern(variableNameOf(tokens.nextToken()));
    if (!tokens.hasNext())
        return {name, type, 1, {}, {}};

    const std::string& sign = tokens.nextToken();
    if (sign == "=")
        return {name, type, 1, {initialValue(tokens.nextToken(), type, symbols)}, {}};
    if (sign == "[")
        return parseArray(name, type, tokens, symbols);
    return {name, type, 0, {}, "Zuweisung oder Arraydeklaration erwartet"};
}

} // namespace

std::vector<Declaration> parseDeclarations(std::string_view text, ValueType type, SymbolTable& symbols) {
    std::vector<Declaration> declarations;
    for (const std::string& piece : ttokenizer(text, ",", "\"()"))
        declarations.push_back(parseDeclaration(piece, type, symbols));
    return declarations;
}

Declaration arrayDeclaration(Symbol name, ValueType type, std::vector<Value> values) {
    // Taken before the values are moved into the record, since they cannot be counted afterwards.
    const std::size_t size = values.size();
    if (const std::string error = sizeError(static_cast<long long>(size)); !error.empty())
        return {name, type, 0, {}, error};
    return {name, type, size, std::move(values), {}};
}

std::string_view variableNameOf(std::string_view written) {
    return before(written, '[').substr(0, maxNameLength);
}

} // namespace orvel
