// A second small game, a joiner's workshop, played with the commands that German players type: things of
// every gender and number, a journeyman who takes orders, a closed and a locked door, a dark cellar.
#include "tests/support/kvz/game_fixture.hpp"
#include "tests/support/kvz/german_base.hpp"

#include <gmock/gmock.h>

namespace kvz {
namespace {

using testing::StartsWith;

// Describes the complete game in its constructor: German base, rooms, things, people and doors,
// and last the verb "geben". The tests then only type commands and compare the answers. Each test
// has its own fixture object, so what one test moves or opens does not reach the next.
class Workshop : public GameFixture {
protected:
    enum : RoomId { Shop = 1, Corridor, Closet, Cellar };
    // The lists in the expected texts follow this order, for example gold ring, silver ring, vase,
    // book, crate. Renumbering can therefore change the texts as well.
    enum : ObjectId {
        GoldRing = 1,
        SilverRing,
        Vase,
        Book,
        Crate, ///< open, holds the hammer
        Hammer,
        Box, ///< closed
        Torch,
        SmallKey, ///< fits the closet door
        Marble1,
        Marble2,
        Marble3,
        Nails,
        Paul,
        Cap, ///< worn by Paul
        Bench,
        ShopDoor,   ///< closed, to the corridor
        CloserDoor, ///< locked, to the closet
        Marble,     ///< the class of the marbles
    };
    static constexpr Verb give{firstGameVerb};

    struct Exchange {
        std::string_view command;
        std::string_view answer;
    };

    Workshop() {
        addGermanBase(game);
        // An exit leads one way, so the way back is declared at the other room. The exits to the
        // corridor and the closet exist from the start; it is the doors described below that hold
        // the player up.
        game.room(Shop, "Werkstatt")
            .description("Späne liegen überall.")
            .exit(north, Corridor)
            .exit(down, Cellar);
        game.room(Corridor, "Flur").description("Ein enger Flur.").exit(south, Shop).exit(east, Closet);
        game.room(Closet, "Kammer").description("Eine staubige Kammer.").exit(west, Corridor);
        // Nothing can be seen or examined here until the torch is lit.
        game.room(Cellar, "Keller").description("Modrig.").flags({RoomFlag::Dark}).exit(up, Shop);
        addThings();
        addPeopleAndDoors();
        // The gift must be carried and the receiver be present. The code only prints, so nothing
        // changes hands: after "gib es Paul" the player still has the book.
        game.verb(give, "geben")
            .words({"gib", "reiche"})
            .needs(Slot::Accusative, scope::carried)
            .needs(Slot::Dative, scope::present)
            .code(Code().print("/!B."));
    }

    void expectInTurn(const std::vector<Exchange>& exchanges) {
        // Plays one game through without starting again, so an exchange may rely on the ones
        // before it. A wrong answer does not end the loop, and the message names the command.
        for (const Exchange& exchange : exchanges)
            EXPECT_EQ(play(exchange.command), exchange.answer) << "> " << exchange.command;
    }

    bool carries(ObjectId number) { return world().IsPlacedAt(number, withPlayer, Relation::Loose); }

private:
    void addThings() {
        using enum Gender;
        using enum ObjectFlag;
        // The "^" in a name is where the ending of the adjective goes, as in "einen goldenen
        // Ring". The adjective is given again without an ending for recognising what the player
        // types.
        game.movable(GoldRing, "golden^ Ring", Masculine).adjectives({"golden"}).in(Shop);
        game.movable(SilverRing, "silbern^ Ring", Masculine).adjectives({"silbern"}).in(Shop);
        game.movable(Vase, "blau^ Vase", Feminine).adjectives({"blau"}).in(Shop).load(2, 3);
        game.movable(Book, "Buch", Neuter)
            .adjectives({"alt"})
            .in(Shop)
            .text(EventText::Writing, "Kapitel eins.");
        // The crate is open, so the hammer in it can be taken at once. It is Fixed and cannot be
        // taken itself.
        game.movable(Crate, "Kiste", Feminine)
            .in(Shop)
            .flags({Container, Fixed})
            .state(State::Open)
            .load(0, 10)
            .extraA(10);
        game.movable(Hammer, "Hammer", Masculine).at(Relation::In, Crate).load(2, 2);
        // Closed at the start: the player has to open it before the hammer can go in.
        game.movable(Box, "Schachtel", Feminine)
            .in(Shop)
            .flags({Container})
            .state(State::Closed)
            .load(1, 4)
            .extraA(4);
        // Known as "Lampe" too, though the answers call it "Taschenlampe". It starts switched off,
        // which leaves the cellar dark even when it is carried there.
        game.movable(Torch, "Taschenlampe", Feminine)
            .noun("lampe", Feminine)
            .in(Shop)
            .flags({Light})
            .state(State::Off);
        // Tied to its door through extraB. The question "Welchen Schlüssel?" does not come up, as
        // this is the only key in the game.
        game.movable(SmallKey, "Schlüssel", Masculine)
            .adjectives({"klein"})
            .in(Shop)
            .flags({Key})
            .extraB(CloserDoor);
        // The three marbles are anonymous and share this class, which also holds the plural noun.
        // That is what lets "zwei Murmeln" pick two of them and the inventory count them in one
        // entry.
        game.objectClass(Marble, "Murmel", Feminine).noun("murmeln", Plural).altName("Murmeln");
        for (const ObjectId marble : {Marble1, Marble2, Marble3})
            game.movable(marble, "Murmel", Feminine).anonymous().ofClass(Marble).in(Shop);
        // The "~" takes the n of the dative plural: "An den Nägeln".
        game.movable(Nails, "Nägel~", Plural).adjectives({"rostig"}).in(Shop);
        game.movable(Bench, "Werkbank", Feminine)
            .noun("bank", Feminine)
            .in(Shop)
            .flags({Supporter, Fixed})
            .load(0, 10)
            .extraA(10);
    }

    void addPeopleAndDoors() {
        using enum Gender;
        using enum ObjectFlag;
        // Runs for any order given to Paul. Taking puts the object on him as worn, so it later
        // appears in "Paul trägt"; another verb gets the shrug. The code also runs when no single
        // object was found, and then prints "Paul nimmt nichts."
        const Code takeOrder = Code().when(
            verbIs(Verb::Take),
            Code().place(ObjectVariable::Object1, Value(Paul), Relation::Worn).print("Paul nimmt /b'011."),
            Code().print("Paul zuckt mit den Schultern."));
        // Without an article he is "Paul" in the answers, while "Geselle" works for addressing
        // him. OpenToView lets the player see what he has on him.
        game.movable(Paul, "Paul", Masculine)
            .noun("geselle", Masculine)
            .article(ArticleKind::None)
            .in(Shop)
            .flags({Person, OpenToView})
            .on(Event::Order, takeOrder);
        game.movable(Cap, "Mütze", Feminine).at(Relation::Worn, Paul);
        // A door stands in one room and names the room behind it in extraB. This one is merely
        // closed, so walking north opens it on the way.
        game.movable(ShopDoor, "Tür", Feminine)
            .in(Shop)
            .extraB(Corridor)
            .flags({Passage, Fixed, Unlisted})
            .state(State::Closed);
        // Locked, so walking east does not open it. It has to be unlocked with the small key and
        // then opened.
        game.movable(CloserDoor, "Kammertür", Feminine)
            .in(Corridor)
            .extraB(Closet)
            .flags({Passage, Fixed, Unlisted, Lockable})
            .state(State::Locked);
    }
};

TEST_F(Workshop, TellsThingsOfOneNameApartAndDeclinesThem) {
    // Only the beginning is compared, as the list of things goes on.
    EXPECT_THAT(start(),
                StartsWith("Werkstatt Späne liegen überall. Du siehst hier einen goldenen Ring, einen "
                           "silbernen Ring, eine blaue Vase, ein Buch, eine Kiste,"));
    // Once the golden ring is taken, "nimm Ring" can only mean the silver one and asks nothing.
    // Two of the three marbles are taken, which leaves one when three are wanted. "das Vase" fails
    // on the gender of its article, and "silbernen Schlüssel" because adjective and noun must fit
    // the same thing.
    expectInTurn({
        {"nimm den Ring", "Welchen Ring? Den goldenen Ring oder den silbernen Ring?"},
        {"den goldenen", "Du nimmst den goldenen Ring."},
        {"nimm Ring", "Du nimmst den silbernen Ring."},
        {"nimm blaue Vase", "Du nimmst die blaue Vase."},
        {"stell sie auf die Bank", "Du legst die blaue Vase auf die Werkbank."},
        {"nimm ein altes Buch", "Du nimmst das Buch."},
        {"lies es", "Kapitel eins."},
        {"gib es Paul", "Das Buch Paul geben."},
        {"untersuche die rostigen Nägel", "An den Nägeln fällt dir nichts auf."},
        {"nimm zwei Murmeln", "Murmel: Genommen. Murmel: Genommen."},
        {"nimm drei Murmeln", "Dafür findest du hier nur eine."},
        {"nimm den silbernen Schlüssel", "Du siehst hier keinen silbernen Schlüssel."},
        {"nimm das Vase", "Mit »das« kann ich an dieser Stelle nichts anfangen."},
        {"i", "Du hast bei dir: - einen goldenen Ring - einen silbernen Ring - ein Buch - zwei Murmeln"},
    });
}

TEST_F(Workshop, AnAdverbBehindAPlaceRepeatsIt) {
    // "heraus", "hinein" and "darauf" behind a named place only repeat it and must not count as a
    // second place. Examining the vase in between makes it the thing last mentioned, so an adverb
    // tied to that would go wrong. In the last command "hinein" stands alone and means the box
    // just opened, not the crate.
    expectInTurn({
        {"untersuche die Vase", "An der blauen Vase fällt dir nichts auf."},
        {"nimm den Hammer aus der Kiste heraus", "Du nimmst den Hammer."},
        {"leg ihn in die Kiste hinein", "Du legst den Hammer in die Kiste."},
        {"untersuche die Vase", "An der blauen Vase fällt dir nichts auf."},
        {"schau in die Kiste hinein", "In der Kiste siehst du einen Hammer."},
        {"nimm die Vase", "Du nimmst die blaue Vase."},
        {"leg sie auf die Werkbank darauf", "Du legst die blaue Vase auf die Werkbank."},
        {"nimm den Hammer und öffne die Schachtel", "Du nimmst den Hammer. Du öffnest die Schachtel."},
        {"leg den Hammer hinein", "Du legst den Hammer in die Schachtel."},
    });
    // The answers only say where things went; these two checks look at the world itself.
    EXPECT_TRUE(world().IsPlacedAt(Vase, Bench, Relation::On));
    EXPECT_TRUE(world().IsPlacedAt(Hammer, Box, Relation::In));
}

TEST_F(Workshop, OpensTheDoorsOnTheWayAndIsDarkBelow) {
    start();
    // The key is still in the workshop, so the question about the closet door cannot be answered
    // here and the player has to go back.
    expectInTurn({
        {"n", "(Du öffnest zuerst die Tür.) Flur Ein enger Flur."},
        {"o", "Die Kammertür ist verschlossen."},
        {"schliess die Kammertür auf", "Womit willst du die Kammertür aufschließen?"},
        {"nimm den Schlüssel", "Du siehst hier keinen Schlüssel."},
    });
    EXPECT_THAT(play("s"), StartsWith("Werkstatt Späne liegen überall."));
    // The corridor is known by now and shows only its name. "öffne sie. o" is two turns, and
    // "zurück" takes back just the second, which puts the player in the corridor again.
    expectInTurn({
        {"nimm den kleinen Schlüssel und die Taschenlampe", "Schlüssel: Genommen. Taschenlampe: Genommen."},
        {"n", "Flur"},
        {"schliess die Kammertür mit dem Schlüssel auf", "Du schließt die Kammertür auf."},
        {"öffne sie. o", "Du öffnest die Kammertür. Kammer Eine staubige Kammer."},
        {"zurück", "[Zurückgenommen: nach Osten gehen.] Flur"},
        {"w", "In diese Richtung führt kein Weg."},
    });
    // This time the description of the workshop is left out and the list follows its name
    // directly.
    EXPECT_THAT(play("s"), StartsWith("Werkstatt Du siehst hier"));
    // The key is carried but cannot be examined in the dark, whereas the torch can still be
    // switched on. Light shows the room as if it had just been entered.
    expectInTurn({
        {"r", "Es ist stockfinster."},
        {"x Schlüssel", "Dafür ist es zu dunkel."},
        {"schalte die Lampe ein", "Keller Modrig."},
        {"mach sie aus", "Die Taschenlampe ist jetzt aus."},
    });
}

TEST_F(Workshop, PaulTakesOrdersAndTheLineGoesOnForThePlayer) {
    // An order reaches only to the end of its sentence, so "nehmt die Kiste" is the player's own
    // attempt. An ambiguous ring in an order raises no question, and "den goldenen" is therefore
    // not taken as a reply. What Paul took is listed at the end together with his cap.
    expectInTurn({
        {"Paul, nimm die Vase", "Paul nimmt die blaue Vase."},
        {"Geselle, lies das Buch", "Paul zuckt mit den Schultern."},
        {"sag Paul \"nimm das Buch\"", "Paul nimmt das Buch."},
        {"Paul, nimm den Ring", "Paul nimmt nichts."},
        {"den goldenen", "Dem Satz fehlt ein Verb."},
        {"nehmen Sie die Vase", "Das gibt Paul nicht so einfach her."},
        {"Paul, nimm den Hammer. nehmt die Kiste",
         "Paul nimmt den Hammer. Die Kiste rührt sich nicht vom Fleck."},
        {"untersuche Paul", "Paul trägt eine blaue Vase, ein Buch, einen Hammer und eine Mütze."},
    });
}

} // namespace
} // namespace kvz
