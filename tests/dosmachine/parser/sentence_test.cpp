/*
 * Types whole sentences and checks what the parser makes of them, by the text printed, the room
 * reached, the turns counted or the parser state left behind. Where the usual answers would not
 * show which verb record was chosen, a test adds records of its own with telling output.
 * Independent sentences go through expectEach, while expectInTurn is for lines that build on the
 * one before, such as corrections.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

using Sentences = SmallWorld;

TEST_F(Sentences, TakeEveryFormOfTheImperative) {
    // The word list has "wandere" only, so "wandre" and "wandern Sie" must be traced back to it.
    game.verb(spareVerb, "wandern").words({"wandere"}).code(Code().print("Du wanderst."));
    expectEach({
        {"NIMM DIE LAMPE", "Du nimmst die Lampe."},
        {"nehm lampe", "Du nimmst die Lampe."},
        {"nehmt die Lampe", "Du nimmst die Lampe."},
        {"Nehmen Sie die Lampe", "Du nimmst die Lampe."},
        {"wartet", "Das Wort »wartet« kenne ich nicht."},
        {"wandre", "Du wanderst."},
        {"wandern Sie", "Du wanderst."},
        {"du, nimm die Lampe", "Du nimmst die Lampe."},
    });
}

TEST_F(Sentences, TakeParticlesAnywhere) {
    // The particle may stand at the end, before "und", or ahead of another phrase. In "nimm ein
    // dickes Buch mit" the last word belongs to the verb and must not wait for an object as a
    // preposition would.
    expectEach({
        {"mach die Tür auf", "Du öffnest die Tür."},
        {"schalte die Lampe ein", "Die Lampe ist jetzt an."},
        {"nimm ein dickes Buch mit", "Du nimmst das Buch."},
        {"mach die Tür auf und warte", "Du öffnest die Tür. Die Zeit vergeht."},
        {"schließ die Truhe auf mit dem roten Schlüssel",
         "(Du nimmst zuerst den roten Schlüssel.) Du schließt die Truhe auf."},
    });
}

TEST_F(Sentences, TakeDirections) {
    // Starts again for each command, since the one before has left the player in the cellar.
    for (const char* command : {"unten", "r", "nach unten", "geh nach unten", "Gehen Sie unten"}) {
        start();
        play(command);
        EXPECT_EQ(world().CurrentRoom, Cellar) << command;
    }
    expectEach({{"schieb den Tisch nach Osten", "Den Tisch nach Osten schieben."}});
}

TEST_F(Sentences, FindGiverAndGiftInAnyOrder) {
    object(Book).in(withPlayer);
    // Articles show the case in the first two commands. "gib Hans Buch" and "gib Buch Hans" have
    // none, and still the book must come out as the gift and Hans as the receiver.
    for (const char* command : {"gib dem Mann das Buch", "gib das Buch dem Mann", "gib Hans das Buch",
                                "gib Hans Buch", "gib Buch Hans", "gib Hans ein Buch"})
        EXPECT_EQ(play(command), "Das Buch Hans geben.") << command;
}

TEST_F(Sentences, ChooseTheRecordByReflexivePronoun) {
    // Two records share the word "wasche" and differ in the pronoun. The words "Fremd" and
    // "Selbst" tell which of them ran.
    game.verb(spareVerb, "waschen")
        .words({"wasche"})
        .needs(Slot::Accusative)
        .code(Code().print("Fremd: /b'011."));
    // The object is allowed, not needed, so "wasch dich" is complete by itself and prints "nichts"
    // for it.
    game.verb(Verb{70}, "dich waschen")
        .words({"wasche"}, Preposition::None, Reflexive::Dich)
        .allows(Slot::Accusative, scope::present | scope::many)
        .code(Code().print("Selbst: /b'011."));
    // "sich" after the polite form must find the same record as "dich". The "dir" of "nimm dir"
    // changes nothing in the taking.
    expectEach({
        {"wasch die Lampe", "Fremd: die Lampe."},
        {"wasch dich", "Selbst: nichts."},
        {"wasch dich und die Lampe", "Selbst: die Lampe."},
        {"Setzen Sie sich auf den Stuhl", "Du setzt dich auf den Stuhl."},
        {"sieh dir das Buch an", "Es war einmal."},
        {"nimm dir die Lampe und den Mantel", "Lampe: Genommen. Mantel: Genommen."},
    });
}

TEST_F(Sentences, PreferTheLastCompleteRecordAndFollowItsRedirection) {
    // The added record for "nimm" leads to Verb::Examine, so the text of the book shows that it
    // was preferred. Without an object neither record is complete, and the question is worded with
    // "nehmen".
    game.verb(spareVerb, "").words({"nimm"}).needs(Slot::Accusative).redirect(Verb::Examine);
    expectEach({{"nimm das Buch", "Es war einmal."}, {"nimm", "Was willst du nehmen?"}});
}

TEST_F(Sentences, NameTheWordAtFault) {
    // An unknown word is quoted as typed, even behind a preposition or in a list. "Norden" and
    // "darauf" are known words, so they get messages about their place or their reference instead.
    expectEach({
        {"xyzzy", "Das Wort »xyzzy« kenne ich nicht."},
        {"nimm die alte Lamppe", "Das Wort »Lamppe« kenne ich nicht."},
        {"öffne die Tür mit dem Zahn", "Das Wort »Zahn« kenne ich nicht."},
        {"leg das Buch auf den Zahn", "Das Wort »Zahn« kenne ich nicht."},
        {"nimm die Lampe und den Zahn", "Das Wort »Zahn« kenne ich nicht."},
        {"nimm Lampe Norden", "Mit »Norden« kann ich an dieser Stelle nichts anfangen."},
        {"wirf Lampe darauf", "Ich weiß nicht, worauf sich »darauf« bezieht."},
    });
}

TEST_F(Sentences, FailWithTheStateOfTheirFirstFault) {
    using enum ParserState;
    // Small differences decide: "hoppla, Lampe" is a correction with nothing to correct, while
    // without the comma its form is already wrong. "gib den Mann das Buch" fails because both
    // objects are accusative.
    const std::vector<std::pair<const char*, ParserState>> cases{
        {"die Lampe", NoVerb},
        {"nimm alle Lampe", NoAgreement},
        {"öffne Tür damit", NoReferent},
        {"geh n s", TooManyObjects},
        {"öffne mit Lampe Tür mit Buch", TooManyObjects},
        {"leg Buch auf Tisch in Beutel", TooManyObjects},
        {"öffne Tür und Truhe", TooManyObjects},
        {"öffne alles", AllNotAllowed},
        {"nimm Lampe alles", AllMisplaced},
        {"nimm nicht Lampe", Negation},
        {"nimm außer Lampe", ExceptWithoutAll},
        {"nimm alles außer", ExceptWithoutObject},
        {"nimm alles außer Lampe und", ExceptWithoutObject},
        {"bitte", EmptyInput},
        {"nimm Lampe hinter dem Tisch", NoVerbRecord},
        {"warte die Lampe", NoVerbRecord},
        {"warte dem Mann", NoVerbRecord},
        {"gib den Mann das Buch", SecondAccusative},
        {"hoppla, Lampe", NothingToCorrect},
        {"hoppla Lampe", BadCorrection},
    };
    for (const auto& [command, state] : cases) {
        play(command);
        EXPECT_EQ(world().parserState(), state) << command;
    }
    // Refused commands cost no turn, which also shows that none of them was carried out.
    EXPECT_EQ(world().TurnCounter, 0);
}

TEST_F(Sentences, RunOneATurnUntilOneIsNotUnderstood) {
    // "und" before a verb starts a new command, so the list ends with the coat. The unknown word
    // stops the line and the last "warte" is not run.
    EXPECT_EQ(play("nimm Lampe, Mantel und öffne die Tür. warte, und xyzzy. warte"),
              "Lampe: Genommen. Mantel: Genommen. Du öffnest die Tür. Die Zeit vergeht. "
              "Das Wort »xyzzy« kenne ich nicht.");
    // Taking the list is one turn, opening the door the second and waiting the third.
    EXPECT_EQ(world().TurnCounter, 3);
}

TEST_F(Sentences, CanBeCorrected) {
    // The correction replaces the unknown word and the whole line is run again, so the coat is
    // taken too. After a line that was understood there is nothing to correct, and two words are
    // not accepted as a correction.
    expectInTurn({
        {"NIMM LAMPPE UND MANTEL", "Das Wort »LAMPPE« kenne ich nicht."},
        {"äh: Lampe", "Lampe: Genommen. Mantel: Genommen."},
        {"hoppla, Buch", "Da gibt es nichts zu verbessern."},
        {"nimm Bucch", "Das Wort »Bucch« kenne ich nicht."},
        {"hoppla, das Buch", "Verbessere ein Wort so: HOPPLA, LAMPE."},
    });
}

TEST_F(Sentences, LetTheGameRecogniseVerbs) {
    game.listWords = {"her"};
    game.verbWords.emplace_back("nimm");
    // The hook runs while the verb is being recognised. It tests for list word 1, "her", and sets
    // the verb word, after which the sentence runs as if it began with "nimm".
    game.hook(Hook::VerbWord, Code().when(equal({OperandType::ListWord, ofTheCommand}, 1),
                                          Code().assign({OperandType::VerbWord, ofTheCommand}, 2)));
    EXPECT_EQ(play("her die Lampe"), "Du nimmst die Lampe.");
}

} // namespace
} // namespace kvz
