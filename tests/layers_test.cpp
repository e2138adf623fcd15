// Holds both programs to the layers that layers.txt writes down. The compiler stops only what it
// cannot reach, and it reaches our own headers and those on its search path, curses among them.
// So this reads every include.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path sources = SOURCE_FOLDER;

/// A path without its extensions: the name of the unit it belongs to.
std::string_view stem(std::string_view path) {
    // The search for the dot starts behind the last slash, so a dot in a folder's name does not
    // count: "a.b/c.test.cpp" gives "a.b/c". Without a dot the whole path is returned.
    const std::size_t slash = path.rfind('/');
    return path.substr(0, path.find('.', slash == std::string_view::npos ? 0 : slash + 1));
}

/// A name of layers.txt covers a folder when it ends in "/", a start of a path when it ends in "*", else a
/// unit.
bool covers(std::string_view name, std::string_view path) {
    if (name.ends_with('/'))
        return path.starts_with(name);
    if (name.ends_with('*'))
        return path.starts_with(name.substr(0, name.size() - 1));
    // The whole stem has to match: "engine/value" covers engine/value.cpp and engine/value.hpp,
    // but not engine/values.cpp.
    return stem(path) == name;
}

std::string angled(const std::string& header) {
    return "<" + header + ">";
}

/// <vector>, <cstdint>: the standard library names its headers in lower case, without folder or extension.
bool isStandard(const std::string& header) {
    // Judged by its form alone: <curses.h> fails for its dot, <QString> for its capitals and
    // <sys/stat.h> for its slash.
    static const std::regex standard("[a-z0-9_]+");
    return std::regex_match(header, standard);
}

// One line of layers.txt. Units of the same layer may include each other, since `strays` objects
// only to a layer with a smaller index.
struct Layer {
    std::vector<std::string> names;
    std::vector<std::string> headers; // from outside the standard library, that this layer may include
};

struct Program {
    std::string name;
    std::vector<Layer> layers; // from the top down
};

/// Where a file lies: the program, its layer (0 at the top) and the name in layers.txt that covers it.
struct Place {
    // Points into the `LayerList` that made it, so a place must not outlive that list. Two places
    // belong to the same program when these pointers are equal.
    const Program* program;
    std::size_t layer;
    std::string name;
};

// Reads the list once and then judges sources by it. A line that starts in the first column with a
// word ending in ":" opens a program; any other line with words is a layer of the program opened
// last, below the layers already read. The line "  dosmachine/platform/curses_* <curses.h>" makes
// a layer of one name and one open header.
class LayerList {
public:
    explicit LayerList(std::istream& text) {
        std::string line;
        while (std::getline(text, line)) {
            // `#` starts a comment. Without one, `find` returns the end and nothing is erased.
            line.erase(std::find(line.begin(), line.end(), '#'), line.end());
            std::istringstream words(line);
            std::string word;
            // Skips blank lines and bare comments, and so makes sure that `line.front()` below has
            // a character to look at.
            if (!(words >> word))
                continue;
            // The cast is needed because `std::isspace` is undefined for negative values, which a
            // plain `char` can hold.
            if (!std::isspace(static_cast<unsigned char>(line.front())) && word.ends_with(':')) {
                programs_.push_back({word.substr(0, word.size() - 1), {}});
                continue;
            }
            if (programs_.empty())
                throw std::runtime_error("layers.txt: a layer before the first program: " + line);
            Layer& layer = programs_.back().layers.emplace_back();
            // The first word has already been read for the checks above, so the loop uses it
            // before it reads another.
            do {
                if (word.starts_with('<') && word.ends_with('>'))
                    layer.headers.push_back(word.substr(1, word.size() - 2));
                else
                    layer.names.push_back(word);
            } while (words >> word);
        }
    }

    /// The most specific name that covers the path, in whichever program has it.
    std::optional<Place> placeOf(std::string_view path) const {
        // The longest covering name wins, across all programs. For
        // dosmachine/platform/curses_painter.cpp both "dosmachine/platform/" (20 characters) and
        // "dosmachine/platform/curses_*" (28) fit, and the second decides the layer. Between names
        // of equal length the first one read stays.
        std::optional<Place> place;
        for (const Program& program : programs_) {
            for (std::size_t layer = 0; layer < program.layers.size(); ++layer) {
                for (const std::string& name : program.layers[layer].names) {
                    if (covers(name, path) && (!place || name.size() > place->name.size()))
                        place = Place{&program, layer, name};
                }
            }
        }
        return place;
    }

    /// What is wrong with the includes of a source at that path, one line each.
    std::vector<std::string> strays(const std::string& path, std::istream& source) const {
        std::vector<std::string> found;
        const std::optional<Place> from = placeOf(path);
        // Without a layer there is nothing to measure the includes against, so the file yields
        // this single finding.
        if (!from) {
            found.push_back(path + " lies in no layer of layers.txt");
            return found;
        }
        // Allows blanks around the `#`. The first group holds the opening bracket or quote, the
        // second the header's name; the closing `.*` lets a comment follow, since `regex_match`
        // must match the whole line.
        static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]*)[>"].*)");
        std::string line;
        // Counts every line, not just the includes, so that the number in a finding is the line in
        // the file.
        for (int number = 1; std::getline(source, line); ++number) {
            std::smatch match;
            if (!std::regex_match(line, match, include))
                continue;
            const std::string header = match[2];
            const std::string where = path + ":" + std::to_string(number) + ": ";
            if (match[1] == "<") {
                // Only the including file's own layer counts here: a header opened to the layer
                // above or below is still a stray.
                if (!isStandard(header) && !opens(from->program->layers[from->layer], header))
                    found.push_back(where + angled(header) + " is not open to " + from->name);
                continue;
            }
            // Quoted names are looked up just as they are written, so they have to be paths from
            // the source folder, like those in layers.txt.
            const std::optional<Place> to = placeOf(header);
            if (!to || to->program != from->program)
                found.push_back(where + header + " is no part of " + from->program->name);
            else if (to->layer < from->layer)
                found.push_back(where + header + " lies above it: " + to->name + " is over " + from->name);
        }
        return found;
    }

private:
    // A header name in layers.txt may end in "*" too: `<Q*>` would open <QString> and <QMenuBar>
    // alike.
    static bool opens(const Layer& layer, std::string_view header) {
        return std::ranges::any_of(layer.headers, [&](std::string_view open) {
            return open.ends_with('*') ? header.starts_with(open.substr(0, open.size() - 1)) : header == open;
        });
    }

    std::vector<Program> programs_;
};

LayerList readLayers() {
    std::ifstream file(sources / "layers.txt");
    // A stream that failed to open would simply read as an empty list, and every source would then
    // be reported as lying in no layer.
    if (!file)
        throw std::runtime_error("cannot read layers.txt");
    return LayerList(file);
}

// Takes the source as a string, so the path need not belong to a file that exists.
std::vector<std::string> straysIn(const LayerList& layers, const std::string& path,
                                  const std::string& source) {
    std::istringstream text(source);
    return layers.strays(path, text);
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

TEST(Layers, EveryIncludePointsDownItsList) {
    const LayerList layers = readLayers();
    std::vector<std::string> found;
    int files = 0;
    for (const char* folder : {"engine", "frontend", "dosmachine"}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(sources / folder)) {
            // The ending is searched for anywhere in the file's name, so a name that goes on after
            // ".cpp" or ".hpp" is read as well.
            const std::string name = entry.path().filename().string();
            if (!entry.is_regular_file() ||
                (name.find(".cpp") == std::string::npos && name.find(".hpp") == std::string::npos))
                continue;
            std::ifstream source(entry.path());
            // Turns the path into the form that layers.txt uses: relative to the source folder and
            // with forward slashes.
            const std::vector<std::string> strays =
                layers.strays(entry.path().lexically_relative(sources).generic_string(), source);
            found.insert(found.end(), strays.begin(), strays.end());
            ++files;
        }
    }
    // Guards against an empty success: a walk that found hardly any files would report no strays
    // either.
    EXPECT_GT(files, 100);
    EXPECT_TRUE(found.empty()) << "Includes that break the layers of layers.txt:\n" << joined(found);
}

// Tests the checker itself against the real layers.txt, so a change to that list can require a
// change to these cases.
TEST(Layers, CatchesWhatCompilesButDoesNotBelong) {
    const LayerList layers = readLayers();
    struct Case {
        const char* path;
        const char* source;
        const char* stray; // empty when the include belongs where it is
    };
    const std::vector<Case> cases{
        {"dosmachine/world/world.cpp", "#include <curses.h>\n",
         "world.cpp:1: <curses.h> is not open to dosmachine/world/"},
        {"dosmachine/platform/files.cpp", "#include <vector>\n  #  include <curses.h>\n",
         ":2: <curses.h> is not open"},
        {"engine/value.cpp", "#include <unistd.h>\n", "<unistd.h> is not open to engine/value"},
        {"frontend/play/game.cpp", "#include <QString>\n", "<QString> is not open to frontend/play/"},
        {"dosmachine/world/queries.cpp", "#include \"dosmachine/parser/parser.hpp\"\n",
         "dosmachine/parser/parser.hpp lies above it: dosmachine/parser/ is over dosmachine/world/"},
        {"engine/story.cpp", "#include \"frontend/play/game.hpp\"\n",
         "frontend/play/game.hpp lies above it: frontend/play/ is over engine/story"},
        {"dosmachine/platform/text_screen.cpp", "#include \"dosmachine/platform/curses_painter.hpp\"\n",
         "lies above it: dosmachine/platform/curses_* is over dosmachine/platform/"},
        {"dosmachine/loader/reader.cpp", "#include \"engine/value.hpp\"\n",
         "engine/value.hpp is no part of kvz"},
        {"engine/tokenizer.cpp", "#include \"tests/support/scratch_folder.hpp\"\n", "is no part of orvel"},
        {"engine/newcomer.cpp", "#include <vector>\n", "engine/newcomer.cpp lies in no layer"},
        {"engine/expression/names.cpp", "#include \"engine/interpreter/interpreter.hpp\"\n", ""},
        {"engine/interpreter/interpreter.cpp", "#include \"engine/expression/expression.hpp\"\n", ""},
        {"dosmachine/text/names.cpp", "#include \"dosmachine/world/game_code.hpp\"\n", ""},
        {"dosmachine/platform/curses_painter.cpp",
         "#include <curses.h>\n#include \"dosmachine/platform/frame.hpp\"\n", ""},
        {"frontend/form_orvel/menus.cpp", "#include <QMenuBar>\n#include \"frontend/form_about.hpp\"\n", ""},
    };
    for (const Case& test : cases) {
        const std::vector<std::string> found = straysIn(layers, test.path, test.source);
        if (*test.stray == '\0') {
            EXPECT_TRUE(found.empty()) << test.path << ":\n" << joined(found);
        } else {
            // Has to be an `ASSERT`, because `front()` below needs an element. It also rejects a
            // second, unexpected finding.
            ASSERT_EQ(found.size(), 1u) << test.path << ":\n" << joined(found);
            EXPECT_NE(found.front().find(test.stray), std::string::npos) << found.front();
        }
    }
}

} // namespace
