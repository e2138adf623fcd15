/*
 * Checks how objects are named inside a text: articles, adjective and noun endings, pronouns, verb
 * forms and lists. A naming code gives an object in two hexadecimal digits and then a case, 0 to 2
 * for nominative, accusative and dative, while * stands for the object named last. The texts of
 * one expectPrints list therefore depend on their order. Lists are first collected by ListObjects
 * and then printed by a code in the text.
 */
#include "tests/dosmachine/text/text_fixture.hpp"

namespace kvz {
namespace {

class Naming : public TextFixture {
protected:
    Naming() { start(); }

    // Listed objects are remembered and left out of later lists, so the memory is cleared first.
    // The list must be collected before the text that prints it.
    std::string list(const ByteSet& objects, Case grammaticalCase, std::string_view text) {
        formatter->lists.ListedObjects.clear();
        formatter->lists.ListObjects(objects, grammaticalCase);
        return print(text);
    }
};

TEST_F(Naming, DeclinesEveryGenderInEveryCase) {
    expectPrints({
        {"/B&010, /b*A, /b*d", "Der kleine Schlüssel, den kleinen Schlüssel, dem kleinen Schlüssel"},
        {"/U&010, /u*1, /u*2", "Ein kleiner Schlüssel, einen kleinen Schlüssel, einem kleinen Schlüssel"},
        {"/O&010, /o*1, /o*2", "Kleiner Schlüssel, kleinen Schlüssel, kleinem Schlüssel"},
        {"/K&010, /k*1, /k*2", "Kein kleiner Schlüssel, keinen kleinen Schlüssel, keinem kleinen Schlüssel"},
        {"/b&020, /b*1, /b*2", "die alte Lampe, die alte Lampe, der alten Lampe"},
        {"/u&020, /u*1, /u*2, /o*2", "eine alte Lampe, eine alte Lampe, einer alten Lampe, alter Lampe"},
        {"/b&030, /b*1, /b*2", "das kalte Wasser, das kalte Wasser, dem kalten Wasser"},
        {"/u&030, /k*1, /o*2", "etwas kaltes Wasser, kein kaltes Wasser, kaltem Wasser"},
        {"/b&040, /b*1, /b*2", "die roten Schuhe, die roten Schuhe, den roten Schuhen"},
        {"/u&040, /u*2, /o*2, /k*2", "rote Schuhe, rote Schuhen, roten Schuhen, keinen rote Schuhen"},
        {"/Q&010 /q*1 /q*2 /q&022 /q&031 /q&042", "Er ihn ihm ihr es ihnen"},
    });
}

TEST_F(Naming, KnowsWeakNounsArticleKindsAndCounts) {
    // The endings /~ and /^ follow the object named last: after the bear in the accusative they
    // give Löwen and großen, after the nominative plain Löwe. In "/b&01 liegt" the blank stands in
    // the place of the case and is used up.
    expectPrints({
        {"/b&050, /b*1, /b&062", "der Bär, den Bären, dem Bauern Jungen"},
        {"/b&051 Löwe/~ Mensch/~ groß/^ /b&050 Löwe/~", "den Bären Löwen Menschen großen der Bär Löwe"},
        {"/b&072, /u&071, /u&092", "Hans, Hans, dem Mond"},
        {"/u&081, /b&081", "deinen Beutel, den Beutel"},
        {"/u&0A1, /b&0A2, /o&0A0", "drei bunte Murmeln, den drei bunten Murmeln, Murmel"},
        {"/b&000 /U&100 /q&F90 /k&110", "nichts Nichts nichts nichts"},
        {"/b&01 liegt", "der kleine Schlüsselliegt"},
    });
    world->set(Register::Address, Address::Sie);
    // A count of 1 brings back the singular, eine Murmel, where a count of 3 gave drei bunte
    // Murmeln.
    world->objects[Marbles].extraB = 1;
    world->SecondNameSet.insert(Marbles);
    EXPECT_EQ(print("/u&082, /u&0A0, /0+/u*0/0-, /b*0"),
              "Ihrem Beutel, eine Murmel, bunte Murmeln, die Murmel");
}

TEST_F(Naming, NamesThePlayerAndWhatWasTypedWithoutRunningItsCodes) {
    // '01 names the command's first object, here the speaker, whereas &01 would be the key.
    world->command.object1 = speakerObject;
    world->command.NumberText = "12";
    // Typed text is printed as it stands. Run as codes, the /x in it would break the line.
    world->command.QuoteText = "a/xb 5%";
    expectPrints({
        {"/b'010 /q*1 /u*2 /B&FA0 /q&FB1 /o&FB2", "ich mich mir Du dich dir"},
        {"/o&FD0, /u&FD2, /b&FD1, /b&FF0", "12, einer Nummer 12, die Nummer 12, alles"},
        {"/b&FC0", "\"a/xb 5%\""},
    });
}

TEST_F(Naming, ADynamicNameIsWhatItsSubroutinePrints) {
    world->SubroutineList.append(printing("bleich^ Bote/~ Nr. /$0707 (/o&020)"));
    world->eventObject = Lamp;
    // The ghost is object 0F, so /$0707 gives 15 while its name is being printed. Afterwards the
    // event object is the lamp again, 2.
    EXPECT_EQ(print("Vor /b&0F2, /$0707"), "Vor dem bleichen Boten Nr. 15 (alte Lampe), 2");

    // Now the name asks for itself, which must end in an exception and not in endless recursion.
    world->SubroutineList.store(1, printing("/o&0F0"));
    EXPECT_THROW(print("/o&0F0"), NestingOverflow);
}

TEST_F(Naming, VerbsAgreeWithTheirSubject) {
    world->command.object1 = speakerObject;
    // Forms in brackets are cut to 12 characters, so abcdefghijklmn ends at l. An unknown letter
    // as in /vq prints nothing.
    expectPrints({
        {"/Vs'01 /vh* /vW* geh/ve*", "Bin habe werde gehe"},
        {"/vs&FB /vh* /vw* geh/ve*", "bist hast wirst gehst"},
        {"/vs&01 /vh* /vw* geh/ve* /V(liegt/liegen)*", "ist hat wird geht liegt"},
        {"/vs&04 /vh* /vw* geh/ve* rede/ve* /v(liegt/liegen)*", "sind haben werden gehen reden liegen"},
        {"/vs&FD /v(abcdefghijklmn/x)&01 /vqa", "ist abcdefghijkl a"},
        {"/Vxst /vyst", "Stehst stellst"},
    });
    world->set(Register::Posture, Posture::Sitting);
    // The ending st loses its s after z: sitz and st give sitzt, while lieg and st give liegst.
    EXPECT_EQ(print("/vxst /vyst /vxe"), "sitzt setzt sitze");
    world->set(Register::Posture, Posture::Lying);
    EXPECT_EQ(print("/vxst /vyst"), "liegst legst");
}

TEST_F(Naming, ListsTakeTheCaseOfTheirFirstPrintingAndHaveANumber) {
    EXPECT_EQ(list({Key, Bear, Hans, Ghost}, Case::Dative, "/L2 /vs&00"),
              "Einem kleinen Schlüssel, einem Bären und Hans sind");
    // Asks for the nominative, but the list keeps the dative of its first printing. The ghost is
    // neither shown nor counted, which leaves 3.
    EXPECT_EQ(print("/l0"), "Einem kleinen Schlüssel, einem Bären und Hans");
    EXPECT_EQ(world->reg(Register::ListCount), 3);

    // Bypasses the helper so that the memory of listed objects stays filled.
    formatter->lists.ListObjects({Key, Lamp}, Case::Nominative);
    EXPECT_EQ(print("/l0 /vs&00"), "eine alte Lampe ist") << "the key has been listed";
    EXPECT_EQ(list({Shoes}, Case::Nominative, "/l0 /vs&00"), "rote Schuhe sind");

    world->set(Register::ListStyle, toByte(ListBit::Definite) | toByte(ListBit::Or));
    EXPECT_EQ(list({Lamp, Bear}, Case::Accusative, "/l1"), "die alte Lampe oder den Bären");
}

TEST_F(Naming, ListsMergeTheMembersOfAGroup) {
    // Nameless members merge into a count with the plural of their class, Zwei Nägeln. A single
    // one keeps its own name, and named members such as the coins follow in brackets.
    EXPECT_EQ(list({Nail1, Nail2}, Case::Dative, "/L2 /vs&00"), "Zwei Nägeln sind");
    EXPECT_EQ(list({Nail1}, Case::Nominative, "/l0 /vs&00"), "ein Nagel ist");
    EXPECT_EQ(list({Hans, Gold, Silver, Nail1}, Case::Nominative, "/l0"),
              "Hans, zwei Münzen (eine goldene Münze und eine silberne Münze) und ein Nagel");
    // A group counts once: Hans, the coins and the nail.
    EXPECT_EQ(world->reg(Register::ListCount), 3);

    world->set(Register::ListStyle, ListBit::MembersAfterComma);
    // With a mass noun as its name the group takes a singular verb, "ist", although two coins are
    // in it.
    world->objects[Coins].altGender = Gender::Neuter;
    world->objects[Coins].altArticleKind = ArticleKind::Mass;
    world->objects[Coins].altName = "Geld";
    EXPECT_EQ(list({Gold, Silver}, Case::Nominative, "/l0 /vs&00"),
              "etwas Geld, eine goldene Münze und eine silberne Münze ist");

    world->set(Register::ListStyle, ListBit::NoGroups);
    EXPECT_EQ(list({Nail1, Nail2}, Case::Nominative, "/l0"), "ein Nagel und ein Nagel");
}

} // namespace
} // namespace kvz
