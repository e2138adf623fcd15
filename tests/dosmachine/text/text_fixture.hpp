// A formatter on a small world of things with awkward names.
#pragma once

#include "dosmachine/text/formatter.hpp"
#include "tests/support/kvz/screen_fixture.hpp"

#include <string>
#include <utility>
#include <vector>

namespace kvz {

/// In place of bytecode, a block holds a text, which running it prints.
class TextFixture : public ScreenFixture, private GameCode {
protected:
    // The tests write these numbers in hexadecimal inside their texts, for instance 0A for the
    // marbles and 0F for the ghost. A new object therefore belongs at the end, or those texts name
    // other things.
    enum : ObjectId {
        Key = 1,
        Lamp,
        Water,
        Shoes,
        Bear,
        Boy,
        Hans,
        Bag,
        Moon,
        Marbles,
        Gold,
        Silver,
        Nail1,
        Nail2,
        Ghost,
        Coins,
        Nails
    };
    enum : RoomId { Hall = 1, Cellar };

    using Cases = std::vector<std::pair<std::string, std::string>>;

    TextFixture() {
        // One exit of each kind: a room, a text and code.
        game.room(Hall, "Halle").exit(north, Cellar).exit(south, "Zu.").exit(down, Code().stop());
        game.room(Cellar, "/(Keller/)").exit(up, Hall).flags({RoomFlag::Dark});
        // In names, ^ marks where the adjective ending goes and ~ a noun that is declined: klein^
        // becomes kleinen, Bär~ becomes Bären.
        game.movable(Key, "klein^ Schlüssel", Gender::Masculine).adjectives({"klein"}).prefixes({"tür"});
        game.movable(Lamp, "alt^ Lampe", Gender::Feminine).state(State::On);
        game.movable(Water, "kalt^ Wasser", Gender::Neuter).article(ArticleKind::Mass);
        game.movable(Shoes, "rot^ Schuhe~", Gender::Plural);
        game.movable(Bear, "Bär~", Gender::Masculine);
        game.movable(Boy, "Bauer~ Junge~", Gender::Masculine);
        game.movable(Hans, "Hans", Gender::Masculine).article(ArticleKind::None);
        game.movable(Bag, "Beutel", Gender::Masculine).article(ArticleKind::Possessive);
        game.movable(Moon, "Mond", Gender::Masculine).article(ArticleKind::Definite);
        // The count of 3 selects the second name, drei bunte Murmeln.
        game.movable(Marbles, "Murmel", Gender::Feminine).altName("bunt^ Murmeln").extraB(3);
        game.movable(Gold, "golden^ Münze", Gender::Feminine).ofClass(Coins);
        game.movable(Silver, "silbern^ Münze", Gender::Feminine).ofClass(Coins);
        game.movable(Nail1, "Nagel", Gender::Masculine).ofClass(Nails).anonymous();
        game.movable(Nail2, "Nagel", Gender::Masculine).ofClass(Nails).anonymous();
        // The name is a call of subroutine 1, so a test that names the ghost has to append that
        // subroutine first.
        game.scenery(Ghost, "/A01", Gender::Masculine).in(Hall);
        game.objectClass(Coins).altName("Münzen");
        game.objectClass(Nails).altName("Nägel~");
    }

    void start(int leftMargin = 0) {
        ScreenFixture::start(leftMargin);
        world->FindRoomRecord();
        // Made anew on each start, since it refers to the world and the screen of that start. The
        // cast is needed because GameCode is a private base, which make_unique could not convert
        // to by itself.
        formatter = std::make_unique<Formatter>(*world, *screen, static_cast<GameCode&>(*this));
    }

    static CodeBlock printing(std::string_view utf8) {
        const std::string text = toDos(utf8);
        return {text.begin(), text.end()};
    }

    /// Replaces group 1.
    void setMessages(const std::vector<std::string>& lines) {
        world->messages.openGroup(1);
        for (const std::string& line : lines)
            world->messages.addLine(1, toDos(line));
    }

    /// What a text shows on an empty screen, without the last line end.
    std::string print(std::string_view utf8) {
        // The order matters: the window is laid out before printing, and ending the paragraph
        // brings the last unfinished line onto the screen.
        screen->window.layOut();
        formatter->PrintText(toDos(utf8));
        screen->output.EndParagraph();
        std::string text = cells.visibleText();
        // pop_back on an empty string is undefined, and a text may show nothing at all.
        if (!text.empty())
            text.pop_back();
        return text;
    }

    void expectPrints(const Cases& cases) {
        // The world is not reset between cases, so a case may refer to the object that the one
        // before it named.
        for (const auto& [text, shown] : cases)
            EXPECT_EQ(print(text), shown) << text;
    }

    std::unique_ptr<Formatter> formatter;

private:
    void RunCode(const CodeBlock& block) override {
        // Runs back into the formatter that called it. This is how a name or a text can nest
        // within itself in the tests of NestingOverflow.
        formatter->PrintText(std::string(block.begin(), block.end()));
    }

    // Reports a failure instead of ignoring the call, so a text that starts a verb cannot go
    // unnoticed.
    void ExecuteVerb(Verb /*verb*/) override { ADD_FAILURE() << "a text runs no verb by itself"; }
};

} // namespace kvz
