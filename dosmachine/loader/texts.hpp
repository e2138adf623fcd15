// The scrambled second half of a game file: the lexicon and the messages.
#pragma once

#include "dosmachine/loader/reader.hpp"
#include "dosmachine/world/world.hpp"

namespace kvz {

struct WordCounts {
    int verbWords = 0;
    int prepositions = 0;
    int listWords = 0;
};

/// The world must already have its objects, rooms and verbs, to which this gives names and words.
void ReadLexicon(GameFileReader& file, WordCounts counts, World& world);

/// Reads to the end of the file.
void ReadMessageGroups(GameFileReader& file, MessageStore& messages);

} // namespace kvz
