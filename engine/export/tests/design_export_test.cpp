#include "export/design_export.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "spec/window_spec_to_designer.h"

namespace {

// The summary names what a legend needs to tell two designs apart: length,
// bit width (integer taps only), type and, for the window method, the window.
TEST(DesignExportTest, SummaryNamesLengthBitsMethodTypeAndWindow) {
    RemezSpec remez;
    remez.filterType = 2;  // Hilbert transformer
    remez.filterLength = 5;
    const std::vector<double> taps(5, 1.0);
    EXPECT_EQ(EquirippleExport(remez, taps, 0).summary, "5 taps, equiripple Hilbert transformer");
    EXPECT_EQ(EquirippleExport(remez, taps, 12).summary,
              "5 taps, 12 bits, equiripple Hilbert transformer");
    remez.method = DesignMethod::kLeastSquares;
    const ExportedDesign leastSquares = EquirippleExport(remez, taps, 0);
    EXPECT_EQ(leastSquares.summary, "5 taps, least-squares Hilbert transformer");
    EXPECT_EQ(leastSquares.title, "Tapforge least-squares Hilbert transformer");

    WindowSpec window;
    window.filterType = 2;  // bandpass
    window.windowType = 5;  // Kaiser
    window.filterLength = 7;
    const std::vector<double> windowTaps(static_cast<size_t>(WindowTapCount(window)), 1.0);
    EXPECT_EQ(WindowMethodExport(window, windowTaps, 0).summary,
              std::to_string(WindowTapCount(window)) + " taps, bandpass, Kaiser window");
}

}  // namespace
