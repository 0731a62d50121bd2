/*
 * Builds the non-convergence text from a designer's name, pass count, deviation and optional
 * spread, and compares it with the full wording written out in each row, so a changed word,
 * separator or number format fails here.
 */
#include "remez/non_convergence_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct MessageRow {
    const char* name;
    const char* designer;
    int passes;
    double deviation;
    // Without a value the text ends after the deviation; a spread of 0.0 is still a value and is
    // printed.
    std::optional<double> spread;
    const char* message;
};

class NonConvergenceMessageTest : public testing::TestWithParam<MessageRow> {};

TEST_P(NonConvergenceMessageTest, NamesTheDesignerAndItsFigures) {
    const MessageRow& row = GetParam();
    EXPECT_EQ(NonConvergenceMessage({row.designer, row.passes, row.deviation, row.spread}),
              row.message);
}

// Figures are rounded to four decimals in exponent form, so 1.57209e-3 becomes 1.5721E-03, and
// zero keeps the same form as 0.0000E+00.
INSTANTIATE_TEST_SUITE_P(
    Designers, NonConvergenceMessageTest,
    testing::Values(
        // The classic's pass limit on the corpus's four-band 69-tap design.
        MessageRow{"classic_without_spread", "classic", 25, 1.57209e-3, std::nullopt,
                   "Design did not converge: classic, 25 passes, deviation 1.5721E-03"},
        MessageRow{"alternate_without_spread", "alternate", 100, 5.54229e-2, std::nullopt,
                   "Design did not converge: alternate, 100 passes, deviation 5.5423E-02"},
        // A deviation far below what a fixed-point figure would show, and the
        // spread in the same form.
        MessageRow{"long_with_spread", "long", 1234, 4.5678e-8, 2.5e-3,
                   "Design did not converge: long, 1234 passes, deviation 4.5678E-08, "
                   "q 2.5000E-03"},
        MessageRow{"long_spread_of_zero", "long", 0, 0.0, 0.0,
                   "Design did not converge: long, 0 passes, deviation 0.0000E+00, "
                   "q 0.0000E+00"}),
    [](const testing::TestParamInfo<MessageRow>& info) { return std::string(info.param.name); });

}  // namespace
