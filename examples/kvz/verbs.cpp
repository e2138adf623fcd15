// The game's own verbs, with what they say where no object has a better answer.
#include "examples/kvz/leuchtturm.hpp"

namespace kvz::leuchtturm {

namespace {

using enum Preposition;

// The slots become object1 and object2 in the order of the needs calls, and perform hands another
// verb its objects in that verb's own order.
void addSocialVerbs(GameBuilder& game) {
    game.verb(give, "geben")
        .words({"gib", "gebe", "reiche", "zeige"})
        .needs(Slot::Accusative, scope::carried | Scope::severalBit)
        .needs(Slot::Dative, scope::present, ObjectFlag::Person)
        .code(Code().print("/B'020 /v(zeigt/zeigen)'02 kein Interesse."));
    // Feeding names the receiver first, while give expects the thing first, so the two change
    // places: in "füttere X mit Y" Y becomes object1 of give and X object2.
    game.verb(feed, "füttern")
        .words({"füttere"})
        .needs(Slot::Accusative, scope::present)
        .needs(Slot::Mit, scope::carried)
        .code(Code().perform(give, {object2, object1}));
    game.verb(ask, "fragen")
        .words({"frage"})
        .needs(Slot::Accusative, scope::present, ObjectFlag::Person)
        .needs(Slot::PrepDative, scope::anything)
        .prepositions({prep::nach})
        .code(Code().print(Message::ThingDoesNotReact));
    // "nach" governs the dative, "über" and "um" the accusative, so the same question needs a
    // second pattern with another slot. The redirect leaves the answering to ask.
    game.verb(askAbout, "fragen")
        .words({"frage"})
        .needs(Slot::Accusative, scope::present, ObjectFlag::Person)
        .needs(Slot::PrepAccusative, scope::anything)
        .prepositions({prep::ueber, prep::um})
        .redirect(ask);
    game.verb(congratulate, "gratulieren")
        .words({"gratuliere"})
        .needs(Slot::Dative, scope::present, ObjectFlag::Person)
        .code(Code().print("Geburtstag hat heute nur Onno."));
    game.verb(chase, "verscheuchen")
        .words({"verscheuche", "verjage", "schlage", "fange", "tritt"})
        .needs(Slot::Accusative)
        .allows(Slot::Mit, scope::carried)
        .code(Code().print("Gewalt ist auf Möwenoog Sache des Wetters."));
    game.verb(throwAt, "werfen")
        .words({"wirf", "werfe"})
        .needs(Slot::Accusative, scope::carried)
        .needs(Slot::PrepAccusative, scope::present)
        .prepositions({Auf, In})
        .code(Code().print("Damit träfst du höchstens die Nordsee."));
    // The second argument of words is a split-off prefix, so "klopfe" is accepted with and without
    // a separate "an".
    game.verb(knock, "klopfen")
        .words({"klopfe"})
        .words({"klopfe"}, prep::an)
        .needs(Slot::PrepAccusative, scope::reachable, ObjectFlag::Passage)
        .prepositions({prep::an, Auf})
        .code(Code().print("Niemand ruft »Herein«."));
}

/// "stell" both sets the dial and puts things down, so this verb takes it over and tells the two apart.
void addSetTo(GameBuilder& game) {
    // Both verbs would otherwise claim the word. Its patterns all go, whatever their prefix or
    // slots; those with other words stay.
    std::erase_if(game.verbs.at(Verb::PutSomewhere).patterns,
                  [](const VerbDraft::Pattern& pattern) { return pattern.word == "stelle"; });
    // The slots are wide because they serve two meanings: the Dial need not be carried, and a
    // number is in no room. With "auf 1873" object2 is numberObject and passes to dial as its
    // first object. With anything else the sentence means putting down, so what the slots left
    // open, a carried object1 and a reachable object2, is checked here before Put.
    game.verb(setTo, "stellen")
        .words({"stelle", "drehe"})
        .words({"stelle"}, Ein)
        .needs(Slot::Accusative, scope::present)
        .needs(Slot::PrepAccusative, scope::anything)
        .prepositions({Auf})
        .code(Code().when(
            equal(object2, numberObject),
            Code()
                .require(equal(object1, Dial) || equal(object1, Cabinet), "Da gibt es nichts einzustellen.")
                .perform(dial, {object2}),
            Code()
                .op(Opcode::RequireCarried, object1, Opcode::RequireReachable, object2)
                .perform(Verb::Put, {object1, object2})));
}

/// Left to the machine, the "ein" of "stell 1873 ein" would be a fifth digit.
void readCombinationsAsOneWord(GameBuilder& game) {
    constexpr Byte lastSmallNumber = 255;
    // A longint holds 1873, which a byte cannot. Being above 255, it makes object1 the
    // numberObject that dial accepts, while TypedNumber keeps the value. A 12 leaves object1
    // alone.
    game.hooks.at(toByte(Hook::NounPhrase))
        .op(Opcode::ParseSmallNumber, Value(LongintVariable::TypedNumber), local(0))
        .when(greater(LongintVariable::TypedNumber, lastSmallNumber), Code().assign(object1, numberObject));
}

void addHandiwork(GameBuilder& game) {
    // "stelle 1873 ein" has one object and fits here; with an object and "auf 1873" it fits setTo,
    // which performs this verb too.
    game.verb(dial, "wählen")
        .words({"wähle"})
        .words({"stelle", "gib", "gebe"}, Ein)
        .needs(Slot::Accusative, numberObject)
        .code(Code().print("Hier gibt es nichts, woran du eine Zahl einstellen könntest."));
    // Exchanges the objects as feed does: "fülle X mit Y" runs as pouring Y into X.
    game.verb(fill, "füllen")
        .words({"fülle", "befülle"})
        .words({"fülle"}, Auf)
        .needs(Slot::Accusative)
        .needs(Slot::Mit, scope::carried)
        .code(Code().perform(pour, {object2, object1}));
    game.verb(pour, "gießen")
        .words({"giesse", "kippe", "schütte", "fülle"})
        .needs(Slot::Accusative, scope::carried)
        .needs(Slot::PrepAccusative)
        .prepositions({In})
        .code(Code().print("Das gäbe nur eine Schweinerei."));
    // "ziehe" belongs here with "auf", and to push without it.
    game.verb(turn, "drehen")
        .words({"drehe", "kurbele"})
        .words({"ziehe"}, Auf)
        .needs(Slot::Accusative)
        .code(Code().print("Das bringt nichts in Gang."));
    game.verb(push, "bewegen")
        .words({"schiebe", "ziehe", "drücke", "bewege"})
        .words({"hebe"}, prep::an)
        .needs(Slot::Accusative)
        .code(Code().print("Das ändert nichts."));
    game.verb(use, "benutzen")
        .words({"benutze", "verwende"})
        .needs(Slot::Accusative, scope::present)
        .allows(Slot::Mit, scope::present)
        .code(Code().print("Sag mir genauer, was du mit /b'012 tun willst."));
}

void addWays(GameBuilder& game) {
    game.verb(goAlong, "gehen")
        .words({"gehe", "laufe", "steige"})
        .needs(Slot::Accusative, scope::present)
        .needs(Slot::Direction)
        .redirect(Verb::Go);
    game.verb(goTo, "gehen")
        .words({"gehe", "laufe"})
        .needs(Slot::PrepDative, scope::present)
        .prepositions({prep::zu})
        .code(Code().print("Nenne mir lieber eine Richtung."));
    // Picks a direction by the current room; the empty list of rooms covers the rest. This table
    // and the one in goOutside repeat parts of the map and must change with it.
    game.verb(goInside, "hineingehen")
        .words({"rein"})
        .code(Code().choose(RoomVariable::Current, {{{Jetty, Forecourt}, goInstead(north)},
                                                    {{Gallery}, goInstead(east)},
                                                    {{}, Code().print("Du bist schon drinnen.")}}));
    game.verb(goOutside, "hinausgehen")
        .words({"raus"})
        .code(Code().choose(RoomVariable::Current, {{{Parlour}, goInstead(south)},
                                                    {{LampRoom}, goInstead(west)},
                                                    {{}, Code().print("Hier geht es nicht hinaus.")}}));
    // Joins two typed words into a verb from above: "geh hinein" becomes "rein". Two forms times
    // four adverbs give eight rules.
    for (const char* go : {"geh", "gehe"}) {
        for (const auto& [word, verb] : std::map<std::string, std::string>{
                 {"rein", "rein"}, {"hinein", "rein"}, {"raus", "raus"}, {"hinaus", "raus"}})
            game.substitutions.push_back({SubstitutionRule::Kind::Merge, go, word, verb});
    }
}

/// These only pass the time.
void addIdleVerbs(GameBuilder& game) {
    // The first word of a row also gives the verb its name, by adding an "n": "springe" becomes
    // "springen". So a row must not start with "hallo".
    const std::vector<std::pair<Words, std::string_view>> answers{
        {{"springe"}, "Es platscht in deinen Schuhen."},
        {{"schwimme"}, "Nasser würdest du davon auch nicht."},
        {{"höre", "horche", "lausche"}, "Wind, Wellen und noch mehr Wind."},
        {{"rieche"}, "Salz, Tang und nasse Wolle. Die Wolle bist du."},
        {{"rufe", "schreie", "hallo", "moin"}, "»Moin!«, rufst du. Der Sturm ist lauter."},
        {{"fluche"}, "Du sagst etwas, das Tante Wiebke nie erfahren darf."},
    };
    // Rows take consecutive numbers from firstIdleVerb on, so no other verb may use those six, and
    // moving a row renumbers it.
    Byte number = firstIdleVerb;
    for (const auto& [words, answer] : answers)
        game.verb(Verb{number++}, words.front() + 'n').words(words).code(Code().print(answer));
}

} // namespace

// The game must already contain Verb::PutSomewhere, since addSetTo looks it up to take patterns
// from it.
void addVerbs(GameBuilder& game) {
    addSocialVerbs(game);
    addHandiwork(game);
    addSetTo(game);
    readCombinationsAsOneWord(game);
    addWays(game);
    addIdleVerbs(game);
    game.verb(eat, "essen")
        .words({"iss", "esse", "trinke", "lutsche"})
        .needs(Slot::Accusative)
        .code(Code().print("Du hebst dir den Appetit lieber für die Torte auf."));
    game.verb(help, "Hilfe holen")
        .words({"hilfe"})
        .meta()
        .code(Code().print(
            "Schreib in kurzen Sätzen, was du tun willst:/x\n"
            "/:NIMM DIE MATTE, UNTERSUCHE SIE, SCHAU UNTER DAS BETT/x\n"
            "/:REDE MIT ONNO, FRAG ONNO NACH DER TORTE/x\n"
            "/:N, S, O, W, H (hoch) und R (runter); die Wege stehen oben in der Mitte/x\n"
            "/:L (Lage), I (Inventar), U (untersuche), FUSSNOTE 1/#\n"
            "Keine Zeit kosten SPEICHERN (F2), LADEN (F3), PUNKTE (F6), ZURÜCK (F7), ENDE (F10), NEUSTART, "
            "MANUSKRIPT, KNAPP, AUSFÜHRLICH und MELDUNG. Einen Tippfehler verbesserst du mit HOPPLA, WORT."));
}

} // namespace kvz::leuchtturm
