/*
 * Plays German commands in a small world and reads from the printed text which event code runs
 * around a verb, and in what order. The fixture puts a coin in the player's hands and defines a
 * verb with two objects, and traceChain hangs a printing block on each station before and after
 * it. The other tests set a few blocks of their own that stop, print, perform a verb or call
 * themselves, and compare the reply.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

/// The player holds a coin, and "wirf X mit Y" is a verb with two objects.
class Events : public SmallWorld {
protected:
    static constexpr RoomId indoors = Cellar + 1;

    Events() {
        object(Coin1).in(withPlayer);
        keepInHall({Lamp, Table, Coat, Hans, Wall});
        game.roomClass(indoors);
        game.rooms.at(Hall).ofClass(indoors);
        game.verb(spareVerb, "")
            .words({"wirf"})
            .needs(Slot::Accusative, scope::carried)
            .needs(Slot::Mit)
            .objectTwoVerb(push)
            .code(say("Verb"));
    }

    // The condition is tested when the block runs, so a Look that passes through the same blocks
    // leaves no words in the trace.
    static Code say(std::string_view text) { return Code().when(!verbIs(Verb::Look), Code().print(text)); }

    void traceChain() {
        game.hook(Hook::BeforeVerb, say("Haken"));
        object(Wall).on(Event::BeforeAny, say("Wand")).on(Event::AfterAny, say("Wand'"));
        // The spade is not in the hall, so its words are missing from the expected line: the "any"
        // events reach objects that are present.
        object(Spade).on(Event::BeforeAny, say("Spaten")).on(Event::AfterAny, say("Spaten'"));
        game.rooms.at(Hall).before(say("Raum")).after(say("Raum'"));
        game.rooms.at(indoors).before(say("Haus")).after(say("Haus'"));
        object(Coin1).on(Event::Before, say("Eins")).on(Event::After, say("Eins'"));
        object(Coin).on(Event::Before, say("Klasse(/o'070)")).on(Event::After, say("Klasse'"));
        object(Table).on(Event::Before, say("Zwei(/$0A65)")).on(Event::After, say("Zwei'"));
    }
};

TEST_F(Events, RunInOrderAroundTheVerb) {
    traceChain();
    // After the verb the order runs back from the table to the wall, but it is no exact mirror,
    // since the coin still precedes its class and the hall its own.
    EXPECT_EQ(play("wirf Münze mit Tisch"), "Haken Wand Raum Haus Eins Klasse(Münze) Zwei(62) Verb "
                                            "Zwei' Eins' Klasse' Raum' Haus' Wand'");
}

TEST_F(Events, EndWhereABlockStopsOrTheVerbRefuses) {
    traceChain();
    // The built-in refusal comes after the blocks before the verb and cancels those after it.
    // "knapp" passes none of the blocks, not even the hook.
    expectEach({{"öffne Münze", "Haken Wand Raum Haus Eins Klasse(Münze) Die Münze kannst du nicht öffnen."},
                {"knapp", "Orte werden jetzt nur beim ersten Besuch beschrieben."}});
    // The stop is added behind the printing code the coin already has, so "Eins" still appears and
    // its class, the table and the verb do not.
    object(Coin1).on(Event::Before, Code().stop());
    expectEach({{"wirf Münze mit Tisch", "Haken Wand Raum Haus Eins"}});
}

TEST_F(Events, FrameABuiltInVerbWithTheGamesCode) {
    game.verbBlocks[toByte(Verb::Take)] =
        Code().print("Vorher.").when(equal(ObjectVariable::Object1, Coat), Code().stop());
    // Printing here would replace the pending report of success, so PrintPending has to bring it
    // out first.
    game.verbs.at(Verb::Take).code(Code().op(Opcode::PrintPending).print("Nachher."));
    expectInTurn({
        {"nimm Lampe", "Vorher. Du nimmst die Lampe. Nachher."},
        {"nimm Lampe", "Vorher. Du hast die Lampe schon."},
        {"nimm Mantel", "Vorher."},
    });
    EXPECT_FALSE(carries(Coat));
}

TEST_F(Events, ReplaceTheReportOfSuccessByPrinting) {
    object(Lamp).on(Event::After, Code().print("Sie ist warm."));
    // The command names no table, yet the table sees TakeFrom because the book lay on it.
    object(Table).on(Event::After, Code().when(verbIs(Verb::TakeFrom), Code().print("Der Tisch ist leer.")));
    expectInTurn({{"nimm Lampe", "Sie ist warm."}, {"nimm Buch", "Der Tisch ist leer."}});
    EXPECT_TRUE(carries(Lamp) && carries(Book));
}

TEST_F(Events, KeepTheVerbWhenObjectTwoRunsAnother) {
    object(Table).on(Event::Before, Code().perform(Verb::Wait));
    EXPECT_EQ(play("wirf Münze mit Tisch"), "Die Zeit vergeht. Verb");
}

TEST_F(Events, TakeTextsFromClassesAndSubroutines) {
    // A reference to group 0 runs the subroutine of that number instead of looking up a message.
    game.subroutines[1] = Code().print("/B'070 glänzt.");
    object(Coin).description(MessageRef(0, 1));
    EXPECT_EQ(play("untersuche Münze"), "Die Münze glänzt.");
}

TEST_F(Events, AnswerTalkAlongTheClasses) {
    object(Hans).ofClass(Coin).on(Event::Order, Code().print("Thema /$0402:"));
    game.message({talkGroup, Hans}, "Moin.");
    game.message({talkGroup, Coin}, "Klimper.");
    // Hans answers before his class, each with block and message. The closing line that no answer
    // came vanishes once the class has an Order block too.
    expectEach({{"rede mit Hans", "Damit geht das nicht."},
                {"rede mit Hans über 3", "Thema 3: Moin. Klimper. Du bekommst keine Antwort."}});
    object(Coin).on(Event::Order, Code().print("Und:"));
    expectEach({{"rede mit Hans über 3", "Thema 3: Moin. Und: Klimper."}});
}

TEST_F(Events, OfAVerbThatRunsItselfEndTheProgram) {
    game.verbBlocks[toByte(Verb::Wait)] = Code().perform(Verb::Wait);
    play("warte");
    EXPECT_EQ(exitCode, 1);
}

} // namespace
} // namespace kvz
