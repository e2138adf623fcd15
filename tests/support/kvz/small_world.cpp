/*
 * Builds a game of three rooms on the German base and checks its answers to typed commands. The
 * constructor fills the game builder in a fixed order: base, rooms, objects, then a few extra
 * verbs. Tests then give pairs of command and expected answer, either each in a fresh game or one
 * after another in the same game. The objects are chosen to overlap in words, places and states,
 * so that short commands reach many of the messages.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {

SmallWorld::SmallWorld() {
    addGermanBase(game);
    game.room(Hall, "Halle").description("Es zieht.").exit(north, Garden).exit(down, Cellar);
    game.room(Garden, "Garten").description("Es blüht.").exit(south, Hall);
    game.room(Cellar, "Keller").description("Es tropft.").flags({RoomFlag::Dark}).exit(up, Hall);
    addObjects();
    addVerbs();
}

void SmallWorld::addObjects() {
    using enum Gender;
    using enum ObjectFlag;
    game.movable(RedKey, "rot^ Schlüssel", Masculine)
        .adjectives({"rot", "klein"})
        .prefixes({"messing"})
        .in(Hall)
        .flags({Key})
        .extraB(Chest);
    // Shares »klein« with the red key, so that adjective does not settle which is meant. It has no
    // extraB, where the red key names the chest, and thus is the key that does not fit.
    game.movable(BlueKey, "blau^ Schlüssel", Masculine).adjectives({"blau", "klein"}).in(Hall).flags({Key});
    game.movable(Lamp, "Lampe", Feminine).adjectives({"alt"}).in(Hall).flags({Light}).state(State::Off);
    game.movable(Table, "Tisch", Masculine).in(Hall).flags({Supporter, Fixed}).load(0, 10).extraA(10);
    game.movable(Book, "Buch", Neuter)
        .adjectives({"dick"})
        .at(Relation::On, Table)
        .load(2, 3)
        .text(EventText::Writing, "Es war einmal.");
    game.movable(Chest, "Truhe", Feminine).in(Hall).flags({Container, Fixed, Lockable}).state(State::Locked);
    game.movable(Ring, "Ring", Masculine).at(Relation::In, Chest);
    game.movable(Bag, "Beutel", Masculine).in(Hall).flags({Container}).load(1, 4).extraA(4);
    game.objectClass(Coin, "Münze", Feminine).noun("münzen", Plural).altName("Münzen");
    // The three coins differ in nothing but their number, and the class gives them a common
    // plural.
    for (const ObjectId coin : {Coin1, Coin2, Coin3})
        game.movable(coin, "Münze", Feminine).anonymous().ofClass(Coin).in(Hall);
    game.movable(Apples, "Äpfel~", Plural).adjectives({"grün"}).prefixes({"obst"}).in(Hall);
    game.movable(Coat, "Mantel", Masculine).in(Hall).flags({Wearable});
    game.movable(Chair, "Stuhl", Masculine).in(Hall).flags({Seat, Platform, Supporter, Fixed});
    game.movable(Hans, "Hans", Masculine)
        .noun("mann", Masculine)
        .article(ArticleKind::None)
        .in(Hall)
        .flags({Person, OpenToView});
    game.movable(Hat, "Hut", Masculine).at(Relation::Worn, Hans);
    game.movable(Door, "Tür", Feminine)
        .in(Hall)
        .extraB(Garden)
        .flags({Passage, Fixed, Unlisted})
        .state(State::Closed);
    game.movable(Spade, "Spaten", Masculine).in(Garden);
    game.scenery(Wall, "Wand", Feminine).in(Hall);
}

void SmallWorld::addVerbs() {
    // These verbs change nothing in the world. They print the sentence as it was understood, so a
    // test can see which objects were chosen and in which case.
    const Code paraphrase = Code().print("/!B.");
    game.verb(give, "geben")
        .words({"gib"})
        .needs(Slot::Accusative, scope::carried)
        .needs(Slot::Dative, scope::present)
        .code(paraphrase);
    game.verb(throwAt, "werfen")
        .words({"wirf"})
        .needs(Slot::Accusative, scope::carried)
        .needs(Slot::PrepAccusative, scope::present)
        .prepositions({Preposition::Auf})
        .code(paraphrase);
    game.verb(push, "schieben")
        .words({"schiebe"})
        .needs(Slot::Accusative)
        .needs(Slot::Direction)
        .code(paraphrase);
    game.verb(dial, "wählen")
        .words({"wähle"})
        .needs(Slot::Accusative, numberObject)
        .code(Code().print("/o'011 ist /$0402."));
}

// Starts anew before each pair, so no answer can depend on an earlier command.
void SmallWorld::expectEach(const std::vector<Exchange>& exchanges) {
    for (const Exchange& exchange : exchanges) {
        start();
        expectInTurn({exchange});
    }
}

// Does not start the game itself; the caller must have done so. State carries over from one
// command to the next.
void SmallWorld::expectInTurn(const std::vector<Exchange>& exchanges) {
    for (const Exchange& exchange : exchanges)
        EXPECT_EQ(play(exchange.command), exchange.answer) << "> " << exchange.command;
}

// Moves loose things of the hall to the cellar unless they are in the set. What lies on, in or is
// worn by something keeps its holder: with only the table kept, the book stays on it, while the
// hat leaves with Hans.
void SmallWorld::keepInHall(const ByteSet& kept) {
    for (auto& [number, draft] : game.objects) {
        if (draft.record.holder == Hall && draft.record.relation == Relation::Loose && !kept.contains(number))
            draft.in(Cellar);
    }
}

} // namespace kvz
