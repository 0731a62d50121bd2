// Half-band and Nyquist filters from a file's "#Kind" line: the designs the
// program logs (their exact zeros and centre), what it refuses and with which
// message, and the shortest search's saved specification.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cli_test_fixture.h"
#include "test_support/design_log_text.h"

namespace {

namespace fs = std::filesystem;

// A lowpass table typed as for any lowpass: band 1 0..pass value 1, band 2
// stop..0.5 value 0.
std::string LowpassFile(int length, const std::string& pass, const std::string& stop) {
    // The edges are passed as text so that they stand in the file exactly as typed; std::to_string
    // would turn 0.2 into 0.200000. The result ends with a line end, so callers can append "#Kind"
    // and other lines directly.
    return "T#1\nL#" + std::to_string(length) + "\nG#16\nB#2\nBand  1#  0 " + pass +
           " 1 1\nBand  2#  " + stop + " 0.5 0 1\n";
}

// Valid as it stands: 23 is 4 * 6 - 1, and the edges 0.2 and 0.3 mirror each other about 0.25. The
// refusal rows below build on this text to break one rule at a time.
const std::string kHalfband = LowpassFile(23, "0.2", "0.3") + "#Kind halfband\n";
// For L = 4 and roll-off 0.2 the edges have to be (1 - 0.2) / 8 = 0.1 and (1 + 0.2) / 8 = 0.15,
// which is what the table holds.
const std::string kNyquist = LowpassFile(25, "0.1", "0.15") + "#Kind nyquist 4 0.2\n";

struct KindDesignRow {
    const char* name;
    std::string file;
    int every;           // every this many taps from the centre is exactly 0
    // Kept as text, because the test compares printed digits and not a value within a tolerance.
    // It is 1 / every in each row: 0.5 for 2, 0.25 for 4 and 0.2 for 5.
    std::string centre;  // the centre tap as the log's last lines print it
};

// GoogleTest finds this by the row's type, so it has to stay in the same namespace; without it,
// failures would show the struct as raw bytes.
void PrintTo(const KindDesignRow& row, std::ostream* out) {
    *out << row.name;
}

class KindDesignTest : public TapforgeCliTest, public testing::WithParamInterface<KindDesignRow> {};

// The log is the engine's for the same file, and its full-precision taps hold
// the kind's zeros and centre exactly (not 1e-17 or a last-digit 0.4999...).
TEST_P(KindDesignTest, LogsTheExactZerosAndCentre) {
    const KindDesignRow& row = GetParam();
    WriteFile(Path("kind.fir"), row.file);
    const CliRun run = Run({"--log", Path("kind.log").string(), Path("kind.fir").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = ReadFileBytes(Path("kind.log"));
    // The expected log is made in the test process from the very file the program read, so both
    // sides start from the same text. kClassic is passed for the Nyquist rows as well.
    ExpectSameLog(log, EngineEquirippleLog(Path("kind.fir"), EquirippleMethod::kClassic, 0));
    const std::vector<std::string> taps = CoefficientLines(log);
    // Only an odd number of taps has a single centre, at index size / 2: 11 for 23 taps. The
    // distances below are measured from it.
    ASSERT_EQ(taps.size() % 2, 1U);
    const int centre = static_cast<int>(taps.size()) / 2;
    EXPECT_EQ(taps[static_cast<size_t>(centre)], row.centre);
    for (int i = 0; i < static_cast<int>(taps.size()); ++i) {
        // With 23 half-band taps the zeros lie at distances 2, 4, ..., 10, so the two end taps, at
        // distance 11, are not zero. With 25 Nyquist taps and L = 4 they lie at 4, 8 and 12, so
        // there the end taps are zero.
        const int distance = std::abs(i - centre);
        if (distance != 0 && distance % row.every == 0) {
            // Comparing the text also rejects a negative zero, which would print with a sign.
            EXPECT_EQ(taps[static_cast<size_t>(i)], "0.00000000000000E+00") << "tap " << i;
        } else {
            // No other tap may be exactly zero, so a design that clears too many taps fails too.
            // The centre, at distance 0, is checked here as well as above.
            EXPECT_NE(taps[static_cast<size_t>(i)], "0.00000000000000E+00") << "tap " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, KindDesignTest,
    testing::Values(KindDesignRow{"halfband", kHalfband, 2, "5.00000000000000E-01"},
                    KindDesignRow{"halfband_highpass",
                                  LowpassFile(23, "0.2", "0.3") + "#Kind halfband highpass\n", 2,
                                  "5.00000000000000E-01"},
                    KindDesignRow{"nyquist_4", kNyquist, 4, "2.50000000000000E-01"},
                    KindDesignRow{"nyquist_5",
                                  LowpassFile(31, "0.07", "0.13") + "#Kind nyquist 5 0.3\n", 5,
                                  "2.00000000000000E-01"}),
    [](const testing::TestParamInfo<KindDesignRow>& info) { return info.param.name; });

// A kind's file the design refuses: status 1, the message that says what the
// kind needs, nothing on standard output and no log.
struct KindRefusalRow {
    const char* name;
    std::string file;
    std::vector<std::string> arguments;  // before --log and SPECFILE
    // The message without its line end, which the test adds.
    std::string err;
};

void PrintTo(const KindRefusalRow& row, std::ostream* out) {
    *out << row.name;
}

class KindRefusalTest : public TapforgeCliTest,
                        public testing::WithParamInterface<KindRefusalRow> {};

// The file itself is readable and the options are well formed; it is the kind's own rules that
// refuse the design. That gives status 1, where command lines refused with their options give 2.
TEST_P(KindRefusalTest, ExitsWithStatus1AndTheKindsMessage) {
    const KindRefusalRow& row = GetParam();
    WriteFile(Path("kind.fir"), row.file);
    std::vector<std::string> arguments = row.arguments;
    arguments.insert(arguments.end(),
                     {"--log", Path("kind.log").string(), Path("kind.fir").string()});
    const CliRun run = Run(arguments);
    EXPECT_EQ(run.status, 1);
    // The whole error text is compared, so neither a usage text nor a second message may accompany
    // the refusal.
    EXPECT_EQ(run.err, row.err + "\n");
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(Path("kind.log")));
}

// The two length rows fail for different reasons: 25 is not of the form 4K - 1, while 515 = 4 *
// 129 - 1 is but exceeds 511. An edge of 0.31 misses the mirror of 0.2, which is 0.3. Least
// squares is refused with the same message whether it comes from the option or from the file's
// "#Method" line.
INSTANTIATE_TEST_SUITE_P(
    Refusals, KindRefusalTest,
    testing::Values(
        KindRefusalRow{"halfband_length_not_4k_minus_1",
                       LowpassFile(25, "0.2", "0.3") + "#Kind halfband\n",
                       {},
                       "A half-band filter needs a length of 4K - 1 taps (3, 7, 11, ..., 511)"},
        KindRefusalRow{"halfband_longer_than_511",
                       LowpassFile(515, "0.2", "0.3") + "#Kind halfband\n",
                       {},
                       "A half-band filter needs a length of 4K - 1 taps (3, 7, 11, ..., 511)"},
        KindRefusalRow{"halfband_edges_not_mirrored",
                       LowpassFile(23, "0.2", "0.31") + "#Kind halfband highpass\n",
                       {},
                       "A half-band filter needs band edges mirrored about 0.25: band 1 from 0 to "
                       "fp, band 2 from 0.5 - fp to 0.5, fp below 0.25"},
        KindRefusalRow{"halfband_three_bands",
                       "T#1\nL#23\nG#16\nB#3\nBand  1#  0 0.1 1 1\nBand  2#  0.2 0.3 0 1\n"
                       "Band  3#  0.4 0.5 0 1\n#Kind halfband\n",
                       {},
                       "A half-band filter needs two bands: band 1 from 0 with value 1, band 2 up "
                       "to 0.5 with value 0"},
        KindRefusalRow{"halfband_differentiator",
                       "T#2\nL#23\nG#16\nB#2\nBand  1#  0 0.2 1 1\nBand  2#  0.3 0.5 0 1\n"
                       "#Kind halfband\n",
                       {},
                       "A half-band filter is a lowpass: it needs the bandpass filter type"},
        KindRefusalRow{"halfband_shaped_band",
                       kHalfband + "#Shape 1 linear 0.5\n",
                       {},
                       "A half-band filter takes no band shapes"},
        KindRefusalRow{"halfband_least_squares_option",
                       kHalfband,
                       {"--method", "least-squares"},
                       "A half-band filter is an equiripple design: it takes no least-squares "
                       "method"},
        KindRefusalRow{"halfband_least_squares_line",
                       kHalfband + "#Method least-squares\n",
                       {},
                       "A half-band filter is an equiripple design: it takes no least-squares "
                       "method"},
        KindRefusalRow{"halfband_alternate_designer",
                       kHalfband,
                       {"--alternate"},
                       "A half-band filter is designed by the classic exchange, not by the "
                       "alternate designer"},
        KindRefusalRow{"nyquist_even_length",
                       LowpassFile(24, "0.1", "0.15") + "#Kind nyquist 4 0.2\n",
                       {},
                       "A Nyquist filter needs an odd length from 3 to 65535"},
        KindRefusalRow{"nyquist_edges_of_another_rolloff",
                       LowpassFile(25, "0.1", "0.16") + "#Kind nyquist 4 0.2\n",
                       {},
                       "A Nyquist filter of L = 4 and roll-off 0.2 needs band 1 from 0 to 0.1 and "
                       "band 2 from 0.15 to 0.5"},
        KindRefusalRow{"nyquist_alternate_designer",
                       kNyquist,
                       {"--alternate"},
                       "A Nyquist filter is designed by least squares, not by the alternate "
                       "designer"}),
    [](const testing::TestParamInfo<KindRefusalRow>& info) { return info.param.name; });

// The shortest half-band highpass meeting its targets: a length 4K - 1, the
// one 4 taps shorter reported as missing, the saved file keeping "#Kind"
// (between the band table and the targets) and designing the logged filter,
// and the .json export recording the kind.
TEST_F(TapforgeCliTest, ShortestHalfbandSavesItsKindAndExportsIt) {
    // The typed length, 11, is valid for a half-band filter but is not the answer, so the 23
    // expected below can only come from the search.
    WriteFile(Path("highpass.fir"), LowpassFile(11, "0.2", "0.3") + "#Kind halfband highpass\n");
    // One target is given in decibels and the other as a plain number, so that the saved file can
    // show that each keeps the form it was typed in.
    const CliRun run =
        Run({"--minimum-length", "--target", "1=40dB", "--target", "2=0.02", "--save-spec",
             Path("shortest.fir").string(), "--export", Path("taps.json").string(), "--log",
             Path("shortest.log").string(), Path("highpass.fir").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // Half-band lengths go in steps of 4, so the nearest shorter candidate is 19; 21 is odd but
    // not of the form 4K - 1. The line end in front of the text makes sure that the report starts
    // a line of its own.
    EXPECT_NE(run.err.find("\nMinimum: 23 taps (odd length); not meeting the targets: 19\n"),
              std::string::npos)
        << run.err;
    const std::string saved = ReadFileBytes(Path("shortest.fir"));
    // The saved length is the one found, in place of the 11 that was typed.
    EXPECT_TRUE(saved.starts_with("T#1\nL#23\n")) << saved;
    // Matching the very end of the file fixes the order of the three lines and allows nothing
    // after them.
    EXPECT_TRUE(saved.ends_with("\n#Kind halfband highpass\n#Target 1 40dB\n#Target 2 0.02\n"))
        << saved;
    // Designing the saved file afresh has to give the log the search wrote. If the kind were lost
    // on saving, the file would describe an ordinary lowpass and the logs would differ.
    ExpectSameLog(ReadFileBytes(Path("shortest.log")),
                  EngineEquirippleLog(Path("shortest.fir"), EquirippleMethod::kClassic, 0));
    const std::string json = ReadFileBytes(Path("taps.json"));
    // The closing quote and comma belong to the match, so the recorded kind has to be complete,
    // with "highpass" and nothing after it.
    EXPECT_NE(json.find("{\"designer\": \"equiripple\", \"kind\": \"halfband highpass\", "),
              std::string::npos)
        << json;
}

}  // namespace
