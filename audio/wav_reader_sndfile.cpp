// Reading WAV files through libsndfile (OpenWavSignal of wav_signal.h).

#include <cmath>
#include <utility>
#include <vector>

#include "sndfile_support.h"
#include "wav_signal.h"

namespace {

constexpr int kMostChannels = 8;

Failure ReadFailure(const std::string& path, const std::string& reason) {
    return Failure{"Could not read " + path + ": " + reason};
}

// The bits of a PCM encoding the reader takes, 0 for a float one, -1 for any other.
int PcmBitsOf(int subtype) {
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

class WavSource final : public SignalSource {
public:
    WavSource(std::string path, SndfileHandle file, const SignalFormat& format, long long frames)
        : path_(std::move(path)), file_(std::move(file)), format_(format), frames_(frames) {}

    const SignalFormat& Format() const override { return format_; }
    std::optional<long long> FrameCount() const override { return frames_; }

    Result<std::size_t> Read(std::span<double> interleaved) override {
        const auto channels = static_cast<std::size_t>(format_.channels);
        const auto wanted = static_cast<sf_count_t>(interleaved.size() / channels);
        if (wanted == 0) {
            return std::size_t{0};
        }
        const sf_count_t got = format_.pcmBits > 0
                                   ? ReadPcm(interleaved, wanted)
                                   : sf_readf_double(file_.get(), interleaved.data(), wanted);
        if (got < wanted && sf_error(file_.get()) != SF_ERR_NO_ERROR) {
            return ReadFailure(path_, SndfileMessage(file_.get()));
        }
        const auto samples = static_cast<std::size_t>(got) * channels;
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
        if (got == 0 && framesRead_ < frames_) {
            return ReadFailure(path_, "the file ends after " + std::to_string(framesRead_) +
                                          " of the " + std::to_string(frames_) +
                                          " frames its header gives");
        }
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
    std::vector<int> integers_;
};

}  // namespace

Result<std::unique_ptr<SignalSource>> OpenWavSignal(const std::string& path) {
    SF_INFO info{};
    SndfileHandle file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        return ReadFailure(path, SndfileMessage(nullptr));
    }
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
    SignalFormat format;
    format.channels = info.channels;
    format.sampleRate = info.samplerate;
    format.pcmBits = pcmBits;
    return std::unique_ptr<SignalSource>(
        std::make_unique<WavSource>(path, std::move(file), format, info.frames));
}
