// A verb word that ends in "e" also stands for its short, plural and polite forms.
#include "tests/support/kvz/german_base.hpp"

namespace kvz {

namespace {

using enum Preposition;
using Rule = SubstitutionRule::Kind;

// Other sentences for built-in verbs: a record has only one kind of slot for each object.
constexpr Verb goInto{55};
// The numbers 55 to 58 lie below firstGameVerb, 60, so they cannot clash with verbs that a game
// numbers from there on. None of the four does work of its own: three redirect to a built-in verb,
// and the search performs LookIn.
constexpr Verb climb{56};
constexpr Verb leave{57};
constexpr Verb search{58};

void addHandling(GameBuilder& game) {
    // Irregular imperatives need an entry of their own. »nehme« also covers »nehm«, »nehmt« and
    // »nehmen«, but never »nimm«, which does not end in »e« and stands for itself alone.
    const Words take{"nimm", "nehme", "hole", "greife"};
    const Words put{"lege", "stelle", "stecke", "tue", "packe"};

    game.verb(Verb::Take, "nehmen")
        .words(take)
        .words(take, prep::mit)
        .words(take, None, Reflexive::Dir)
        .words({"hebe"}, Auf)
        .needs(Slot::Accusative, scope::reachable | scope::many);
    // Shares its words with Take; the phrase with »von« or »aus« tells them apart. The first
    // object is sought in what the second one holds, so in »nimm den Ring aus der Truhe« the chest
    // settles which ring can be meant.
    game.verb(Verb::TakeFrom, "nehmen")
        .words(take)
        .needs(Slot::Accusative, scope::inObject2 | scope::many)
        .needs(Slot::PrepDative, scope::present)
        .prepositions({prep::von, Aus});
    // Takes the sentences with »auf« and hands both objects on to Put in the same order, so »lege
    // das Buch auf den Tisch« ends as Put with book and table. Sentences with »in« reach Put
    // directly through its own entry below.
    game.verb(Verb::PutSomewhere, "legen")
        .words(put)
        .needs(Slot::Accusative, scope::carried | scope::many)
        .needs(Slot::PrepAccusative)
        .prepositions({Auf})
        .code(Code().perform(Verb::Put, {ObjectVariable::Object1, ObjectVariable::Object2}));
    // »lege« and »stelle« mean Put without a particle and Drop with »hin« or »ab«. »fallen« is no
    // preposition in German, but it stands in the list of prepositions as number 18, and so »lasse
    // ... fallen« can use it as a particle.
    game.verb(Verb::Drop, "hinlegen")
        .words({"lege", "stelle"}, prep::hin)
        .words({"lege", "stelle"}, prep::ab)
        .words({"lege", "wirf", "werfe"}, prep::weg)
        .words({"lasse"}, prep::fallen)
        .needs(Slot::Accusative, scope::carried | scope::many);
    game.verb(Verb::Put, "legen")
        .words(put)
        .needs(Slot::Accusative, scope::carried | scope::many)
        .needs(Slot::PrepAccusative)
        .prepositions({In});
    // »setze« with »auf« but without »dich« is for hats; with »dich« it belongs to Sit, so the
    // reflexive must stay in that entry.
    game.verb(Verb::Wear, "anziehen")
        .words({"ziehe"}, prep::an)
        .words({"ziehe"}, prep::an, Reflexive::Dir)
        .words({"setze"}, Auf)
        .needs(Slot::Accusative, scope::carried);
    game.verb(Verb::TakeOff, "ausziehen")
        .words({"ziehe"}, Aus)
        .words({"setze"}, prep::ab)
        .needs(Slot::Accusative, scope::present);
}

// One list of words serves five verbs here. What stands beside the word decides: »an« leads to
// Examine, »um« or nothing to Look, and »in«, »auf« and »unter« or »hinter« with an object to the
// three verbs for searching places.
void addSensing(GameBuilder& game) {
    const Words look{"schaue", "sieh", "sehe", "gucke"};

    game.verb(Verb::Examine, "untersuchen")
        .words({"untersuche", "betrachte", "u", "x"})
        .words(look, prep::an)
        .words(look, prep::an, Reflexive::Dir)
        .needs(Slot::Accusative, scope::present);
    game.verb(Verb::Read, "lesen").words({"lies", "lese"}).needs(Slot::Accusative, scope::present);
    game.verb(Verb::Look, "dich umsehen")
        .words(look)
        .words({"lage", "l"})
        .words(look, prep::um, Reflexive::Dich);
    game.verb(Verb::Inventory, "dein Gepäck durchsehen").words({"inventar", "i"});
    game.verb(Verb::LookIn, "schauen")
        .words(look)
        .needs(Slot::PrepAccusative, scope::present)
        .prepositions({In});
    game.verb(search, "durchsuchen")
        .words({"durchsuche"})
        .needs(Slot::Accusative)
        .code(Code().perform(Verb::LookIn, {ObjectVariable::Object1}));
    game.verb(Verb::LookOn, "schauen")
        .words(look)
        .needs(Slot::PrepAccusative, scope::present)
        .prepositions({Auf});
    game.verb(Verb::LookUnder, "schauen")
        .words(look)
        .needs(Slot::PrepAccusative)
        .prepositions({Unter, Hinter});
    game.verb(Verb::Wait, "warten").words({"warte", "z"});

    // The topic is optional and may be anything at all, so »rede mit Hans über den Ring« works
    // while the ring is out of sight. The person has to be present.
    game.verb(Verb::Talk, "reden")
        .words({"rede", "sprich", "spreche"})
        .needs(Slot::Mit, scope::present, ObjectFlag::Person)
        .allows(Slot::PrepAccusative, scope::anything)
        .prepositions({prep::ueber});
    game.verb(Verb::Say, "sagen")
        .words({"sage"})
        .needs(Slot::Dative, scope::present, ObjectFlag::Person)
        .needs(Slot::Accusative, quoteObject)
        .code(Code().print("Du sagst nichts."));
    // A noun phrase that begins with a quotation mark becomes quoteObject, which is the object
    // that Say demands. Without this hook the quoted words would be looked up as a noun and Say
    // could not be reached with them.
    game.hook(Hook::NounPhrase, Code().when(equal({OperandType::Letter, 1}, '"'),
                                            Code().assign(ObjectVariable::Object1, quoteObject)));
}

void addStates(GameBuilder& game) {
    game.verb(Verb::Open, "öffnen").words({"öffne"}).words({"mache"}, Auf).needs(Slot::Accusative);
    game.verb(Verb::Close, "schließen")
        .words({"schliesse"})
        .words({"mache"}, prep::zu)
        .needs(Slot::Accusative);
    // »schliesse« alone closes, with »auf« it unlocks, and with »ab« or »zu« it locks, whereas
    // »mache zu« closes. Typed words are spelt with ss here, while the infinitives for display
    // keep their ß.
    game.verb(Verb::Unlock, "aufschließen").words({"schliesse", "sperre"}, Auf);
    game.verb(Verb::Lock, "abschließen")
        .words({"verschliesse"})
        .words({"schliesse", "sperre"}, prep::ab)
        .words({"schliesse", "sperre"}, prep::zu);
    game.verb(Verb::UnlockAndOpen, "öffnen").words({"öffne"}).words({"mache"}, Auf);
    // Gives the three verbs with a key the same two slots, and must come after the calls that
    // create their entries. The key is also what separates UnlockAndOpen from Open, whose words
    // are the same: »öffne die Truhe« is Open, »öffne die Truhe mit dem Schlüssel« is not.
    for (const Verb withKey : {Verb::Unlock, Verb::Lock, Verb::UnlockAndOpen})
        game.verbs.at(withKey).needs(Slot::Accusative).needs(Slot::Mit, scope::carried, ObjectFlag::Key);

    game.verb(Verb::SwitchOn, "anmachen")
        .words({"schalte"}, Ein)
        .words({"schalte", "mache", "zünde"}, prep::an)
        .words({"entzünde"})
        .needs(Slot::Accusative)
        .allows(Slot::Mit, scope::present);
    game.verb(Verb::SwitchOff, "ausmachen")
        .words({"schalte", "mache", "puste"}, Aus)
        .words({"lösche"})
        .needs(Slot::Accusative);
}

// The infinitive is made by adding »n«, so »setze« gives »dich setzen«; a word that does not end
// in »e« would come out wrong. The reflexive keeps »lege dich« apart from »lege das Buch«, and the
// flag limits the object to furniture for this posture.
void addPosture(GameBuilder& game, Verb verb, const std::string& word, ObjectFlag suitable) {
    game.verb(verb, "dich " + word + "n")
        .words({word}, None, Reflexive::Dich)
        .words({word}, prep::hin, Reflexive::Dich)
        .needs(Slot::PrepAccusative, scope::present, suitable)
        .prepositions({Auf, In});
}

// »steige« belongs to five verbs, told apart by what follows: a direction for Go, »auf« for GetOn,
// »in« or »durch« for Enter, »von« or »aus« with an object for GetOff, and a bare »ab« or »aus«
// for GetUp.
void addMoving(GameBuilder& game) {
    const Words go{"gehe", "laufe"};
    const Words step{"steige", "klettere"};

    game.verb(Verb::Go, "gehen").words(go).words(step).needs(Slot::Direction);
    addPosture(game, Verb::Sit, "setze", ObjectFlag::Seat);
    addPosture(game, Verb::Lie, "lege", ObjectFlag::Bed);
    addPosture(game, Verb::Stand, "stelle", ObjectFlag::Platform);
    game.verb(Verb::GetOn, "steigen")
        .words(step)
        .needs(Slot::PrepAccusative, scope::present)
        .prepositions({Auf});
    game.verb(climb, "besteigen").words({"besteige"}).needs(Slot::Accusative).redirect(Verb::GetOn);
    game.verb(Verb::Enter, "betreten").words({"betritt", "betrete"}).needs(Slot::Accusative);
    game.verb(goInto, "gehen")
        .words(go)
        .words(step)
        .needs(Slot::PrepAccusative)
        .prepositions({In, prep::durch})
        .redirect(Verb::Enter);
    game.verb(Verb::GetOff, "steigen")
        .words(step)
        .needs(Slot::PrepDative, scope::present)
        .prepositions({prep::von, Aus});
    game.verb(leave, "verlassen")
        .words({"verlasse"})
        .needs(Slot::Accusative, scope::present)
        .redirect(Verb::GetOff);
    game.verb(Verb::GetUp, "aufstehen").words({"stehe"}, Auf).words(step, prep::ab).words(step, Aus);
}

void addGameVerbs(GameBuilder& game) {
    game.verb(Verb::Quit, "aufhören").words({"ende", "beende"}).meta();
    game.verb(Verb::Restart, "neu beginnen").words({"neustart"}).meta();
    game.verb(Verb::Load, "laden").words({"laden", "lade"}).meta();
    game.verb(Verb::Save, "speichern").words({"speichern", "speichere"}).meta();
    game.verb(Verb::Brief, "knapp lesen").words({"knapp"}).meta();
    game.verb(Verb::Verbose, "ausführlich lesen").words({"ausführlich"}).meta();
    // The entry is kept by reference so that the loop can add »meldung« alone and with »ein«, »an«
    // and »aus« to the same verb.
    VerbDraft& notice = game.verb(Verb::ScoreNotice, "Punkte melden").meta();
    for (const Preposition particle : {None, Ein, prep::an, Aus})
        notice.words({"meldung"}, particle);
    game.verb(Verb::Score, "Punkte zählen").words({"punkte"}).meta();
    game.verb(Verb::Transcript, "mitschreiben").words({"manuskript"}).meta();
    game.verb(Verb::Undo, "zurücknehmen").words({"zurück"}).meta();
    game.verb(Verb::Footnote, "nachschlagen")
        .words({"fussnote"})
        .allows(Slot::Accusative, numberObject)
        .meta();
}

void addSubstitutions(GameBuilder& game) {
    // The assignment drops whatever rules were there, so a game must add its own after this base.
    // Splitting »ins« into »in das« lets the parser find the preposition, and »hoch« becomes
    // »oben«, so that »steige hoch« has a direction.
    game.substitutions = {
        {Rule::Split, "im", "in", "dem"},        {Rule::Split, "ins", "in", "das"},
        {Rule::Split, "am", "an", "dem"},        {Rule::Split, "ans", "an", "das"},
        {Rule::Split, "aufs", "auf", "das"},     {Rule::Split, "vom", "von", "dem"},
        {Rule::Split, "zum", "zu", "dem"},       {Rule::Split, "zur", "zu", "der"},
        {Rule::Split, "unters", "unter", "das"}, {Rule::Split, "hinters", "hinter", "das"},
        {Rule::Split, "durchs", "durch", "das"}, {Rule::Merge, ",", "und", "und"},
        {Rule::Replace, "hinein", "darin", ""},  {Rule::Replace, "heraus", "davon", ""},
        {Rule::Replace, "daraus", "davon", ""},  {Rule::Replace, "hoch", "oben", ""},
        {Rule::Replace, "rauf", "oben", ""},     {Rule::Replace, "hinauf", "oben", ""},
        {Rule::Replace, "runter", "unten", ""},  {Rule::Replace, "hinunter", "unten", ""},
        {Rule::Replace, "!", ".", ""},           {Rule::Replace, "?", ".", ""},
    };
    for (const char* filler : {"bitte", "dann", "doch", "mal", "selbst", "selber"})
        game.substitutions.push_back({Rule::Delete, filler, "", ""});
}

} // namespace

void addGermanVerbs(GameBuilder& game) {
    // The place in this list is the number of the preposition, counted from 1: »von« is fifth and
    // prep::von is 5, »fallen« is last and is 18. A new word belongs at the end, since one put in
    // between would shift the numbers behind it.
    game.prepositions = {"an", "auf", "in",  "aus", "von", "unter", "hinter", "ein",  "ab",
                         "zu", "um",  "hin", "weg", "mit", "nach",  "durch",  "über", "fallen"};
    addHandling(game);
    addSensing(game);
    addStates(game);
    addMoving(game);
    addGameVerbs(game);
    addSubstitutions(game);
}

} // namespace kvz
