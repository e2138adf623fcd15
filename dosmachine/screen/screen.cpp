/*
 * Builds the parts of the screen in declaration order, each taking references to those before it.
 */
#include "dosmachine/screen/screen.hpp"

namespace kvz {

Screen::Screen(World& world, TextScreen& textScreen)
    : cells(textScreen), window(world, cells), transcript(world.display, cells, window),
      output(world, cells, window, transcript), editor(world, cells, window, transcript, output),
      world_(world) {}

} // namespace kvz
