// The plot and the response table tapforge-cli writes beside the design log.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "remez/remez_designer.h"
#include "report/design_log.h"
#include "spec/fir_file.h"
#include "spec/remez_spec_to_designer.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// The elements named `tag` in an SVG document and the text of each ("" for an empty element).
std::vector<std::string> SvgElements(const std::string& svg, const std::string& tag) {
    std::vector<std::string> contents;
    const std::string open = "<" + tag + " ";
    for (size_t at = svg.find(open); at != std::string::npos; at = svg.find(open, at + 1)) {
        const size_t end = svg.find('>', at);
        if (svg[end - 1] == '/') {
            contents.emplace_back();
            continue;
        }
        const size_t close = svg.find("</" + tag + ">", end);
        contents.push_back(svg.substr(end + 1, close - end - 1));
    }
    return contents;
}

bool HasLabel(const std::vector<std::string>& labels, const std::string& label) {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

TEST_F(TapforgeCliTest, PlotHoldsTheDisplaysFirstPicture) {
    const fs::path plot = Path("lowpass.svg");
    const CliRun run =
        Run({"--log", Path("design.log").string(), "--plot", plot.string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadFileBytes(plot.string());
    EXPECT_NE(svg.find("width=\"800\" height=\"600\""), std::string::npos);
    // Two panels of 240 pixels: axes drawn twice (8 lines), two traces of 1024
    // points, 21 value grid steps of two lines per panel, nine index positions of
    // two lines per panel.
    EXPECT_EQ(SvgElements(svg, "line").size(), 8u + 2 * 1024 + 2 * 21 * 2 + 9 * 2 * 2);
    const std::vector<std::string> labels = SvgElements(svg, "text");
    EXPECT_EQ(labels.size(), 2u * 21 + 9);
    EXPECT_TRUE(HasLabel(labels, "    0.00"));  // the first frequency
    EXPECT_TRUE(HasLabel(labels, "    0.25"));  // the middle one, in cycles per sample

    const CliRun sized = Run({"--plot-size", "1000x700", "--plot", plot.string(), "--log",
                              Path("design.log").string(), kLowpassFir.string()});
    EXPECT_EQ(sized.status, 0) << sized.err;
    EXPECT_NE(ReadFileBytes(plot.string()).find("width=\"1000\" height=\"700\""),
              std::string::npos);
}

TEST_F(TapforgeCliTest, PlotOfWindowValuesShowsOnePanelOverTheWindow) {
    const fs::path plot = Path("window.svg");
    const fs::path spec = fs::path(TAPFORGE_SOURCE_DIR) / "examples" / "kaiser_bandpass.wfir";
    const CliRun run = Run({"--window-values", "--log", Path("design.log").string(), "--plot",
                            plot.string(), spec.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::string svg = ReadFileBytes(plot.string());
    // One 520-pixel panel: axes twice, 101 points, 43 value steps, nine index positions.
    EXPECT_EQ(SvgElements(svg, "line").size(), 4u + 101 + 43 * 2 + 9 * 2);
    const std::vector<std::string> labels = SvgElements(svg, "text");
    EXPECT_EQ(labels.size(), 43u + 9);
    EXPECT_TRUE(HasLabel(labels, "  100.00"));  // the last index, undefined mode
}

// --response-points N: none (the 1024 bins of the display), or N bins.
class ResponsePointsTest : public TapforgeCliTest, public testing::WithParamInterface<int> {};

TEST_P(ResponsePointsTest, ResponseAgreesWithAnIndependentDftOfTheTaps) {
    const int points = GetParam() == 0 ? 1024 : GetParam();
    const fs::path csv = Path("response.csv");
    std::vector<std::string> arguments{"--log", Path("design.log").string(), "--response",
                                       csv.string(), kLowpassFir.string()};
    if (GetParam() != 0) {
        arguments.insert(arguments.begin(), {"--response-points", std::to_string(GetParam())});
    }
    const CliRun run = Run(arguments);
    ASSERT_EQ(run.status, 0) << run.err;

    RemezSpec spec;
    std::ifstream in(kLowpassFir, std::ios::binary);
    ReadFirFile(in, spec);
    CRemezDesigner designer;
    PassSpecToDesigner(spec, designer);
    ASSERT_TRUE(designer.Validate(1));
    std::ostringstream log;
    DesignLog designLog(log);
    const double* taps = designer.Design(designLog, 0);

    std::istringstream rows(ReadFileBytes(csv.string()));
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line, "bin,frequency,real,imaginary,magnitude,magnitude_db,phase");
    int bin = 0;
    for (; std::getline(rows, line); ++bin) {
        double values[7];
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf,%lf,%lf,%lf,%lf", &values[0], &values[1],
                              &values[2], &values[3], &values[4], &values[5], &values[6]),
                  7)
            << line;
        long double re = 0.0L;
        long double im = 0.0L;
        for (int n = 0; n < spec.filterLength; ++n) {
            const long double angle =
                -2.0L * std::numbers::pi_v<long double> * n * bin / (2.0L * points);
            re += taps[n] * std::cos(angle);
            im += taps[n] * std::sin(angle);
        }
        const double magnitude = static_cast<double>(std::sqrt(re * re + im * im));
        EXPECT_EQ(values[0], bin);
        EXPECT_EQ(values[1], bin / (2.0 * points));
        EXPECT_NEAR(values[4], magnitude, 1e-9) << "bin " << bin;
        EXPECT_NEAR(values[5], 20.0 * std::log10(magnitude + 1e-12), 1e-6) << "bin " << bin;
        // atan2 here and in the program's C runtime, which on Windows may differ in
        // the last bit.
        const double phase =
            values[2] != 0.0 && values[3] != 0.0 ? std::atan2(values[3], values[2]) : 0.0;
        EXPECT_DOUBLE_EQ(values[6], phase) << "bin " << bin;
    }
    EXPECT_EQ(bin, points);
    if (GetParam() == 1024) {
        // The default written out is the default.
        const fs::path plain = Path("plain.csv");
        ASSERT_EQ(Run({"--log", Path("plain.log").string(), "--response", plain.string(),
                       kLowpassFir.string()})
                      .status,
                  0);
        EXPECT_EQ(ReadFileBytes(csv.string()), ReadFileBytes(plain.string()));
    }
}

INSTANTIATE_TEST_SUITE_P(Points, ResponsePointsTest, testing::Values(0, 1024, 4096),
                         [](const testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("default")
                                                    : "points_" + std::to_string(info.param);
                         });

TEST_F(TapforgeCliTest, PlotOrResponseThatCannotBeWrittenIsAFileError) {
    const fs::path plot = Path("no-such-folder") / "p.svg";
    const CliRun run =
        Run({"--log", Path("design.log").string(), "--plot", plot.string(), kLowpassFir.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "Could not write the plot to " + plot.string() + "\n");

    // The user's own CSV, read-only, in the user's own folder, read-only too: no
    // temporary file can be made beside the CSV, and it cannot be written in place.
    // Root writes anywhere, so as root both belong to the user "nobody", who runs
    // the program and meets what any other owner would.
    const bool asRoot = geteuid() == 0;
    if (asRoot && !SetprivIsAvailable()) {
        GTEST_SKIP() << "running as root without setpriv: no user to whom the CSV is read-only";
    }
    if (asRoot && RunsWindowsProgram()) {
        GTEST_SKIP() << "running as root under wine: wine runs only for the owner of its prefix, "
                        "so the program cannot run as the user to whom the CSV is read-only";
    }
    const fs::path folder = Path("locked");
    const fs::path csv = folder / "kept.csv";
    fs::create_directory(folder);
    WriteFile(csv, "old content\n");
    if (asRoot) {
        fs::permissions(Path(""), fs::perms::others_exec, fs::perm_options::add);
        ASSERT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(csv.c_str(), kNobody, kNobody), 0);
    }
    fs::permissions(csv, fs::perms::owner_read);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // The specification from the test's folder, which "nobody" can read wherever
    // the source tree lies (a private clone may be closed to other users).
    const fs::path spec = Path("lowpass.fir");
    fs::copy_file(kLowpassFir, spec);
    const std::vector<std::string> arguments{"--response", csv.string(), "--log", "/dev/null",
                                             spec.string()};
    const CliRun unwritable = asRoot ? RunAsNobody(arguments) : Run(arguments);
    fs::permissions(folder, fs::perms::owner_all);
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(unwritable.err, "Could not write the response to " + csv.string() + "\n");
    EXPECT_EQ(ReadFileBytes(csv.string()), "old content\n");
}

}  // namespace
