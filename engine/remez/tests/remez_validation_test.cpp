/*
 * Pins the messages with which three checkers refuse a filter specification, and the number of
 * coefficients for a type and length. Two table-driven suites feed rows of parameters and bands to
 * the checkers and compare the returned text, where an empty text means accepted.
 * RemezSpecificationError also takes a callable that supplies the grid size, so its rows carry
 * that number and a separate test watches when the callable runs. The second suite puts the same
 * row through the other two checkers to show where their rules part.
 */
#include "remez/remez_validation.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace {

// Ordered comparisons with NaN are false, so a rule written as "refuse when below 0 or above 0.5"
// would accept it. The rows using it demand a refusal, which a test for "inside the range" gives.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ValidationCase {
    const char* name;
    // In order: filter type, filter length, number of bands in use, grid density.
    RemezParameters parameters;
    // The band count in the parameters says how many of the ten slots are in use. Row
    // unused_slots_not_read has a count of 1 and the same band in two slots; it must pass, though
    // the pair would break the neighbour rules if both were read.
    std::array<BandSpec, 10> bands;
    // The lowpass of 31 taps has 16 coefficients, so 16 points are refused and 17 accepted. The
    // 500 in other rows is far above that, which keeps the grid rule from answering in place of
    // the rule under test.
    int gridPoints;       // what the designer's grid would hold
    const char* message;  // "" when the specification is valid
};

// A two-band lowpass that passes every rule; rows change one thing in it.
constexpr RemezParameters kLowpass{1, 31, 2, 16};
constexpr BandSpec kPass{0.0, 0.2, 1.0, 1.0};
constexpr BandSpec kStop{0.3, 0.5, 0.0, 1.0};

class RemezValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(RemezValidation, ReportsTheFirstBrokenRule) {
    const ValidationCase& c = GetParam();
    // The grid size goes in as a callable, not a number, so the checker decides whether to ask for
    // it.
    EXPECT_EQ(RemezSpecificationError(c.parameters, c.bands, [&] { return c.gridPoints; }),
              c.message);
}

// Rows that break two rules fix the order of the checks. Type 4 with no bands gets the type
// message, a one-band bandpass with an edge of -1.0 gets the message on the number of bands, and a
// band with value and weight both -1.0 gets the value message.
INSTANTIATE_TEST_SUITE_P(
    Rules, RemezValidation,
    testing::Values(
        ValidationCase{"valid_lowpass", kLowpass, {kPass, kStop}, 500, ""},
        // Ranges the dialog's controls keep, checked before anything else.
        ValidationCase{"type_0_from_a_bad_file_line",
                       {0, 31, 2, 16},
                       {kPass, kStop},
                       500,
                       "Filter-Type must be between 1...3"},
        ValidationCase{"type_4", {4, 31, 0, 16}, {}, 500, "Filter-Type must be between 1...3"},
        ValidationCase{"length_2",
                       {1, 2, 2, 16},
                       {kPass, kStop},
                       500,
                       "Filter-Length must be between 3...512"},
        ValidationCase{"length_513",
                       {1, 513, 2, 16},
                       {kPass, kStop},
                       5000,
                       "Filter-Length must be between 3...512"},
        ValidationCase{
            "density_1", {1, 31, 2, 1}, {kPass, kStop}, 500, "Grid-Density must be between 2...64"},
        ValidationCase{"density_65",
                       {1, 31, 2, 65},
                       {kPass, kStop},
                       500,
                       "Grid-Density must be between 2...64"},
        ValidationCase{
            "no_bands", {3, 31, 0, 16}, {}, 500, "Number of Bands must be between 1...10"},
        ValidationCase{"eleven_bands",
                       {1, 31, 11, 16},
                       {kPass, kStop},
                       500,
                       "Number of Bands must be between 1...10"},
        // The designers' own rules.
        ValidationCase{"bandpass_with_one_band_before_its_bad_edge",
                       {1, 31, 1, 16},
                       {BandSpec{-1.0, 0.2, 1.0, 1.0}},
                       500,
                       "Bandpass requires definition of at least two Bands"},
        ValidationCase{
            "edges_0_and_0_5_accepted", {3, 31, 1, 16}, {BandSpec{0.0, 0.5, 1.0, 1.0}}, 500, ""},
        ValidationCase{"upper_edge_of_band_2_above_0_5",
                       kLowpass,
                       {kPass, BandSpec{0.3, 0.5000001, 0.0, 1.0}},
                       500,
                       "High Frequency of Band 2 must be between 0...0.5 "},
        ValidationCase{"negative_lower_edge",
                       kLowpass,
                       {BandSpec{-0.1, 0.2, 1.0, 1.0}, kStop},
                       500,
                       "Low Frequency of Band 1 must be between 0...0.5 "},
        ValidationCase{"nan_edge_fails_the_range_rule",
                       kLowpass,
                       {kPass, BandSpec{kNaN, 0.5, 0.0, 1.0}},
                       500,
                       "Low Frequency of Band 2 must be between 0...0.5 "},
        ValidationCase{"empty_hilbert_band",
                       {3, 31, 1, 16},
                       {BandSpec{0.1, 0.1, 1.0, 1.0}},
                       500,
                       "Low Frequency of Band 1 must be less then High Frequency of Band 1"},
        ValidationCase{"bands_touching",
                       kLowpass,
                       {kPass, BandSpec{0.2, 0.5, 0.0, 1.0}},
                       500,
                       "High Frequency of Band 1 must be less then Low Frequency of Band 2"},
        ValidationCase{"value_reported_before_weight",
                       kLowpass,
                       {kPass, BandSpec{0.3, 0.5, -1.0, -1.0}},
                       500,
                       "Value of Band 2 must be greater or equal 0.0"},
        ValidationCase{"negative_weight",
                       kLowpass,
                       {kPass, BandSpec{0.3, 0.5, 0.0, -1.0}},
                       500,
                       "Weight of Band 2 must be greater or equal 0.0"},
        ValidationCase{"nan_weight",
                       kLowpass,
                       {BandSpec{0.0, 0.2, 1.0, kNaN}, kStop},
                       500,
                       "Weight of Band 1 must be greater or equal 0.0"},
        ValidationCase{"equal_values_bandpass",
                       kLowpass,
                       {kPass, BandSpec{0.3, 0.5, 1.0, 1.0}},
                       500,
                       "Value of Band 1 must be different than Value of Band 2"},
        ValidationCase{"equal_values_differentiator",
                       {2, 31, 2, 16},
                       {kPass, BandSpec{0.3, 0.5, 1.0, 1.0}},
                       500,
                       "Value of Band 1 must be different than Value of Band 2"},
        ValidationCase{"equal_values_hilbert",
                       {3, 31, 2, 16},
                       {kPass, BandSpec{0.3, 0.5, 1.0, 1.0}},
                       500,
                       "Value of Band 1 must be different than Value of Band 2"},
        ValidationCase{"unused_slots_not_read",
                       {3, 31, 1, 16},
                       {BandSpec{0.05, 0.45, 1.0, 1.0}, BandSpec{0.05, 0.45, 1.0, 1.0}},
                       500,
                       ""},
        // Don't-care bands and the grid the designer would build.
        ValidationCase{"zero_weight_band_is_dont_care",
                       kLowpass,
                       {kPass, BandSpec{0.3, 0.5, 0.0, 0.0}},
                       500,
                       ""},
        ValidationCase{"every_band_zero_weight",
                       kLowpass,
                       {BandSpec{0.0, 0.2, 1.0, 0.0}, BandSpec{0.3, 0.5, 0.0, 0.0}},
                       500,
                       "At least one Band must have a Weight greater than 0.0"},
        ValidationCase{"grid_of_r_points",
                       kLowpass,
                       {kPass, kStop},
                       16,
                       "The Bands hold too few grid points - widen them or raise the Grid-Density"},
        ValidationCase{"grid_of_r_plus_1_points", kLowpass, {kPass, kStop}, 17, ""}),
    [](const testing::TestParamInfo<ValidationCase>& info) {
        // GoogleTest builds the test's name from this, so row names must be unique and hold just
        // letters, digits and underscores; hence 0.5 is spelled 0_5.
        return std::string(info.param.name);
    });

TEST(RemezValidation, CountsGridPointsOnlyForAnOtherwiseValidSpecification) {
    int calls = 0;
    // Returns 1000, well above the 17 points this lowpass needs, so the count itself cannot cause
    // a refusal.
    const auto counter = [&] {
        ++calls;
        return 1000;
    };
    const std::array<BandSpec, 10> bands{kPass, kStop};
    EXPECT_NE(RemezSpecificationError({1, 600, 2, 16}, bands, counter), "");
    // These parameters pass the range checks but announce two bands with one slot filled. The
    // refusal comes from the band rules, a later stage than the length check above, and must still
    // precede the count.
    EXPECT_NE(RemezSpecificationError({1, 31, 2, 16}, std::array<BandSpec, 10>{kPass}, counter),
              "");
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(RemezSpecificationError(kLowpass, bands, counter), "");
    // A valid specification asks for the count exactly once.
    EXPECT_EQ(calls, 1);
}

// The least-squares designer's rules differ from the equiripple ones only in
// letting neighbouring bands touch and the first two share a value; the rest
// is shared and checked above.
struct NeighbourCase {
    const char* name;
    std::array<BandSpec, 10> bands;
    const char* longMessage;          // LongRemezSpecificationError
    const char* leastSquaresMessage;  // LeastSquaresSpecificationError
};

class NeighbourBandRules : public testing::TestWithParam<NeighbourCase> {};

// Both checkers get the same parameters and bands, so a difference in the messages can come from
// their rules alone.
TEST_P(NeighbourBandRules, OnlyLeastSquaresLetsBandsTouchOrShareTheirFirstValue) {
    const NeighbourCase& c = GetParam();
    EXPECT_EQ(LongRemezSpecificationError(kLowpass, c.bands), c.longMessage);
    EXPECT_EQ(LeastSquaresSpecificationError(kLowpass, c.bands), c.leastSquaresMessage);
}

// Band 1 of kPass ends at 0.2. A second band from 0.2 touches it, which least squares accepts; one
// from 0.19 overlaps and fails in both. With a second band from 0.2 to 0.2, the first checker
// stops at the touching edges, while least squares gets past them and reports the empty band.
INSTANTIATE_TEST_SUITE_P(
    Edges, NeighbourBandRules,
    testing::Values(
        NeighbourCase{"apart", {kPass, kStop}, "", ""},
        NeighbourCase{"touching",
                      {kPass, BandSpec{0.2, 0.5, 0.0, 1.0}},
                      "High Frequency of Band 1 must be less then Low Frequency of Band 2",
                      ""},
        NeighbourCase{"overlapping",
                      {kPass, BandSpec{0.19, 0.5, 0.0, 1.0}},
                      "High Frequency of Band 1 must be less then Low Frequency of Band 2",
                      "High Frequency of Band 1 must be less then Low Frequency of Band 2"},
        NeighbourCase{"empty_band_between_touching_ones",
                      {kPass, BandSpec{0.2, 0.2, 0.0, 1.0}},
                      "High Frequency of Band 1 must be less then Low Frequency of Band 2",
                      "Low Frequency of Band 2 must be less then High Frequency of Band 2"},
        NeighbourCase{"first_two_of_one_value",
                      {kPass, BandSpec{0.3, 0.5, 1.0, 1.0}},
                      "Value of Band 1 must be different than Value of Band 2",
                      ""},
        NeighbourCase{"touching_nan_edge_fails",
                      {BandSpec{0.0, kNaN, 1.0, 1.0}, kStop},
                      "High Frequency of Band 1 must be between 0...0.5 ",
                      "High Frequency of Band 1 must be between 0...0.5 "}),
    [](const testing::TestParamInfo<NeighbourCase>& info) { return std::string(info.param.name); });

// A type 1 filter of 31 taps has 15 mirrored pairs and a centre tap, giving 16; 32 taps are 16
// pairs with no centre. Type 2 at 31 taps counts the pairs without the centre, giving 15.
TEST(RemezCoefficientCount, OddBandpassHoldsTheCentreCoefficient) {
    EXPECT_EQ(RemezCoefficientCount(1, 31), 16);
    EXPECT_EQ(RemezCoefficientCount(1, 32), 16);
    EXPECT_EQ(RemezCoefficientCount(2, 31), 15);
    EXPECT_EQ(RemezCoefficientCount(3, 512), 256);
}

}  // namespace
