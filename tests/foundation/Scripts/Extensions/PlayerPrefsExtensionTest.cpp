/*
 * Checks how typed values are written to and read from the saved preferences: flags, large
 * numbers, ranged numbers, dates, vectors, colours and JSON records. Many tests plant a raw value
 * with PlayerPrefs, read it through the typed getter and compare the result with the given
 * default. A missing key gives the default silently, while an unusable value gives it with a log
 * line that is not repeated on further reads. The fixture's log capture is how the tests tell
 * these two cases apart.
 */
#include "foundation/Scripts/Extensions/PlayerPrefsExtension.h"

#include <climits>
#include <cmath>
#include <functional>
#include <string>

#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using foundation::BigNumber;
using foundation::PlayerPrefsExtension;

class SavedValues : public testsupport::EngineTest {
protected:
    testsupport::LogCapture log;
};

TEST_F(SavedValues, BoolIsTrueOnlyForExactlyOne) {
    // Nothing is stored yet, so the passed default comes back whichever way it is set.
    EXPECT_TRUE(PlayerPrefsExtension::GetBool("b", true));
    EXPECT_FALSE(PlayerPrefsExtension::GetBool("b", false));
    PlayerPrefsExtension::SetBool("b", true);
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 1);
    PlayerPrefsExtension::SetBool("b", false);
    // Reading 0 and not the 7 shows that false is stored as a value and the key is not deleted.
    EXPECT_EQ(PlayerPrefs::GetInt("b", 7), 0);
    // With a default of true, false can only come from the stored number: values other than 1
    // count as false, not as missing.
    for (int stored : {2, -1}) {
        PlayerPrefs::SetInt("b", stored);
        EXPECT_FALSE(PlayerPrefsExtension::GetBool("b", true)) << stored;
    }
}

TEST_F(SavedValues, BigNumberIsStoredAsItsValueStringOnEveryDevice) {
    // The device writes decimals with a comma, yet the text must keep the point, or a save made on
    // one device could not be read on another.
    engine::Device::Edit().decimalSeparator = ",";
    PlayerPrefsExtension::SetBigNumber("money", BigNumber(1.5, 1));
    EXPECT_EQ(PlayerPrefs::GetString("money"), "1.5|1");
    const BigNumber back = PlayerPrefsExtension::GetBigNumber("money", BigNumber::Zero);
    EXPECT_DOUBLE_EQ(back.baseValue, 1.5);
    EXPECT_EQ(back.exponent, 1);
}

// One stored text and its expected reading. The base and exponent are compared only for readable
// rows, so the others leave them out.
struct StoredAmount {
    const char* stored;
    bool readable;
    double base;
    int exponent;
};
class SavedAmount : public SavedValues, public testing::WithParamInterface<StoredAmount> {};

TEST_P(SavedAmount, ReadsBackOrFallsBackToTheDefaultAsGiven) {
    PlayerPrefs::SetString("money", GetParam().stored);
    BigNumber designer;  // not in normal form: the default comes back untouched
    designer.baseValue = 2000;
    const BigNumber got = PlayerPrefsExtension::GetBigNumber("money", designer);
    if (GetParam().readable) {
        EXPECT_DOUBLE_EQ(got.baseValue, GetParam().base);
        EXPECT_EQ(got.exponent, GetParam().exponent);
        EXPECT_EQ(log.Count("unreadable"), 0);
    } else {
        EXPECT_DOUBLE_EQ(got.baseValue, 2000);
        EXPECT_EQ(got.exponent, 0);
        // A second read of the same broken text: the count below would be 2 if each read were
        // logged.
        PlayerPrefsExtension::GetBigNumber("money", designer);
        EXPECT_EQ(log.Count("unreadable"), 1);  // once, however often it is read
    }
}

// One exponent step is a factor of 1000, so 1500|0 comes back as 1.5 at exponent 1, while -2500 at
// exponent 1 keeps its form. The long decimal needs full double precision. Among the refused rows,
// 1e999 overflows a double and 99999999999 an int, and infinity and NaN are not accepted as
// amounts. An empty text counts as unreadable here, unlike an empty date.
INSTANTIATE_TEST_SUITE_P(Texts, SavedAmount,
                         testing::Values(StoredAmount{"1500|0", true, 1.5, 1},
                                         StoredAmount{"-2.5e3|1", true, -2500, 1},
                                         StoredAmount{"+3|2", true, 3, 2},
                                         StoredAmount{"0.30000000000000004|0", true, 0.30000000000000004, 0},
                                         StoredAmount{"2|5|1", false}, StoredAmount{"abc|1", false},
                                         StoredAmount{"1.5", false}, StoredAmount{"1,5|1", false},
                                         StoredAmount{"inf|0", false}, StoredAmount{"nan|1", false},
                                         StoredAmount{"1e999|0", false}, StoredAmount{"1|99999999999", false},
                                         StoredAmount{"1|", false}, StoredAmount{"", false}));

TEST_F(SavedValues, MissingAmountIsTheDefaultWithoutALog) {
    const BigNumber got = PlayerPrefsExtension::GetBigNumber("none", BigNumber(7, 0));
    EXPECT_DOUBLE_EQ(got.baseValue, 7);
    EXPECT_TRUE(log.Lines().empty());
}

// One way to fill the key and what the two typed reads should then give. The same key is read as
// an int and as a float, so at least one of the reads meets a value of the other type.
struct RangedCase {
    const char* name;
    std::function<void()> store;  // under "n"
    int asInt;                    // GetInt in 0..100, default 7
    float asFloat;                // GetFloat in 0..1, default 0.5
};
class SavedRanged : public SavedValues, public testing::WithParamInterface<RangedCase> {};

TEST_P(SavedRanged, OutsideItsRangeOrOfAnotherTypeReadsAsTheDefaultNamedInTheLog) {
    const RangedCase& c = GetParam();
    // Has to run before the reads, since it is what puts the row's value under the key.
    c.store();
    EXPECT_EQ(PlayerPrefsExtension::GetInt("n", 7, 0, 100), c.asInt);
    EXPECT_FLOAT_EQ(PlayerPrefsExtension::GetFloat("n", 0.5f, 0.f, 1.f), c.asFloat);
    // The default printed in the line tells the int read from the float read. This works because
    // no row expects 7 or 0.5 as a properly stored value.
    EXPECT_EQ(log.Count("using the default 7"), c.asInt == 7 ? 1 : 0);
    EXPECT_EQ(log.Count("using the default 0.5"), c.asFloat == 0.5f ? 1 : 0);
    PlayerPrefsExtension::GetInt("n", 7, 0, 100);
    EXPECT_EQ(log.Count("unreadable"), (c.asInt == 7 ? 1 : 0) + (c.asFloat == 0.5f ? 1 : 0)) << "once each";
}

INSTANTIATE_TEST_SUITE_P(
    Values, SavedRanged,
    testing::Values(RangedCase{"IntInRange", [] { PlayerPrefs::SetInt("n", 100); }, 100, 0.5f},
                    RangedCase{"FloatInRange", [] { PlayerPrefs::SetFloat("n", 1.f); }, 7, 1.f},
                    RangedCase{"IntNegative", [] { PlayerPrefs::SetInt("n", -1); }, 7, 0.5f},
                    RangedCase{"IntLowest", [] { PlayerPrefs::SetInt("n", INT_MIN); }, 7, 0.5f},
                    RangedCase{"IntHighest", [] { PlayerPrefs::SetInt("n", INT_MAX); }, 7, 0.5f},
                    RangedCase{"Text", [] { PlayerPrefs::SetString("n", "12"); }, 7, 0.5f},
                    RangedCase{"FloatNaN", [] { PlayerPrefs::SetFloat("n", std::nanf("")); }, 7, 0.5f},
                    RangedCase{"FloatInfinite", [] { PlayerPrefs::SetFloat("n", HUGE_VALF); }, 7, 0.5f},
                    RangedCase{"FloatAbove", [] { PlayerPrefs::SetFloat("n", 1.0001f); }, 7, 0.5f}),
    [](const testing::TestParamInfo<RangedCase>& param) { return std::string(param.param.name); });

TEST_F(SavedValues, RangedReadsOfMissingKeysGiveTheDefaultSilently) {
    // The range applies to stored values and not to the default: 3 is returned although the limits
    // are 0 and 1.
    EXPECT_EQ(PlayerPrefsExtension::GetInt("none", 3, 0, 1), 3) << "even a default outside the range";
    EXPECT_FLOAT_EQ(PlayerPrefsExtension::GetFloat("none", 2.f, 0.f, 1.f), 2.f);
    EXPECT_TRUE(log.Lines().empty());
}

// The text is well formed, and GetBigNumber does accept negative numbers; it is GetAmount that
// adds the rule against them. Its log line shows the default in stored form, 4|0.
TEST_F(SavedValues, ANegativeAmountReadsAsTheDefault) {
    PlayerPrefs::SetString("money", "-2.5|1");
    EXPECT_DOUBLE_EQ(PlayerPrefsExtension::GetAmount("money", BigNumber(4.0)).ToDouble(), 4.0);
    EXPECT_EQ(log.Count("using the default 4|0"), 1);
    EXPECT_EQ(log.Count("-2.5"), 0) << "the line never shows the stored text";
    PlayerPrefs::SetString("money", "2.5|1");
    // 2.5 at exponent 1 is 2.5 × 1000 = 2500.
    EXPECT_DOUBLE_EQ(PlayerPrefsExtension::GetAmount("money", BigNumber(4.0)).ToDouble(), 2500.0);
}

TEST_F(SavedValues, DateTimeIsAJsonRecordOfItsBinaryForm) {
    const engine::DateTime utc(2025, 3, 4, 5, 6, 7, engine::DateTimeKind::Utc);
    PlayerPrefsExtension::SetDateTime("t", utc);
    // The binary form packs the ticks and the kind into one 64-bit number, so a single JSON field
    // is enough to restore both.
    EXPECT_EQ(PlayerPrefs::GetString("t"), "{\"value\":" + std::to_string(utc.ToBinary()) + "}");
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("t", engine::DateTime()), utc);

    const engine::DateTime local = engine::DateTime::Now();
    PlayerPrefsExtension::SetDateTime("local", local);
    const engine::DateTime back = PlayerPrefsExtension::GetDateTime("local", engine::DateTime());
    EXPECT_EQ(back, local);
    // Checked separately from the value, because a local time must not come back as UTC or without
    // a kind.
    EXPECT_EQ(back.Kind(), engine::DateTimeKind::Local);
}

TEST_F(SavedValues, NegativeBinaryFormIsExactIn64Bits) {
    // A local time has the top bit set: the JSON number is negative and must not pass through a double.
    PlayerPrefs::SetString("t", "{\"value\":-8584378417145224193}");
    const engine::DateTime got = PlayerPrefsExtension::GetDateTime("t", engine::DateTime());
    // Doubles of this size are 1024 apart, so a detour through one would change the last digits
    // and with them the time.
    EXPECT_EQ(got.ToBinary(), -8584378417145224193LL);
}

// Deeper than any saved record may nest.
const std::string kDeepRecord = R"({"value":)" + std::string(100000, '[') + std::string(100000, ']') + "}";

class SavedDateText : public SavedValues, public testing::WithParamInterface<const char*> {};

// The date is read twice but logged once, and the stored text stays as it was, so reading does not
// destroy a record that could still be examined.
TEST_P(SavedDateText, BrokenRecordReadsAsTheDefaultAndLogsOnce) {
    PlayerPrefs::SetString("t", GetParam());
    const engine::DateTime fallback(2020, 1, 1);
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("t", fallback), fallback);
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("t", fallback), fallback);
    EXPECT_EQ(log.Count("unreadable"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("t"), GetParam());  // the saved text is kept
}

// Cut-off text, a wrong top-level type and a value that is a fraction or a string are refused.
// 18446744073709551615 exceeds a signed 64-bit number; 4611686018427387903 fits, but its ticks lie
// beyond the last valid date. 1e400 overflows a double. The pointer to kDeepRecord is taken during
// static initialisation, so that string must stay defined above this point; it then lives until
// the program ends.
INSTANTIATE_TEST_SUITE_P(Texts, SavedDateText,
                         testing::Values("{\"value\":", "not json", "[1,2]", "{\"value\":1.5}",
                                         "{\"value\":\"12\"}", "{\"value\":18446744073709551615}",
                                         "{\"value\":4611686018427387903}", "{\"value\":1e400}",
                                         kDeepRecord.c_str()));

TEST_F(SavedValues, DateTimeMissingOrEmptyIsTheDefault) {
    const engine::DateTime fallback(2020, 1, 1);
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("none", fallback), fallback);
    // An empty text is treated like a missing key, so it leaves no log line.
    PlayerPrefs::SetString("empty", "");
    EXPECT_EQ(PlayerPrefsExtension::GetDateTime("empty", fallback), fallback);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SavedValues, Vector3KeepsEachComponentUnderItsOwnKey) {
    PlayerPrefsExtension::SetVector3("p", {1.f, 2.f, 3.f});
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("p_y"), 2.f);
    EXPECT_EQ(PlayerPrefsExtension::GetVector3("p", {}), engine::Vector3(1.f, 2.f, 3.f));
    PlayerPrefs::DeleteKey("p_z");
    // Each component falls back by itself: x and y keep their stored values and z alone takes the
    // 9 from the default.
    EXPECT_EQ(PlayerPrefsExtension::GetVector3("p", {9.f, 9.f, 9.f}), engine::Vector3(1.f, 2.f, 9.f));
}

TEST_F(SavedValues, ColourIsUpperCaseRRGGBBAA) {
    PlayerPrefsExtension::SetColor("c", engine::Color(1.f, 0.5f, 0.f, 1.f));
    // 0.5 × 255 is 127.5, which rounds up to 128, or 80 in hexadecimal.
    EXPECT_EQ(PlayerPrefs::GetString("c"), "#FF8000FF");
    // Components outside 0 to 1 are clamped before conversion: 2 becomes FF and -1 becomes 00.
    PlayerPrefsExtension::SetColor("c", engine::Color(2.f, -1.f, 0.f, 1.f));
    EXPECT_EQ(PlayerPrefs::GetString("c"), "#FF0000FF");

    // In the short form each digit stands for a doubled pair, so F means FF. No alpha is given,
    // and the colour reads as opaque even though the default's alpha is 0.
    PlayerPrefs::SetString("c", "#0F0");
    const engine::Color green = PlayerPrefsExtension::GetColor("c", engine::Color(0, 0, 0, 0));
    EXPECT_FLOAT_EQ(green.g, 1.f);
    EXPECT_FLOAT_EQ(green.a, 1.f);

    const engine::Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(PlayerPrefsExtension::GetColor("none", fallback), fallback);
    // Five digits match no accepted colour length, so the whole default is used and not a partly
    // read colour.
    PlayerPrefs::SetString("c", "#12345");
    EXPECT_EQ(PlayerPrefsExtension::GetColor("c", fallback), fallback);
    EXPECT_EQ(log.Count("unreadable"), 1);
}

// A sample record for the JSON helpers. The macro generates both conversions and fills fields
// absent from the JSON with the values of a default-constructed object.
struct AdSettings {
    int interval = 30;
    std::string placement = "home";
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(AdSettings, interval, placement)
};

TEST_F(SavedValues, JsonRecordRoundTripsAndBrokenTextFallsBack) {
    PlayerPrefsExtension::SetValue("Settings", AdSettings{45, "shop"});
    const AdSettings back = PlayerPrefsExtension::GetValue("Settings", AdSettings{});
    EXPECT_EQ(back.interval, 45);
    EXPECT_EQ(back.placement, "shop");

    // A record with a field left out is not broken: placement takes its default "home", so records
    // saved before a field was added stay readable.
    PlayerPrefs::SetString("Settings", "{\"interval\":5}");
    EXPECT_EQ(PlayerPrefsExtension::GetValue("Settings", AdSettings{}).placement, "home");

    const AdSettings fallback{1, "fallback"};
    EXPECT_EQ(PlayerPrefsExtension::GetValue("none", fallback).placement, "fallback");
    // The four texts fail in different ways: cut off, a string where an int belongs, a number too
    // large for a double, and nesting too deep. In each case the complete fallback is returned and
    // no partly filled record.
    for (const std::string& broken : {std::string("{\"interval\":"), std::string("{\"interval\":\"x\"}"),
                                      std::string("{\"interval\":1e400}"), kDeepRecord}) {
        PlayerPrefs::SetString("Settings", broken);
        EXPECT_EQ(PlayerPrefsExtension::GetValue("Settings", fallback).placement, "fallback")
            << broken.substr(0, 40);
        EXPECT_EQ(PlayerPrefs::GetString("Settings"), broken) << "the saved text is kept";
    }
    // The key is the same throughout, yet each new broken text gets its own line, so an earlier
    // report does not silence a later, different one.
    EXPECT_EQ(log.Count("unreadable"), 4);
}

}  // namespace
