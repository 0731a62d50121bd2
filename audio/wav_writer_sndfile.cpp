// Writing WAV files through libsndfile (CreateWavSignal of wav_signal.h), into
// a ReplacingFile's stream through libsndfile's virtual I/O, so that the file
// appears whole on Finish and a run stopped before leaves the old one.

#include <cfloat>
#include <climits>
#include <cmath>
#include <ostream>
#include <utility>
#include <vector>

#include "files/replacing_file.h"
#include "pcm_samples.h"
#include "sndfile_support.h"
#include "wav_signal.h"

namespace {

Failure WriteFailure(const std::string& path, const std::string& reason) {
    return Failure{"Could not write " + path + ": " + reason};
}

// `user` is the stream pointer that Open passes as the last argument of sf_open_virtual;
// libsndfile hands it back to each callback.
std::ostream& StreamOf(void* user) {
    return *static_cast<std::ostream*>(user);
}

sf_count_t StreamTell(void* user) {
    return static_cast<sf_count_t>(StreamOf(user).tellp());
}

// Measured by seeking to the end and back, because libsndfile goes on writing from where it was
// and a moved position would misplace its next bytes.
sf_count_t StreamLength(void* user) {
    std::ostream& stream = StreamOf(user);
    const std::streampos here = stream.tellp();
    stream.seekp(0, std::ios::end);
    const std::streampos end = stream.tellp();
    stream.seekp(here);
    return static_cast<sf_count_t>(end);
}

// Returns the new position from the start of the file whatever `whence` was, or -1 once the stream
// has failed, since tellp then gives -1.
sf_count_t StreamSeek(sf_count_t offset, int whence, void* user) {
    const std::ios::seekdir from =
        whence == SEEK_SET ? std::ios::beg : (whence == SEEK_CUR ? std::ios::cur : std::ios::end);
    StreamOf(user).seekp(offset, from);
    return StreamTell(user);
}

sf_count_t StreamRead(void*, sf_count_t, void*) {
    return 0;  // a file opened for writing is never read back
}

// All or nothing: a stream that has failed reports 0 bytes, and as its error state stays set, so
// do later calls. libsndfile sees a short write.
sf_count_t StreamWrite(const void* bytes, sf_count_t count, void* user) {
    std::ostream& stream = StreamOf(user);
    stream.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
    return stream ? count : 0;
}

// The initializers are positional, so they must keep the order of the struct: length, seek, read,
// write, tell.
SF_VIRTUAL_IO StreamIo() {
    return SF_VIRTUAL_IO{&StreamLength, &StreamSeek, &StreamRead, &StreamWrite, &StreamTell};
}

// The PCM bits of `format`, 0 for 32-bit float.
int PcmBitsOf(SignalOutputFormat format) {
    switch (format) {
        case SignalOutputFormat::kPcm16:
            return 16;
        case SignalOutputFormat::kPcm24:
            return 24;
        case SignalOutputFormat::kDefault:
        case SignalOutputFormat::kFloat:
            return 0;
    }
    return 0;
}

// Used in the order Open, Write as often as needed, Finish. sndfile_ is set only between a
// successful Open and Finish, so it also tells whether the sink accepts samples. pcmBits_ must be
// 0, 16 or 24: Open and Write both choose the sample type from it and have to agree.
class WavSink final : public SignalSink {
public:
    WavSink(std::string path, int channels, int pcmBits)
        : path_(std::move(path)), file_(path_), channels_(channels), pcmBits_(pcmBits) {}

    // Opens the temporary file and libsndfile on it; "" or why not.
    std::string Open(int sampleRate) {
        if (!file_.Open()) {
            return "the file cannot be created";
        }
        SF_INFO info{};
        info.samplerate = sampleRate;
        info.channels = channels_;
        info.format = SF_FORMAT_WAV | (pcmBits_ == 16   ? SF_FORMAT_PCM_16
                                       : pcmBits_ == 24 ? SF_FORMAT_PCM_24
                                                        : SF_FORMAT_FLOAT);
        // The table may be local because libsndfile copies it. The stream is kept by pointer and
        // must outlive the handle.
        SF_VIRTUAL_IO io = StreamIo();
        sndfile_.reset(sf_open_virtual(&io, SFM_WRITE, &info, &file_.Stream()));
        if (!sndfile_) {
            return SndfileMessage(nullptr);
        }
        // The PEAK chunk holds the time of writing: without it the same
        // samples give the same bytes.
        sf_command(sndfile_.get(), SFC_SET_ADD_PEAK_CHUNK, nullptr, SF_FALSE);
        return "";
    }

    Result<void> Write(std::span<const double> interleaved) override {
        if (!sndfile_) {
            return WriteFailure(path_, "the file is already finished");
        }
        // libsndfile counts frames, one sample per channel: 1024 interleaved samples of 2 channels
        // are 512 frames.
        const auto frames = static_cast<sf_count_t>(interleaved.size()) / channels_;
        const sf_count_t written =
            pcmBits_ > 0 ? WritePcm(interleaved, frames) : WriteFloat(interleaved, frames);
        if (written != frames) {
            return WriteFailure(path_, SndfileMessage(sndfile_.get()));
        }
        return {};
    }

    Result<void> Finish() override {
        // The order matters: sf_close completes the header through the stream, so it must come
        // before Commit, and a failed close skips Commit. release() empties sndfile_ whatever the
        // outcome, so a second Finish or a later Write fails instead of using a closed handle.
        if (!sndfile_ || sf_close(sndfile_.release()) != 0 || !file_.Commit()) {
            return WriteFailure(path_, "the file could not be completed");
        }
        return {};
    }

    long long SaturatedSamples() const override { return saturated_; }

private:
    // libsndfile takes a PCM sample s of b bits as the int s * 2^(32 - b).
    sf_count_t WritePcm(std::span<const double> interleaved, sf_count_t frames) {
        integers_.resize(interleaved.size());
        for (std::size_t i = 0; i < interleaved.size(); ++i) {
            const PcmSample sample = PcmSampleOf(interleaved[i], pcmBits_);
            saturated_ += sample.saturated ? 1 : 0;
            // Shifted as unsigned so that a negative sample moves as a bit pattern: at 16 bits, -1
            // becomes 0xFFFF0000, which is -65536 = -1 * 2^16.
            integers_[i] = static_cast<int>(static_cast<unsigned>(sample.value) << (32 - pcmBits_));
        }
        return sf_writef_int(sndfile_.get(), integers_.data(), frames);
    }

    // Beyond the largest float a sample is clipped to it; not a number is 0.
    sf_count_t WriteFloat(std::span<const double> interleaved, sf_count_t frames) {
        floats_.resize(interleaved.size());
        for (std::size_t i = 0; i < interleaved.size(); ++i) {
            const double x = interleaved[i];
            // False for not-a-number too, as its comparisons fail, so such samples count as
            // saturated along with infinities; minus infinity is stored as -FLT_MAX.
            const bool inRange = std::fabs(x) <= FLT_MAX;
            saturated_ += inRange ? 0 : 1;
            floats_[i] = inRange         ? static_cast<float>(x)
                         : std::isnan(x) ? 0.0F
                                         : std::copysign(FLT_MAX, static_cast<float>(x));
        }
        return sf_writef_float(sndfile_.get(), floats_.data(), frames);
    }

    // Declared before file_, which is constructed from it after the constructor's argument has
    // been moved away.
    std::string path_;
    ReplacingFile file_;
    SndfileHandle sndfile_;  // closed before file_ discards an unfinished file
    int channels_;
    int pcmBits_;
    long long saturated_ = 0;
    std::vector<int> integers_;
    std::vector<float> floats_;
};

}  // namespace

Result<std::unique_ptr<SignalSink>> CreateWavSignal(const std::string& path,
                                                    const SignalFormat& input,
                                                    SignalOutputFormat format) {
    const double rate = std::round(input.sampleRate);
    // Written as a negated range so that a rate that is not a number is refused as well. A rate of
    // 0.4 rounds to 0 and is refused; the upper bound keeps the cast to int below in range.
    if (!(rate >= 1.0 && rate <= INT_MAX)) {
        return WriteFailure(path,
                            "a WAV file needs a sampling rate, and the input gives none (a CSV "
                            "file: give the specification one)");
    }
    auto sink = std::make_unique<WavSink>(path, input.channels, PcmBitsOf(format));
    if (const std::string refusal = sink->Open(static_cast<int>(rate)); !refusal.empty()) {
        return WriteFailure(path, refusal);
    }
    return std::unique_ptr<SignalSink>(std::move(sink));
}
