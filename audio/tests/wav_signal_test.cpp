// WAV files read and written through libsndfile: the samples at full scale
// exactly, PCM rounding, refusals of files that are not what they claim, and
// output that appears only whole.

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "audio/pcm_samples.h"
#include "audio/signal_files.h"

namespace {

namespace fs = std::filesystem;

// Puts the lowest byte first: 8000 (0x1F40) in 4 bytes becomes 40 1F 00 00. Bytes of `value` above
// `size` are dropped, so a negative number cast to 64 bits comes out as two's complement of the
// smaller width.
void AppendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A canonical WAV file written byte by byte, independently of libsndfile:
// RIFF header, a 16-byte "fmt " chunk and the "data" chunk, whose size field
// may claim more than `data` holds.
std::string WavBytes(int formatTag, int channels, int bits, const std::string& data,
                     std::uint32_t claimedDataSize = 0) {
    // 0 stands for "the true size", so a header that really claims 0 bytes cannot be made with
    // this function.
    const std::uint32_t dataSize =
        claimedDataSize != 0 ? claimedDataSize : static_cast<std::uint32_t>(data.size());
    std::string bytes = "RIFF";
    // The RIFF size counts what follows its own field: 4 bytes of "WAVE", 24 of the "fmt " chunk
    // with its head, 8 of the data chunk's head, together 36, then the data.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, 16, 4);
    AppendLittleEndian(bytes, static_cast<std::uint64_t>(formatTag), 2);
    AppendLittleEndian(bytes, static_cast<std::uint64_t>(channels), 2);
    AppendLittleEndian(bytes, 8000, 4);
    // The bytes of one frame: 2 channels of 24 bits give 6, and so 48,000 bytes a second in the
    // next field.
    const int blockAlign = channels * bits / 8;
    AppendLittleEndian(bytes, 8000ULL * static_cast<std::uint64_t>(blockAlign), 4);
    AppendLittleEndian(bytes, static_cast<std::uint64_t>(blockAlign), 2);
    AppendLittleEndian(bytes, static_cast<std::uint64_t>(bits), 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    return bytes + data;
}

// `samples` as little-endian two's complement integers of `bits` bits (8:
// unsigned with offset 128, as WAV stores 8-bit PCM).
std::string PcmData(const std::vector<std::int64_t>& samples, int bits) {
    std::string data;
    for (const std::int64_t s : samples) {
        // With 8 bits, -128 is stored as 0 and 127 as 255. With 24 bits, -4660 is stored as CC ED
        // FF, the upper five bytes of the cast value being dropped.
        AppendLittleEndian(data, static_cast<std::uint64_t>(bits == 8 ? s + 128 : s), bits / 8);
    }
    return data;
}

// Gives each test a folder of its own, emptied before the test in case an earlier run left files
// there, and removed after it. Tests that count the folder's entries rely on finding only what
// they wrote themselves.
class WavFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("wav_signal_test_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        // The name of a parameterized test holds a slash ("NamesFileAndFault/empty"), so the
        // folder can lie two levels deep and its parent has to be made as well.
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = dir_ / name;
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a caller opens the path. Binary mode keeps line feeds as they are.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Reads to the end in blocks of three frames, so that longer signals take several calls: four
    // mono samples come as 3, then 1, then 0, which is the end. A failed read is recorded as a
    // test failure and ends the loop with what was read until then.
    static std::vector<double> ReadAll(SignalSource& source) {
        std::vector<double> all;
        std::vector<double> block(static_cast<std::size_t>(source.Format().channels) * 3);
        for (;;) {
            const Result<std::size_t> got = source.Read(block);
            EXPECT_TRUE(got.HasValue()) << (got ? "" : got.Message());
            if (!got || *got == 0) {
                return all;
            }
            // Read counts frames, not samples, hence the factor. Past that point the block may
            // still hold samples of the call before, which must not be copied.
            all.insert(
                all.end(), block.begin(),
                block.begin() + static_cast<std::ptrdiff_t>(*got) * source.Format().channels);
        }
    }

    fs::path dir_;
};

// One encoding and the samples to store in it. The test writes them as two interleaved channels,
// so their number must be even.
struct PcmReadRow {
    const char* name;
    int bits;
    std::vector<std::int64_t> samples;  // the extremes and a few between
};

// GoogleTest finds this overload by the type of the row and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const PcmReadRow& row, std::ostream* out) {
    *out << row.name;
}

class PcmReadTest : public WavFileTest, public testing::WithParamInterface<PcmReadRow> {};

// Every PCM sample s of b bits reads as s / 2^(b - 1), exactly.
TEST_P(PcmReadTest, ReadsSamplesAtFullScaleExactly) {
    const PcmReadRow& row = GetParam();
    // Format tag 1 is integer PCM in a WAV header; the float test below uses tag 3.
    const std::string path =
        Write("in.wav", WavBytes(1, 2, row.bits, PcmData(row.samples, row.bits)));
    Result<std::unique_ptr<SignalSource>> source = OpenSignalFile(path);
    ASSERT_TRUE(source.HasValue()) << source.Message();
    const SignalFormat& format = (*source)->Format();
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.pcmBits, row.bits);
    EXPECT_EQ(format.sampleRate, 8000.0);
    EXPECT_EQ((*source)->FrameCount(), static_cast<long long>(row.samples.size() / 2));
    const std::vector<double> read = ReadAll(**source);
    ASSERT_EQ(read.size(), row.samples.size());
    for (std::size_t i = 0; i < read.size(); ++i) {
        // Compared without tolerance: dividing by a power of two loses nothing, and a double holds
        // every 32-bit integer, so 12345 of 16 bits must be 12345 / 32768 to the last bit.
        EXPECT_EQ(read[i], static_cast<double>(row.samples[i]) / std::ldexp(1.0, row.bits - 1))
            << "sample " << i;
    }
}

// Each row has the lowest and highest value of its width and the steps around zero, where a wrong
// offset, sign or scale shows. The three bytes of -4660 all differ, so swapped bytes would show
// too.
INSTANTIATE_TEST_SUITE_P(
    Encodings, PcmReadTest,
    testing::Values(PcmReadRow{"unsigned8", 8, {-128, 127, 0, 1, -1, 64}},
                    PcmReadRow{"pcm16", 16, {-32768, 32767, 0, 1, -1, 12345}},
                    PcmReadRow{"pcm24", 24, {-8388608, 8388607, 0, 1, -1, -4660}},
                    PcmReadRow{"pcm32", 32, {-2147483648LL, 2147483647LL, 0, 1, -1, 987654321}}),
    [](const testing::TestParamInfo<PcmReadRow>& info) { return std::string(info.param.name); });

// Float files must come through without scaling or clipping: -1.5 and 3.0 lie beyond full scale
// and stay as they are.
TEST_F(WavFileTest, ReadsFloatSamplesAsStored) {
    const std::vector<float> floats = {0.25F, -1.5F, 1e-30F, 3.0F};
    std::string data;
    for (const float f : floats) {
        std::uint32_t bitsOf = 0;
        // Copies the bit pattern; a cast would turn the value itself into an integer, 0.25 into 0.
        std::memcpy(&bitsOf, &f, sizeof f);
        AppendLittleEndian(data, bitsOf, 4);
    }
    // 0.1 has no exact 32-bit form, so a reader that passed 64-bit samples through float would
    // fail the comparison.
    const std::vector<double> doubles = {0.1, -2.0};
    std::string data64;
    for (const double d : doubles) {
        std::uint64_t bitsOf = 0;
        std::memcpy(&bitsOf, &d, sizeof d);
        AppendLittleEndian(data64, bitsOf, 8);
    }
    // The capitals in "f.WAV" also check that the extension is matched without regard to case.
    Result<std::unique_ptr<SignalSource>> single =
        OpenSignalFile(Write("f.WAV", WavBytes(3, 1, 32, data)));
    ASSERT_TRUE(single.HasValue()) << single.Message();
    // 0 bits is how the format marks float samples, as against the width of a PCM encoding.
    EXPECT_EQ((*single)->Format().pcmBits, 0);
    EXPECT_EQ(ReadAll(**single), std::vector<double>(floats.begin(), floats.end()));
    Result<std::unique_ptr<SignalSource>> wide =
        OpenSignalFile(Write("d.wav", WavBytes(3, 1, 64, data64)));
    ASSERT_TRUE(wide.HasValue()) << wide.Message();
    EXPECT_EQ(ReadAll(**wide), doubles);
}

// A file libsndfile itself writes in an encoding the reader does not take.
std::string SndfileWritten(const fs::path& path, int format, int channels) {
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    if (file == nullptr) {
        // ASSERT macros need a function that returns void, so the failure is only recorded here
        // and the path is returned all the same.
        ADD_FAILURE() << sf_strerror(nullptr);
        return path.string();
    }
    const std::vector<short> silence(static_cast<std::size_t>(channels) * 1024, 0);
    sf_writef_short(file, silence.data(), 1024);
    // The file has to be closed before the path is returned, because the reader opens it anew by
    // name.
    sf_close(file);
    return path.string();
}

struct RefusalRow {
    const char* name;
    std::string bytes;   // the file's content; empty: see `sndfileFormat`
    int sndfileFormat;   // libsndfile writes the file in this format instead
    std::string reason;  // expected in the message after "Could not read PATH: "
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

// Takes the folder and Write from WavFileTest and one faulty file a run from the rows below.
class WavRefusalTest : public WavFileTest, public testing::WithParamInterface<RefusalRow> {};

// Reading stops at the first fault with a message naming the file and the fault.
TEST_P(WavRefusalTest, NamesFileAndFault) {
    const RefusalRow& row = GetParam();
    // A format other than 0 takes precedence over `bytes`. Both ways name the file in.wav, so
    // OpenSignalFile hands it to the WAV reader whatever it contains.
    const std::string path = row.sndfileFormat != 0
                                 ? SndfileWritten(dir_ / "in.wav", row.sndfileFormat, 1)
                                 : Write("in.wav", row.bytes);
    std::string message;
    Result<std::unique_ptr<SignalSource>> source = OpenSignalFile(path);
    if (!source) {
        message = source.Message();
    } else {
        // Some faults show only in the samples, as in the row "not_a_number", so a file that opens
        // is read until the first failure. If it reads to its end, `message` stays empty and the
        // checks below fail.
        std::vector<double> block(256);
        for (;;) {
            const Result<std::size_t> got = (*source)->Read(block);
            if (!got) {
                message = got.Message();
                break;
            }
            if (*got == 0) {
                break;
            }
        }
    }
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message without searching the rest.
    EXPECT_EQ(message.rfind("Could not read " + path + ": ", 0), 0U) << message;
    EXPECT_NE(message.find(row.reason), std::string::npos) << message;
}

// The bits of a 32-bit float that is not a number, written directly so that no conversion can
// change them.
const std::string kNan = [] {
    std::string data;
    AppendLittleEndian(data, 0x7FC00000U, 4);
    return data;
}();

// "header_cut" ends at byte 30, inside the "fmt " fields that fill bytes 20 to 35. "data_cut" has
// three 16-bit samples, so 6 bytes, under a claim of 4000. "nine_channels" holds two whole frames,
// which leaves the channel count as its fault. "aiff_named_wav" opens in libsndfile, which goes by
// content, and is refused for its container.
INSTANTIATE_TEST_SUITE_P(
    Files, WavRefusalTest,
    testing::Values(
        RefusalRow{"empty", "", 0, "the file is empty"},
        RefusalRow{"not_riff", "Hello, this is a text file and no sound at all.\n", 0, ""},
        RefusalRow{"header_cut", WavBytes(1, 1, 16, "").substr(0, 30), 0, ""},
        RefusalRow{"data_cut", WavBytes(1, 1, 16, PcmData({1, 2, 3}, 16), 4000), 0,
                   "the file is cut short: its data chunk claims 4000 bytes, the file holds 6"},
        RefusalRow{"nine_channels",
                   WavBytes(1, 9, 16, PcmData(std::vector<std::int64_t>(18, 0), 16)), 0,
                   "9 channels (at most 8 are read)"},
        RefusalRow{"ima_adpcm", "", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, "unsupported encoding"},
        RefusalRow{"aiff_named_wav", "", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, "not a WAV file"},
        RefusalRow{"not_a_number", WavBytes(3, 1, 32, kNan), 0,
                   "sample 1 of frame 1 is not a finite number"}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return std::string(info.param.name); });

TEST_F(WavFileTest, RefusesMissingFileAndUnknownExtension) {
    const std::string missing = (dir_ / "missing.wav").string();
    Result<std::unique_ptr<SignalSource>> absent = OpenSignalFile(missing);
    ASSERT_FALSE(absent.HasValue());
    EXPECT_EQ(absent.Message().rfind("Could not read " + missing + ": ", 0), 0U);
    // This file exists and can be read, so the extension is the only ground for refusing it.
    const std::string text = Write("in.txt", "1\n");
    Result<std::unique_ptr<SignalSource>> unknown = OpenSignalFile(text);
    ASSERT_FALSE(unknown.HasValue());
    EXPECT_EQ(unknown.Message(),
              "Could not read " + text + ": not a signal file (expected .wav or .csv)");
}

// A sample and a width for PcmSampleOf with the integer and the clipping flag it must give; no
// file takes part.
struct RoundingRow {
    const char* name;
    double sample;
    int bits;
    std::int32_t value;
    bool saturated;
};

void PrintTo(const RoundingRow& row, std::ostream* out) {
    *out << row.name;
}

class PcmRoundingTest : public testing::TestWithParam<RoundingRow> {};

TEST_P(PcmRoundingTest, RoundsToNearestTiesToEvenAndClips) {
    const RoundingRow& row = GetParam();
    const PcmSample sample = PcmSampleOf(row.sample, row.bits);
    EXPECT_EQ(sample.value, row.value);
    EXPECT_EQ(sample.saturated, row.saturated);
}

// One step of 16-bit and of 24-bit PCM. Both are powers of two and so exact in a double, which
// makes 2.5 * k16 a true tie and not a value beside one.
constexpr double k16 = 1.0 / 32768;
constexpr double k24 = 1.0 / 8388608;

// Ties go to the even neighbour before the range is checked. So 32767.5 steps becomes 32768, which
// exceeds the top and is clipped to 32767, while 32766.5 becomes 32766 and is not marked. The
// range is lopsided: -1.0 fits as -32768, but +1.0 would need 32768 and is clipped.
INSTANTIATE_TEST_SUITE_P(
    Samples, PcmRoundingTest,
    testing::Values(RoundingRow{"half_to_even_zero", 0.5 * k16, 16, 0, false},
                    RoundingRow{"one_and_half_up", 1.5 * k16, 16, 2, false},
                    RoundingRow{"two_and_half_down", 2.5 * k16, 16, 2, false},
                    RoundingRow{"minus_two_and_half", -2.5 * k16, 16, -2, false},
                    RoundingRow{"just_above_half", 0.5000001 * k16, 16, 1, false},
                    RoundingRow{"minus_full_scale_fits", -1.0, 16, -32768, false},
                    RoundingRow{"plus_full_scale_clips", 1.0, 16, 32767, true},
                    RoundingRow{"rounds_up_into_clipping", 32767.5 * k16, 16, 32767, true},
                    RoundingRow{"rounds_down_below_top", 32766.5 * k16, 16, 32766, false},
                    RoundingRow{"below_minus_full_scale", -1.0 - k16, 16, -32768, true},
                    RoundingRow{"not_a_number", std::numeric_limits<double>::quiet_NaN(), 16, 0,
                                true},
                    RoundingRow{"pcm24_tie_to_even", 3.5 * k24, 24, 4, false},
                    RoundingRow{"pcm24_top", 8388606.5 * k24, 24, 8388606, false},
                    RoundingRow{"pcm24_clips", 2.0, 24, 8388607, true}),
    [](const testing::TestParamInfo<RoundingRow>& info) { return std::string(info.param.name); });

// Reads the whole file in binary mode, so that comparisons see every byte as stored.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Writes `samples` (interleaved, 2 channels) at 44,100 Hz in `format`.
void WriteSignal(const std::string& path, SignalOutputFormat format,
                 const std::vector<double>& samples, long long& saturated) {
    // The count leaves through a reference because the ASSERT macros need a void function. When
    // one fails, the caller goes on with `saturated` unchanged, which is why it starts at -1, a
    // count no case expects.
    SignalFormat input;
    input.channels = 2;
    input.sampleRate = 44100.0;
    Result<std::unique_ptr<SignalSink>> sink = CreateSignalFile(path, input, format);
    ASSERT_TRUE(sink.HasValue()) << sink.Message();
    ASSERT_TRUE((*sink)->Write(samples).HasValue());
    ASSERT_TRUE((*sink)->Finish().HasValue());
    saturated = (*sink)->SaturatedSamples();
}

// What was written reads back as the samples rounded to the format, the same
// bytes every time.
TEST_F(WavFileTest, WritesEachFormatReproducibly) {
    // Four frames of two channels. In PCM, 1.0 and -1.25 are clipped and -1.0 just fits, hence the
    // 2 expected below; float keeps all of them, hence 0.
    const std::vector<double> samples = {0.25, -0.5, 1.5 * k16, 1.0, -1.25, 0.1, 0.0, -1.0};
    struct Case {
        SignalOutputFormat format;
        int bits;
        long long saturated;
    };
    for (const Case& c :
         {Case{SignalOutputFormat::kDefault, 0, 0}, Case{SignalOutputFormat::kPcm16, 16, 2},
          Case{SignalOutputFormat::kPcm24, 24, 2}}) {
        const std::string first = (dir_ / "first.wav").string();
        const std::string second = (dir_ / "second.wav").string();
        long long saturated = -1;
        WriteSignal(first, c.format, samples, saturated);
        EXPECT_EQ(saturated, c.saturated);
        WriteSignal(second, c.format, samples, saturated);
        EXPECT_EQ(Bytes(first), Bytes(second));
        Result<std::unique_ptr<SignalSource>> back = OpenSignalFile(first);
        ASSERT_TRUE(back.HasValue()) << back.Message();
        EXPECT_EQ((*back)->Format().pcmBits, c.bits);
        EXPECT_EQ((*back)->Format().sampleRate, 44100.0);
        const std::vector<double> read = ReadAll(**back);
        ASSERT_EQ(read.size(), samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // The default format stores 32-bit floats, so 0.1 comes back as the float nearest to
            // it. In 16 bits it is 3276.8 steps, stored as 3277 and read as 3277 / 32768.
            const double expected =
                c.bits == 0 ? static_cast<double>(static_cast<float>(samples[i]))
                            : PcmSampleOf(samples[i], c.bits).value / std::ldexp(1.0, c.bits - 1);
            EXPECT_EQ(read[i], expected) << "format " << c.bits << " sample " << i;
        }
    }
}

// A sink given up before Finish leaves the previous file as it was and no
// temporary file beside it.
TEST_F(WavFileTest, UnfinishedOutputLeavesPreviousFile) {
    const std::string path = Write("out.wav", "previous");
    {
        // The inner block destroys the sink without a Finish before the checks run; after it,
        // nothing can still be writing.
        SignalFormat input;
        input.sampleRate = 48000.0;
        Result<std::unique_ptr<SignalSink>> sink =
            CreateSignalFile(path, input, SignalOutputFormat::kPcm16);
        ASSERT_TRUE(sink.HasValue()) << sink.Message();
        ASSERT_TRUE((*sink)->Write(std::vector<double>(4096, 0.5)).HasValue());
    }
    EXPECT_EQ(Bytes(path), "previous");
    // One entry is out.wav itself; a temporary file left behind would make it two.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(WavFileTest, RefusesOutputItCannotWrite) {
    // Left without a rate on purpose: a WAV header has to state one, so the writer must refuse
    // this format.
    SignalFormat noRate;
    const std::string wav = (dir_ / "out.wav").string();
    Result<std::unique_ptr<SignalSink>> rateless =
        CreateSignalFile(wav, noRate, SignalOutputFormat::kDefault);
    ASSERT_FALSE(rateless.HasValue());
    EXPECT_NE(rateless.Message().find("needs a sampling rate"), std::string::npos);
    SignalFormat rated;
    rated.sampleRate = 8000.0;
    // The mixed case must still be taken as CSV, or the refusal would be about the extension and
    // not the format.
    const std::string csv = (dir_ / "out.Csv").string();
    Result<std::unique_ptr<SignalSink>> pcmCsv =
        CreateSignalFile(csv, rated, SignalOutputFormat::kPcm16);
    ASSERT_FALSE(pcmCsv.HasValue());
    EXPECT_EQ(pcmCsv.Message().rfind("Could not write " + csv + ": ", 0), 0U);
    // The folder "no" is never made, so there is nowhere to put the file.
    const std::string folderless = (dir_ / "no" / "out.wav").string();
    EXPECT_FALSE(CreateSignalFile(folderless, rated, SignalOutputFormat::kDefault).HasValue());
    // Checked after all the refusals: none may leave an output file, a temporary one or a new
    // folder.
    EXPECT_TRUE(fs::is_empty(dir_));
}

}  // namespace
