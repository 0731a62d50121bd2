// Shape text as users type it, the shaped values against their closed forms
// written out here once more, and the rules shaped bands are refused by.

#include "remez/band_shape.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "remez/fir_designer.h"

namespace {

constexpr double kPi = std::numbers::pi;

// A row with std::nullopt expects the text to be refused, which is not the same as expecting
// kFlat: blank text is valid input and has to yield a shape that holds a value.
struct ParseRow {
    const char* name;
    const char* text;
    std::optional<BandShape> expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ParseRow. Failures then show the row's name instead of a dump of its bytes.
void PrintTo(const ParseRow& row, std::ostream* out) {
    *out << row.name;
}

class ParseBandShapeTest : public testing::TestWithParam<ParseRow> {};

// The comparison is between two optionals, so a refused text passes only against std::nullopt, and
// an accepted one must match in kind and in all its parameters.
TEST_P(ParseBandShapeTest, ReadsTheShapeOrNothing) {
    EXPECT_EQ(ParseBandShape(GetParam().text), GetParam().expected);
}

const BandShape kFlat{};

// Parameters that a kind does not take are expected as 0, so "linear 0.5" gives {0.5, 0, 0}. The
// refused rows cover unknown or capitalised words, wrong counts of numbers, text left over after a
// number, values that are not finite, and numbers outside a kind's range, such as a fraction or a
// zero stage count for cic. The lambda turns each name into part of the test name, so names must
// be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseBandShapeTest,
    testing::Values(
        ParseRow{"Empty", "", kFlat}, ParseRow{"Blanks", " \t ", kFlat},
        ParseRow{"Linear", "linear 0.5", BandShape{BandShapeKind::kLinear, {0.5, 0, 0}}},
        ParseRow{"LinearExponent", "linear 5e-1", BandShape{BandShapeKind::kLinear, {0.5, 0, 0}}},
        ParseRow{"LinearNegative", "linear -2", BandShape{BandShapeKind::kLinear, {-2, 0, 0}}},
        ParseRow{"LinearZero", "linear 0", BandShape{BandShapeKind::kLinear, {0, 0, 0}}},
        ParseRow{"BlanksAround", "\t linear   0.25 ",
                 BandShape{BandShapeKind::kLinear, {0.25, 0, 0}}},
        ParseRow{"InverseSinc", "invsinc 1 4", BandShape{BandShapeKind::kInverseSinc, {1, 4, 0}}},
        ParseRow{"InverseSincFractions", "invsinc 0.5 1.5",
                 BandShape{BandShapeKind::kInverseSinc, {0.5, 1.5, 0}}},
        ParseRow{"Cic", "cic 8 1 4", BandShape{BandShapeKind::kCic, {8, 1, 4}}},
        ParseRow{"CicTabs", "cic\t16\t2\t5", BandShape{BandShapeKind::kCic, {16, 2, 5}}},
        ParseRow{"UnknownWord", "sinc 1 4", std::nullopt},
        ParseRow{"CapitalWord", "Linear 0.5", std::nullopt},
        ParseRow{"LinearWithoutValue", "linear", std::nullopt},
        ParseRow{"LinearTwoValues", "linear 0.5 1", std::nullopt},
        ParseRow{"LinearTrailingText", "linear 0.5x", std::nullopt},
        ParseRow{"LinearComma", "linear 0,5", std::nullopt},
        ParseRow{"LinearNan", "linear nan", std::nullopt},
        ParseRow{"LinearInfinite", "linear inf", std::nullopt},
        ParseRow{"LinearOverflow", "linear 1e999", std::nullopt},
        ParseRow{"InverseSincOneNumber", "invsinc 1", std::nullopt},
        ParseRow{"InverseSincZeroFactor", "invsinc 0 4", std::nullopt},
        ParseRow{"InverseSincNegativePower", "invsinc 1 -1", std::nullopt},
        ParseRow{"CicFraction", "cic 8 1.5 4", std::nullopt},
        ParseRow{"CicZeroStages", "cic 8 1 0", std::nullopt},
        ParseRow{"CicNegativeRate", "cic -8 1 4", std::nullopt},
        ParseRow{"CicTwoNumbers", "cic 8 1", std::nullopt},
        ParseRow{"CicTooLarge", "cic 99999999999 1 4", std::nullopt}),
    [](const testing::TestParamInfo<ParseRow>& info) { return std::string(info.param.name); });

// Normalising does not validate: it trims both ends and reduces each run of blanks and tabs to one
// space. Text that is already normal comes back unchanged, and blanks alone leave nothing, not a
// single space.
TEST(NormalisedShapeTextTest, KeepsTheWordsAsTypedWithSingleSpaces) {
    EXPECT_EQ(NormalisedShapeText(""), "");
    EXPECT_EQ(NormalisedShapeText("  \t "), "");
    EXPECT_EQ(NormalisedShapeText("cic 8 1 4"), "cic 8 1 4");
    EXPECT_EQ(NormalisedShapeText("\tcic  8 \t1   4  "), "cic 8 1 4");
    // The numbers stay as typed, readable or not: a file stores what was typed.
    EXPECT_EQ(NormalisedShapeText(" linear  5e-1 "), "linear 5e-1");
    // The parser knows no word "sinc", yet the text survives here, since refusing it is left to
    // ParseBandShape.
    EXPECT_EQ(NormalisedShapeText("sinc  x"), "sinc x");
}

// The closed forms, written from the definitions rather than from the code:
// invsinc as 1 / sinc(C f)^P, cic as the droop of a boxcar of R M samples run
// N times, |sum_k exp(-2 pi i k f / R)|^N / (R M)^N, summed directly.
double InverseSinc(double value, double c, double p, double f) {
    // At f = 0 this would be 0 / 0, which is why the row at zero states its expected value as a
    // number instead of calling this helper. For c = 1, p = 4, f = 0.2: x = 0.6283, sin(x) / x =
    // 0.9355, and the result is 1 / 0.9355^4 = 1.3057 times the value.
    const double x = kPi * c * f;
    return value / std::pow(std::sin(x) / x, p);
}

// Summing the r * m terms avoids the quotient of sines, which turns into 0 / 0 at f = 0 and gives
// this check an independent route to the result. Near zero every term is close to 1, so the row at
// 1e-9 needs no special case.
double CicCompensation(double value, int r, int m, int n, double f) {
    double re = 0.0;
    double im = 0.0;
    for (int k = 0; k < r * m; ++k) {
        re += std::cos(2.0 * kPi * k * f / r);
        im -= std::sin(2.0 * kPi * k * f / r);
    }
    // Dividing by r * m brings the magnitude at f = 0 to 1, so the compensated curve starts at the
    // band's own value. The sign of im does not matter, as only the magnitude is used.
    const double droop = std::pow(std::hypot(re, im) / (r * m), n);
    return value / droop;
}

// The band's fields are lower edge, upper edge, value and weight, in that order; f must lie inside
// the band for the closed form to describe it.
struct ValueRow {
    const char* name;
    BandShape shape;
    BandSpec band;
    double f;
    double expected;
};

void PrintTo(const ValueRow& row, std::ostream* out) {
    *out << row.name;
}

class ShapedValueTest : public testing::TestWithParam<ValueRow> {};

TEST_P(ShapedValueTest, AgreesWithTheClosedForm) {
    const ValueRow& row = GetParam();
    // The tolerance is relative because the expected values differ widely: the cic row at f = 0.45
    // expects about 6.4e4, where neighbouring doubles are already further apart than 1e-13. A row
    // expecting 0 would demand an exact match.
    EXPECT_NEAR(ShapedValue(row.shape, row.band, row.f), row.expected,
                1e-13 * std::abs(row.expected));
}

// The single parameter of a linear shape is the value reached at the upper edge; the band's own
// value holds at the lower edge.
const BandShape kLinearHalf{BandShapeKind::kLinear, {0.5, 0, 0}};
const BandShape kInverseSinc14{BandShapeKind::kInverseSinc, {1, 4, 0}};
const BandShape kInverseSincHalf{BandShapeKind::kInverseSinc, {0.5, 1.5, 0}};
// The cic parameters are in the order R, M, N, the same order in which CicCompensation takes them.
const BandShape kCic814{BandShapeKind::kCic, {8, 1, 4}};
const BandShape kCic1625{BandShapeKind::kCic, {16, 2, 5}};
const BandSpec kPass{0.0, 0.2, 1.0, 1.0};
// A value other than 1 shows that the compensation curves are multiplied by the band's value,
// which kPass could not reveal.
const BandSpec kPassOfTwo{0.0, 0.2, 2.0, 1.0};
const BandSpec kMiddle{0.1, 0.3, 1.0, 1.0};

INSTANTIATE_TEST_SUITE_P(
    ClosedForms, ShapedValueTest,
    testing::Values(
        ValueRow{"FlatIsTheValue", kFlat, kPassOfTwo, 0.13, 2.0},
        ValueRow{"LinearAtLowerEdge", kLinearHalf, kMiddle, 0.1, 1.0},
        ValueRow{"LinearAtUpperEdge", kLinearHalf, kMiddle, 0.3, 0.5},
        ValueRow{"LinearQuarterWay", kLinearHalf, kMiddle, 0.15, 0.875},
        ValueRow{"LinearRising", BandShape{BandShapeKind::kLinear, {3, 0, 0}}, kMiddle, 0.25, 2.5},
        ValueRow{"LinearOnePointBand", kLinearHalf, BandSpec{0.2, 0.2, 0.7, 1.0}, 0.2, 0.7},
        ValueRow{"InverseSincAtZero", kInverseSinc14, kPassOfTwo, 0.0, 2.0},
        ValueRow{"InverseSinc", kInverseSinc14, kPass, 0.2, InverseSinc(1, 1, 4, 0.2)},
        ValueRow{"InverseSincScaled", kInverseSinc14, kPassOfTwo, 0.07, InverseSinc(2, 1, 4, 0.07)},
        ValueRow{"InverseSincFractionalPower", kInverseSincHalf, kPass, 0.19,
                 InverseSinc(1, 0.5, 1.5, 0.19)},
        ValueRow{"CicAtZero", kCic814, kPassOfTwo, 0.0, 2.0},
        ValueRow{"Cic", kCic814, kPass, 0.2, CicCompensation(1, 8, 1, 4, 0.2)},
        ValueRow{"CicNearZero", kCic814, kPass, 1e-9, CicCompensation(1, 8, 1, 4, 1e-9)},
        ValueRow{"CicScaled", kCic814, kPassOfTwo, 0.11, CicCompensation(2, 8, 1, 4, 0.11)},
        ValueRow{"CicDelayTwo", kCic1625, kPass, 0.17, CicCompensation(1, 16, 2, 5, 0.17)},
        ValueRow{"CicDelayTwoAtHalf", kCic1625, BandSpec{0.0, 0.45, 1.0, 1.0}, 0.45,
                 CicCompensation(1, 16, 2, 5, 0.45)}),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

// The flag is true where the curve a shape divides by vanishes somewhere in the band, both edges
// included, so that the shaped value would have no finite limit.
struct ZeroRow {
    const char* name;
    BandShape shape;
    BandSpec band;
    bool zero;
};

void PrintTo(const ZeroRow& row, std::ostream* out) {
    *out << row.name;
}

class ShapeHasZeroInBandTest : public testing::TestWithParam<ZeroRow> {};

TEST_P(ShapeHasZeroInBandTest, FindsTheFirstZeroOnTheClosedBand) {
    EXPECT_EQ(ShapeHasZeroInBand(GetParam().shape, GetParam().band), GetParam().zero);
}

// With M = 2 the zeros lie at multiples of 1/2, so 0.5 is the only one a band can reach.
const BandShape kCicDelayTwo{BandShapeKind::kCic, {8, 2, 4}};
// A factor C puts the zeros at multiples of 1 / C, again 0.5 here.
const BandShape kInverseSincTwo{BandShapeKind::kInverseSinc, {2, 1, 0}};

// Zeros repeat, so the rows test both a band that holds one and a band that lies between two. For
// M = 3 they are at 1/3 and 2/3: 0.3 to 0.4 contains the first, 0.34 to 0.5 contains none. For C =
// 5 they are at 0.2 and 0.4: a band ending at 0.2 counts, 0.21 to 0.39 does not.
INSTANTIATE_TEST_SUITE_P(
    Edges, ShapeHasZeroInBandTest,
    testing::Values(
        ZeroRow{"FlatNever", kFlat, BandSpec{0, 0.5, 1, 1}, false},
        ZeroRow{"LinearNever", kLinearHalf, BandSpec{0, 0.5, 1, 1}, false},
        // sin(pi f) of M = 1 first vanishes at f = 1, outside every band.
        ZeroRow{"CicDelayOneWholeBand", kCic814, BandSpec{0, 0.5, 1, 1}, false},
        // M = 2: sin(2 pi f) = 0 at f = 0.5, the upper edge of a closed band.
        ZeroRow{"CicDelayTwoReachesHalf", kCicDelayTwo, BandSpec{0, 0.5, 1, 1}, true},
        ZeroRow{"CicDelayTwoBelowHalf", kCicDelayTwo, BandSpec{0, 0.4999, 1, 1}, false},
        ZeroRow{"CicDelayTwoOnePointAtHalf", kCicDelayTwo, BandSpec{0.5, 0.5, 1, 1}, true},
        ZeroRow{"CicDelayThreeInside", BandShape{BandShapeKind::kCic, {8, 3, 4}},
                BandSpec{0.3, 0.4, 1, 1}, true},
        ZeroRow{"CicDelayThreeBetweenZeros", BandShape{BandShapeKind::kCic, {8, 3, 4}},
                BandSpec{0.34, 0.5, 1, 1}, false},
        // f = 0 is no zero: the formula's limit there is the band's value.
        ZeroRow{"CicAtZeroOnly", kCicDelayTwo, BandSpec{0, 0, 1, 1}, false},
        ZeroRow{"InverseSincOneWholeBand", kInverseSinc14, BandSpec{0, 0.5, 1, 1}, false},
        ZeroRow{"InverseSincTwoReachesHalf", kInverseSincTwo, BandSpec{0.2, 0.5, 1, 1}, true},
        ZeroRow{"InverseSincTwoBelowHalf", kInverseSincTwo, BandSpec{0.2, 0.49, 1, 1}, false},
        ZeroRow{"InverseSincFiveFirstZero", BandShape{BandShapeKind::kInverseSinc, {5, 1, 0}},
                BandSpec{0.1, 0.2, 1, 1}, true},
        ZeroRow{"InverseSincFiveBetweenZeros", BandShape{BandShapeKind::kInverseSinc, {5, 1, 0}},
                BandSpec{0.21, 0.39, 1, 1}, false}),
    [](const testing::TestParamInfo<ZeroRow>& info) { return std::string(info.param.name); });

// An empty expected text means that the bands and shapes are accepted.
struct ErrorRow {
    const char* name;
    int type;
    std::vector<BandSpec> bands;
    std::vector<BandShape> shapes;
    std::string expected;
};

void PrintTo(const ErrorRow& row, std::ostream* out) {
    *out << row.name;
}

class BandShapeErrorTest : public testing::TestWithParam<ErrorRow> {};

TEST_P(BandShapeErrorTest, NamesTheFirstBrokenRuleBandByBand) {
    const ErrorRow& row = GetParam();
    // The copies below are not bounds-checked, so a row may list at most ten bands and ten shapes.
    // Slots that a row leaves out stay flat, which is how an empty shapes list means that no band
    // is shaped.
    std::array<BandSpec, 10> bands{};
    std::array<BandShape, 10> shapes{};
    std::copy(row.bands.begin(), row.bands.end(), bands.begin());
    std::copy(row.shapes.begin(), row.shapes.end(), shapes.begin());
    // The count comes from the bands alone, so a row can carry more shapes than bands.
    EXPECT_EQ(BandShapeError(row.type, static_cast<int>(row.bands.size()), bands, shapes),
              row.expected);
}

const BandSpec kStop{0.3, 0.5, 0.0, 1.0};
// Together with kStop, whose own value is 0.0, only the end value of this line is negative.
const BandShape kLinearNegative{BandShapeKind::kLinear, {-0.1, 0, 0}};
const BandShape kCicZeroAtHalf{BandShapeKind::kCic, {8, 2, 4}};

// A differentiator is refused only for a band that is actually shaped, hence AllFlat passes.
// Messages number bands from 1, so the shape in slot 1 is reported as Band 2.
INSTANTIATE_TEST_SUITE_P(
    Rules, BandShapeErrorTest,
    testing::Values(ErrorRow{"AllFlat", kDifferentiator, {kPass, kStop}, {}, ""},
                    ErrorRow{
                        "BandpassShaped", kBandpass, {kPass, kStop}, {kCic814, kLinearHalf}, ""},
                    ErrorRow{"HilbertShaped", kHilbertTransformer, {kMiddle}, {kInverseSinc14}, ""},
                    ErrorRow{"Differentiator",
                             kDifferentiator,
                             {kPass, kStop},
                             {kFlat, kLinearHalf},
                             "Band 2: shapes apply to Bandpass and Hilbert-Transformer filters"},
                    ErrorRow{"NegativeEndValue",
                             kBandpass,
                             {kPass, kStop},
                             {kFlat, kLinearNegative},
                             "Value of Band 2 must be greater or equal 0.0"},
                    ErrorRow{"ZeroInBand",
                             kBandpass,
                             {kPass, kStop},
                             {kFlat, kCicZeroAtHalf},
                             "Band 2: the shape has a zero inside the band"},
                    // Band by band: band 1's fault is named although band 2 breaks an
                    // earlier rule.
                    ErrorRow{"FirstBandFirst",
                             kBandpass,
                             {kPass, kStop},
                             {kLinearNegative, kCicZeroAtHalf},
                             "Value of Band 1 must be greater or equal 0.0"},
                    ErrorRow{"DifferentiatorBeforeZero",
                             kDifferentiator,
                             {kPass, kStop},
                             {kCicZeroAtHalf, kFlat},
                             "Band 1: shapes apply to Bandpass and Hilbert-Transformer filters"},
                    // A shaped slot beyond the bands in use is not looked at.
                    ErrorRow{"UnusedSlot", kDifferentiator, {kPass}, {kFlat, kLinearHalf}, ""}),
    [](const testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.name); });

// AnyShapedBand takes a count of slots and ShapeOfSlot an index from 0, so the shape in slot 1 is
// seen with a count of 2 but not with a count of 1.
TEST(ShapesOfSlotsTest, LookOnlyAtTheSlotsAsked) {
    std::array<BandShape, 10> shapes{};
    shapes[1] = kLinearHalf;
    EXPECT_FALSE(AnyShapedBand(shapes, 1));
    EXPECT_TRUE(AnyShapedBand(shapes, 2));
    EXPECT_EQ(ShapeOfSlot(shapes, 1), kLinearHalf);
    // Asking for a slot past the end of the span gives a flat shape, so callers may pass fewer
    // shapes than bands, or none.
    EXPECT_EQ(ShapeOfSlot(std::span(shapes).first(1), 1), kFlat);
    EXPECT_EQ(ShapeOfSlot({}, 0), kFlat);
}

// The number is printed as passed, with no shift from slot to band, so the caller supplies the
// band number counted from 1. The 10 covers a number of two digits.
TEST(BandShapeMessageTest, FillsInTheBandNumber) {
    EXPECT_EQ(BandShapeMessage(kUnknownShapeMessage, 10), "Band 10: unknown shape");
    EXPECT_EQ(BandShapeMessage(kShapeZeroInBandMessage, 3),
              "Band 3: the shape has a zero inside the band");
}

}  // namespace
