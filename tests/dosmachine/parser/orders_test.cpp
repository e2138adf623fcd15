/*
 * Checks commands addressed to a character: who receives them, what the character's code is told,
 * and which sentences remain with the player. Hans only reports what reached him, so the tests
 * read verb, object and parser state from his reply.
 */
#include "tests/support/kvz/small_world.hpp"

namespace kvz {
namespace {

class Orders : public SmallWorld {
protected:
    /// Hans tells the verb's number, object 1 and the state of the parser.
    Orders() { object(Hans).on(Event::Order, Code().print("Verb /$0A65, /b'011, Stand /$030F.")); }
};

TEST_F(Orders, ReachTheCharacterHoweverWellTheyWereUnderstood) {
    // Hans gets even the orders that were not understood, with a state other than 0. His ambiguous
    // key leaves no question open, so the player's "den roten" is read as a new sentence.
    expectInTurn({
        {"Hans, nimm die Lampe", "Verb 2, die Lampe, Stand 0."},
        {"der Mann: untersuche dich", "Verb 8, Hans, Stand 0."},
        {"Hans, gib mir den Hut", "Verb 60, den Hut, Stand 0."},
        {"Hans, gib mir die Lampe", "Verb 60, die Lampe, Stand 0."},
        {"Hans, xyzzy", "Verb 0, nichts, Stand 1."},
        {"Hans, nimm", "Verb 2, nichts, Stand 20."},
        {"Hans, nimm Schlüssel", "Verb 2, nichts, Stand 42."},
        {"den roten", "Dem Satz fehlt ein Verb."},
    });
    EXPECT_FALSE(carries(Lamp));
}

TEST_F(Orders, AreRefusedByWhatHasNoCodeForThem) {
    object(Coat).flags({ObjectFlag::Addressable});
    expectInTurn({
        {"Lampe, warte", "Du bekommst keine Antwort."},
        {"Mantel, warte", "Der Mantel hört nicht auf dich."},
        {"Spaten, warte", "Du siehst hier keinen Spaten."},
        {"sag mir \"warte\"", "Selbstgespräche helfen nicht weiter."},
    });
}

TEST_F(Orders, CanBeQuotedOneLevelDeep) {
    // Only the first quoted sentence goes to Hans; what follows the full stop is not answered by
    // him.
    expectInTurn({
        {"sag Hans \"Nimm die Lampe\"", "Verb 2, die Lampe, Stand 0."},
        {"sag Hans \"du, xyzzy\"", "Verb 0, nichts, Stand 0."},
        {"sag Hans \"sag Hans $\"", "Verb 29, Hans, Stand 0."},
        {"sag Hans \"warte. sag Hans $\"", "Verb 33, nichts, Stand 0. Du sagst nichts."},
    });
}

TEST_F(Orders, LeaveTheRestOfTheLineToThePlayer) {
    expectInTurn({
        {"Hans, warte. r. xyzzy",
         "Verb 33, nichts, Stand 0. Es ist stockfinster. Das Wort »xyzzy« kenne ich nicht."},
    });
    // The "r" moved the player himself.
    EXPECT_EQ(world().CurrentRoom, Cellar);
}

TEST_F(Orders, AreParsedAsTheCharacterSeesTheWorld) {
    object(Hans).in(Garden);
    // Hans stands in the garden, so the hook makes him present for the player to address. The
    // spade, out of sight in the hall, is then found for him.
    game.hook(Hook::Sentence, Code().op(Opcode::ForcePresent, Value(Hans)));
    expectInTurn({
        {"Hans, nimm den Spaten", "Verb 2, den Spaten, Stand 0."},
        {"sag Hans \"Spaten, nimm die Lampe\"", "Verb 2, nichts, Stand 0."},
    });
    // Reading the order from Hans's place must not leave the player there.
    EXPECT_EQ(world().CurrentRoom, Hall);
}

// "der rote" answers the question about the keys and must complete the address to the key, not the
// "nimm" from the start.
TEST_F(Orders, ToSeveralAlikeDoNotReviveAnEarlierCommand) {
    expectInTurn({
        {"nimm", "Was willst du nehmen?"},
        {"die Lampe", "Du nimmst die Lampe."},
        {"Schlüssel, warte", "Welcher Schlüssel? Der rote Schlüssel oder der blaue Schlüssel?"},
        {"der rote, warte", "Du bekommst keine Antwort."},
    });
}

} // namespace
} // namespace kvz
