// From an entered line to its sentences, each a meta-command or a command for the story.
#include "frontend/play/play_loop.hpp"

#include "engine/strlib/charset.hpp"
#include "engine/strlib/text.hpp"
#include "engine/tokenizer.hpp"

#include <array>
#include <exception>
#include <new>

namespace orvel {
namespace {

enum class MetaCommand { None, Save, Restore, Restart, Pronoun, End, Correct, Undo };

struct MetaWord {
    std::string_view word;
    MetaCommand command;
};

// The first word that begins the sentence wins. None of these begins another, so their order is
// free; a new word that breaks this would make it matter.
constexpr std::array MetaCommands{
    MetaWord{"speichern", MetaCommand::Save},   MetaWord{"laden", MetaCommand::Restore},
    MetaWord{"neustart", MetaCommand::Restart}, MetaWord{"pronomen", MetaCommand::Pronoun},
    MetaWord{"ende", MetaCommand::End},         MetaWord{"huch", MetaCommand::Correct},
    MetaWord{"zurueck", MetaCommand::Undo},
};

constexpr std::string_view correctionPrefix = "huch ";
// Brings its own prompt, so whoever writes it must not call prompt() as well.
constexpr std::string_view notUnderstood = "Wie bitte?^^>";
// Matches the two line breaks in the echo "^>" + sentence + "^".
constexpr int linesOfEcho = 2;

/// The word need not end there: "ladenschluss" restores a game.
MetaCommand metaCommandOf(std::string_view sentence) {
    for (const MetaWord& meta : MetaCommands) {
        if (sentence.starts_with(meta.word))
            return meta.command;
    }
    return MetaCommand::None;
}

// Skips empty lines, so that no empty sentence arises: "nimm lampe", "" and "norden" become "nimm
// lampe.norden".
std::string joinedByFullStops(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        if (!line.empty())
            joined.append(joined.empty() ? "" : ".").append(line);
    }
    return joined;
}

} // namespace

// The line is copied because write() resets the input line while the command is still being
// carried out.
void PlayLoop::enterLine() {
    if (!input_.text().empty())
        runLine(std::string(input_.text()), LineSource::Player);
}

void PlayLoop::runScript(const std::filesystem::path& file) {
    if (!playing_)
        return;
    screen_.startPage();
    // A file's name is no markup.
    screen_.write({.text = "*** " + fileNameOf(file) + " *** ", .styles = {}});
    if (const std::optional<std::string> script = readTextFile(file))
        runLine(joinedByFullStops(splitLines(*script)), LineSource::Script);
    else
        write(notUnderstood);
}

void PlayLoop::runLine(const std::string& line, LineSource source) {
    std::string commands = normalized(line);
    // A typed line is held to the console's width; a script, joined into one long line, must not
    // be cut.
    if (source == LineSource::Player)
        commands = commands.substr(0, console_.columns());

    screen_.startPage();
    console_.addToTranscript(commands);
    try {
        write("^");
        runSentences(commands, line, source);
    } catch (const std::bad_alloc&) {
        // That halts the story, which the play loop sees to once the line is left.
        throw;
    } catch (const std::exception&) {
        write(notUnderstood);
    }
}

// Writes one prompt for the whole line, and only the last sentence decides whether it is still
// due: "speichern.norden" needs it, "norden.speichern" has already written "Ok^^>".
void PlayLoop::runSentences(const std::string& commands, const std::string& line, LineSource source) {
    // Discards a quit key left from earlier, which would otherwise end the line after its first
    // sentence.
    screen_.takeQuitKey();
    bool prompted = false;
    for (const std::string& sentence : ttokenizer(commands, ".", "\"")) {
        if (source == LineSource::Script) {
            write("^>" + sentence + "^");
            screen_.shortenPage(linesOfEcho);
        }
        // The story gets the entered line along with each of its sentences; in a script, each
        // sentence counts as a line of its own.
        prompted = runSentence(sentence, source == LineSource::Script ? sentence : line);
        if (hasHalted()) {
            // A game that the player then starts or restores brings its own prompt.
            stopIfHalted();
            prompted = true;
        }
        // If another operation came in during the sentence, the rest of the line is dropped here.
        screen_.keyboard().unwindIfInterrupted();
        // Without a game in play, the next sentence would reach a null game_. After a restart
        // playing_ is true again, so in "neustart.norden" the second sentence goes to the new
        // game.
        if (!playing_ || screen_.takeQuitKey())
            break;
    }
    if (!prompted)
        prompt();
}

// True means that the prompt has been written or that none is due, as after the end of the story.
// A successful correction counts as a story command and gives false.
bool PlayLoop::runSentence(const std::string& sentence, const std::string& line) {
    switch (metaCommandOf(sentence)) {
    case MetaCommand::None: game_->play(sentence, line); return false;
    case MetaCommand::Correct:
        if (game_->correct(tail(sentence, correctionPrefix.size())))
            return false;
        write("Ich kann hier nichts korrigieren.^^>");
        break;
    case MetaCommand::Save: write(save() ? "Ok^^>" : "^>"); break;
    // Restoring and restarting free the current game, which is possible here because no story code
    // is running between sentences.
    case MetaCommand::Restore: restore(); break;
    case MetaCommand::Restart: start(FStoryFile); break;
    case MetaCommand::Pronoun: showPronoun(); break;
    case MetaCommand::End: askToEnd(); break;
    case MetaCommand::Undo: undo(); break;
    }
    return true;
}

void PlayLoop::showPronoun() {
    const std::string& itWord = game_->story().itWord();
    write((itWord.empty() ? "kein Pronomen" : itWord) + "^^>");
}

void PlayLoop::askToEnd() {
    write("Spiel beenden? (j/n) ");
    if (waitForAnswer("jn") == 'j')
        StopStory();
    else
        prompt();
}

void PlayLoop::undo() {
    if (const std::optional<std::string> line = game_->undo()) {
        write("Eingabe [" + *line + "] wurde rückgangig gemacht.^"_de);
        prompt();
    } else {
        write("Ich kann hier nichts rückgängig machen.^^>"_de);
    }
}

// Keys outside the given answers are passed over without an echo. The accepted one is written with
// a line break, as "j^".
char PlayLoop::waitForAnswer(std::string_view answers) {
    char key = screen_.WaitKey();
    while (!contains(answers, key))
        key = screen_.WaitKey();
    write(std::string{key, '^'});
    return key;
}

} // namespace orvel
