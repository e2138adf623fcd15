/*
 * Checks the file that holds a story's pictures and the list of names written beside it. A pack
 * starts with a table of numbers, the picture count and then one start offset per picture,
 * followed by the picture bytes. The tests write packs or build tables by hand, then read single
 * pictures back by number.
 */
#include "frontend/files/picture_pack.hpp"

#include "engine/strlib/scrambling.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace orvel {
namespace {

std::string table(std::initializer_list<std::int32_t> numbers) {
    ByteWriter bytes;
    for (const std::int32_t number : numbers)
        bytes.writeInt(number);
    return bytes.bytes();
}

TEST(PicturePack, HoldsATableAndThePicturesBackToBack) {
    const ScratchFolder folder;
    const std::vector jpegs{std::string(1000, 'a'), std::string(2500, 'b'), std::string(300, 'c')};
    ASSERT_TRUE(writePack(folder.path(), {"/x/Tür.jpg", "b.JPG", "y/c.jpeg"}, jpegs));

    // The table takes 4 * 4 = 16 bytes, so the pictures start at 16, 16 + 1000 = 1016 and 1016 +
    // 2500 = 3516. The last one ends with the file.
    EXPECT_EQ(folder.read("grafik.fg"), table({3, 16, 1016, 3516}) + jpegs[0] + jpegs[1] + jpegs[2]);
    EXPECT_EQ(folder.read("grafik.orvel"), "/* Grafiken\r\n0 Tür.jpg\r\n1 b.JPG\r\n2 c.jpeg\r\n*/\r\n");
    for (const int number : {0, 1, 2})
        EXPECT_EQ(readPicture(folder / "GRAFIK.FG", number), jpegs[number]);
    for (const int number : {-1, 3})
        EXPECT_EQ(readPicture(folder / "grafik.fg", number), std::nullopt);
}

TEST(PicturePack, IsNamedAfterItsStory) {
    EXPECT_EQ(packFileOf("spiele.neu/haus.alt.orvel"), "spiele.neu/haus.fg");
}

TEST(PicturePack, GivesNoPictureFromADamagedTable) {
    const ScratchFolder folder;
    EXPECT_EQ(readPicture(folder / "fehlt.fg", 0), std::nullopt);
    // Among the cases are an offset inside the table, where 4 is less than its 8 bytes, one past
    // the end, and a picture whose successor starts before it.
    for (const std::string& bytes :
         {std::string(), table({1}), table({-1, 8}), table({0x7FFFFFFF, 12, 14}), table({1, -8}),
          table({1, 4}), table({1, 99}), table({2, 14, 12}) + "abcd", table({2, 12, 0x7FFFFFFF})})
        EXPECT_EQ(readPicture(folder.write("a.fg", bytes), 0), std::nullopt) << testing::PrintToString(bytes);
}

TEST(PicturePack, LeavesTheEarlierListWhenItCannotBeWritten) {
    const ScratchFolder folder;
    // A folder in the place of the pack makes writing it fail, and then the list must stay as it
    // was.
    std::filesystem::create_directory(folder / "grafik.fg");
    folder.write("grafik.orvel", "alt");
    EXPECT_FALSE(writePack(folder.path(), {"a.jpg"}, {"a"}));
    EXPECT_EQ(folder.read("grafik.orvel"), "alt");
}

} // namespace
} // namespace orvel
