// The German command parser, as the rest of the machine sees it. It leaves the command in `World::command`
// and its verdict in the register `ParserState`.
#pragma once

#include "dosmachine/parser/context.hpp"

#include <string_view>

namespace kvz {

class Parser {
public:
    Parser(World& world, Screen& screen, Formatter& formatter, GameCode& code)
        : context_(world, screen, formatter, code) {}

    /// Parses the next command of the current line, or else a new line that the player types.
    void ReadCommand();

    /// Prints the message of the parser's state, unless the command is an order.
    void ShowParseError();

    /// Makes the object the one that pronouns refer to.
    void RememberObject(ObjectId object, Gender gender);

    // Checks for actions and bytecode. They print the reason of a refusal and leave no parser state behind.

    bool requireReachable(ObjectId object);
    bool requireCarried(ObjectId object);

    // Tests of the current word for the noun-phrase hook, in the case being read. They do not move on.

    /// An article also brings the adjective endings that follow it into force.
    bool matchArticle(Gender gender);
    bool matchAdjective(Gender gender, std::string_view stem) const;

private:
    void countLoad();
    void takeNextWords();
    void ParseCommand();
    void parseWords();
    bool holdsQuotedOrder() const;
    void parseQuotedOrder();
    void redirect();
    void endOrder();
    bool report(ParserState verdict);

    ParserContext context_;
    bool quoteParsed_ = false; ///< the quoted passage of this line has been taken as an order
};

} // namespace kvz
