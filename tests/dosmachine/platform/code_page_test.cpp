/*
 * Converts text between UTF-8 and DOS codes and changes the case of German letters in it.
 */
#include "dosmachine/platform/code_page.hpp"

#include "dosmachine/platform/letter_case.hpp"

#include <gtest/gtest.h>

namespace kvz {
namespace {

TEST(CodePage, GermanLettersHaveTheirDosCodes) {
    EXPECT_EQ("äöüÄÖÜß"_dos, "\x84\x94\x81\x8E\x99\x9A\xE1");
    EXPECT_EQ(toDos("Tür ╔═╗"), "T\x81r \xC9\xCD\xBB");
}

TEST(CodePage, EveryCharacterSurvivesTheWayThroughUtf8) {
    std::string all;
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    EXPECT_EQ(toDos(toUtf8(all)), all);
}

TEST(CodePage, WhatCannotBeConvertedBecomesAQuestionMark) {
    // Written in two parts because two question marks followed by an exclamation mark could be
    // read as a trigraph.
    EXPECT_EQ(toDos("5€😀!"), "5?"
                             "?!");
    // Each broken sequence gives one question mark, whether cut short, overlong or a stray byte.
    EXPECT_EQ(toDos("a\xC3z\xA4y\xC0\xAFx\xE2\x95"), "a?z?y?x?");
}

TEST(LetterCase, KnowsUmlautsAndSharpS) {
    EXPECT_EQ(UpperCaseGerman("größe é1"_dos), "GRÖSSE é1"_dos);
    EXPECT_EQ(LowerCaseGerman("ÄÖÜß Z["_dos), "äöüß z["_dos);
    EXPECT_EQ(CapitalizeFirst("über all"_dos), "Über all"_dos);
    EXPECT_EQ(CapitalizeFirst("ßa"_dos), "ßa"_dos);
    // Each ß becomes SS, but the result ends at 80 characters instead of 100.
    EXPECT_EQ(UpperCaseGerman(std::string(50, U'ß'_dos)), std::string(80, 'S'));
}

} // namespace
} // namespace kvz
