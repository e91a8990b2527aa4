/*
 * Checks colour conversion between floats, bytes, HTML text and HSV, along with colour arithmetic.
 * Tables cover formatting, accepted text and rejected text. Text results are compared as Color32,
 * because two hex digits hold one byte per channel and cannot bring back the exact float. A failed
 * parse must leave the caller's colour as it was.
 */
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include "MathTestSupport.h"

namespace engine {
namespace {

// The expected strings carry no '#', since the formatter does not write one; the test adds it
// before parsing back.
struct FormatCase {
    Color color;
    const char* rgb;
    const char* rgba;
};

class ColorUtilityFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(ColorUtilityFormat, WritesUpperCaseHexAndParsesBack) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(ColorUtility::ToHtmlStringRGB(c.color), c.rgb);
    EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(c.color), c.rgba);
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(std::string("#") + c.rgba, parsed));
    // Bytes are compared because 0.5 is written as 80 and reads back as 128 / 255, about 0.502.
    EXPECT_EQ(Color32(parsed), Color32(c.color));
}

INSTANTIATE_TEST_SUITE_P(Cases, ColorUtilityFormat,
                         testing::Values(FormatCase{Color::white, "FFFFFF", "FFFFFFFF"},
                                         FormatCase{Color::clear, "000000", "00000000"},
                                         // 0.5 * 255 = 127.5 rounds to even: 128.
                                         FormatCase{{1, 0.5f, 0, 1}, "FF8000", "FF8000FF"},
                                         FormatCase{{0.2f, 0.4f, 0.6f, 0.8f}, "336699", "336699CC"},
                                         FormatCase{{2, -1, 0.5f, 1}, "FF0080", "FF0080FF"},
                                         FormatCase{{0.0392157f, 0.9f, 0.1f, 0.5f}, "0AE61A", "0AE61A80"}));

struct ParseCase {
    const char* text;
    Color32 expected;
};

class ColorUtilityParse : public testing::TestWithParam<ParseCase> {};

TEST_P(ColorUtilityParse, AcceptsEveryForm) {
    const ParseCase& c = GetParam();
    Color parsed;
    ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, parsed)) << c.text;
    EXPECT_EQ(Color32(parsed), c.expected) << c.text;
}

// Short forms double each digit: F80 is FF, 88, 00, or 255, 136, 0. Without alpha digits the alpha
// is 255. Upper and lower case are equal in digits and names alike.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColorUtilityParse,
    testing::Values(ParseCase{"#F80", {255, 136, 0, 255}}, ParseCase{"#F808", {255, 136, 0, 136}},
                    ParseCase{"#ff8800", {255, 136, 0, 255}}, ParseCase{"#Ff880080", {255, 136, 0, 128}},
                    ParseCase{"#000", {0, 0, 0, 255}}, ParseCase{"red", {255, 0, 0, 255}},
                    ParseCase{"Teal", {0, 128, 128, 255}}, ParseCase{"ORANGE", {255, 165, 0, 255}},
                    ParseCase{"lightblue", {173, 216, 230, 255}}, ParseCase{"grey", {128, 128, 128, 255}},
                    ParseCase{"magenta", {255, 0, 255, 255}}));

class ColorUtilityMalformed : public testing::TestWithParam<const char*> {};

TEST_P(ColorUtilityMalformed, IsRejectedAndLeavesTheColourAlone) {
    // Four different values, so a write to any channel before the parse fails would show.
    const Color sentinel{0.1f, 0.2f, 0.3f, 0.4f};
    Color color = sentinel;
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(GetParam(), color)) << GetParam();
    EXPECT_EQ(color.r, sentinel.r);
    EXPECT_EQ(color.g, sentinel.g);
    EXPECT_EQ(color.b, sentinel.b);
    EXPECT_EQ(color.a, sentinel.a);
}

// "#-12345" and "#0x1234" have six characters after the '#', so a length check alone lets them
// through; each character has to be a hex digit. Spaces are not trimmed, and a name must match as
// a whole, so "reddish" is not red.
INSTANTIATE_TEST_SUITE_P(Cases, ColorUtilityMalformed,
                         testing::Values("", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000",
                                         "FF0000", "#FF0000 ", " #FF0000", "##FF0000", "#-12345", "#0x1234",
                                         "reddish", "re d"));

TEST(ColorUtilityParse, StopsAtAnEmbeddedNul) {
    Color color = Color::black;
    EXPECT_FALSE(ColorUtility::TryParseHtmlString(std::string_view("#FF\0000", 7), color));
    EXPECT_EQ(Color32(color), Color32(Color::black));
}

TEST(Color32, EveryByteSurvivesTheRoundTrip) {
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<uint8_t>(v);
        // For v = 10 the bytes are 10, 245, 10 and 5, so one pass tests a rising, a falling and a
        // halved value.
        const Color32 original{byte, static_cast<uint8_t>(255 - v), byte, static_cast<uint8_t>(v / 2)};
        EXPECT_EQ(Color32(Color(original)), original) << v;
    }
}

TEST(Color, ArithmeticLerpAndGrayscale) {
    // Lerp holds t to 1, so 2 gives white and not something brighter.
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2.f), Color::white);
    EXPECT_EQ(Color::LerpUnclamped(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    // Sums are not clamped, and alpha is added like the other channels: 1 + 1 = 2.
    EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
    EXPECT_EQ(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(Color::white.grayscale(), 1.f, 1e-6f);
    EXPECT_NEAR(Color::red.grayscale(), 0.299f, 1e-6f);
    EXPECT_EQ(Color::grey, Color::gray);
}

TEST(Color, HsvRoundTrips) {
    // Gray has no saturation, so its hue says nothing, yet the trip back must still give gray.
    const Color colors[] = {Color::red, Color::cyan, {0.2f, 0.4f, 0.6f}, {0.9f, 0.1f, 0.5f}, Color::gray};
    for (const Color& c : colors) {
        float h = 0, s = 0, v = 0;
        Color::RGBToHSV(c, h, s, v);
        EXPECT_EQ(Color::HSVToRGB(h, s, v), c) << testing::PrintToString(c);
    }
    // Hue is a fraction of a turn from 0 to 1, not degrees; green lies a third of the way round.
    EXPECT_EQ(Color::HSVToRGB(1.f / 3.f, 1, 1), Color::green);
    EXPECT_EQ(Color::HSVToRGB(1.f, 1, 1), Color::red);  // hue wraps
}

}  // namespace
}  // namespace engine
