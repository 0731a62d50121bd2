#include "signal/csv_signal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every sample of `source`, read in blocks of three frames; the failure's
// message instead when a read fails.
Result<std::vector<double>> AllSamples(SignalSource& source) {
    std::vector<double> all;
    std::vector<double> block(3 * static_cast<std::size_t>(source.Format().channels));
    for (;;) {
        const Result<std::size_t> read = source.Read(block);
        if (!read) {
            return Failure{read.Message()};
        }
        if (*read == 0) {
            return all;
        }
        all.insert(all.end(), block.begin(),
                   block.begin() + static_cast<std::ptrdiff_t>(*read * source.Format().channels));
    }
}

struct GoodCase {
    const char* name;
    const char* text;
    int channels;
    std::vector<double> samples;
};

class CsvReadTest : public testing::TestWithParam<GoodCase> {};

TEST_P(CsvReadTest, ReadsTheSamples) {
    const GoodCase& row = GetParam();
    const std::unique_ptr<SignalSource> source = CsvSignalOfText(row.text, "in.csv");
    EXPECT_EQ(source->Format().channels, row.channels);
    EXPECT_EQ(source->Format().pcmBits, 0);
    const Result<std::vector<double>> samples = AllSamples(*source);
    ASSERT_TRUE(samples) << samples.Message();
    EXPECT_EQ(*samples, row.samples);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CsvReadTest,
    testing::Values(
        GoodCase{"names_and_final_newline", "left,right\n0.5,-0.25\n1,0\n", 2, {0.5, -0.25, 1, 0}},
        GoodCase{"no_names_no_final_newline", "0.5\n-1e-3\n+2", 1, {0.5, -1e-3, 2}},
        GoodCase{"crlf_and_spaces", "a, b\r\n 1 ,2\r\n3,4\r\n", 2, {1, 2, 3, 4}},
        GoodCase{"byte_order_mark",
                 "\xEF\xBB\xBF"
                 "x\n0.125\n",
                 1,
                 {0.125}},
        GoodCase{"seven_frames_across_blocks", "1\n2\n3\n4\n5\n6\n7\n", 1, {1, 2, 3, 4, 5, 6, 7}},
        GoodCase{"eight_channels", "1,2,3,4,5,6,7,8\n", 8, {1, 2, 3, 4, 5, 6, 7, 8}}),
    [](const testing::TestParamInfo<GoodCase>& info) { return info.param.name; });

struct BadCase {
    const char* name;
    std::string text;
    const char* message;  // the whole message, "in.csv" standing for the file
};

class CsvMalformedTest : public testing::TestWithParam<BadCase> {};

// A message naming the file, the line and the fault, whether it shows at
// opening (the first rows) or at a later read.
TEST_P(CsvMalformedTest, FailsWithTheLineAndTheFault) {
    const BadCase& row = GetParam();
    const std::unique_ptr<SignalSource> source = CsvSignalOfText(row.text, "in.csv");
    const Result<std::vector<double>> samples = AllSamples(*source);
    ASSERT_FALSE(samples);
    EXPECT_EQ(samples.Message(), row.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CsvMalformedTest,
    testing::Values(
        // nothing at all
        BadCase{"empty_file", "", "in.csv: the file has no samples"},
        // a row of names and nothing after it
        BadCase{"names_only", "ch1,ch2\n", "in.csv, line 1: the file has names but no samples"},
        // a row with a value too few
        BadCase{"short_row", "1,2\n3,4\n5\n", "in.csv, line 3: 1 values where the first row has 2"},
        // a row with a value too many
        BadCase{"long_row", "x\n1\n2,3\n", "in.csv, line 3: 2 values where the first row has 1"},
        // text among numbers
        BadCase{"word", "1,2\n3,abc\n", "in.csv, line 2: \"abc\" is not a number"},
        // a number followed by more
        BadCase{"trailing_text", "1.5V\n", "in.csv, line 1: \"1.5V\" is not a number"},
        // a value left out
        BadCase{"empty_value", "1,2\n3,\n", "in.csv, line 2: an empty value"},
        // an empty line inside the samples
        BadCase{"blank_line", "1\n\n2\n", "in.csv, line 2: an empty value"},
        // not-a-number and infinities are no samples
        BadCase{"nan", "1\nnan\n", "in.csv, line 2: \"nan\" is not a finite number"},
        BadCase{"infinity", "1\n-inf\n", "in.csv, line 2: \"-inf\" is not a finite number"},
        // beyond a double
        BadCase{"overflow", "1e999\n", "in.csv, line 1: \"1e999\" is out of the range of a double"},
        // more channels than a signal has
        BadCase{"nine_columns", "1,2,3,4,5,6,7,8,9\n",
                "in.csv, line 1: 9 columns, but a signal has at most 8 channels"},
        // a line that no row of eight numbers needs
        BadCase{"endless_line", "1\n" + std::string(5000, '1') + "\n",
                "in.csv, line 2: longer than 4096 characters"}),
    [](const testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(CsvSignalFile, OpeningFailsForAMissingOrMalformedFile) {
    const std::filesystem::path folder = testing::TempDir();
    const Result<std::unique_ptr<SignalSource>> missing =
        OpenCsvSignal((folder / "no such file.csv").string());
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Message().find("no such file.csv"), std::string::npos);

    const std::string empty = (folder / "empty.csv").string();
    std::ofstream(empty).close();
    const Result<std::unique_ptr<SignalSource>> opened = OpenCsvSignal(empty);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Message(), empty + ": the file has no samples");
}

// Written, finished and read back: the header, every double exactly (the
// shortest texts of awkward values included).
TEST(CsvSignalFile, WritesWhatReadsBackExactly) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "out.csv").string();
    const std::vector<double> samples = {0.1,  -0.0,  1.0 / 3.0, std::numeric_limits<double>::min(),
                                         -1.0, 1e-300};
    {
        Result<std::unique_ptr<SignalSink>> sink = CreateCsvSignal(path, 3);
        ASSERT_TRUE(sink) << sink.Message();
        ASSERT_TRUE((*sink)->Write(std::span(samples).first(3)));
        ASSERT_TRUE((*sink)->Write(std::span(samples).subspan(3)));
        ASSERT_TRUE((*sink)->Finish());
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(),
              "ch1,ch2,ch3\n0.1,-0,0.3333333333333333\n2.2250738585072014e-308,-1,1e-300\n");

    Result<std::unique_ptr<SignalSource>> source = OpenCsvSignal(path);
    ASSERT_TRUE(source) << source.Message();
    const Result<std::vector<double>> read = AllSamples(**source);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, samples);
    std::filesystem::remove(path);
}

TEST(CsvSignalFile, SinkDestroyedUnfinishedLeavesTheOldFile) {
    const std::string path = (std::filesystem::path(testing::TempDir()) / "kept.csv").string();
    std::ofstream(path) << "old\n";
    {
        Result<std::unique_ptr<SignalSink>> sink = CreateCsvSignal(path, 1);
        ASSERT_TRUE(sink);
        ASSERT_TRUE((*sink)->Write(std::vector<double>{0.5}));
    }
    std::ifstream in(path);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first, "old");
    const std::string fresh = (std::filesystem::path(testing::TempDir()) / "never.csv").string();
    { ASSERT_TRUE(CreateCsvSignal(fresh, 2)); }
    EXPECT_FALSE(std::filesystem::exists(fresh));
    std::filesystem::remove(path);
}

}  // namespace
