// Reading WAV files through libsndfile (OpenWavSignal of wav_signal.h).

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "files/utf8_path.h"
#include "sndfile_support.h"
#include "wav_signal.h"

namespace {

// The message in OpenWavSignal spells this number out, so the two change together.
constexpr int kMostChannels = 8;

Failure ReadFailure(const std::string& path, const std::string& reason) {
    return Failure{"Could not read " + path + ": " + reason};
}

// The bits of a PCM encoding the reader takes, 0 for a float one, -1 for any other.
int PcmBitsOf(int subtype) {
    // The result goes into SignalFormat::pcmBits, where WavSource::Read uses it to choose between
    // the integer and the float path; -1 never gets that far, as OpenWavSignal refuses it.
    switch (subtype) {
        case SF_FORMAT_PCM_U8:
            return 8;
        case SF_FORMAT_PCM_16:
            return 16;
        case SF_FORMAT_PCM_24:
            return 24;
        case SF_FORMAT_PCM_32:
            return 32;
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE:
            return 0;
        default:
            return -1;
    }
}

// libsndfile reads a WAV file whose data chunk claims more bytes than the file
// holds as far as the file goes, and says so in its log alone ("data : 4000
// (should be 6)"): the fault of a file cut short, as "" when there is none. A
// claim of 0 or 0xFFFFFFFF is a recorder's that could not go back to write it.
std::string TruncationOf(SNDFILE* file) {
    std::string log(16384, '\0');
    sf_command(file, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size()));
    const std::size_t line = log.find("\ndata : ");
    // If there is no data line, the search starts at npos and finds nothing, so the test below
    // covers both cases.
    const std::size_t should = log.find("(should be ", line);
    // The correction counts only on the data line itself. A line feed before it means that it
    // belongs to a later line; the search for one starts at line + 1 because `line` is the
    // position of a line feed.
    if (line == std::string::npos || should == std::string::npos ||
        log.find('\n', line + 1) < should) {
        return "";
    }
    // 8 and 11 are the lengths of the two searched texts, so each number is read from its first
    // digit and ends at the first character that is not one. Base 0 takes decimal and 0x numbers.
    const unsigned long long claimed = std::strtoull(log.c_str() + line + 8, nullptr, 0);
    const unsigned long long held = std::strtoull(log.c_str() + should + 11, nullptr, 0);
    if (claimed <= held || claimed == 0 || claimed == 0xFFFFFFFFULL) {
        return "";
    }
    return "the file is cut short: its data chunk claims " + std::to_string(claimed) +
           " bytes, the file holds " + std::to_string(held);
}

// Owns the open file and gives it out in blocks of interleaved doubles. OpenWavSignal makes one
// only after its checks, so the encoding here is one that PcmBitsOf knows.
class WavSource final : public SignalSource {
public:
    WavSource(std::string path, SndfileHandle file, const SignalFormat& format, long long frames)
        : path_(std::move(path)), file_(std::move(file)), format_(format), frames_(frames) {}

    const SignalFormat& Format() const override { return format_; }
    std::optional<long long> FrameCount() const override { return frames_; }

    Result<std::size_t> Read(std::span<double> interleaved) override {
        const auto channels = static_cast<std::size_t>(format_.channels);
        // Only whole frames are read: room for 7 doubles with 2 channels asks for 3 frames. Room
        // for less than one frame returns 0, the same answer as at the end of the file.
        const auto wanted = static_cast<sf_count_t>(interleaved.size() / channels);
        if (wanted == 0) {
            return std::size_t{0};
        }
        const sf_count_t got = format_.pcmBits > 0
                                   ? ReadPcm(interleaved, wanted)
                                   : sf_readf_double(file_.get(), interleaved.data(), wanted);
        // Fewer frames than wanted is also how the file ends, so only libsndfile's error state
        // makes it a failure.
        if (got < wanted && sf_error(file_.get()) != SF_ERR_NO_ERROR) {
            return ReadFailure(path_, SndfileMessage(file_.get()));
        }
        const auto samples = static_cast<std::size_t>(got) * channels;
        // Numbers in the message count from 1 and over the whole file: with 2 channels and 3
        // frames already read, index 3 is sample 2 of frame 5. framesRead_ must therefore be
        // raised only after this loop.
        for (std::size_t i = 0; i < samples; ++i) {
            if (!std::isfinite(interleaved[i])) {
                return ReadFailure(
                    path_,
                    "sample " + std::to_string(i % channels + 1) + " of frame " +
                        std::to_string(framesRead_ + static_cast<long long>(i / channels) + 1) +
                        " is not a finite number");
            }
        }
        framesRead_ += got;
        return static_cast<std::size_t>(got);
    }

private:
    // libsndfile gives every PCM sample s of b bits as s * 2^(32 - b), so that
    // times 2^-31 it is s / 2^(b - 1) exactly.
    sf_count_t ReadPcm(std::span<double> interleaved, sf_count_t frames) {
        integers_.resize(interleaved.size());
        const sf_count_t got = sf_readf_int(file_.get(), integers_.data(), frames);
        const auto samples = static_cast<std::size_t>(got * format_.channels);
        for (std::size_t i = 0; i < samples; ++i) {
            interleaved[i] = std::ldexp(static_cast<double>(integers_[i]), -31);
        }
        return got;
    }

    std::string path_;
    SndfileHandle file_;
    SignalFormat format_;
    long long frames_;
    long long framesRead_ = 0;
    // Kept between calls so that blocks of equal size reuse the memory.
    std::vector<int> integers_;
};

}  // namespace

Result<std::unique_ptr<SignalSource>> OpenWavSignal(const std::string& path) {
    SF_INFO info{};
    SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        std::error_code error;
        // file_size sets `error` when it fails, as for a missing file; that is not taken for an
        // empty one and gets libsndfile's own message.
        const bool empty = std::filesystem::file_size(PathFromUtf8(path), error) == 0 && !error;
        return ReadFailure(path, empty ? "the file is empty" : SndfileMessage(nullptr));
    }
    // libsndfile recognises a file by its content, so an AIFF file named .wav opens without error
    // and has to be refused here. WAVEX is WAV with the extensible header.
    const int major = info.format & SF_FORMAT_TYPEMASK;
    if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) {
        return ReadFailure(path, "not a WAV file but " + SndfileFormatName(major));
    }
    const int subtype = info.format & SF_FORMAT_SUBMASK;
    const int pcmBits = PcmBitsOf(subtype);
    if (pcmBits < 0) {
        return ReadFailure(path, "unsupported encoding " + SndfileFormatName(subtype) +
                                     " (PCM of 8 to 32 bits and 32- or 64-bit float are read)");
    }
    if (info.channels > kMostChannels) {
        return ReadFailure(path, std::to_string(info.channels) + " channels (at most 8 are read)");
    }
    // Comes after the container check because TruncationOf looks for the log line of a WAV data
    // chunk.
    if (const std::string truncation = TruncationOf(file.get()); !truncation.empty()) {
        return ReadFailure(path, truncation);
    }
    SignalFormat format;
    format.channels = info.channels;
    format.sampleRate = info.samplerate;
    format.pcmBits = pcmBits;
    // The handle moves into the source, which closes the file when destroyed; on the earlier
    // returns `file` closes it.
    return std::unique_ptr<SignalSource>(
        std::make_unique<WavSource>(path, std::move(file), format, info.frames));
}
