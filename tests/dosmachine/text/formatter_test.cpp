/*
 * Feeds texts with slash codes to the formatter and compares what then stands on the screen. A
 * test first gives the world what the codes read: registers, typed words, command slots or the
 * messages of group 1. The text then goes through print, which lays out the window, prints and
 * ends the paragraph. Texts printed after one start() share a world, so state left by one code
 * reaches the next. The last tests call the formatter and the key questions directly, with the
 * keys queued beforehand.
 */
#include "dosmachine/text/key_questions.hpp"
#include "tests/dosmachine/text/text_fixture.hpp"

namespace kvz {
namespace {

class TextCodes : public TextFixture {
protected:
    // The verbs go in before start(), which creates the formatter. "dirigieren" begins like the
    // reflexive "dich setzen", yet must be paraphrased whole.
    TextCodes() {
        game.verb(Verb::Go, "gehen").needs(Slot::Direction);
        game.verb(Verb::Unlock, "aufschließen").needs(Slot::Accusative).needs(Slot::Mit);
        game.verb(Verb::Sit, "dich setzen").needs(Slot::PrepAccusative).prepositions({Preposition::Auf});
        game.verb(Verb::Wait, "dirigieren");
        start();
    }

    /// A message of these lines, with "|" behind it.
    std::string message(const std::vector<std::string>& lines) {
        setMessages(lines);
        // The bar makes visible what a message leaves open at its end: "drei" gives "drei |" with
        // a space, "auf/" gives "auf|" without.
        return print("/?010001|");
    }
};

TEST_F(TextCodes, PrintCharactersAndNumbers) {
    // Too low for 16 bits, so /$0404 has to print a wider number.
    world->BaseScore = -70000;
    // The digits are hexadecimal: 000C is zwölf, 000E is xiv. The letter after /Co0003 is an
    // ending, Dritt plus e.
    expectPrints({
        {R"(a//b /(c/) /,/" geht%s 5/% //%)", "a/b [c] '' geht's 5% /'"},
        {"a/_b/:c/jd", "a b  - cd"},
        {"/$0404 /cz000C /Cz000C /Co0003e", "-70000 zwölf Zwölf Dritte"},
        {"/cr000E /Cr000E /cb0002 /Cb0002 /cc0084 /cc001F /Cq0001.", "xiv XIV b B ä * q."},
    });
    print("a/fb/Nc");
    EXPECT_THAT((std::array{colourAt(1, 24), colourAt(2, 24), colourAt(3, 24)}),
                testing::ElementsAre(normal, highlight, normal));
}

TEST_F(TextCodes, ThatAreMalformedPrintNothing) {
    for (const std::string code : {"/b&011", "/v(a/b)&01", "/cz0001", "/$0001", "/|+J", "/d0001", "/zo&01",
                                   "/ys&01", "/?000001", "/s00", "/g01", "/l1", "/!V", "/r0001", "/h0001"}) {
        // Tries each shorter beginning of a code, for /s00 these are "/", "/s" and "/s0". A code
        // cut off by the end of the text must leave just the "a".
        for (std::size_t length = 1; length < code.size(); ++length)
            EXPECT_EQ(print("a" + code.substr(0, length)), "a") << code << " cut to " << length;
    }
    // A bad digit still uses up the whole code: lower-case a is no digit here, so /b&0a1 vanishes
    // and b follows.
    expectPrints({{"a/b&0a1b/$00G1c", "abc"}, {"a/s40b/g00c/g21d/a63e/A00f/*g", "abcdefg"}});
}

TEST_F(TextCodes, LayOutLinesAndColumns) {
    // Brings the next word near the edge of the 80 columns. Margin letters count from @ as 0, so
    // /|=D takes 4 columns on both sides, and the 73 characters up to "ab" no longer fit into 72.
    const std::string filler(70, 'x');
    expectPrints({
        {"a/xb/#/#c", "a\nb\n\nc"},
        {"abc/td/Te", "abc     d       e"},
        {filler + "/ta/t/tb", filler + "  a\nb"},
        {"ab/|:Ec/|:Bd", "ab   cd"},
        {"-/|+C" + filler + " weiter so/|+@/xa", "-  " + filler + "\n   weiter so\na"},
        {"/|-H" + filler + " ab/#" + filler + " ab", filler + "\nab\n" + filler + " ab"},
        {"/|=D" + filler + " ab", "    " + filler + "\n    ab"},
        {filler + " Dampf/-schiff", filler + " Dampf-\nschiff"},
        {"Dampf/-schiff", "Dampfschiff"},
    });
    world->set(Register::TabWidth, 0);
    EXPECT_EQ(print("a/tb/Tc"), "abc");
    // Tab stops count from the left margin: with a in column 3, b lands 8 columns further on.
    start(2);
    EXPECT_EQ(print("a/tb"), "  a       b");

    terminal.press(Key::Enter);
    EXPECT_THAT(lastWaitOf([&] { print("a/&b"); }).text(), testing::MatchesRegex("  a\n +\\[\\.\\.\\.\\]\n"));
}

TEST_F(TextCodes, InsertTheGamesData) {
    world->set(Register::Hours, 9);
    world->set(Register::Minutes, 5);
    world->command.preposition = Preposition::Unter;
    world->words.line = "nimm x/Y";
    world->words.words = {{"nimm", 1, 4}, {"x/y", 6, 3}};
    // Counts from 1, like the position in each word: the second word starts at character 6 of the
    // line and is 3 long, which gives x/Y as typed.
    world->words.CurrentWord = 2;
    // The first array byte acts as a length. It claims 20 where three bytes follow, and /g01
    // prints just those: [ for /( and * for 7.
    world->variables.arrays.append({4, 1, 1, {20, '/', '(', 7}});
    world->HookList = {};
    world->HookList.append(printing("Haken"));
    world->SubroutineList.append(printing("Routine"));
    // The footnote code reads at most three digits and keeps one byte of the number: 268 becomes
    // 12, already footnote [1], and the 5 is plain text.
    expectPrints({
        {"/d0002 /D0001 /d0000 /D0007", "süden Norden nirgendwo Nirgendwo"},
        {"/H000E /r0001 /R0002/r0009/h00FF", "Aufschließen Halle [Keller]"},
        {"/p /P /w /W /I", "unter Unter x/Y X/Y Auf"},
        {"/z0002 /Zo&02 /Z0000 /z00FF", "offen An Normal aus"},
        {"/Ys&01 /yv* /ya* /ya&02/yx.", "Schlüssel tür klein ."},
        {"/g01 /a01 /A01", "[* Haken Routine"},
        {"/!A /!k /!d /!v /!D /!V /!T/!x", "Niemand Probe 1.1.2001 1 21-10-2000 2.0 09:05"},
        {"/*12 /*5 /*2685", "[1] [2] [1]5"},
    });
    world->SupportObject = Bag;
    world->set(Bag, ObjectFlag::SaysIn);
    world->lexicon.StateNameList.clear();
    EXPECT_EQ(print("/i /z0002"), "in normal");
}

TEST_F(TextCodes, ParaphraseTheCommand) {
    CommandSlots& command = world->command;
    command.RestoreCommandSlots({Bag, Key, noObject, south});
    const auto paraphrase = [&](Verb verb) {
        command.verbNumber = verb;
        return print("/!B");
    };
    EXPECT_EQ(paraphrase(Verb::Unlock), "Den Beutel mit dem kleinen Schlüssel aufschließen");
    EXPECT_EQ(paraphrase(Verb::Wait), "Dirigieren");
    EXPECT_EQ(paraphrase(Verb::Sit), "Dich auf den Beutel setzen");
    world->set(Register::Address, Address::Sie);
    EXPECT_EQ(print("/!b, /@"), "sich auf den Beutel setzen, sich auf den Beutel setzen");
    command.object1 = noObject;
    EXPECT_EQ(paraphrase(Verb::Go), "Nach Süden gehen");
    command.addressee = Bear;
    EXPECT_EQ(paraphrase(Verb::Go), "Mit dem Bären reden");
}

TEST_F(TextCodes, JoinTheLinesOfAMessage) {
    EXPECT_EQ(message({"eins+", "zwei +", "drei"}), "eins zwei drei |");
    EXPECT_EQ(message({"Haus/+", "tür/x+", "auf/"}), "Haustür\nauf|");
    EXPECT_EQ(message({"eins+", "+", "+", "zwei+"}), "eins\nzwei |");
    // Numbers count messages, not lines. The line ending in + and "c" form message 1, so /?010002
    // fetches "b".
    EXPECT_EQ(message({"a /?010002+", "c", "b"}), "a b  c |");
    EXPECT_FALSE(world->isSet(Register::NothingShown));
    EXPECT_EQ(message({""}), "|");
    EXPECT_TRUE(world->isSet(Register::NothingShown));
    EXPECT_EQ(print("/?010002"), "[Fehler: Text nicht gefunden: 01:02]");
}

TEST_F(TextCodes, PutASlotsMessageInsideASentence) {
    // The first two lines are message 1. "/s03" is message 2 and goes into slot 3, so it calls
    // itself until the nesting limit throws.
    setMessages({"über+", "all", "/s03"});
    world->MessageSlots[0] = {1, 1};
    world->MessageSlots[3] = {1, 2};
    EXPECT_EQ(print("/S00, /s00."), "Über all, über all.");
    EXPECT_THROW(print("/s03"), NestingOverflow);
}

TEST_F(TextCodes, CanBeInterruptedThoughTheyNeverWaitForAKey) {
    // Message 2 is a bare slash, so nothing is shown and no key is awaited. The interruption has
    // to be noticed while messages run.
    setMessages({"/?010002/?010002/", "/"});
    terminal.interrupted = true;
    EXPECT_THROW(formatter->PrintMessage({1, 1}), InputEnded);
}

TEST_F(TextCodes, APendingMessageIsPrintedOnceAndYieldsToAnyOther) {
    setMessages({"eins", "zwei"});
    world->SetPendingMessage({1, 1});
    formatter->PrintPendingMessage();
    formatter->PrintPendingMessage();

    world->SetPendingMessage({1, 1});
    world->set(Register::OutputOff, true);
    // Printing another message drops the pending one even with the output off, so the print at the
    // end finds a single "eins".
    formatter->PrintMessage({1, 2});
    formatter->PrintText("stumm");
    world->set(Register::OutputOff, false);
    formatter->PrintPendingMessage();
    EXPECT_EQ(print(""), "eins");
}

TEST_F(TextCodes, KeyQuestionsWaitForTheirKeysAndShowTheAnswer) {
    formatter->PrintText("Sicher? ");
    // The x and the line end are passed over and j answers the first question. Escape stays queued
    // and answers the second with no.
    terminal.type("x\nj\x1B");
    const Frame asking = lastWaitOf([&] { EXPECT_TRUE(AskYesNo(*world, *screen, *formatter)); });
    EXPECT_EQ(asking.cursor, (Position{9, 25}));
    EXPECT_EQ(colourAt(9, 24), highlight);
    EXPECT_FALSE(AskYesNo(*world, *screen, *formatter));

    terminal.press(Key::F7); // Its extended code is that of "A".
    // Ü matches the ü of the choices despite its case, which makes it choice 3. Escape gives 0 and
    // is shown as "-".
    terminal.type("xÜ\x1B");
    EXPECT_EQ(AskKeyChoice(*world, *screen, *formatter, "AWüU"_dos), 3);
    EXPECT_EQ(AskKeyChoice(*world, *screen, *formatter, "AWüU"_dos), 0);
    EXPECT_EQ(cells.visibleText(), "Sicher? JA.\nNEIN.\nÜ\n-\n");
}

} // namespace
} // namespace kvz
