// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lexicon/cp1251.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using lexicon::cp1251::fromUnicode;
using lexicon::cp1251::fromUtf8;
using lexicon::cp1251::toUnicode;
using lexicon::cp1251::toUtf8;

// Checks the conversion between Windows-1251 bytes, code points and UTF-8 text. A table pins
// single bytes in both directions, and two loops over the 256 byte values show that none is lost
// or shares its code point with another. The remaining tests give `fromUtf8` text it cannot
// convert and look at the list of what it could not map.
struct Mapping {
    unsigned char byte;
    char32_t codePoint;
    friend void PrintTo(const Mapping& m, std::ostream* os) { *os << "byte " << int{m.byte}; }
};

class Cp1251MappingTest : public ::testing::TestWithParam<Mapping> {};

TEST_P(Cp1251MappingTest, ByteAndCodePointMapBothWays) {
    const Mapping m = GetParam();
    EXPECT_EQ(toUnicode(m.byte), m.codePoint);
    EXPECT_EQ(fromUnicode(m.codePoint), m.byte);
}

// The rows take both ends of the two runs of letters, C0 to DF and E0 to FF, and "Ё" and "ё",
// which lie outside them. Byte 98 has no character in Windows-1251 and maps to the code point of
// the same number, so that it too survives the way there and back.
INSTANTIATE_TEST_SUITE_P(Landmarks, Cp1251MappingTest,
                         ::testing::Values(Mapping{0x21, U'!'}, Mapping{0x40, U'@'},
                                           Mapping{0xC0, U'А'}, Mapping{0xDF, U'Я'},
                                           Mapping{0xE0, U'а'}, Mapping{0xFF, U'я'},
                                           Mapping{0xA8, U'Ё'}, Mapping{0xB8, U'ё'},
                                           Mapping{0x88, U'€'}, Mapping{0xB9, U'№'},
                                           Mapping{0x96, U'–'}, Mapping{0x98, 0x0098}));

TEST(Cp1251Test, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    // The counter is an int, as an unsigned char would wrap from 255 to 0 and never end the loop.
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    const auto back = fromUtf8(toUtf8(all));
    EXPECT_TRUE(back.complete());
    EXPECT_EQ(back.bytes, all);
}

TEST(Cp1251Test, CodePointsAreDistinct) {
    for (int a = 0; a < 256; ++a) {
        for (int b = a + 1; b < 256; ++b) {
            ASSERT_NE(toUnicode(static_cast<unsigned char>(a)),
                      toUnicode(static_cast<unsigned char>(b)))
                << a << " " << b;
        }
    }
}

TEST(Cp1251Test, UnmappableCharactersAreReportedNotHidden) {
    // "я" + CJK + "!" + emoji + invalid byte.
    const auto encoded = fromUtf8("\xD1\x8F\xE4\xB8\xAD!\xF0\x9F\x98\x80\xFF");
    EXPECT_EQ(encoded.bytes, "\xFF?!??");
    ASSERT_EQ(encoded.unmappable.size(), 3u);
    // Offsets count bytes of the result, not of the input: "中" starts at input byte 2 but stands
    // at 1, since "я" shrank from two bytes to one.
    EXPECT_EQ(encoded.unmappable[0].offset, 1u);
    EXPECT_EQ(encoded.unmappable[0].codePoint, U'中');
    EXPECT_EQ(encoded.unmappable[1].offset, 3u);
    EXPECT_EQ(encoded.unmappable[1].codePoint, U'😀');
    EXPECT_EQ(encoded.unmappable[2].codePoint, 0xFFFDu);
}

// Each bad sequence counts once, not once per byte. C0 A1 would decode to 21, which is "!", and ED
// A0 80 to D800.
TEST(Cp1251Test, TruncatedAndOverlongSequencesAreInvalid) {
    EXPECT_EQ(fromUtf8("\xD1").unmappable.size(), 1u);          // cut short
    EXPECT_EQ(fromUtf8("\xC0\xA1").unmappable.size(), 1u);      // overlong "!"
    EXPECT_EQ(fromUtf8("\xED\xA0\x80").unmappable.size(), 1u);  // surrogate
}

}  // namespace
