/*
 * Runs a described game in a Machine against a scripted terminal and gathers what appears in
 * `rows`. start() builds the machine; start(), play(), run() and print() send their work through
 * capture(), which clears the window, runs the action and reads the rows back. When the machine
 * waits at a page prompt, turnPage() saves the page and goes on.
 */
#include "tests/support/kvz/game_fixture.hpp"

#include "dosmachine/startup/command_loop.hpp"

#include <algorithm>
#include <sstream>

namespace kvz {

namespace {

/// Holds the texts of the blocks given to `run`.
constexpr Byte runGroup = 199;

std::string prose(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        std::istringstream words(row);
        for (std::string word; words >> word;)
            text += (text.empty() ? "" : " ") + word;
    }
    return text;
}

// Empty rows between texts stay; those at both ends go.
void trimEmpty(std::vector<std::string>& rows) {
    while (!rows.empty() && rows.back().empty())
        rows.pop_back();
    rows.erase(rows.begin(), std::ranges::find_if_not(rows, &std::string::empty));
}

} // namespace

GameFixture::GameFixture() {
    std::filesystem::current_path(folder.path());
    game.room(startRoom, "Halle");
    options.DeterministicFlag = true;
    terminal.onWait = [this](const Frame& frame) { turnPage(frame); };
}

// Leaves the scratch folder while it still exists, as members are destroyed after this body. The
// error code keeps the destructor from throwing.
GameFixture::~GameFixture() {
    std::error_code ignored;
    std::filesystem::current_path(formerFolder_, ignored);
}

std::string GameFixture::start() {
    machine_ = std::make_unique<Machine>(game.bytes(), options, terminal);
    // run() numbers its texts in this group from 1, so the group and the counter start afresh with
    // each machine.
    machine_->world.messages.openGroup(runGroup);
    textCount_ = 0;
    return capture([this] { playOpening(*machine_); });
}

std::string GameFixture::play(std::string_view line, std::string_view keys) {
    // Comes before type(), so that an opening still to be played cannot use up the keys.
    Machine& playing = machine();
    terminal.type(std::string(line) + "\n" + std::string(keys));
    capture([&playing] {
        do
            playCommand(playing);
        while (playing.world.command.chainStart != 0 && !playing.world.quit);
    });
    // The echo of the input is no part of the answer. Without it, empty rows may come first, hence
    // the second trim.
    if (!rows.empty() && rows.front().ends_with(line))
        rows.erase(rows.begin());
    trimEmpty(rows);
    return prose(rows);
}

std::string GameFixture::run(const Code& code, std::string_view keys) {
    Machine& playing = machine();
    const CodeBlock block = code.assemble([&](std::string_view text) {
        playing.world.messages.addLine(runGroup, toDos(text));
        return MessageRef(runGroup, ++textCount_);
    });
    terminal.type(keys);
    playing.world.set(Register::Abort, false);
    return capture([&] { playing.RunCode(block); });
}

// machine_ is read inside the action, when capture() has made sure that it exists.
std::string GameFixture::print(std::string_view text) {
    return capture([&] { machine_->formatter.PrintText(toDos(text)); });
}

std::string GameFixture::capture(const std::function<void()>& action) {
    Machine& playing = machine();
    rows.clear();
    playing.cells.FillWindowCells(' ', playing.cells.colour());
    playing.screen.window.startPage();
    exitCode = catchProgramEnd(playing, [&] {
        action();
        if (playing.screen.output.holdsText())
            playing.screen.output.EndParagraph();
    });
    takeRows(screenRows);
    trimEmpty(rows);
    return prose(rows);
}

// start() sets machine_ before capture() comes back here, so the calls do not go round in a
// circle.
Machine& GameFixture::machine() {
    if (!machine_)
        start();
    return *machine_;
}

void GameFixture::takeRows(int lastRow) {
    const Frame& frame = machine_->cells.frame();
    int row = frame.window.top;
    // The rows that nothing has been scrolled into are no part of the text.
    while (row <= lastRow && frame.rowText(row).empty())
        ++row;
    for (; row <= lastRow; ++row)
        rows.push_back(frame.rowText(row));
}

void GameFixture::turnPage(const Frame& frame) {
    if (!frame.rowText(screenRows).ends_with("[...]"))
        return;
    // The window is cleared after the rows are saved, or the next takeRows() would collect them
    // again.
    takeRows(screenRows - 1);
    machine_->cells.FillWindowCells(' ', machine_->cells.colour());
    terminal.pressFirst(Key::Enter);
}

} // namespace kvz
