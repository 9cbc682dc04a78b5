#include "common/cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1251, EveryCyrillicLetterRoundTrips) {
    const std::string upper = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
    const std::string lower = "абвгдежзийклмнопрстуфхцчшщъыьэюя";
    const auto up = common::utf8_to_cp1251(upper);
    const auto low = common::utf8_to_cp1251(lower);
    ASSERT_TRUE(up && low);
    ASSERT_EQ(up->size(), 32u);
    ASSERT_EQ(low->size(), 32u);
    for (int i = 0; i < 32; ++i) {
        EXPECT_EQ(static_cast<unsigned char>((*up)[i]), 0xC0 + i);
        EXPECT_EQ(static_cast<unsigned char>((*low)[i]), 0xE0 + i);
    }
    EXPECT_EQ(common::cp1251_to_utf8(*up), upper);
    EXPECT_EQ(common::cp1251_to_utf8(*low), lower);
}

TEST(Cp1251, YoAndNumeroSign) {
    EXPECT_EQ(common::utf8_to_cp1251("Ё"), std::string("\xA8"));
    EXPECT_EQ(common::utf8_to_cp1251("ё"), std::string("\xB8"));
    EXPECT_EQ(common::utf8_to_cp1251("№"), std::string("\xB9"));
    EXPECT_EQ(common::cp1251_to_utf8("\xA8\xB8\xB9"), std::string("Ёё№"));
}

TEST(Cp1251, AsciiAndControlBytesPass) {
    const std::string text = "tx[18;28]\r\n\t\"Q\"";
    EXPECT_EQ(common::utf8_to_cp1251(text), text);
    EXPECT_EQ(common::cp1251_to_utf8(text), text);
}

TEST(Cp1251, UnmappableTextIsAnError) {
    EXPECT_FALSE(common::utf8_to_cp1251("日本"));
    EXPECT_FALSE(common::utf8_to_cp1251("\xD0"));  // cut two-byte sequence
    EXPECT_FALSE(common::utf8_to_cp1251("\xFF"));
    EXPECT_FALSE(common::cp1251_to_utf8("\x98"));
    EXPECT_THROW(common::to_cp1251("€ and ☺"), std::invalid_argument);
}

TEST(Cp1251, OnlyTheShortestFormOfACharacterIsText) {
    // Longer forms of characters the code page carries, and encoded surrogates.
    for (const char* bad : {
             "\xC1\xB7",          // "w" in two bytes
             "\xC0\x80",          // NUL in two bytes
             "\xE0\x81\xB7",      // "w" in three
             "\xF0\x80\x81\xB7",  // "w" in four
             "\xE0\x90\x90",      // "А" (U+0410) in three
             "\xF0\x80\x90\x90",  // "А" in four
             "\xED\xA0\x80",      // U+D800
             "\xED\xBF\xBF",      // U+DFFF
             "\xF4\x90\x80\x80",  // past U+10FFFF
         }) {
        EXPECT_FALSE(common::utf8_to_cp1251(std::string("a") + bad + "b")) << bad;
    }
    // The shortest forms at the same places still map.
    EXPECT_EQ(common::utf8_to_cp1251("w\xD0\x90\xC2\xA0"), std::string("w\xC0\xA0"));
}

}  // namespace
