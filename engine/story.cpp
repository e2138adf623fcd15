/*
 * Connects a front end with one Runtime, which holds the program tree and the changing state of
 * play. load fills it from a file; then either start or loadState declares the globals, and
 * commands, undo and queries work on the same Runtime. Story code runs through interpreters made
 * for a single call, and an Abort from it ends that call quietly. saveState and loadState must
 * handle their fields in the same order.
 */
#include "engine/story.hpp"

#include "engine/command/command.hpp"
#include "engine/expression/builtins.hpp"
#include "engine/interpreter/interpreter.hpp"
#include "engine/scanner/scanner.hpp"

namespace orvel {
namespace {

/// A story that has ended itself has told the host so: nothing is left to do here.
template <class Function>
void untilAborted(Function runStoryCode) {
    // Only Abort stops here; other exceptions reach the caller.
    try {
        runStoryCode();
    } catch (const Abort&) {
    }
}

/// The variables through which the run time talks to the story.
void DeclareGlobals(Runtime& runtime) {
    // Needed before story code runs or saved values are read. A name that cannot be declared is
    // reported, and the loop goes on with the next.
    const ReservedNames& names = runtime.tree.names;
    for (const Symbol name : {names.quote, names.topic, names.number, names.count}) {
        const ValueType type = name == names.count ? ValueType::Integer : ValueType::String;
        if (const auto error = runtime.tree.root().variables.declare(name, type, defaultValueOfType(type)))
            runtime.ReportError(noLine, *error);
    }
    // Taken after the declarations, because saveState compares the layouts with this copy and the
    // globals have to be part of both.
    runtime.layoutsAfterLoading = variableLayouts(runtime.tree);
}

// Visits the direct children of the root in their order and skips those without an `init`.
void RunInitMethods(const ProgramTree& tree, tinterpreter& interpreter) {
    for (tnode* object : tree.root().children()) {
        if (object->findChild(tree.names.init))
            interpreter.callFunction(*object, tree.names.init);
    }
}

} // namespace

Story::Story(std::unique_ptr<Runtime> runtime) : runtime_(std::move(runtime)) {}

// Defined here because the header only declares Runtime, and unique_ptr needs the complete type to
// delete it.
Story::~Story() = default;

std::unique_ptr<Story> Story::load(Host& host, const Path& file) {
    auto runtime = std::make_unique<Runtime>(host);
    // The scanner has already reported the error when this fails.
    if (!tscanner(host).load(file, *runtime))
        return nullptr;
    runtime->builtinNames = copyBuiltinTable(runtime->tree.symbols);
    return std::make_unique<Story>(std::move(runtime));
}

void Story::start() {
    DeclareGlobals(*runtime_);
    // One guard spans both steps, so an `init` that ends the story also keeps `main` from running.
    untilAborted([this] {
        const ProgramTree& tree = runtime_->tree;
        tinterpreter interpreter(*runtime_);
        RunInitMethods(tree, interpreter);
        interpreter.callFunction(tree.root(), tree.names.main);
    });
}

bool Story::hasPlacedPlayer() const {
    const tnode* player = runtime_->tree.playerNode;
    // Both the player and its location may be null.
    return player && player->location();
}

void Story::runCommand(std::string_view sentence, RepeatObjects repeatObjects) {
    // A copy, so that a change to the stored request during the command does not alter the objects
    // it runs with.
    const RepeatRequest repeat = repeatObjects == RepeatObjects::Apply ? runtime_->repeat : RepeatRequest();
    // The qualifier is needed: inside the class the plain name would find this member.
    untilAborted([&] { orvel::runCommand(*runtime_, sentence, repeat); });
}

bool Story::repeatRequested() const {
    // RepeatNodeA alone decides whether there is a request.
    return runtime_->repeat.RepeatNodeA != nullptr;
}

void Story::clearRepeat() {
    runtime_->repeat = {};
}

const std::string& Story::itWord() const {
    return runtime_->itWord;
}

const std::string& Story::offendingWord() const {
    return runtime_->offendingWord;
}

void Story::pushUndoSnapshot() {
    Runtime& runtime = *runtime_;
    // The action holds copies of clock and score as they are now: with a score of 10 here and 15
    // after the next command, undoing sets 10 again. It refers to the Runtime that owns the undo
    // stack and so cannot outlive it.
    runtime.tree.pushUndoSnapshot();
    // The move counter is not taken back.
    runtime.tree.undoStack.record([&runtime, clock = runtime.FClock, score = runtime.FScore] {
        runtime.FClock = clock;
        runtime.FScore = score;
    });
}

bool Story::undoAvailable() const {
    return !runtime_->tree.undoStack.isEmpty();
}

void Story::popUndoSnapshot() {
    // With nothing to undo, the call does nothing.
    if (undoAvailable())
        runtime_->tree.popUndoSnapshot();
}

std::optional<ObjectView> Story::findObject(std::string_view name) const {
    const ProgramTree& tree = runtime_->tree;
    // Searches the root's direct children only.
    const tnode* node = tree.root().findChild(tree.symbols.find(name));
    if (!node)
        return std::nullopt;
    return ObjectView{*node->shortNames(), node == tree.playerNode};
}

bool Story::playerActs() const {
    return runtime_->tree.actorNode == runtime_->tree.playerNode;
}

std::string Story::statusText() {
    const ProgramTree& tree = runtime_->tree;
    // Set before the story's code is called, so that the run time can tell a status line refresh
    // from a command.
    const ScopedValue refreshing(runtime_->refreshesStatusLine, true);
    std::string text;
    // Without a placed player, or when the story's code aborts, the text stays empty.
    if (hasPlacedPlayer()) {
        untilAborted([&] {
            text = tinterpreter(*runtime_)
                       .callFunction(*tree.playerNode->location(), tree.names.StatusLine)
                       .text();
        });
    }
    return text;
}

std::string Story::globalValue(std::string_view name) {
    const ProgramTree& tree = runtime_->tree;
    if (const Value* value = tree.root().variables.getValue(tree.symbols.find(name)))
        return value->text();
    runtime_->ReportError(noLine, "Zugriff auf unbekannten Bezeichner " + std::string(name));
    return {};
}

std::int32_t Story::statusMode() const {
    return runtime_->FStatusMode;
}

std::int32_t Story::score() const {
    return runtime_->FScore;
}

std::int32_t Story::moves() const {
    return runtime_->FMoves;
}

const tclock& Story::clock() const {
    return runtime_->FClock;
}

std::optional<SourcePlace> Story::placeToReport(ProgramLine line) const {
    return runtime_->includeList.placeToReport(line);
}

const std::string& Story::restoreCommand() const {
    return runtime_->FRestoreCommand;
}

std::int32_t Story::topLevelCount() const {
    return static_cast<std::int32_t>(runtime_->tree.root().children().size());
}

bool Story::saveState(ByteWriter& file) const {
    // Checked before anything is written. Variables that no longer match the layout after loading
    // could not be read back.
    if (variableLayouts(runtime_->tree) != runtime_->layoutsAfterLoading)
        return false;
    runtime_->FClock.save(file);
    for (const std::int32_t counter : {runtime_->FMoves, runtime_->FScore, runtime_->FStatusMode})
        file.writeInt(counter);
    try {
        orvel::saveState(runtime_->tree, file);
        return true;
    } catch (const StoryFault&) {
        // Clock and counters are already in the file by now, so the caller has to discard what was
        // written.
        return false;
    }
}

void Story::loadState(ByteReader& file) {
    // Takes the place of start, which a restored game never runs; the globals must exist before
    // the tree's state is read.
    DeclareGlobals(*runtime_);
    runtime_->FClock.read(file);
    // The same order as in saveState.
    for (std::int32_t* counter : {&runtime_->FMoves, &runtime_->FScore, &runtime_->FStatusMode})
        *counter = file.readInt();
    try {
        orvel::loadState(runtime_->tree, file);
    } catch (const StoryFault&) {
        // Callers thus see one kind of error for a tree state that does not fit.
        throw DamagedFile();
    }
}

bool compileStory(Host& host, const Path& file) {
    return tscanner(host).Compile(file);
}

} // namespace orvel
