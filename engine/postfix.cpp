/*
 * Converts infix expressions to postfix in two separate stages. compactOperators works on text
 * that may still hold string literals and shrinks each operator pair to one byte, so that later
 * code can treat an operator as a single character. toPostfix expects such compacted text:
 * moveCallNames first puts each call's name behind its closing parenthesis, then PostfixWriter
 * reorders the operators by priority. By the time the writer sees a name it is an ordinary
 * operand, so the writer needs no rule for calls.
 */
#include "engine/postfix.hpp"

#include "engine/operators.hpp"
#include "engine/stack.hpp"
#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"

#include <algorithm>
#include <optional>

namespace orvel {
namespace {

constexpr CharSet delimiters = OperatorCharSet.with("(),");

/// The operator that the first two characters spell.
std::optional<Operator> twoCharacterOperator(std::string_view text) {
    const std::string_view pair = text.substr(0, 2);
    // Both characters must be operator characters, so `+b` is left for the caller to copy as a
    // single `+`.
    if (pair.size() < 2 || !OperatorCharSet.contains(pair[0]) || !OperatorCharSet.contains(pair[1]))
        return std::nullopt;

    // The language has neither "&=" nor "|=": the "=" is lost.
    if (pair == "&=" || pair == "|=")
        return static_cast<Operator>(pair[0]);
    // Only the character behind the pair tells the two forms apart: `++x` has a letter there and
    // is a prefix, while `x++;` falls through to the table.
    if (text.size() > 2 && isLetter(text[2]) && (pair == "++" || pair == "--"))
        return pair == "++" ? Operator::PreIncrement : Operator::PreDecrement;
    const auto row = std::ranges::find(OperatorPriorityTable, pair, &OperatorRow::spelling);
    return row == OperatorPriorityTable.end() ? std::nullopt : std::optional(row->code);
}

bool isDelimiter(const std::string& token) {
    return token.size() == 1 && delimiters.contains(token.front());
}

// Decides whether a "(" opens a call. In `max(` the text before it ends in a letter, in `+(` there
// is none, so that parenthesis only groups.
bool endsLikeName(const std::string& token) {
    return !token.empty() &&
           (isLetter(token.back()) || isDigit(token.back()) || contains("._[]", token.back()));
}

/// Cuts the text into tokens and moves the name of each call behind its arguments: `f(g(x),y)` becomes
/// `((x)g,y)f`.
std::vector<std::string> moveCallNames(std::string_view infix) {
    std::vector<std::string> moved;
    // Holds one entry for each open "(", with an empty string for a mere group, so that every ")"
    // takes back the entry of its own "(".
    tStackList<std::string> openCalls;
    std::string operand;
    const auto endOperand = [&] {
        if (!operand.empty())
            moved.push_back(std::exchange(operand, {}));
    };

    for (const std::string& token : ttokenizer(infix, delimiters, "\"[]", Separators::Keep)) {
        if (!isDelimiter(token)) {
            operand += token;
            continue;
        }
        // The name must leave `operand` before endOperand runs, or it would be written in front of
        // its arguments.
        if (token == "(")
            openCalls.push(endsLikeName(operand) ? std::exchange(operand, {}) : "");
        endOperand();
        moved.push_back(token);
        // The name becomes the pending operand and is written at the next delimiter. In
        // `f(g(x),y)` the "," writes `g` right behind `(x)`.
        if (token == ")")
            operand = openCalls.pop();
    }
    // Writes the last operand, then the names of calls still open at the end, innermost first:
    // `f(a` gives `( a f`.
    for (endOperand(); !openCalls.isEmpty(); endOperand())
        operand = openCalls.pop();
    return moved;
}

/// The shunting yard.
class PostfixWriter {
public:
    void add(const std::string& token) {
        if (!isDelimiter(token))
            addOperand(token);
        else if (token == "(")
            open();
        else if (token == ")")
            close();
        else
            addOperator(token == "," ? Operator::NextArgument : static_cast<Operator>(token.front()));
    }

    std::string finish() {
        while (!waiting_.isEmpty())
            writeWaiting();
        // Each token is written with a blank behind it, so the last blank goes. An empty
        // expression has none to remove.
        if (!output_.empty())
            output_.pop_back();
        return std::move(output_);
    }

private:
    struct Waiting {
        char byte;
        int priority;
    };
    // The priority of -1 lies below any that is 0 or more, so the loop in addOperator stops here
    // and leaves the operators outside the parenthesis waiting.
    static constexpr Waiting openParenthesis{'(', -1};

    // Needs an operator that has a row in the table, since the search result is dereferenced
    // directly.
    static int priorityOf(Operator op) {
        return std::ranges::find(OperatorPriorityTable, op, &OperatorRow::code)->priority;
    }

    static bool isPrefix(Operator op) {
        return op == Operator::Not || op == Operator::Complement || op == Operator::PreIncrement ||
               op == Operator::PreDecrement;
    }

    void addOperand(std::string_view operand) {
        write(operand);
        afterOperand_ = true;
    }

    void open() {
        waiting_.push(openParenthesis);
        afterOperand_ = false;
    }

    void close() {
        while (waiting_.top().byte != openParenthesis.byte)
            writeWaiting();
        waiting_.pop();
        // A closed group counts as an operand, so the "-" in `(a)-b` is a subtraction and not a
        // sign.
        afterOperand_ = true;
    }

    void addOperator(Operator op) {
        const char byte = static_cast<char>(op);
        // The operand already stands in the output, so the operator can follow at once.
        // afterOperand_ stays true: in `a++-b` the "-" still subtracts.
        if (afterOperand_ && (op == Operator::PostIncrement || op == Operator::PostDecrement)) {
            write({&byte, 1});
            return;
        }

        if (!afterOperand_ && op == Operator::Subtract) {
            // A sign is a subtraction from 0 that binds as tightly as any other prefix.
            write("0");
            // Nothing waiting is written first, because the right operand is yet to come: `a*-b`
            // becomes `a 0 b - *`.
            waiting_.push({byte, priorityOf(Operator::Not)});
            return;
        }

        const int priority = priorityOf(op);
        // Equal priority also writes the waiting operator, which groups from the left: `a-b-c`
        // becomes `a b - c -`. A prefix operator has no left operand to complete and so writes
        // nothing.
        while (!isPrefix(op) && !waiting_.isEmpty() && waiting_.top().priority >= priority)
            writeWaiting();
        waiting_.push({byte, priority});
        afterOperand_ = false;
    }

    void writeWaiting() {
        const char byte = waiting_.pop().byte;
        write({&byte, 1});
    }

    void write(std::string_view token) { output_.append(token).append(" "); }

    std::string output_;
    tStackList<Waiting> waiting_;
    bool afterOperand_ = false;
};

} // namespace

std::string compactOperators(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    bool inQuote = false;
    while (!text.empty()) {
        // The toggle comes before the lookup, so `"a++"` keeps its characters. After an unpaired
        // quote the rest of the text is copied unchanged.
        inQuote ^= text.front() == '"';
        const std::optional<Operator> op = inQuote ? std::nullopt : twoCharacterOperator(text);
        compact += op ? static_cast<char>(*op) : text.front();
        // A pair is consumed whole, so `a+++b` is read as `++` followed by `+`.
        text.remove_prefix(op ? 2 : 1);
    }
    return compact;
}

std::string toPostfix(std::string_view infix) {
    PostfixWriter writer;
    for (const std::string& token : moveCallNames(infix))
        writer.add(token);
    return writer.finish();
}

} // namespace orvel
