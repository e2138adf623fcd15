/*
 * Cuts the joined program text into statements and builds the program tree from them. parseProgram
 * finds where statements end and counts lines. compileStatement takes one apart, stores it as code
 * while a function is open or applies it to the tree otherwise, and last lets followStructure move
 * the current node and the brace counts. A statement is thus judged by the state before it, and
 * the closing brace of a function still lands in that function's code. These steps share the
 * current node, so statements must come in program order.
 */
#include "engine/scanner/statement_compiler.hpp"

#include "engine/postfix.hpp"
#include "engine/scanner/keywords.hpp"
#include "engine/scanner/preprocessor.hpp"
#include "engine/strlib/charset.hpp"

namespace orvel {
namespace {

/// A statement taken apart.
struct Statement {
    // Stays Expression when no keyword begins the statement.
    StatementCode code = StatementCode::Expression;
    // The name in front of the first dot, empty when there is none. Like parameterText it is a
    // view into the statement's text and must not outlive it.
    std::string_view prefix;
    std::string_view parameterText;
    /// Of a declaration or a function header.
    ValueType type = ValueType::Void;
};

/// Counts the braces of a class or function body.
struct Body {
    bool isOpen = false;
    // Is 0 at the header; the opening brace that follows makes it 1.
    int depth = 0;

    /// Returns whether the brace ends the body.
    bool close() {
        if (!isOpen)
            return false;
        // The brace that brings the depth to 0 ends the body. Later braces are ignored here until
        // a new header sets the body open again.
        isOpen = --depth > 0;
        return depth == 0;
    }
};

// Judged by the kind of the current node: at the root, TopLevel and OutsideFunctions pass while
// InFunction and BelowTopLevel fail.
bool allows(Context context, NodeKind kind) {
    switch (context) {
    case Context::TopLevel: return kind == NodeKind::Root;
    case Context::InFunction: return kind == NodeKind::Function;
    case Context::OutsideFunctions: return kind != NodeKind::Function;
    case Context::BelowTopLevel: return kind != NodeKind::Root;
    case Context::Anywhere: break;
    }
    return true;
}

// Doubles as the test for a declaring statement. FunctionHeader gives nothing, so compile does not
// read a header as declarations.
std::optional<ValueType> typeNamedBy(StatementCode code) {
    switch (code) {
    case StatementCode::Int: return ValueType::Integer;
    case StatementCode::String: return ValueType::String;
    case StatementCode::Object: return ValueType::Object;
    case StatementCode::Void: return ValueType::Void;
    default: return std::nullopt;
    }
}

// Tells `f(a)` from declarations that merely contain a parenthesis, such as `s="(x)"` or `a[(1)]`.
bool isFunctionHeader(std::string_view text) {
    return contains(text, '(') && !contains(text, '[') && !contains(text, '"');
}

/// A bare name or a bare literal is none.
bool looksLikeExpression(std::string_view text) {
    // Signs and digits count only outside quotes: `a+b` passes, the literal `"a+b"` does not.
    bool inString = false;
    for (const char c : text) {
        inString ^= c == '"';
        if (!inString && (OperatorCharSet.contains(c) || c == '(' || c == ')' || isDigit(c)))
            return true;
    }
    // NULL is spelled like a bare name but has to pass.
    return inString || contains(text, "NULL");
}

/// What a `case` compares the value's text with. A negative number and a string literal mean what they write:
/// compiled, one would be a subtraction and the other keep its quotes, and neither could ever match.
std::string labelOf(std::string_view written, const Formula& compiled) {
    if (isNumber(written))
        return std::string(written);
    // The next quote after the opening one must be the last character. `"a"` gives a, while in
    // `"a"+"b"` that quote is at index 2, so the compiled text is used.
    if (written.size() >= 2 && written.front() == '"' && written.find('"', 1) == written.size() - 1)
        return std::string(written.substr(1, written.size() - 2));
    return compiled.text();
}

class StatementCompiler {
public:
    explicit StatementCompiler(Program& program) : program_(program), tree_(program.tree) {}

    void compileStatement(std::string_view text, ProgramLine line) {
        line_ = line;
        // Turns a StoryFault, such as the one for an empty statement, into a LoadError that names
        // the current line.
        try {
            const Statement statement = takeApart(text);
            if (function_.isOpen)
                code_->statements.push_back(compile(statement));
            else
                describeWorld(statement);
            followStructure(statement);
        } catch (const StoryFault&) {
            fail("Syntaxfehler");
        }
    }

private:
    [[noreturn]] void fail(std::string message) const { throw LoadError(line_, std::move(message)); }

    Statement takeApart(std::string_view text) const {
        if (text.empty())
            throw StoryFault();

        Statement statement;
        // Only an identifier counts as a prefix. `lamp.x=1` splits into lamp and `x=1`, but
        // `print("a.b")` stays whole because `print("a` is no identifier.
        if (contains(text, '.') && isIdentifier(before(text, '.'))) {
            statement.prefix = before(text, '.');
            text = behind(text, '.');
        }

        const tkeyword* row = findKeyword(text);
        // Without a keyword the text must at least look like an expression. It then returns before
        // the context check, which applies to keywords only.
        if (!row) {
            if (!looksLikeExpression(text))
                fail(unknownIdentifier(text));
            statement.parameterText = text;
            return statement;
        }

        if (!allows(row->context, current_->kind()))
            fail("Anweisung in diesem Kontext nicht erlaubt: " + std::string(row->keyword));
        statement.code = row->code;
        statement.parameterText = parameterTextOf(*row, text.substr(row->keyword.size()));
        if (const auto type = typeNamedBy(row->code)) {
            statement.type = *type;
            // The same type keywords begin declarations and function headers; only the text behind
            // them decides which it is.
            if (isFunctionHeader(statement.parameterText))
                statement.code = StatementCode::FunctionHeader;
        }
        return statement;
    }

    std::string_view parameterTextOf(const tkeyword& row, std::string_view rest) const {
        if (row.parameters == Parameters::None)
            return {};
        // Also keeps `rest.size() - 1` below from wrapping round.
        if (rest.empty())
            fail("Parameter erwartet");
        // Parameters that are not bare lose one character at either end: `(a,b)` becomes `a,b`.
        return row.parameters == Parameters::Bare ? rest : tail(rest.substr(0, rest.size() - 1), 1);
    }

    tcode compile(const Statement& statement) const {
        tcode code;
        code.code = statement.code;
        code.line = line_;
        if (!statement.prefix.empty()) {
            code.aim = statement.prefix == tree_.names.super.text() ? Aim::Super : Aim::Object;
            code.prefix = Formula(std::string(statement.prefix));
        }

        // Asks whether there is a type at all, so Void counts as well. The text of `With` is kept
        // as written instead of being turned into postfix.
        if (typeNamedBy(statement.code))
            code.declarations = parseDeclarations(statement.parameterText, statement.type, tree_.symbols);
        else if (statement.code == StatementCode::With)
            code.parameterText = Formula(std::string(statement.parameterText));
        else
            compileParameters(statement, code);

        // Must follow compileParameters, since labelOf falls back on the compiled text. Outside an
        // open switch the label keeps its default.
        if (statement.code == StatementCode::Case && !switchDepths_.empty())
            code.label = Value(ValueType::String,
                               tree_.symbols.intern(labelOf(statement.parameterText, code.parameterText)));
        return code;
    }

    static void compileParameters(const Statement& statement, tcode& code) {
        // The parts of a `for` are split at ";" but joined with "," like other parameters.
        const char* separator = statement.code == StatementCode::For ? ";" : ",";
        std::string joined;
        for (const std::string& piece : ttokenizer(statement.parameterText, separator, "\"()")) {
            if (!code.parameters.empty())
                joined += ',';
            joined += code.parameters.emplace_back(toPostfix(piece)).text();
        }
        code.parameterText = Formula(std::move(joined));
    }

    /// Any other statement that may stand outside a function has no effect there.
    void describeWorld(const Statement& statement) {
        const std::string_view text = statement.parameterText;
        switch (statement.code) {
        case StatementCode::Int:
        case StatementCode::String:
        case StatementCode::Object:
            for (const Declaration& declaration : parseDeclarations(text, statement.type, tree_.symbols))
                tree_.declare(*current_, declaration, line_);
            break;
        case StatementCode::Moveto: place(Value(ValueType::Object, std::string(text))); break;
        case StatementCode::With: current_->editAttributes().withAttr(text); break;
        // Both names go through toPostfix before their quotes come off, whereas Restore and Verb
        // take the text as written.
        case StatementCode::SetShort: current_->setShort(withoutQuotes(toPostfix(text))); break;
        case StatementCode::SetLong:
            current_->setLong({ValueType::String, withoutQuotes(toPostfix(text))});
            break;
        case StatementCode::Restore: program_.FRestoreCommand = withoutQuotes(text); break;
        case StatementCode::Verb: addVerb(ttokenizer(withoutQuotes(text), ",")); break;
        default: break;
        }
    }

    void place(const Value& containerName) {
        // Moves are carried out while the text is read, so the container has to be resolvable at
        // this point.
        tnode* container = tree_.resolveObject(*current_, containerName);
        if (!container)
            fail(undeclaredClass(containerName));
        if (!tree_.moveTo(*current_, container))
            fail(std::string(unreachableTarget));
    }

    void addVerb(const ttokenizer& pieces) {
        tree_.verbPatternList.addVerb(line_, pieces.tokenAt(0), pieces.tokenAt(1), pieces.tokenAt(2));
    }

    void followStructure(const Statement& statement) {
        switch (statement.code) {
        case StatementCode::BlockOpen:
            // Both counters follow every brace, whichever body it belongs to; a counter matters
            // only while its body is open and is set to 0 by the next header.
            ++class_.depth;
            ++function_.depth;
            break;
        case StatementCode::BlockClose: closeBlock(); break;
        case StatementCode::Class:
            current_ = &tree_.addClass(statement.parameterText, line_);
            class_ = {true, 0};
            break;
        case StatementCode::FunctionHeader: openFunction(statement); break;
        // Notes the depth before the block's own brace, which closeBlock compares with.
        case StatementCode::Switch: switchDepths_.push_back(function_.depth); break;
        case StatementCode::Return: returnSeen_ = true; break;
        default: break;
        }
    }

    void openFunction(const Statement& header) {
        if (function_.isOpen || current_->isFunction())
            fail("Funktionen können nicht verschachtelt werden"_de);
        // current_ and code_ keep pointing at this node and its code until the body closes, so the
        // tree must not move them meanwhile.
        const auto [node, code] = tree_.addFunction(*current_, header.parameterText, header.type, line_);
        current_ = &node;
        code_ = &code;
        function_ = {true, 0};
        returnSeen_ = false;
    }

    // In a class with one function, the class counter reaches 2 inside the function and the
    // function counter 1. The first closing brace leaves them at 1 and 0, which ends the function
    // and goes back to the class; the second ends the class and goes back to its parent.
    void closeBlock() {
        if (class_.close())
            current_ = &required(current_->parent());
        if (function_.close()) {
            current_ = &required(current_->parent());
            // One `return` anywhere in the body is enough; branches are not looked at singly.
            if (!returnSeen_ && code_->resultType != ValueType::Void)
                fail("return erwartet");
        }
        // A switch noted at depth 1 has its block at depth 2. An inner block closing from 3 to 2
        // leaves it open, and its own brace, back to 1, removes it.
        while (!switchDepths_.empty() && switchDepths_.back() >= function_.depth)
            switchDepths_.pop_back();
    }

    Program& program_;
    ProgramTree& tree_;
    tnode* current_ = &tree_.root();
    ProgramLine line_ = noLine;

    Body class_;
    Body function_;
    FunctionCode* code_ = nullptr;
    bool returnSeen_ = false;
    /// The brace depth at each `switch` whose block is open.
    std::vector<int> switchDepths_;
};

} // namespace

void parseProgram(std::string_view text, Program& program) {
    StatementCompiler compiler(program);
    std::string statement;
    ProgramLine line = 1;
    int parentheses = 0;
    bool inString = false;

    for (const char c : text) {
        // Separators inside quotes or parentheses belong to the statement, which keeps
        // `for(a;b;c)` in one piece.
        inString ^= c == '"';
        if (!inString)
            parentheses += (c == '(') - (c == ')');

        if (c == lineMark) {
            ++line;
        } else if (inString || parentheses != 0 || (c != ';' && c != '{' && c != '}')) {
            statement += c;
        } else {
            // A statement that lacks its ";" in front of a "}" is dropped.
            if (c != '}')
                compiler.compileStatement(statement, line);
            // A brace is a statement of its own, compiled after the text in front of it. The view
            // points at the loop variable and holds for this call only.
            if (c != ';')
                compiler.compileStatement({&c, 1}, line);
            statement.clear();
        }
    }
}

} // namespace orvel
