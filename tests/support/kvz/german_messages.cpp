// In these texts '01 and '02 are objects 1 and 2, '08 is the player's support and '09 the object that a
// check has noted. A digit behind them gives the case.
#include "tests/support/kvz/german_base.hpp"

#include <map>

namespace kvz {

namespace {

// The views point at string literals, which live as long as the program, so they stay good after
// the map is gone; a text put together at run time would not. A map holds one entry for each key,
// so of two texts for the same state one would silently be lost.
std::map<ParserState, std::string_view> parserTexts() {
    using enum ParserState;
    // The case digit must suit the words around it. In NotInside '090 is the subject, so 0 is the
    // nominative, and '022 follows »in« for a place, so 2 is the dative. StillCarried has '091 as
    // the thing to put down, an accusative. Whoever rewords a sentence has to check the digit
    // again.
    return {
        {UnknownWord, "Das Wort »/w« kenne ich nicht."},
        {NoVerb, "Dem Satz fehlt ein Verb."},
        {MisplacedWord, "Mit »/w« kann ich an dieser Stelle nichts anfangen."},
        {NoAgreement, "Diese Wörter passen nicht zusammen."},
        {NoReferent, "Ich weiß nicht, worauf sich »/w« bezieht."},
        {TooManyObjects, "Bitte nenne dafür genau ein Ding."},
        {AllNotAllowed, "Das geht nicht mit allem auf einmal."},
        {AllMisplaced, "»/W« passt hier nicht."},
        {Negation, "Sag mir lieber, was du tun willst, statt was nicht."},
        {ExceptWithoutAll, "»Außer« verstehe ich nur nach »alles« oder »alle«."},
        {ExceptWithoutObject, "Außer was?"},
        {EmptyInput, "Wie bitte?"},
        {NoVerbRecord, "Diesen Satz verstehe ich nicht."},
        {SecondAccusative, "Das ist ein Objekt zu viel."},
        {NothingToCorrect, "Da gibt es nichts zu verbessern."},
        {BadCorrection, "Verbessere ein Wort so: HOPPLA, LAMPE."},
        {AllAsAnswer, "Bitte nenne etwas Bestimmtes."},
        {AlreadyReported, ""},
        {NoSuchThing, "Du siehst hier /@."},
        {NotInside, "/B'090 /vs'09 nicht in /b'022."},
        {NotOnTop, "/B'090 /vs'09 nicht auf /b'022."},
        {OutOfScope, "Mit /b'092 geht das nicht."},
        {StillCarried, "Dazu musst du /b'091 erst ablegen."},
        {ArgumentAsked, "/@ willst du /!b?"},
        {NotPresent, "Das ist nicht hier."},
        {TooFarAway, "Das ist viel zu weit weg."},
        {Unreachable, "Da kommst du nicht heran."},
        {NotCarried, "Das hast du nicht bei dir."},
        {NoneCarried, "Du hast /@ bei dir."},
        {NoneHere, "Dafür findest du hier /@."},
        {NoneInside, "Dort findest du /@."},
        {WornByOther, "Das gibt /b'090 nicht so einfach her."},
        {UnreachableFromHere, "Von /b'082 aus kommst du da nicht heran."},
    };
}

// Where two things take part, '01 is the thing handled and '02 the place or holder. For a book
// that is put into a chest, TargetIsClosed therefore speaks of '02, the chest, but TargetTooSmall
// of '01, the book that is too big for it.
std::map<Message, std::string_view> handlingTexts() {
    using enum Message;
    // Movement into a place takes the accusative and rest in it the dative: Put and NotAContainer
    // have '021, NotInThere has '022. A form such as /v(rührt/rühren)'01 holds the singular and
    // the plural, and the object behind it decides, so the sentence also suits a plural noun.
    return {
        {TakingFirst, "(Du nimmst zuerst /b'091.)/x"},
        {TakingOutFirst, "(Du nimmst zuerst /b'091 /@.)/x"},
        {DroppingFirst, "(Du legst zuerst /b'091 hin.)/x"},

        {Taken, "Du nimmst /b'011."},
        {TakenOneOfSeveral, "Genommen."},
        {AlreadyCarried, "Du hast /b'011 schon."},
        {FixedInPlace, "/B'010 /v(rührt/rühren)'01 sich nicht vom Fleck."},
        {CannotTake, "/B'011 kannst du nicht mitnehmen."},
        {CannotTakePerson, "Das würde /b'012 kaum gefallen."},
        {TooHeavy, "/B'010 /vs'01 zu schwer."},
        {LoadTooGreat, "Du trägst schon zu viel."},
        {TooBig, "/B'010 /vs'01 zu sperrig."},
        {HandsFull, "Du hast keine Hand mehr frei."},
        {IsPartOfSomething, "/B'010 /v(geht/gehen)'01 nicht ab."},
        {NotInThere, "/B'010 /vs'01 nicht in /b'022."},
        {NotOnThere, "Von /b'022 kannst du /b'011 nicht nehmen."},

        {Dropped, "Du legst /b'011 hin."},
        {DroppedOneOfSeveral, "Hingelegt."},
        {TakenOffAndDropped, "Du ziehst /b'011 aus und legst /q'011 hin."},
        {CannotDrop, "/B'011 wirst du nicht los."},

        {Put, "Du legst /b'011 /p /b'021."},
        {PutOneOfSeveral, "Erledigt."},
        {PutIntoItself, "Das ginge nur mit einem Knoten im Raum."},
        {NotAContainer, "In /b'021 kannst du nichts legen."},
        {NotASupporter, "Auf /b'021 kannst du nichts legen."},
        {TargetIsClosed, "/B'020 /vs'02 geschlossen."},
        {TargetTooSmall, "/B'010 /vs'01 dafür zu groß."},
        {TargetIsFull, "Da ist kein Platz mehr."},

        {PutOn, "Du ziehst /b'011 an."},
        {NotWearable, "/B'011 kannst du nicht anziehen."},
        {AlreadyWorn, "Du trägst /b'011 schon."},
        {TakenOff, "Du ziehst /b'011 aus."},
        {NotWorn, "Du hast /b'011 gar nicht an."},
    };
}

// German splits these verbs, and the meaning hangs on the last word: Closed, Unlocked and Locked
// all start with »Du schließt /b'011«, and then come nothing, »auf« or »ab«. The particle has to
// stay at the end when a text is changed.
std::map<Message, std::string_view> stateTexts() {
    using enum Message;
    // A key is named second in its sentence, after the thing it is used on, so KeyDoesNotFit,
    // CannotUnlockWithThat and CannotLockWithThat speak of '02, while the texts about the lock
    // itself use '01.
    return {
        {Opened, "Du öffnest /b'011."},
        {AlreadyOpen, "/B'010 /vs'01 schon offen."},
        {IsLocked, "/B'010 /vs'01 verschlossen."},
        {CannotOpen, "/B'011 kannst du nicht öffnen."},
        {Closed, "Du schließt /b'011."},
        {AlreadyClosed, "/B'010 /vs'01 schon zu."},
        {CannotClose, "/B'011 kannst du nicht schließen."},

        {Unlocked, "Du schließt /b'011 auf."},
        {NotLocked, "/B'010 /vs'01 nicht verschlossen."},
        {CannotUnlockWithThat, "Mit /b'022 kannst du nichts aufschließen."},
        {KeyDoesNotFit, "/B'020 /v(passt/passen)'02 nicht."},
        {Locked, "Du schließt /b'011 ab."},
        {NotLockable, "/B'011 kannst du nicht abschließen."},
        {CannotLockNow, "/B'010 /vs'01 schon verschlossen."},
        {CannotLockWithThat, "Mit /b'022 kannst du nichts abschließen."},

        {SwitchedOn, "/B'010 /vs'01 jetzt an."},
        {CannotSwitchOn, "/B'011 kannst du nicht anmachen."},
        {AlreadyOn, "/B'010 /vs'01 schon an."},
        {SwitchedOff, "/B'010 /vs'01 jetzt aus."},
        {CannotSwitchOff, "/B'011 kannst du nicht ausmachen."},
        {AlreadyOff, "/B'010 /vs'01 schon aus."},
    };
}

// The posture codes stand for a verb stem, and the text adds the ending: »st« after »du«, »en« for
// the infinitive. /vy goes with »dich« and the accusative '081, for getting into the posture; /vx
// goes with the dative '082, for being in it already.
std::map<Message, std::string_view> movingTexts() {
    using enum Message;
    // The door in DoorIsLocked and OpeningDoorFirst is '09, not '01, because a player who just
    // names a direction has named no object. The texts about the player's own seat use '08 for the
    // same reason.
    return {
        {TooDarkToGo, "Im Dunkeln findest du dort keinen Weg."},
        {NoExit, "In diese Richtung führt kein Weg."},
        {GetOffFirst, "Dazu musst du erst /b'081 verlassen."},
        {DoorIsLocked, "/B'090 /vs'09 verschlossen."},
        {OpeningDoorFirst, "(Du öffnest zuerst /b'091.)/#"},

        {PostureTaken, "Du /vyst dich /i /b'081."},
        {PostureImpossible, "Dort kannst du nicht /vxen."},
        {AlreadyInPosture, "Du /vxst schon /i /b'082."},
        {LeaveSupportFirst, "Dazu musst du erst /b'081 verlassen."},
        {TargetIsElsewhere, "/I /b'081 kommst du nur von /b'092 aus."},
        {CannotGetOn, "Auf /b'011 kannst du nicht steigen."},
        {GotOff, "Du verlässt /b'011."},
        {NotOnAnything, "Du stehst schon auf dem Boden."},
        {NotOnThat, "Du bist gar nicht /@ /b'012."},
        {CannotEnter, "In /b'011 kommst du nicht hinein."},
        {PassageLeadsNowhere, "/B'010 /v(führt/führen)'01 von hier nirgendwohin."},
    };
}

// The digit in /l1 is a case as well. Each sentence with a list is built so that the list is its
// accusative object, after »siehst«, »trägt«, »hast« or »findest«; a wording with »Hier ist« would
// need another digit.
std::map<Message, std::string_view> describingTexts() {
    using enum Message;
    // In the texts for contents '09 is the holder and the list is what it holds. An object that is
    // the subject is written twice, once for its name and once for its verb, as in /B'040
    // /v(hört/hören)'04, and both places must give the same object.
    return {
        {TooDarkToExamine, "Dafür ist es zu dunkel."},
        {ExamineSelf, "Du siehst aus wie immer."},
        {NothingSpecial, "An /b'012 fällt dir nichts auf."},
        {StateOfObject, "/B'010 /vs'01 /zo'01."},
        {TooDarkToRead, "Zum Lesen ist es zu dunkel."},
        {NothingToRead, "Auf /b'012 steht nichts."},

        {Darkness, "Es ist stockfinster."},
        {InsideClosedContainer, "Du steckst in /b'092."},
        {PersonIsHere, "/U'090 /vs'09 hier."},
        {ObjectsHere, "Du siehst hier /l1."},
        {MoreObjectsHere, "Außerdem siehst du /l1."},
        {ContentsWorn, "/B'090 /v(trägt/tragen)'09 /l1."},
        {ContentsInside, "In /b'092 siehst du /l1."},
        {ContentsOnTop, "Auf /b'092 siehst du /l1."},
        {ContentsParts, "/B'090 /vh'09 /l1."},
        {PlayerIsOnSupport, "Du /vxst /i /b'082./#"},

        {InventoryHeading, "Du hast bei dir:"},
        {InventoryEmpty, "Du hast nichts bei dir."},
        {InventoryCarried, "Du hast /l1 bei dir."},
        {InventoryWorn, "Du trägst /l1."},

        {CannotLookIntoClosed, "/B'010 /vs'01 zu."},
        {NothingFound, "Dort findest du nichts."},
        {HiddenThingsFound, "/P /b'012 findest du /l1."},
        {TimePasses, "Die Zeit vergeht."},

        {WrongKindOfObject, "Damit geht das nicht."},
        {ThingDoesNotReact, "Du bekommst keine Antwort."},
        {PersonDoesNotReact, "/B'040 /v(hört/hören)'04 nicht auf dich."},
        {OrderToSelf, "Selbstgespräche helfen nicht weiter."},
    };
}

// A slash begins a code in these texts, so one that is to be seen is doubled: [J//N] appears as
// [J/N].
std::map<Message, std::string_view> gameTexts() {
    using enum Message;
    // The letters in GameOverChoices are the initials of the four choices in their order, so word
    // and letter must change together. N means »nein« in the two confirmations but »neu beginnen«
    // here. PointsGained and PointsLost have no word for the points, so what fills /@ must bring
    // number and noun, in the accusative.
    return {
        {ConfirmQuit, "Willst du wirklich aufhören? [J//N]"},
        {ConfirmRestart, "Willst du wirklich von vorn beginnen? [J//N]"},
        {BriefMode, "Orte werden jetzt nur beim ersten Besuch beschrieben."},
        {VerboseMode, "Orte werden jetzt bei jedem Besuch beschrieben."},
        {ScoreNoticeOff, "Punkte werden nicht mehr gemeldet."},
        {ScoreNoticeOn, "Punkte werden jetzt gemeldet."},
        {NothingToUndo, "Weiter zurück geht es nicht."},
        {Undone, "/(Zurückgenommen: /@./)"},
        {Score, "Punkte: /$0403. Züge: /$0401."},
        {FootnoteNeedsNumber, "Nenne die Nummer der Fußnote."},
        {NoSuchFootnote, "Diese Fußnote ist dir noch nicht begegnet."},
        {GameEnded, "/f*** Ende ***/n/#"},
        {GameLost, "/f*** Das ist schiefgegangen ***/n/#"},
        {PointsGained, "/(Du bekommst /@./)"},
        {PointsLost, "/(Du verlierst /@./)"},
        {Farewell, "Danke fürs Spielen! Weiter mit der Eingabetaste."},
        {GameOverChoices, "Zurücknehmen, laden, neu beginnen oder Ende? [Z//L//N//E]"},
    };
}

} // namespace

// Registers the texts in two passes, because parser states and messages are different enums and
// cannot be keys of one map. Nothing here notices a state or message without an entry; it simply
// gets no text from this function.
void addGermanMessages(GameBuilder& game) {
    // A parser state has to be turned into a message number by hand, as a pair of the machine's
    // group and its byte; the messages below are passed as they are.
    for (const auto& [state, text] : parserTexts())
        game.message({machineGroup, toByte(state)}, text);
    // The braces make one list of five maps, which works only while the five functions return the
    // same type. Within a map the texts are registered in the order of the enum, not in the order
    // written above, so nothing may depend on the latter.
    for (const auto& texts : {handlingTexts(), stateTexts(), movingTexts(), describingTexts(), gameTexts()}) {
        for (const auto& [message, text] : texts)
            game.message(message, text);
    }
}

} // namespace kvz
