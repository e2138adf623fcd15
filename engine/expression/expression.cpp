/*
 * Runs the tokens of a postfix expression over the shared operand stack and turns failures into a
 * report and the value 0. runTokens hands each token to act, which pushes a value or passes names
 * and operators on to the other parts of Evaluation. The failure flag belongs to the evaluator
 * that started the run, so one failure also stops its later runs.
 */
#include "engine/expression/expression.hpp"

#include "engine/strlib/charset.hpp"

namespace orvel {
namespace {

std::string invalidOperation() {
    return "ungültige Operation"_de;
}

/// A noun slot names the variables of a function and of its object, never a global one.
bool isVisibleToLiterals(Symbol variable, const tnode& context) {
    for (const tnode* node = &context; node->parent(); node = node->parent()) {
        if (node->variables.exists(variable))
            return true;
    }
    return false;
}

} // namespace

Value Evaluation::runTokens(const std::vector<Token>& tokens, std::size_t first, bool assigns) {
    try {
        // Only the very first token can be the target, so a run that goes on behind it must not
        // take one.
        bool mayBeTarget = assigns && first == 0;
        for (auto token = tokens.begin() + static_cast<std::ptrdiff_t>(first); token != tokens.end();
             ++token) {
            if (failed_)
                break;
            act(*token, std::exchange(mayBeTarget, false));
        }
    } catch (const StoryFault&) {
        failOperation();
    } catch (const Abort&) {
        failed_ = true;
    }

    if (failed_)
        return {};
    if (depth() > 0)
        return std::move(stack_.back());
    // An assignment leaves the stack empty, so `x = 5` gives what x now holds. This stands outside
    // the try: without a target, the StoryFault has to reach the caller.
    const Value* assigned = required(target_.node).variables.getValue(target_.variable, target_.index);
    return assigned ? *assigned : Value();
}

inline void Evaluation::act(const Token& token, bool mayBeTarget) {
    switch (token.kind) {
    case Token::Kind::Name:
        if (!token.path.empty())
            return pushDottedName(token);
        // Most names are plain variables of the running function.
        if (const Value* local =
                token.name.index || mayBeTarget ? nullptr : context_->variables.getValue(token.name.variable))
            return pushElement(*local, *context_, token.name, 0);
        return pushName(token, mayBeTarget);
    case Token::Kind::Constant: push(token.constant); break;
    case Token::Kind::PlaceholderLiteral: push(expandLiteral(token)); break;
    case Token::Kind::Operator: apply(token.op); break;
    case Token::Kind::Malformed: throw StoryFault();
    case Token::Kind::Ignored: break;
    }
    // Names have returned by now, so their variable stays known for just the next token, as `++`
    // needs.
    lastVariable_ = {};
}

Value Evaluation::expandLiteral(const Token& token) {
    // An evaluator of its own keeps a failing slot from failing the whole literal; that slot and
    // those after it give 0.
    texpression nounSlots(runtime_);
    std::string text;
    for (const LiteralPiece& piece : token.pieces) {
        if (piece.variable && isVisibleToLiterals(piece.variable, *context_))
            text += nounSlots.evaluate(line_, *context_, piece.word).text();
        else
            text += piece.text;
        if (text.size() > maxTextSize)
            throw StoryFault();
    }
    if (tree_.actorNode)
        text = replaceAll(text, tree_.names.actor.text(), tree_.actorNode->name());
    return {ValueType::String, std::move(text)};
}

void Evaluation::fail(std::string_view message) {
    failed_ = true;
    runtime_.ReportError(line_, message);
}

void Evaluation::failOperation(const Site& site) {
    site.failed = true;
    site.runtime.ReportError(site.line, invalidOperation());
}

void Evaluation::overflow(const Site& site) {
    failOperation(site);
    throw NestingOverflow();
}

} // namespace orvel
