// --view and --reference: the other pictures of a design's taps, and a second
// design under them, against the engine's own painting of the same designs.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "export/design_export.h"
#include "plot/svg_canvas.h"
#include "plot/view_painter.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/design_values.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "spec/wfir_file.h"
#include "spec/window_spec_to_designer.h"
#include "test_support/design_log_text.h"
#include "window/window_designer.h"

namespace {

namespace fs = std::filesystem;

const fs::path kKaiserWfir = fs::path(TAPFORGE_SOURCE_DIR) / "examples" / "kaiser_bandpass.wfir";

// The design of a specification file as the engine gives it, taps and summary.
PlottedDesign EngineDesign(const fs::path& specFile) {
    std::ifstream in(specFile, std::ios::binary);
    std::ostringstream log;
    DesignLog designLog(log);
    // The extension alone picks the designer: .wfir goes through the window method, and everything
    // else is read as an equiripple specification.
    if (specFile.extension() == ".wfir") {
        WindowSpec spec;
        ReadWfirFile(in, spec);
        CWindowDesigner designer;
        PassSpecToDesigner(spec, designer);
        // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and
        // so do not compile in a function that returns a design.
        EXPECT_TRUE(designer.Validate(true));
        const ExportedDesign design = WindowMethodExport(
            spec,
            std::span(designer.Design(designLog, 0), static_cast<size_t>(DesignedTapCount(spec))),
            0);
        return {design.taps, 0, design.summary};
    }
    RemezSpec spec;
    ReadFirFile(in, spec);
    CRemezDesigner designer;
    PassSpecToDesigner(spec, designer);
    EXPECT_TRUE(designer.Validate(true));
    // The span needs an explicit length beside what Design returns, and DesignedTapCount derives
    // it from the same specification the designer was given.
    const ExportedDesign design = EquirippleExport(
        spec, std::span(designer.Design(designLog, 0), static_cast<size_t>(DesignedTapCount(spec))),
        0);
    return {design.taps, 0, design.summary};
}

// The 800 x 600 SVG picture the engine paints of a view other than the response.
std::string EngineView(PlotView view, const PlottedDesign& current,
                       const std::optional<PlottedDesign>& reference) {
    ViewedDesign shown(current);
    // Stays empty when there is no reference. PaintView takes pointers, so the optional gives it
    // either the address of a held design or null, and it must outlive that call.
    std::optional<ViewedDesign> held;
    if (reference) {
        held.emplace(*reference);
    }
    // PaintView's signature asks for plot data, but the views sent through here are drawn from the
    // taps, so an empty object is enough. The response view must not be requested through this
    // helper.
    PlotData unused;
    SvgCanvas canvas(800, 600);
    PaintView(view, unused, &shown, held ? &*held : nullptr, canvas, {800, 600, 800, 600});
    return canvas.Document();
}

// One picture to check. The name becomes the test's suffix, so it must be unique in the suite and
// hold only letters, digits and underscores. An empty reference means that --reference is left off
// the command line.
struct ViewRow {
    const char* name;
    PlotView view;
    std::optional<fs::path> reference;
};

class PlotViewTest : public TapforgeCliTest, public testing::WithParamInterface<ViewRow> {};

// Two runs of the program feed this test: one with the row's view and reference, and one with
// neither and no plot. The first gives the picture, and both give a response table.
TEST_P(PlotViewTest, PlotIsTheEnginesPictureAndTheResponseStaysTheSame) {
    std::vector<std::string> arguments{"--log",      Path("design.log").string(),
                                       "--plot",     Path("view.svg").string(),
                                       "--response", Path("view.csv").string(),
                                       "--view",     std::string(PlotViewName(GetParam().view))};
    if (GetParam().reference) {
        arguments.insert(arguments.end(), {"--reference", GetParam().reference->string()});
    }
    arguments.push_back(kLowpassFir.string());
    const CliRun run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.err;
    const CliRun plain = Run({"--log", Path("plain.log").string(), "--response",
                              Path("plain.csv").string(), kLowpassFir.string()});
    ASSERT_EQ(plain.status, 0) << plain.err;
    // The view and the reference belong to the picture alone, so the table must match byte for
    // byte even when a window design is held beside the lowpass.
    EXPECT_EQ(ReadFileBytes(Path("view.csv")), ReadFileBytes(Path("plain.csv")));

    std::optional<PlottedDesign> reference;
    if (GetParam().reference) {
        reference = EngineDesign(*GetParam().reference);
    }
    const std::string svg = ReadFileBytes(Path("view.svg"));
    // The Windows build's sin and cos may move a pixel; there the picture
    // is checked by what it shows instead.
    if (!RunsWindowsProgram()) {
        EXPECT_EQ(svg, EngineView(GetParam().view, EngineDesign(kLowpassFir), reference));
    }
    // Checks both directions at once: the class must appear in rows with a reference and must be
    // absent from rows without one.
    EXPECT_EQ(svg.find("class=\"reference\"") != std::string::npos, reference.has_value());
    if (reference) {
        // The surrounding > and < pin the element's whole text, so a legend with anything before
        // or after the summary would fail.
        EXPECT_NE(svg.find(">Reference: " + reference->summary + "<"), std::string::npos);
    }
}

// The last row holds the lowpass as its own reference, so the two designs coincide; the Kaiser
// rows pair designs made by different methods.
INSTANTIATE_TEST_SUITE_P(
    Views, PlotViewTest,
    testing::Values(ViewRow{"impulse", PlotView::kImpulse, std::nullopt},
                    ViewRow{"step", PlotView::kStep, std::nullopt},
                    ViewRow{"zeros", PlotView::kZeros, std::nullopt},
                    ViewRow{"delay", PlotView::kGroupDelay, std::nullopt},
                    ViewRow{"impulse_beside_a_window_design", PlotView::kImpulse, kKaiserWfir},
                    ViewRow{"zeros_beside_a_window_design", PlotView::kZeros, kKaiserWfir},
                    ViewRow{"delay_beside_itself", PlotView::kGroupDelay, kLowpassFir}),
    [](const testing::TestParamInfo<ViewRow>& info) { return std::string(info.param.name); });

TEST_F(TapforgeCliTest, ResponseViewIsTheDefaultPictureAndGainsTheReferenceTrace) {
    // Writes one picture under its own file name and returns its bytes, with the extra options
    // placed ahead of the specification. A failed run is reported, but the lambda goes on to read
    // the file, since it must return a string.
    const auto plot = [&](const std::vector<std::string>& extra, const std::string& name) {
        std::vector<std::string> arguments{"--log", Path("design.log").string(), "--plot",
                                           Path(name).string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        arguments.push_back(kLowpassFir.string());
        const CliRun run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        return ReadFileBytes(Path(name));
    };
    const std::string plain = plot({}, "plain.svg");
    EXPECT_EQ(plot({"--view", "response"}, "response.svg"), plain);
    const std::string held = plot({"--reference", kKaiserWfir.string()}, "held.svg");
    EXPECT_NE(held.find("class=\"reference\""), std::string::npos);
    // The summary is spelled out here instead of being taken from EngineDesign, so this check does
    // not depend on the engine's own wording.
    EXPECT_NE(held.find(">Reference: 101 taps, bandpass, Kaiser window<"), std::string::npos);
    // The reference adds its trace and legend and may widen the value range;
    // without it nothing of the picture knows of references.
    EXPECT_EQ(plain.find("reference"), std::string::npos);
}

// Covers two ways for a reference to fail: a file that does not exist, and one that can be read
// but is refused by the designer. In both, the main design is still logged and tabulated, while
// the exit status is 2.
TEST_F(TapforgeCliTest, ReferenceThatCannotBeDesignedLeavesOutThePlotOnly) {
    const fs::path missing = Path("missing.fir");
    const fs::path refused = Path("refused.fir");
    WriteFile(refused, "T#1\nL#2\nG#16\nB#1\n");  // two taps: the designer refuses them
    for (const fs::path& reference : {missing, refused}) {
        const fs::path plot = Path("plot.svg");
        const CliRun run =
            Run({"--log", Path("design.log").string(), "--plot", plot.string(), "--response",
                 Path("r.csv").string(), "--reference", reference.string(), kLowpassFir.string()});
        EXPECT_EQ(run.status, 2) << reference;
        // A result of 0 from rfind with start position 0 means the text begins with this prefix.
        // The reason after the colon differs between the two cases and is left open.
        EXPECT_EQ(run.err.rfind("--reference " + reference.string() + ": ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find("Could not write the plot to " + plot.string() + "\n"),
                  std::string::npos)
            << run.err;
        EXPECT_FALSE(fs::exists(plot));
        EXPECT_TRUE(fs::exists(Path("design.log")));
        EXPECT_TRUE(fs::exists(Path("r.csv")));
    }
}

// Each row gives a test name, the arguments and the message expected. The rows that are not about
// a missing --plot supply one, so that the error they name is the one reached. "Zeros" differs
// from a valid view only in its capital letter.
INSTANTIATE_TEST_SUITE_P(
    PlotViews, UsageErrorTest,
    testing::Values(
        // a view's name is one of five words, exactly
        UsageRow{"unknown_view",
                 {"--plot", "p.svg", "--view", "Zeros", "a.fir"},
                 "--view must be response, impulse, step, zeros or delay, not \"Zeros\""},
        // the reference is drawn only in the picture
        UsageRow{"reference_without_plot",
                 {"--reference", "b.fir", "a.fir"},
                 "--reference draws the reference in the --plot picture: it needs --plot"},
        UsageRow{"reference_of_another_kind",
                 {"--plot", "p.svg", "--reference", "b.txt", "a.fir"},
                 "unsupported --reference b.txt (expected .fir or .wfir)"},
        // window values are no taps
        UsageRow{"view_of_window_values",
                 {"--window-values", "--plot", "p.svg", "--view", "zeros", "a.wfir"},
                 "--view and --reference draw the filter's taps, not --window-values"}));

}  // namespace
