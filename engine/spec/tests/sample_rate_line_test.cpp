/*
 * Checks how the sampling rate passes through both specification formats as a comment line.
 * Written and Read turn a specification into bytes and back through string streams, taking the
 * format's own function as a pointer, so the same helpers serve both formats. The first two tests
 * compare a file with a rate to the same file without one, then read both back. The parameterized
 * test appends hand-written lines to a default file of each format and expects the two readers to
 * find the same rate, with 0 meaning none.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "spec/fir_file.h"
#include "spec/wfir_file.h"

// The "#SampleRate" line both specification files keep the rate in.

namespace {

template <class Spec>
std::string Written(const Spec& spec, void (*write)(std::ostream&, const Spec&)) {
    std::ostringstream out(std::ios::binary);
    write(out, spec);
    return out.str();
}

// `start` is taken by value and read into, so the caller's specification stays as it was. It also
// lets a test begin from a specification that already holds a rate.
template <class Spec>
Spec Read(const std::string& bytes, Spec start, void (*read)(std::istream&, Spec&)) {
    std::istringstream in(bytes, std::ios::binary);
    read(in, start);
    return start;
}

TEST(SampleRateLine, FirWritesItLastAndReadsItBack) {
    RemezSpec spec;
    spec.bandCount = 2;
    spec.bands[0] = {0.0, 0.2, 1.0, 1.0};
    spec.bands[1] = {0.3, 0.5, 0.0, 1.0};
    spec.targets[1] = "60dB";
    spec.method = DesignMethod::kLeastSquares;
    // Written while the rate is still unset, so the rate line is the only difference allowed
    // below.
    const std::string withoutRate = Written(spec, &WriteFirFile);
    spec.sampleRate = 22050.5;
    const std::string written = Written(spec, &WriteFirFile);
    EXPECT_EQ(written, withoutRate + "#SampleRate 22050.5\n");
    const RemezSpec loaded = Read(written, RemezSpec{}, &ReadFirFile);
    EXPECT_EQ(loaded.sampleRate, 22050.5);
    EXPECT_EQ(loaded.targets, spec.targets);
    // Writing the loaded specification again must give the same bytes, which catches a written
    // field that the reader loses without comparing each one.
    EXPECT_EQ(Written(loaded, &WriteFirFile), written);
    // A file without the line leaves the specification normalised.
    RemezSpec remembered;
    // Starting from 48000 shows that the reader resets the rate; starting from 0 could not tell a
    // reset from a value left alone.
    remembered.sampleRate = 48000.0;
    EXPECT_EQ(Read(withoutRate, remembered, &ReadFirFile).sampleRate, 0.0);
}

TEST(SampleRateLine, WfirWritesItAfterItsLinesAndReadsItBack) {
    WindowSpec spec;
    // Targets give the file comment lines of its own, which the rate line has to follow.
    spec.targets.stop = "60dB";
    spec.targets.transition = "0.05";
    const std::string withoutRate = Written(spec, &WriteWfirFile);
    spec.sampleRate = 48000.0;
    const std::string written = Written(spec, &WriteWfirFile);
    EXPECT_EQ(written, withoutRate + "#SampleRate 48000\n");
    const WindowSpec loaded = Read(written, WindowSpec{}, &ReadWfirFile);
    EXPECT_EQ(loaded.sampleRate, 48000.0);
    EXPECT_EQ(loaded.targets.stop, "60dB");
    EXPECT_EQ(Written(loaded, &WriteWfirFile), written);
    WindowSpec remembered;
    remembered.sampleRate = 48000.0;
    EXPECT_EQ(Read(withoutRate, remembered, &ReadWfirFile).sampleRate, 0.0);
}

struct RateLineRow {
    const char* name;
    std::string lines;  // after the file's own lines
    double rate;        // as read; 0: none
};

// GoogleTest finds this by its name and argument types and prints the row's name instead of its
// raw bytes.
void PrintTo(const RateLineRow& row, std::ostream* out) {
    *out << row.name;
}

class SampleRateLineRulesTest : public testing::TestWithParam<RateLineRow> {};

TEST_P(SampleRateLineRulesTest, BothFormatsReadARateOnlyWhenItIsOne) {
    const RateLineRow& row = GetParam();
    // A default specification writes no rate line, so the row's lines are the only source of a
    // rate.
    const std::string fir = Written(RemezSpec{}, &WriteFirFile) + row.lines;
    const std::string wfir = Written(WindowSpec{}, &WriteWfirFile) + row.lines;
    const RemezSpec remez = Read(fir, RemezSpec{}, &ReadFirFile);
    const WindowSpec window = Read(wfir, WindowSpec{}, &ReadWfirFile);
    EXPECT_EQ(remez.sampleRate, row.rate);
    EXPECT_EQ(window.sampleRate, row.rate);
    // The line is a comment to everything else a file holds.
    RemezSpec normalisedRemez = remez;
    // With the rate back at 0 the writer leaves its line out, and the rest must equal a default
    // file.
    normalisedRemez.sampleRate = 0.0;
    EXPECT_EQ(Written(normalisedRemez, &WriteFirFile), Written(RemezSpec{}, &WriteFirFile));
    WindowSpec normalised = window;
    normalised.sampleRate = 0.0;
    EXPECT_EQ(Written(normalised, &WriteWfirFile), Written(WindowSpec{}, &WriteWfirFile));
}

// The last row's line is 17 + 250 + 1 = 268 bytes, longer than the 255 bytes read at once, so its
// first piece must not count although it reads like a whole rate line.
INSTANTIATE_TEST_SUITE_P(
    Rules, SampleRateLineRulesTest,
    testing::Values(
        RateLineRow{"as_written", "#SampleRate 48000\n", 48000.0},
        RateLineRow{"with_cr_lf", "#SampleRate 44100\r\n", 44100.0},
        RateLineRow{"last_line_without_line_feed", "#SampleRate 1000000", 1e6},
        RateLineRow{"exponent_read", "#SampleRate 4.8e4\n", 48000.0},
        RateLineRow{"later_line_wins", "#SampleRate 8000\n#SampleRate 16000\n", 16000.0},
        RateLineRow{"refused_line_keeps_the_earlier", "#SampleRate 8000\n#SampleRate -1\n", 8000.0},
        RateLineRow{"nan_skipped", "#SampleRate nan\n", 0.0},
        RateLineRow{"infinity_skipped", "#SampleRate inf\n", 0.0},
        RateLineRow{"beyond_a_double_skipped", "#SampleRate 1e400\n", 0.0},
        RateLineRow{"zero_skipped", "#SampleRate 0\n", 0.0},
        RateLineRow{"negative_skipped", "#SampleRate -48000\n", 0.0},
        RateLineRow{"empty_skipped", "#SampleRate \n", 0.0},
        RateLineRow{"unit_skipped", "#SampleRate 48k\n", 0.0},
        RateLineRow{"key_in_other_case_skipped", "#samplerate 48000\n", 0.0},
        RateLineRow{"piece_of_a_longer_line_skipped",
                    "#SampleRate 48000" + std::string(250, ' ') + "\n", 0.0}),
    [](const testing::TestParamInfo<RateLineRow>& info) { return info.param.name; });

}  // namespace
