// From the cellar to the gallery: the oil, the gull and the light itself.
#include "examples/kvz/leuchtturm.hpp"

namespace kvz::leuchtturm {

namespace {

using enum Gender;
using enum ObjectFlag;

// Has to be the year on the plaque in the Forecourt, as that is where the player learns it.
constexpr std::int32_t yearOfBuilding = 1873;

/// Scenery with this in its `extraA` follows the player into the rooms that lack the flag.
constexpr Byte roomsWithout(RoomFlag flag) {
    // Added to the flag's number, this turns the condition round: `outdoors` is 4, so 132 stands
    // for all rooms without that flag.
    constexpr Byte negation = 128;
    return negation + toByte(flag);
}

void addCellar(GameBuilder& game) {
    // Constants are counted from 1, so the year, first in the list, is the constant 1 used below.
    // The assignment replaces the whole list: a further constant belongs between these braces,
    // behind the year.
    game.constants = {yearOfBuilding};
    const Value combination{OperandType::LongintConstant, 1};
    // A lock that is already open is dealt with first, so the ten points can't be earned again by
    // dialling the same number. A wrong number, say 1234, ends at the second check and leaves the
    // cabinet locked; 1873 passes. The door must be open before the contents are described.
    const Code tryNumber =
        Code()
            .require(inState(Cabinet, State::Locked), "Das Schloss ist schon offen.")
            .require(equal(LongintVariable::TypedNumber, combination),
                     "Du stellst /$0402 ein und rüttelst. Das Schloss bleibt unbeeindruckt.")
            .setState(Cabinet, State::Open)
            .print("Klack! Die Schranktür schwingt auf.")
            .op(Opcode::DescribeContents, Value(Cabinet))
            .score(CabinetPoints, 10)
            .stop();
    // The room handles dialling, not the lock, so it doesn't matter which object the command names
    // as long as the cabinet is present.
    game.room(Cellar, "Keller")
        .flags({RoomFlag::Dark})
        .description(
            "Es tropft. An der Wand steht ein eiserner Ölschrank mit einem Zahlenschloss. Die Treppe führt "
            "wieder nach oben.")
        .exit(up, Parlour)
        .before(Code().when(verbIs(dial) && present(Cabinet), tryNumber));
    // Unlike the tower's door it isn't `Lockable` and no key names it in `extraB`; it is the right
    // number that sets its state to open.
    game.movable(Cabinet, "Ölschrank", Masculine)
        .noun("schrank", Masculine)
        .adjectives({"eisern"})
        .in(Cellar)
        .flags({Container, Fixed, Unlisted})
        .state(State::Locked)
        .load(0, 20)
        .extraA(20)
        .description("Gebaut für die Ewigkeit und gegen Neffen. Er ist /zo'07.");
    game.scenery(Vault, "Keller", Masculine)
        .in(Cellar)
        .description("Bei Flut gehört er eigentlich zur Nordsee.");
    // `Dial` is this object, `dial` the verb; they differ only in the first letter. The
    // description teaches the player the sentence that the verb needs.
    game.scenery(Dial, "Zahlenschloss", Neuter)
        .noun("schloss", Neuter)
        .in(Cellar)
        .description("Vier Rädchen mit Ziffern. (Etwa so: STELL DAS SCHLOSS AUF 1234.)");
    // The can and its contents are one object, so "petroleum" and "öl" mean the can as well. It
    // starts in the locked cabinet, which ties filling the burner to the combination.
    game.movable(Jug, "Kanne", Feminine)
        .prefixes({"öl", "petroleum"})
        .noun("petroleum", Neuter)
        .noun("öl", Neuter)
        .at(Relation::In, Cabinet)
        .load(10, 8)
        .text(EventText::Writing,
              "Auf der Kanne steht »Petroleum. KEIN Tee!« Das zweite ist dreimal unterstrichen.");
}

// The winning end, shared by the clockwork and the crank so that turning either has the same
// effect. The crank must be in place and the fire burning, and the first of these that is lacking
// gives the hint. The points have to be added before `End`.
Code finale() {
    return Code()
        .require(placed(Crank, Clockwork, Relation::In), "Dazu muss die Kurbel im Uhrwerk stecken.")
        .require(inState(Burner, State::On),
                 "Erst das Feuer, dann die Drehung. Sonst dreht sich nur Dunkelheit.")
        .print("Du kurbelst, bis die Feder ächzt. Die Linse ruckt an, und drei weiße Balken beginnen über "
               "das Meer zu wandern. Draußen ändert ein Lichtpünktchen hastig den Kurs./#\n"
               "Wenig später sitzt ihr alle um die Koje. Die Torte hat nur leichte Schlagseite. Onno kaut "
               "lange, sieht dich an und hält die größte Lobrede seines Lebens./#\n"
               "»Geht doch«, sagt er.")
        .score(EndPoints, 10)
        .op(Opcode::End);
}

void addLampRoom(GameBuilder& game) {
    // Going west is code instead of a plain exit because of the check: the player is moved only
    // with the coat on. The way back from the gallery has no such condition.
    game.room(LampRoom, "Lampenraum")
        .description(
            "Ringsum Glas, dahinter Sturm. In der Mitte steht die mannshohe Linse, darin der Brenner, "
            "darunter das Uhrwerk, das sie drehen soll. Im Westen geht es hinaus auf die Galerie, die Treppe "
            "führt nach unten.")
        .exit(down, Stairs)
        .exit(west,
              Code()
                  .require(placed(Oilskin, withPlayer, Relation::Worn),
                           "Du steckst die Nase hinaus und bekommst einen Eimer Nordsee ins Gesicht. Nicht "
                           "ohne Regenmantel.")
                  .movePlayer(Gallery));
    game.scenery(Lens, "Linse", Feminine)
        .noun("glas", Neuter)
        .in(LampRoom)
        .description("Hundert geschliffene Prismen zeigen dir hundert nasse Neffen.");

    // Whether the burner is full is kept nowhere but in the oil counter: above zero means filled.
    // The four points are therefore not just a reward, as lighting the burner depends on them,
    // too. The can stays with the player.
    const Code refill = Code()
                            .require(!done(OilPoints), "Der Brenner ist schon randvoll.")
                            .print("Gluckernd läuft das Petroleum in den Brenner, das meiste jedenfalls.")
                            .score(OilPoints, 4)
                            .stop();
    // Lighting passes two checks in turn. The oil comes first; if there is some, the branch ends
    // without stopping and `needsMatches` at the end asks for the matches. Once the burner is lit,
    // switching it off is refused, so the player can't undo what the finale requires. The points
    // for the fire wait for `After`, when the lighting has succeeded.
    game.movable(Burner, "Brenner", Masculine)
        .noun("docht", Masculine)
        .noun("leuchtfeuer", Neuter)
        .in(LampRoom)
        .flags({Fixed, Unlisted, Light})
        .state(State::Off)
        .description("Messing, blank geputzt, mit einem Docht wie ein Schiffstau. Er ist /zo'07.")
        .on(Event::Before, Code()
                               .when((verbIs(pour) || verbIs(Verb::Put)) && equal(object1, Jug), refill)
                               .when(verbIs(Verb::SwitchOn),
                                     Code().require(done(OilPoints), "Der Docht ist knochentrocken."))
                               .when(verbIs(Verb::SwitchOff) && inState(Burner, State::On),
                                     Code().refuse("Denk an die Torte!"))
                               .op(needsMatches()))
        .on(Event::After,
            Code().when(verbIs(Verb::SwitchOn),
                        Code()
                            .print("Mit einem tiefen Wupp springt die Flamme auf. Aber ein Feuer, das "
                                   "sich nicht dreht, hält jeder Kapitän für ein Küchenfenster.")
                            .score(FirePoints, 5)));
    // Only the crank gets past the check on putting something in, which is why the text under
    // `After` can speak of the crank without testing what was inserted.
    game.movable(Clockwork, "Uhrwerk", Neuter)
        .noun("werk", Neuter)
        .noun("loch", Neuter)
        .in(LampRoom)
        .flags({Container, Fixed, Unlisted})
        .load(0, 5)
        .extraA(5)
        .description("Zahnräder, eine schlaffe Feder und ein viereckiges Loch für die Kurbel.")
        .text(EventText::Inside, "Im Uhrwerk steckt /l0.")
        .on(Event::Before, Code()
                               .when(verbIs(turn) || verbIs(Verb::SwitchOn), finale())
                               .when(verbIs(Verb::Put),
                                     Code().require(equal(object1, Crank), "Das gehört nicht ins Uhrwerk.")))
        .on(Event::After, Code().when(verbIs(Verb::Put), Code().print("Die Kurbel rastet ein.")));
}

void addGallery(GameBuilder& game) {
    // The `outdoors` flag brings the sea, the weather and the rest of the outdoor scenery up here
    // and keeps the staircase out.
    game.room(Gallery, "Galerie")
        .flags({outdoors})
        .description(
            "Ein schmaler Eisensteg, dreißig Meter über dem Meer. Der Wind prüft jeden Knopf deines Mantels. "
            "Im Geländer klemmt ein Nest. Im Osten geht es zurück ins Trockene.")
        .exit(east, LampRoom)
        .exit(down, "Das wäre der schnellste Weg, aber nicht der beste.");
    game.scenery(Nest, "Nest", Neuter)
        .noun("geländer", Neuter)
        .in(Gallery)
        .description("Seegras, zwei Teelöffel und Onnos Lesebrille.");

    // The crank drops to the gallery floor and still has to be picked up. With the herring out of
    // the game the trade can't be repeated, so the ten points are given once.
    const Code bargain =
        Code()
            .place(Herring, nowhere)
            .place(Crank, Gallery)
            .print("Die Möwe sieht den Hering an. Sie sieht die Kurbel an. Sie hat nur einen Schnabel. "
                   "Klirrend fällt die Kurbel auf den Steg, und der Hering ist Geschichte.")
            .score(GullPoints, 10)
            .stop();
    game.movable(Gull, "Möwe", Feminine)
        .noun("hildegard", Feminine)
        .noun("vogel", Masculine)
        .in(Gallery)
        .flags({Person, OpenToView})
        .text(EventText::Presence, "Auf dem Nest thront eine Möwe von der Größe eines Dackels.")
        .text(EventText::WornBy, "Im Schnabel hält sie /l1.")
        .description("Gelbe Augen, kein Gewissen.")
        .on(Event::Before,
            Code()
                .when((verbIs(give) || verbIs(throwAt)) && equal(object1, Herring), bargain)
                .when(verbIs(chase), Code().refuse("Die Möwe rührt sich nicht. Du zählst deine Finger nach."))
                .when(verbIs(Verb::Talk) || verbIs(ask), Code().refuse("Die Möwe schweigt verächtlich.")))
        .on(Event::Order, Code().print("Die Möwe nimmt keine Befehle entgegen. Nur Fisch."));
    // Turning it runs the finale wherever it is. With the crank still in the hand, the first check
    // there tells the player to put it into the clockwork.
    game.movable(Crank, "Kurbel", Feminine)
        .at(Relation::Worn, Gull)
        .load(3, 3)
        .description("Sie glänzt. Das war ihr Fehler.")
        .on(Event::Before, Code().when(verbIs(turn), finale()));
}

} // namespace

void addTower(GameBuilder& game) {
    game.room(Stairs, "Wendeltreppe")
        .description(
            "Hundertzwölf Stufen winden sich nach oben und nach unten. Auf die sechsundfünfzigste hat jemand "
            "etwas mit Kreide geschrieben.")
        .exit(up, LampRoom)
        .exit(down, Parlour);
    // The counterpart of the outdoor scenery: it starts in the Parlour and follows the player
    // through the rooms without the `outdoors` flag, which are the Parlour, Cellar, Stairs and
    // LampRoom. A new indoor room would have the stairs as well.
    game.scenery(Staircase, "Treppe", Feminine)
        .prefixes({"wendel"})
        .in(Parlour)
        .extraA(roomsWithout(outdoors))
        .description("Gusseisen, links herum, und sehr viel davon.");
    // Marks the staircase's `extraA` as a condition on room flags, as is done for the outdoor
    // scenery.
    game.flagRoomScenery.insert(Staircase);
    game.scenery(Steps, "Stufe", Feminine)
        .noun("stufen", Plural)
        .noun("kreide", Feminine)
        .noun("schrift", Feminine)
        .in(Stairs)
        .text(EventText::Writing, "»Wer hier merkt, dass er was vergessen hat, darf einmal fluchen.«");
    addCellar(game);
    addLampRoom(game);
    addGallery(game);
}

} // namespace kvz::leuchtturm
