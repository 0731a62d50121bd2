/*
 * Checks the arithmetic and the texts around a sampling rate. Frequencies typed in a unit are
 * divided by the rate, rounded as a specification file rounds them and turned back into the unit,
 * where the typed value must return exactly. Rates are written as text and read back without loss,
 * and texts that are no usable rate are refused. The last test covers the short form in which a
 * frequency is shown.
 */
#include "spec/sample_rate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "spec/spec_file_lines.h"

namespace {

using enum FrequencyUnit;

TEST(SampleRate, AValueInAUnitIsScaledBeforeItIsDividedByTheRate) {
    // 4.8 x 1e3 = 4800 exactly, and 4800 / 48000 rounds to the double of 0.1;
    // 4.8 / 48 would not.
    EXPECT_EQ(NormalisedFrequency(4.8, kKilohertz, 48000.0), 0.1);
    EXPECT_EQ(NormalisedFrequency(11025.0, kHertz, 44100.0), 0.25);
    EXPECT_EQ(NormalisedFrequency(1.5, kMegahertz, 6e6), 0.25);
}

// A frequency typed in a unit, stored as a specification file stores it (six
// significant digits) and shown in the unit again.
struct TypedFrequency {
    const char* name;
    double value;
    FrequencyUnit unit;
    double rateHz;
};

void PrintTo(const TypedFrequency& row, std::ostream* out) {
    *out << row.name;
}

class StoredFrequencyTest : public testing::TestWithParam<TypedFrequency> {};

TEST_P(StoredFrequencyTest, ReadsBackAsTyped) {
    const TypedFrequency& row = GetParam();
    // For 3.4 kHz at 48 kHz the quotient 0.07083333... is stored as 0.0708333, which is 3399.9984
    // Hz. The way back therefore has to round, or the exact comparison below would fail.
    const double stored = AsStoredInSpecFile(NormalisedFrequency(row.value, row.unit, row.rateHz));
    EXPECT_EQ(FrequencyInUnit(stored, row.unit, row.rateHz), row.value);
}

INSTANTIATE_TEST_SUITE_P(
    Typed, StoredFrequencyTest,
    testing::Values(TypedFrequency{"edge_3_4_khz_at_48_khz", 3.4, kKilohertz, 48000.0},
                    TypedFrequency{"edge_3400_hz_at_48_khz", 3400.0, kHertz, 48000.0},
                    TypedFrequency{"four_decimals_of_a_khz_at_44100", 12.3456, kKilohertz, 44100.0},
                    TypedFrequency{"low_edge_0_05_khz_at_48_khz", 0.05, kKilohertz, 48000.0},
                    TypedFrequency{"cents_of_a_hz_at_8_khz", 1234.56, kHertz, 8000.0},
                    TypedFrequency{"mhz_at_20_mhz", 7.25, kMegahertz, 20e6},
                    TypedFrequency{"rate_of_a_millihertz", 0.00034, kHertz, 1e-3}),
    [](const testing::TestParamInfo<TypedFrequency>& info) { return info.param.name; });

TEST(SampleRate, RateTextIsFixedNotationWithTheFewestDigitsThatReadBack) {
    struct Row {
        double rate;
        const char* text;  // nullptr: only that it reads back without an exponent
    };
    // The rows without a text would need very long ones; 5e-324 is the smallest double above zero,
    // so its fixed notation has over 300 zeros after the point.
    for (const Row& row : {Row{48000.0, "48000"}, Row{44100.0, "44100"}, Row{1e6, "1000000"},
                           Row{22050.5, "22050.5"}, Row{1e-3, "0.001"}, Row{1e300, nullptr},
                           Row{1.0 / 3.0, nullptr}, Row{5e-324, nullptr}}) {
        const std::string text = SampleRateText(row.rate);
        SCOPED_TRACE(text);
        if (row.text != nullptr) {
            EXPECT_EQ(text, row.text);
        }
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos);
        // Both the C library and the project's own reader must return the very same double.
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), row.rate);
        EXPECT_EQ(SampleRateOfText(text), row.rate);
    }
}

// An empty optional means refused. Blanks around the number are accepted but not inside it, and
// 1e400 is refused because it overflows to infinity.
TEST(SampleRate, OnlyAFiniteNumberAboveZeroIsARate) {
    struct Row {
        const char* text;
        std::optional<double> rate;
    };
    for (const Row& row : {Row{"48000", 48000.0}, Row{" 44100\t", 44100.0}, Row{"+8000", 8000.0},
                           Row{"4.8e4", 48000.0}, Row{"22050.5\r", 22050.5}, Row{"nan", {}},
                           Row{"inf", {}}, Row{"-inf", {}}, Row{"1e400", {}}, Row{"0", {}},
                           Row{"-0", {}}, Row{"-1", {}}, Row{"", {}}, Row{"  ", {}}, Row{"48k", {}},
                           Row{"48 000", {}}, Row{"0x10", {}}, Row{"+-5", {}}}) {
        EXPECT_EQ(SampleRateOfText(row.text), row.rate) << '"' << row.text << '"';
    }
}

// The unit follows from the rounded value: 999.96 has the four digits 1000, so it is written as 1
// kHz. 0.2595 x 48000 = 12456 Hz gives 12.46 kHz. A negative frequency takes its unit from its
// magnitude.
TEST(SampleRate, HertzTextHasFourSignificantDigitsInTheUnitItReadsBestIn) {
    struct Row {
        double hertz;
        const char* text;
    };
    for (const Row& row :
         {Row{0.2595 * 48000.0, "12.46 kHz"}, Row{440.0, "440 Hz"}, Row{1.5e6, "1.5 MHz"},
          Row{12.5, "12.5 Hz"}, Row{0.0, "0 Hz"}, Row{0.0708333 * 48000.0, "3.4 kHz"},
          // Rounding that reaches the next unit is written in it.
          Row{999.96, "1 kHz"}, Row{999999.6, "1 MHz"},
          // Beyond 9999 MHz the digits are written out, not as an exponent.
          Row{12346e6, "12350 MHz"}, Row{-3000.0, "-3 kHz"}}) {
        EXPECT_EQ(HertzText(row.hertz), row.text);
    }
}

}  // namespace
