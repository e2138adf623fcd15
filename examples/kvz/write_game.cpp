// Writes the sample game to the file that its one argument names. The build runs this.
#include "dosmachine/platform/files.hpp"
#include "examples/kvz/leuchtturm.hpp"

#include <exception>
#include <iostream>

int main(int argc, char** argv) try {
    if (argc == 2 &&
        kvz::replaceFile(argv[1], kvz::leuchtturm::describeGame().bytes()) == kvz::WriteResult::Written)
        return 0;
    std::cerr << "expected the name of a file that can be written\n";
    return 1;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
