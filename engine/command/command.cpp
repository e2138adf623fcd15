/*
 * Carries one sentence from its text to its effects. The actor starts out as the player, a
 * SentenceMatcher looks for a verb pattern, and the verb's action is then offered to the story's
 * functions until one handles it; unless the turn is suppressed, daemons and timers follow. A
 * sentence that fits no pattern goes to the story's `parserError` instead. Matching and
 * dispatching share the noun lists of the Sentence, which are emptied when the Command is
 * destroyed.
 */
#include "engine/command/command.hpp"

#include "engine/command/sentence_matcher.hpp"

namespace orvel {
namespace {

/// All story calls of a sentence run on one interpreter, so a function without `return` answers what the one
/// before it did, and after a failure none runs.
class Command {
public:
    Command(Runtime& runtime, RepeatRequest repeat)
        : runtime_(runtime), tree_(runtime.tree), host_(runtime.host), sentence_(runtime.sentence),
          repeat_(repeat), interpreter_(runtime) {}

    ~Command() { sentence_.clearNouns(); }

    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    /// Returns whether a pattern matched and was carried out.
    bool run(std::string_view text) {
        // An order in the previous sentence may have left another character as the actor.
        tree_.actorNode = tree_.playerNode;
        runtime_.offendingWord.clear();
        SentenceMatcher matcher(runtime_, interpreter_, repeat_);
        matcher.read(text);
        if (tree_.verbPatternList.isEmpty())
            return false;

        try {
            if (const tverb* verb = matcher.match()) {
                carryOut(*verb);
                return true;
            }
            callParserError(matcher.misunderstanding());
        } catch (const StoryFault&) {
            // wordAt throws this when a word is missing, even while the misunderstanding is being
            // worked out. The default arguments then report Unreadable, with an empty word and no
            // object.
            callParserError({});
        }
        return false;
    }

private:
    void carryOut(const tverb& verb) {
        // A pronoun in a later sentence can stand for one object only. After two objects, or none,
        // the word is emptied and the matcher leaves pronouns as they were typed.
        const bool namesOneObject = sentence_.firstNounList.size() == 1 && sentence_.secondNounList.empty();
        runtime_.itWord =
            namesOneObject ? sentence_.firstNounList.front()->shortNames()->pronounTarget() : "";

        dispatch(verb.action);
        if (!verb.noTurn && !runtime_.FNoTurn)
            NextTurn();
        // Cleared only after the turn, so a request made by a daemon or timer does not carry over
        // to the next sentence.
        runtime_.FNoTurn = false;
    }

    void dispatch(const Value& action) {
        // The answers are ignored: `beforeAction` cannot claim the action for itself.
        for (tnode* node : tree_.beforeActionList)
            ask(node, tree_.names.beforeAction, action);
        if (tree_.actorNode != tree_.playerNode && ask(tree_.actorNode, tree_.names.onOrder, action))
            return;

        // Both calls are made before the results are combined; joining them with || would skip the
        // second nouns once a first one had handled the action.
        const bool firstHandled = askAll(sentence_.firstNounList, action);
        const bool secondHandled = askAll(sentence_.secondNounList, action);
        if (firstHandled || secondHandled || host_.IsHalted())
            return;

        // When the actor is the object to be replaced, its replacement is asked first. The actor
        // itself still gets its turn below if that one declines.
        if (tree_.actorNode == repeat_.RepeatNodeA && ask(repeat_.RepeatNodeB, tree_.names.onAction, action))
            return;
        if (!ask(tree_.actorNode, tree_.names.onAction, action) && !host_.IsHalted())
            host_.WriteText("Das geht leider nicht.^");
    }

    /// Returns whether the function has handled the action.
    bool ask(tnode* node, Symbol function, const Value& action) {
        return interpreter_.callFunction(required(node), function, {&action, 1}).isTrue();
    }

    /// Every object is asked, unless `halt` empties the list on the way.
    bool askAll(const std::vector<tnode*>& objects, const Value& action) {
        if (host_.IsHalted())
            return false;
        bool handled = false;
        // The size is read afresh on each pass and no iterator is held, because the function
        // called may empty the list.
        for (std::size_t next = 0; next < objects.size();)
            handled |= ask(objects[next++], tree_.names.onAction, action);
        return handled;
    }

    void NextTurn() {
        runtime_.FMoves = wrapped(std::int64_t{runtime_.FMoves} + 1);
        runtime_.FClock.tick();

        Schedule& schedule = tree_.schedule;
        schedule.beginDaemonPass();
        while (tnode* object = schedule.nextDaemon()) {
            interpreter_.callFunction(*object, tree_.names.daemon);
            // A failed object ends the whole turn: the remaining daemons are skipped, and so are
            // all timers.
            if (object->errorFlag)
                return;
        }
        schedule.beginTimerPass();
        while (tnode* object = schedule.nextTimeout()) {
            interpreter_.callFunction(*object, tree_.names.timeout);
            if (object->errorFlag)
                return;
        }
    }

    void callParserError(const Misunderstanding& error) {
        // The runtime keeps the word as it was written, while the story receives it without
        // quotes.
        runtime_.offendingWord = error.word;
        const std::array arguments{Value(static_cast<std::int32_t>(error.reason)),
                                   Value(ValueType::String, withoutQuotes(error.word)),
                                   nodeName(error.object)};
        interpreter_.callFunction(tree_.root(), tree_.names.parserError, arguments);
    }

    Runtime& runtime_;
    ProgramTree& tree_;
    Host& host_;
    Sentence& sentence_;
    RepeatRequest repeat_;
    tinterpreter interpreter_;
};

} // namespace

void runCommand(Runtime& runtime, std::string_view sentence, RepeatRequest repeat) {
    const bool carriedOut = Command(runtime, repeat).run(sentence);
    if (carriedOut)
        runtime.host.UpdateStatusLine();
}

} // namespace orvel
