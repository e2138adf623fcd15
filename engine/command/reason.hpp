// Why a sentence was not understood: the first argument of a story's `parserError`.
#pragma once

namespace orvel {

/// Among failed patterns a higher reason tells more, so the order matters as well as the numbers.
enum class Reason {
    UnexpectedWord = 0,
    OutOfScope = 1,
    OnlyOneAllowed = 2,
    SeveralNeeded = 3,
    AlreadyHeld = 4,
    NotHeld = 5,
    NotInside = 6,
    RejectedByFunction = 7,
    Incomplete = 8,
    UnknownAddressee = 9,
    UnknownVerb = 10,
    Unreadable = 11,
};

} // namespace orvel
