/*
 * Finds, reads and replaces real files in a scratch folder that each test makes for itself.
 */
#include "dosmachine/platform/files.hpp"

#include "tests/support/resource_limits.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gtest/gtest.h>

namespace kvz {
namespace {

namespace fs = std::filesystem;

TEST(Files, AreFoundInAnyLetterCase) {
    const ScratchFolder folder;
    folder.write("Spiele/TÜRM.KRB", "");
    folder.write("Spiele/a", "");
    folder.write("Spiele/A", "");
    EXPECT_EQ(findIgnoringCase(folder / "spiele/türm.krb"), folder / "Spiele/TÜRM.KRB");
    // Both "a" and "A" exist, and the exact spelling wins.
    EXPECT_EQ(findIgnoringCase(folder / "spiele/a"), folder / "Spiele/a");
    // The folder takes its real spelling, while a last part that does not exist stays as typed, so
    // the path can serve for a new file.
    EXPECT_EQ(findIgnoringCase(folder / "SPIELE/Neu"), folder / "Spiele/Neu");
}

TEST(Files, OnlyRegularOnesAreRead) {
    const ScratchFolder folder;
    EXPECT_EQ(readFile(folder.write("a", "abcdef"), 4), "abcd");
    EXPECT_EQ(readFile(folder.path()), std::nullopt);
    EXPECT_EQ(readFile(folder / "missing"), std::nullopt);
}

TEST(Files, AreReplacedThroughALinkAndKeepTheirRights) {
    const ScratchFolder folder;
    constexpr fs::perms ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(folder.write("real", "old"), ownerOnly);
    fs::create_symlink("real", folder / "link");
    // The new content must go to the file behind the link, which keeps its narrow rights.
    EXPECT_EQ(replaceFile(folder / "link", "new"), WriteResult::Written);
    EXPECT_EQ(folder.read("real"), "new");
    EXPECT_EQ(fs::status(folder / "real").permissions(), ownerOnly);

    EXPECT_EQ(replaceFile(folder / "missing/file", "new"), WriteResult::NotCreated);
    EXPECT_EQ(replaceFile(folder.path(), "new"), WriteResult::NotCreated);
}

TEST(Files, AFileSizeLimitIsAFailureThatLeavesTheOldFileWhole) {
    const ScratchFolder folder;
    const fs::path file = folder.write("save", "old");
    WriteResult result{};
    {
        // The limit covers this block only. 100 bytes do not fit into 10, so the write fails after
        // it has begun.
        const FileSizeLimit limit(10);
        result = replaceFile(file, std::string(100, 'x'));
    }
    EXPECT_EQ(result, WriteResult::NotCompleted);
    EXPECT_EQ(folder.read("save"), "old");
    // The one entry left is "save" itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1) << "no temporary file is left";
}

} // namespace
} // namespace kvz
