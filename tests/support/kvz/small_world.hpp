// One small German game for the tests of parser and actions. The player stands empty-handed in the hall.
#pragma once

#include "tests/support/kvz/game_fixture.hpp"
#include "tests/support/kvz/german_base.hpp"

#include <string_view>
#include <vector>

namespace kvz {

class SmallWorld : public GameFixture {
protected:
    enum : RoomId { Hall = 1, Garden, Cellar };
    enum : ObjectId {
        RedKey = 1, ///< of brass; fits the chest
        BlueKey,
        Lamp,
        Table,
        Book, ///< on the table
        Chest,
        Ring, ///< in the locked chest
        Bag,
        Coin1,
        Coin2,
        Coin3,
        Apples,
        Coat,
        Chair,
        Hans,
        Hat,   ///< worn by Hans
        Door,  ///< closed, to the garden
        Spade, ///< in the garden
        Wall,  ///< scenery
        Coin,  ///< the class of the coins
    };

    // These print the command as it was understood.
    static constexpr Verb give{firstGameVerb};          ///< "gib", a thing that is carried to a person
    static constexpr Verb throwAt{firstGameVerb + 1};   ///< "wirf", a thing that is carried "auf" another
    static constexpr Verb push{firstGameVerb + 2};      ///< "schieb", in a direction
    static constexpr Verb dial{firstGameVerb + 3};      ///< "wähle", a number
    static constexpr Verb spareVerb{firstGameVerb + 4}; ///< for a test to define

    struct Exchange {
        std::string_view command;
        std::string_view answer;
    };

    SmallWorld();

    /// Plays each command in a new game.
    void expectEach(const std::vector<Exchange>& exchanges);
    /// Plays the commands one after the other.
    void expectInTurn(const std::vector<Exchange>& exchanges);

    ObjectDraft& object(ObjectId number) { return game.objects.at(number); }
    bool carries(ObjectId number) { return world().IsPlacedAt(number, withPlayer, Relation::Loose); }
    /// Leaves only these in the hall.
    void keepInHall(const ByteSet& kept);

private:
    void addObjects();
    void addVerbs();
};

} // namespace kvz
