// The two things done with a story file: loading it, and compiling it into a file that needs no sources.
#pragma once

#include "engine/host.hpp"
#include "engine/scanner/program.hpp"

namespace orvel {

class tscanner {
public:
    explicit tscanner(Host& host) : host_(host) {}

    /// Fills a fresh program from a source or a compiled story. Returns false after reporting an error.
    bool load(const Path& file, Program& program);
    /// Returns false after telling the host why it could not.
    bool Compile(const Path& file);

private:
    bool compileSource(const Path& file);
    void report(const LoadError& error, const tfilelist& includeList);

    Host& host_;
};

} // namespace orvel
