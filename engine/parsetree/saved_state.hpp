// The tree's share of a saved game: the player, then a record for the root and for every object and class.
// Records hold values only, and name an object by its position among the root's children.
#pragma once

#include "engine/parsetree/tree.hpp"
#include "engine/strlib/scrambling.hpp"

#include <vector>

namespace orvel {

/// How the variables of the root and of its children are laid out. A saved game is read into a freshly loaded
/// tree, so it fits only while this is as it was after loading.
std::vector<tvarlist::Layout> variableLayouts(const ProgramTree& tree);

/// Throws StoryFault when the state names a node that is not at the top level.
void saveState(const ProgramTree& tree, ByteWriter& file);
/// The tree must be freshly loaded. Throws DamagedFile.
void loadState(ProgramTree& tree, ByteReader& file);

} // namespace orvel
