/*
 * Cuts the postfix text of an expression into tokens, so that running it again need not read the
 * text. Formula::cut splits the text, readToken sorts each piece by its first character, and
 * readName and readPieces give array indexes and noun slots Formulas of their own, which stay
 * uncut until their tokens are asked for. Names and plain literals are interned in the SymbolTable
 * passed in. A StoryFault met while reading one token marks that token as malformed, and the rest
 * is still cut.
 */
#include "engine/formula.hpp"

#include "engine/declaration.hpp"
#include "engine/global.hpp"
#include "engine/postfix.hpp"
#include "engine/strlib/charset.hpp"

#include <algorithm>

namespace orvel {
namespace {

constexpr CharSet quotesAndIndexes = "\"[]";

/// The text between the first "[" and the "]" that matches it.
std::string_view indexTextOf(std::string_view name) {
    // The first "[" is already passed, hence depth 1. For "a[b[1]]" the rest is "b[1]]": depth
    // goes to 2, back to 1 and to 0 at the last "]", which yields "b[1]".
    const std::string_view rest = behind(name, '[');
    int depth = 1;
    bool inQuote = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Brackets inside a string literal do not count.
        inQuote ^= rest[i] == '"';
        if (!inQuote && rest[i] == '[')
            ++depth;
        if (!inQuote && rest[i] == ']' && --depth == 0)
            return rest.substr(0, i);
    }
    throw StoryFault();
}

Name readName(std::string_view text, SymbolTable& symbols) {
    Name name{symbols.intern(before(text, '[')), symbols.intern(variableNameOf(text)), nullptr};
    // The index is still infix here, unlike the text around it, and needs its own conversion.
    // Without "[" the pointer stays null, which is how others tell a plain name.
    if (contains(text, '['))
        name.index = std::make_unique<Formula>(toPostfix(indexTextOf(text)));
    return name;
}

/// A noun slot is the word behind the first blank that follows a word beginning with "<".
std::vector<LiteralPiece> readPieces(std::string_view literal, SymbolTable& symbols) {
    // Text and noun slots alternate, with text at both ends, if need be empty: "Der <der x> da"
    // gives "Der <der ", "x" and "> da".
    std::vector<LiteralPiece> pieces(1);
    bool awaitsBlank = false;
    bool isNounSlot = false;
    for (const std::string& word : ttokenizer(literal, " >^", {}, Separators::Keep)) {
        if (isNounSlot) {
            pieces.push_back({word, symbols.intern(variableNameOf(word)), Formula(word)});
            pieces.emplace_back();
        } else {
            pieces.back().text += word;
        }
        // Needs awaitsBlank as the previous words left it, so it is set first. The blank that
        // opens the slot then ends the wait; any other word leaves it standing.
        isNounSlot = awaitsBlank && word == " ";
        awaitsBlank = word.starts_with('<') || (awaitsBlank && !isNounSlot);
    }
    return pieces;
}

void readLiteral(std::string_view text, Token& token, SymbolTable& symbols) {
    const std::string literal = withoutQuotes(text);
    if (contains(literal, '<')) {
        token.kind = Token::Kind::PlaceholderLiteral;
        token.pieces = readPieces(literal, symbols);
    } else {
        token.kind = Token::Kind::Constant;
        token.constant = Value(ValueType::String, symbols.intern(literal));
    }
}

/// Reads a token that has no path in front of it, or no longer.
void readLastPart(std::string_view text, Token& token, SymbolTable& symbols) {
    if (isDigit(text.front())) {
        token.kind = Token::Kind::Constant;
        token.constant = Value(parseInt(text));
    } else if (text.front() == '"') {
        readLiteral(text, token, symbols);
    } else if (isLetter(text.front())) {
        token.kind = Token::Kind::Name;
        token.name = readName(text, symbols);
    } else if (OperatorCharSet.contains(text.front())) {
        token.kind = Token::Kind::Operator;
        // An operator's enumerator has the value of its character, which cut relies on as well.
        token.op = static_cast<Operator>(text.front());
    }
}

Token readToken(const std::string& text, SymbolTable& symbols) {
    Token token;
    try {
        if (isLetter(text.front()) || text.front() == '_') {
            ttokenizer parts(text, ".", quotesAndIndexes);
            if (parts.tokenCount() > 1)
                token.text = text;
            // Starts at 1 to leave the last part over: "a.b.c" puts a and b into the path, and c
            // becomes the name.
            for (std::size_t i = 1; i < parts.tokenCount(); ++i)
                token.path.push_back(readName(parts.nextToken(), symbols));
            readLastPart(parts.nextToken(), token, symbols);
        } else {
            readLastPart(text, token, symbols);
        }
    } catch (const StoryFault&) {
        token.kind = Token::Kind::Malformed;
    }
    return token;
}

bool mayBeCounted(const Token& token) {
    switch (token.kind) {
    case Token::Kind::Name: return token.path.empty() && !token.name.index;
    case Token::Kind::Constant: return token.constant.isPlainNumber();
    case Token::Kind::Operator:
    case Token::Kind::Ignored: return true;
    default: return false;
    }
}

} // namespace

Formula::Formula(std::string postfix) : text_(std::move(postfix)) {}
// Defaulted here because Token is incomplete in the header, and a vector of it cannot be destroyed
// there.
Formula::Formula(Formula&&) noexcept = default;
Formula& Formula::operator=(Formula&&) noexcept = default;
Formula::~Formula() = default;

void Formula::cut(SymbolTable& symbols) const {
    const std::size_t lastHas = text_.rfind("has");
    for (const std::string& text : ttokenizer(text_, " ,", quotesAndIndexes)) {
        Token& token = tokens_.emplace_back(readToken(text, symbols));
        // Operands precede their operator in postfix, so a name first found behind the last "has"
        // cannot belong to one.
        if (token.kind == Token::Kind::Name && lastHas != std::string::npos)
            token.mayBeAttribute = text_.find(token.name.symbol.text()) <= lastHas;
    }
    mayCount_ =
        !tokens_.empty() && tokens_.size() <= longestCount && std::ranges::all_of(tokens_, mayBeCounted);
    // Postfix puts the operator that is applied last at the very end of the text.
    assigns_ = !text_.empty() && isAssignment(static_cast<Operator>(text_.back()));
    isCut_ = true;
}

} // namespace orvel
