// The keeper's room, and the keeper.
#include "examples/kvz/leuchtturm.hpp"

namespace kvz::leuchtturm {

namespace {

using enum Gender;
using enum ObjectFlag;

void addFurniture(GameBuilder& game) {
    game.scenery(Bunk, "Koje", Feminine)
        .noun("bett", Neuter)
        .in(Parlour)
        .noun("wärmflasche", Feminine)
        .description("Die Koje ist vollständig mit Onkel belegt, die Wärmflasche auch.");
    // `Unlisted`, since the room's description already mentions the table; the logbook and the
    // candy start on it.
    game.movable(Table, "Tisch", Masculine)
        .in(Parlour)
        .flags({Supporter, Fixed, Unlisted})
        .load(0, 20)
        .extraA(30)
        .description("Teeringe aus fünf Jahrzehnten.");
    // The stool can't be carried and bear the player at once. Taking it is refused while it
    // supports the player, standing or sitting on it while the player carries it. The tin on the
    // shelf relies on this, as it asks for a player who stands on the stool.
    game.movable(Stool, "Hocker", Masculine)
        .noun("schemel", Masculine)
        .in(Parlour)
        .flags({Seat, Platform})
        .load(10, 15)
        .description("Drei Beine, keines so lang wie das andere. Er wird dich trotzdem tragen.")
        .on(Event::Before, Code().when(equal(ObjectVariable::Support, Stool) && verbIs(Verb::Take),
                                       Code().refuse("Das hat zuletzt Münchhausen geschafft.")))
        .on(Event::After, Code().when(verbIs(Verb::Drop), Code().print("Du stellst den Hocker ab.")))
        .on(Event::Before,
            Code().when((verbIs(Verb::Stand) || verbIs(Verb::Sit)) && placed(Stool, withPlayer),
                        Code().refuse("Dazu musst du ihn erst hinstellen.")));
    // The height is mere description here. That it takes the stool to reach anything is a rule of
    // the tin, so another object put on the shelf would be within reach unless it gets the same
    // check.
    game.movable(Shelf, "hoh^ Regal", Neuter)
        .adjectives({"hoh"})
        .in(Parlour)
        .flags({Supporter, Fixed, Unlisted})
        .description("Onno ist zwei Meter groß und hat es in bequemer Höhe angebracht.");
}

void addBelongings(GameBuilder& game) {
    // Holds two clues: the cabinet's combination is the year of building, which the plaque outside
    // gives, and the missing crank is with the gull.
    game.movable(Logbook, "Logbuch", Neuter)
        .noun("buch", Neuter)
        .at(Relation::On, Table)
        .load(2, 3)
        .text(EventText::Writing,
              "»Montag: Wind. Dienstag: Wind. Mittwoch: Kombination vom Ölschrank schon wieder vergessen, "
              "jetzt aufs Baujahr gestellt. Donnerstag: Möwe hat die Kurbel geklaut. Freitag: Möwe "
              "nachgestiegen. Aua.«");
    // What the pieces have in common stands here once. Onno accepts a gift by testing for this
    // class, so he needn't know the single pieces.
    game.objectClass(Candy, "Kluntje", Neuter)
        .noun("kluntjes", Plural)
        .noun("kandis", Masculine)
        .altName("Kluntjes")
        .description("Ein Brocken Zucker, hart wie Granit./*2");
    // The enum reserves three ids in a row, from `FirstCandy` to `FirstCandy + 2`. Raising
    // `LastCandy` for more pieces also shifts the ids of all objects behind it.
    for (const ObjectId candy : NumberRange(FirstCandy, LastCandy))
        game.movable(candy, "Kluntje", Neuter).anonymous().ofClass(Candy).at(Relation::On, Table);

    // The way from the lamp room to the gallery asks for the coat to be worn; having it in the
    // hand is not enough.
    game.movable(Oilskin, "gelb^ Regenmantel", Masculine)
        .noun("mantel", Masculine)
        .noun("ölzeug", Neuter)
        .adjectives({"gelb"})
        .in(Parlour)
        .flags({Wearable})
        .load(4, 6)
        .text(EventText::Presence, "Neben der Tür hängt ein gelber Regenmantel.")
        .description("Hält jeden Sturm ab und steht notfalls von allein.");
    // The cellar is flagged as dark, which is what the lantern is for. It starts switched off, so
    // the matches must be won from Onno first.
    game.movable(Lantern, "Sturmlaterne", Feminine)
        .noun("laterne", Feminine)
        .noun("lampe", Feminine)
        .in(Parlour)
        .flags({Light})
        .state(State::Off)
        .load(3, 4)
        .description("Verbeult, aber gefüllt. Sie ist /zo'07.")
        .on(Event::Before, needsMatches());

    // While the tin stands on the shelf, everything but examining it requires the player to be on
    // the stool and on their feet; sitting there fails the second half. This covers opening it,
    // too, so the herring can't be had from below. Once the tin is elsewhere the condition is
    // false and the rule lapses, until somebody puts it back.
    game.movable(Tin, "Blechdose", Feminine)
        .noun("dose", Feminine)
        .at(Relation::On, Shelf)
        .flags({Container})
        .state(State::Closed)
        .load(1, 3)
        .text(EventText::Writing, "Auf dem Deckel steht »Kekse«. Der Geruch widerspricht.")
        .on(Event::Before, Code().when(placed(Tin, Shelf, Relation::On) && !verbIs(Verb::Examine),
                                       Code().require(equal(ObjectVariable::Support, Stool) &&
                                                          equal(Register::Posture, Posture::Standing),
                                                      "Du reckst dich, aber es fehlt ein halber Meter.")));
    // The price for the crank: the gull trades for nothing else, and the herring is gone
    // afterwards.
    game.movable(Herring, "Hering", Masculine)
        .noun("fisch", Masculine)
        .at(Relation::In, Tin)
        .load(1, 2)
        .description("Er sieht dich an, als hätte er das alles kommen sehen.");
}

// Reached in two ways, by asking Onno about the matches and by ordering him to give them. The
// first check makes sure that he still has them, so that a second request neither moves them nor
// scores. The points also serve as a mark that this step is done, which `advice` reads.
Code handOverMatches() {
    return Code()
        .require(placed(Matches, Onno, Relation::Worn), "»Hab ich dir doch gegeben.«")
        .place(Matches, withPlayer)
        .print(
            "Onno sieht seine kalte Pfeife an, dann dich, dann wieder die Pfeife. Seufzend gibt er dir die "
            "Streichhölzer. »Wiedersehen macht Freude.«")
        .score(MatchPoints, 5)
        .stop();
}

/// The first thing that is still to do.
Code advice() {
    // Each check that fails prints its hint and ends there, so the order of the checks is the
    // order of the hints. Someone who has the matches and has already bribed the gull, but not
    // opened the cabinet, still hears about the petroleum. The last line is reached only when all
    // three counters are above zero.
    return Code()
        .require(done(MatchPoints),
                 "»Hexenschuss«, knurrt Onno. »Du musst ran. Petroleum in den Brenner, anzünden, Uhrwerk "
                 "aufziehen. Und wenn du was von mir willst, sag es ordentlich: ONNO, GIB MIR DIE "
                 "STREICHHÖLZER.«")
        .require(done(CabinetPoints),
                 "»Petroleum ist im Keller. Nimm die Laterne mit. Die Zahl fürs Schloss hab ich "
                 "mir aufgeschrieben, irgendwo.«")
        .require(done(GullPoints),
                 "»Die Kurbel hat das Biest oben auf der Galerie. Für einen Fisch würde die ihre "
                 "Großmutter verkaufen.«")
        .refuse("»Was stehst du hier rum? Füllen, anzünden, Kurbel ins Uhrwerk, drehen!«");
}

// Picks the reply by the topic in `object2`. The entry with the empty list takes every topic that
// no other entry names, so a new object gets the general advice until it is added to a group. The
// matches are the one topic that changes something in the game.
Code answers() {
    return Code().choose(
        object2,
        {{{Matches}, handOverMatches()},
         {{Gull, Crank, Nest}, Code().refuse("»Sie heißt Hildegard. Wir reden nicht mehr miteinander.«")},
         {{Cabinet, Dial, Jug, Vault}, Code().refuse("»Steht alles im Logbuch. Dafür hat man so was.«")},
         {{Boat},
          Code().refuse("»Friesentorte. Mit Pflaumenmus.« Seine Stimme zittert. »Und Wiebke natürlich.«")},
         {{Tower, Plaque}, Code().refuse("»Älter als ich und besser in Schuss. Steht draußen dran.«")},
         {{Herring, Tin}, Code().refuse("»Meine eiserne Reserve. Nimm den Hocker.«")},
         {{}, advice()}});
}

} // namespace

// The five points for the door hang on walking, in the room's `after` code, and not on unlocking.
void addParlour(GameBuilder& game) {
    game.room(Parlour, "Wärterstube")
        .description(
            "Die Stube ist rund, warm und riecht nach Tee und Tabak. Ein Tisch, eine Koje, hoch an der Wand "
            "ein Regal. Eine Treppe führt nach oben in den Turm und nach unten in den Keller, die Tür im "
            "Süden hinaus.")
        .exit(south, Forecourt)
        .exit(up, Stairs)
        .exit(down, Cellar)
        .after(Code().when(verbIs(Verb::Go), Code().score(DoorPoints, 5)));
    addFurniture(game);
    addBelongings(game);
}

void addOnno(GameBuilder& game) {
    // The candy counter doubles as Onno's memory: after the first piece it is above zero and any
    // further one is refused. `object1` is whichever of the three pieces was offered, and that one
    // leaves the game.
    const Code takeCandy =
        Code()
            .require(!done(CandyPoints), "»Eins reicht. Ich hab nur noch den einen Zahn.«")
            .place(object1, nowhere)
            .print("Onno schiebt sich das Kluntje in die Backe. Für seine Verhältnisse strahlt er.")
            .score(CandyPoints, 1)
            .stop();
    // The order of the branches counts. Talking without a topic has to be caught first, or the
    // next branch, which takes any talking, would look for an answer to no object. Under `Order`,
    // the hand-over ends with `stop`, so the grumbling after it is heard only for other orders.
    game.movable(Onno, "Onno", Masculine)
        .article(ArticleKind::None)
        .noun("onkel", Masculine)
        .noun("wärter", Masculine)
        .in(Parlour)
        .flags({Person, OpenToView})
        .text(EventText::Presence, "In der Koje liegt Onkel Onno, steif wie ein Stockfisch.")
        .text(EventText::WornBy, "Er umklammert /l1.")
        .description("Bart, Pfeife, Wärmflasche. Er sieht aus, als hätte er dir etwas zu sagen.")
        .on(Event::Before,
            Code()
                .when(verbIs(Verb::Talk) && equal(object2, noObject), advice())
                .when(verbIs(Verb::Talk) || verbIs(ask), answers())
                .when(verbIs(congratulate), Code().refuse("»Gratuliert wird, wenn das Feuer brennt.«"))
                .when(verbIs(give) && condition(ConditionCode::OfClass, object1, Candy), takeCandy))
        .on(Event::Order, Code()
                              .when(verbIs(give) && equal(object1, Matches), handOverMatches())
                              .print("»Ich lieg hier nicht zum Spaß«, sagt Onno."));
    game.scenery(Pipe, "Pfeife", Feminine)
        .at(Relation::Worn, Onno)
        .description("Sie ist so kalt wie das Leuchtfeuer.");
    // Has to start as worn by Onno: `handOverMatches` tests for just this relation and would
    // otherwise claim at the first request that he has given them away. With "feuer" among the
    // nouns, asking him for fire means the matches.
    game.movable(Matches, "Streichhölzer~", Plural)
        .article(ArticleKind::Mass)
        .noun("streichholz", Neuter)
        .noun("hölzer", Plural)
        .noun("feuer", Neuter)
        .at(Relation::Worn, Onno)
        .description("Die letzten trockenen auf der ganzen Insel.");
}

} // namespace kvz::leuchtturm
