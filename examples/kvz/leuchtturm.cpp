// The frame of the story: its opening, its deadline and the island outside the tower.
#include "examples/kvz/leuchtturm.hpp"

#include "dosmachine/text/status_line.hpp"

namespace kvz::leuchtturm {

namespace {

using enum Gender;
using enum ObjectFlag;

constexpr Byte boatDaemon = 10;

// Tests both registers for equality, so it holds during that one minute and is false again in the
// next. A test for "at or after" would repeat a message on every later turn.
Condition clockSays(Byte hours, Byte minutes) {
    return equal(Register::Hours, hours) && equal(Register::Minutes, minutes);
}

void addFrame(GameBuilder& game) {
    game.hook(
        Hook::Start,
        Code()
            .assign(Register::MaxItems, 20)
            .print("/fDAS FEUER VON MÖWENOOG/n/xEin kleines Abenteuer bei Windstärke acht. "
                   "HILFE erklärt das Nötigste./#\n"
                   "Eigentlich wolltest du deinem Onkel Onno nur zum Siebzigsten gratulieren. Aber schon "
                   "beim Herüberrudern kam dir etwas seltsam vor, und jetzt weißt du, was: Der Leuchtturm "
                   "ist dunkel. Um elf muss das Postboot zwischen den Sandbänken hindurch, mit Tante "
                   "Wiebke an Bord. Und mit der Torte./#"));

    // The lost ending comes at 22:59, just before the eleven o'clock that the opening names as the
    // boat's hour. The text has to be printed before `Lose` ends the game.
    const Code wreck =
        Code()
            .print("Draußen knirscht es, lang und gründlich. Das Postboot sitzt auf der Sandbank. "
                   "Bei Ebbe kommen alle zu Fuß herüber, heil und nass. Die Torte wird drei Tage "
                   "später in Dänemark angespült.")
            .op(Opcode::Lose);
    // The four times exclude each other, so at most one branch applies in a run. The texts depend
    // on the times: the one at 22:45 promises another quarter of an hour, so moving the wreck
    // means rewording it.
    game.daemon(boatDaemon,
                Code()
                    .when(clockSays(21, 30), Code().print("Weit draußen tutet ein Nebelhorn./#"))
                    .when(clockSays(22, 15), Code().print("Das Horn tutet wieder, deutlich näher./#"))
                    .when(clockSays(22, 45), Code().print("Das Horn klingt jetzt geradezu vorwurfsvoll. "
                                                          "Noch eine Viertelstunde!/#"))
                    .when(clockSays(22, 59), wreck));

    // Has to exist as object 1 but must not be met in play, hence a room number that belongs to
    // none of the rooms.
    game.movable(Whatever, "das", Neuter).anonymous().article(ArticleKind::None).in(nowhere);
    game.message(Message::ExamineSelf, "Nass bis auf die Knochen, aber festlich gekämmt.");
    // The total is plain text and has to equal the sum of all `score` calls: 5 for the door, 5
    // matches, 1 candy, 10 cabinet, 10 gull, 4 oil, 5 fire and 10 for the end make 50.
    game.message(Message::Score, "Du hast /$0403 von 50 Punkten. Züge: /$0401.");
    game.message({footnoteGroup, 1}, "Kein Einbrecher der Welt rudert bei diesem Wetter vier Seemeilen. Onno "
                                     "schließt trotzdem ab.");
    game.message({footnoteGroup, 2},
                 "Kandis für den Tee. Wer umrührt, wird auf Möwenoog nicht wieder eingeladen.");
}

void addSurroundings(GameBuilder& game) {
    game.scenery(Sea, "Meer", Neuter)
        .noun("see", Feminine)
        .noun("nordsee", Feminine)
        .noun("wasser", Neuter)
        .noun("wellen", Plural)
        .noun("sandbänke", Plural)
        .description("Schwarz, laut und heute ausgesprochen schlecht gelaunt.");
    // Entering the tower or going to it becomes the game's own `goInside`; `stop` keeps the first
    // command from being carried out as well.
    game.scenery(Tower, "Leuchtturm", Masculine)
        .noun("turm", Masculine)
        .description("Rot, weiß, rot, dreißig Meter hoch. Ohne Licht ist er nur ein sehr teurer Schornstein.")
        .on(Event::Before, Code().when(verbIs(Verb::Enter) || verbIs(goTo), Code().perform(goInside).stop()));
    game.scenery(Boat, "Postboot", Neuter)
        .noun("torte", Feminine)
        .noun("tante", Feminine)
        .noun("wiebke", Feminine)
        .flags({OutOfReach})
        .description("Ein Lichtpünktchen, das am Horizont auf und ab tanzt. Du denkst an die Torte.");
    game.scenery(Path, "Pfad", Masculine).description("Bei trockenem Wetter wäre er kein Bach.");
    game.scenery(Weather, "Regen", Masculine)
        .noun("wind", Masculine)
        .noun("sturm", Masculine)
        .noun("wetter", Neuter)
        .description("Der Regen kommt waagerecht. Hier nennt man das einen frischen Abend.");
    // The flag's number in `extraA` makes the five follow the player into the rooms flagged
    // `outdoors`: Jetty, Forecourt and Gallery. A new room in the open needs only the flag to have
    // sea and weather. The set marks whose `extraA` is meant that way, as elsewhere the field
    // holds other numbers, such as the table's 30.
    for (const ObjectId everywhere : {Sea, Tower, Boat, Path, Weather}) {
        game.objects.at(everywhere).in(Jetty).extraA(toByte(outdoors));
        game.flagRoomScenery.insert(everywhere);
    }
}

} // namespace

void addIsland(GameBuilder& game) {
    game.room(Jetty, "Anleger")
        .flags({outdoors})
        .description(
            "Die Nordsee schlägt von unten gegen die Planken, der Regen von oben. Dein Ruderboot zerrt an "
            "der Leine. Im Norden führt ein Pfad zum Leuchtturm hinauf.")
        .exit(north, Forecourt)
        .exit(up, Code().movePlayer(Forecourt))
        .exit(south, "Zum Schwimmen ist es nicht die Jahreszeit. Es ist hier nie die Jahreszeit.");
    game.scenery(Planks, "Planken", Plural)
        .noun("anleger", Masculine)
        .in(Jetty)
        .description("Grün, glitschig und fast vollzählig.");
    // Examining is the one verb let through; whatever else is tried with the boat gets the same
    // refusal.
    game.scenery(Dinghy, "Ruderboot", Neuter)
        .noun("boot", Neuter)
        .noun("leine", Feminine)
        .in(Jetty)
        .description("Es ist halb voll Wasser. Ein Optimist würde sagen: halb leer.")
        .on(Event::Before, Code().require(verbIs(Verb::Examine), "Für heute hast du genug gerudert."));

    game.room(Forecourt, "Vor dem Leuchtturm")
        .flags({outdoors})
        .description(
            "Über dir verschwindet der Turm in der Nacht. Im Norden ist seine grüne Tür, daneben hängt "
            "eine Messingtafel. Der Pfad führt nach Süden zum Anleger zurück.")
        .exit(north, Parlour)
        .exit(south, Jetty);
    // The year is the combination of the oil cabinet, to which the logbook points. It has to agree
    // with `yearOfBuilding`, against which the typed number is compared.
    game.scenery(Plaque, "Messingtafel", Feminine)
        .noun("tafel", Feminine)
        .noun("schild", Neuter)
        .in(Forecourt)
        .text(EventText::Writing,
              "»Leuchtfeuer Möwenoog. Erbaut 1873. Seither nicht eine Nacht erloschen.« Nun ja.");
    // `extraB` names the room behind the door, while the key's `extraB` names the door it fits.
    // The reply to knocking is bound to the door's being in the Forecourt, as the voice comes from
    // inside.
    game.movable(Door, "grün^ Tür", Feminine)
        .adjectives({"grün"})
        .in(Forecourt)
        .extraB(Parlour)
        .flags({Passage, Fixed, Unlisted, Lockable})
        .state(State::Locked)
        .description("Eichenholz unter vierzig Schichten Lack. Sie ist /zo'07./*1")
        .on(Event::Before,
            Code().when(verbIs(knock) && placed(Door, Forecourt),
                        Code().refuse("»Kann nich aufstehn!«, ruft es drinnen. »Schlüssel liegt, wo "
                                      "er bei allen liegt!«")));
    // As long as the key lies under the mat, examining and reading pass this check, and the
    // writing with its hint at the bulge can be shown. Once the key is gone, the refusal takes its
    // place. Pushing the mat counts as taking it.
    game.movable(Mat, "Fußmatte", Feminine)
        .noun("matte", Feminine)
        .in(Forecourt)
        .load(2, 4)
        .text(EventText::Presence, "Vor der Tür liegt eine Fußmatte.")
        .text(EventText::Writing, "Auf der Matte steht »MOIN«. In der Mitte hat sie eine verdächtige Beule.")
        .on(Event::Before,
            Code()
                .when(verbIs(push), Code().perform(Verb::Take, {object1}).stop())
                .when((verbIs(Verb::Examine) || verbIs(Verb::Read)) && !placed(DoorKey, Mat, Relation::Under),
                      Code().refuse("Auf der Matte steht »MOIN«. Mehr gibt es auch nicht zu sagen.")));
    // The relation must stay `Under`, as the mat tests for exactly that.
    game.movable(DoorKey, "rostig^ Schlüssel", Masculine)
        .adjectives({"rostig"})
        .at(Relation::Under, Mat)
        .flags({Key})
        .extraB(Door)
        .load(1, 1)
        .description("Groß genug, um damit ein Boot zu verankern.");
    addSurroundings(game);
}

// Speaks up only when something that is off is to be switched on. Naming no tool is as good as
// naming the matches, but in both cases the player must carry them. When both checks pass nothing
// is stopped, so the command goes on and the lighting itself is done elsewhere. The lantern and
// the burner share it.
Code needsMatches() {
    return Code().when(
        verbIs(Verb::SwitchOn) && inState(object1, State::Off),
        Code()
            .require(equal(object2, noObject) || equal(object2, Matches), "Damit machst du kein Feuer.")
            .require(placed(Matches, withPlayer), "Dazu brauchst du Streichhölzer."));
}

// The parts may refer to each other's rooms and objects whatever their order here, as these are
// enum constants: the Forecourt leads to the Parlour before `addParlour` has described it.
GameBuilder describeGame() {
    GameBuilder game;
    game.header = {.date = "2026", .version = "1", .author = "Orvel", .name = "Das Feuer von Möwenoog"};
    game.display.NormalColour = 0x17;
    game.display.HighlightColour = 0x1E;
    game.set(Register::StatusCentre, StatusField::Exits);
    game.set(Register::StatusRight, StatusField::Clock);
    // The position in the list tells the keys apart, so a command added in the middle would shift
    // those behind it.
    game.functionKeys = {"hilfe",  "speichern", "laden", "lage", "inventar",
                         "punkte", "zurück",    "",      "",     "ende"};

    addGermanBase(game);
    addVerbs(game);
    addFrame(game);
    addIsland(game);
    addParlour(game);
    addOnno(game);
    addTower(game);
    return game;
}

} // namespace kvz::leuchtturm
