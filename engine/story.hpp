// One loaded story with everything that belongs to it: what a front end holds while it plays.
// Stories share nothing, so a second one can be loaded while the first still runs.
#pragma once

#include "engine/files.hpp"
#include "engine/global.hpp"
#include "engine/host.hpp"
#include "engine/parsetree/short_names.hpp"
#include "engine/strlib/scrambling.hpp"
#include "engine/time.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

struct Runtime;

/// What the markup needs to know about an object that a placeholder names.
struct ObjectView {
    const ShortNames& names;
    bool isPlayer;
};

/// Whether a command runs with the two objects that the `repeat` statement named.
enum class RepeatObjects { Apply, Ignore };

class Story {
public:
    /// Loads a source or a compiled story. Returns nothing after reporting the first error to the host,
    /// which must outlive the story.
    static std::unique_ptr<Story> load(Host& host, const Path& file);
    explicit Story(std::unique_ptr<Runtime> runtime);
    ~Story();

    /// Runs every object's `init`, then `main`. A game that is restored instead is never started.
    void start();
    /// Whether the story has chosen a player and put it somewhere. Nothing can be played without that.
    bool hasPlacedPlayer() const;

    /// Plays one sentence, given in lower case and transliterated.
    void runCommand(std::string_view sentence, RepeatObjects repeatObjects = RepeatObjects::Apply);
    /// Whether `repeat` has asked for the command before the newest one to run again.
    bool repeatRequested() const;
    void clearRepeat();
    /// What the pronouns of the next sentence stand for.
    const std::string& itWord() const;
    /// The word at which the last sentence failed; empty when it was understood.
    const std::string& offendingWord() const;

    /// Marks the state, clock and score included, that popUndoSnapshot returns to.
    void pushUndoSnapshot();
    bool undoAvailable() const;
    void popUndoSnapshot();

    /// The top-level node of that name. The view lasts until story code runs again.
    std::optional<ObjectView> findObject(std::string_view name) const;
    /// False while another character carries out an order.
    bool playerActs() const;

    /// The result of `StatusLine` of the player's location. Needs a placed player.
    std::string statusText();
    /// The value of a global variable. One that is not declared is reported and reads as empty.
    std::string globalValue(std::string_view name);
    std::int32_t statusMode() const;
    std::int32_t score() const;
    std::int32_t moves() const;
    const tclock& clock() const;

    /// Where a program line stands in the story's sources, as an error report names it.
    std::optional<SourcePlace> placeToReport(ProgramLine line) const;

    /// The command that the story wants played after a restore, if any.
    const std::string& restoreCommand() const;
    /// The number of objects, classes and functions at the top level: a saved game fits only a story that
    /// has as many.
    std::int32_t topLevelCount() const;
    /// Writes clock, moves, score, status mode, player and the record of every node. Returns false for a
    /// state that could not be read back.
    [[nodiscard]] bool saveState(ByteWriter& file) const;
    /// Reads that into a story that was loaded but not started. Throws DamagedFile, after which the story
    /// is good for nothing.
    void loadState(ByteReader& file);

private:
    std::unique_ptr<Runtime> runtime_;
};

/// Writes the compiled story and the copies of its text files beside their sources, telling the host how it
/// went. Returns false when it could not.
bool compileStory(Host& host, const Path& file);

} // namespace orvel
