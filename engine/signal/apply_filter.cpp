/*
 * Pulls a signal from a source in blocks, runs each block through a FIR filter and pushes the
 * result to a sink, with optional spectra of both sides. Each pass checks for a stop request,
 * reads, filters, adds to the spectra, writes and then reports progress. The filter and the
 * spectra carry state from block to block, so blocks must go through in order. Only a read of zero
 * frames leads to the sink's Finish; every failure or stop returns before it.
 */
#include "signal/apply_filter.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "signal/fir_stream_filter.h"
#include "signal/welch_spectrum.h"

namespace {

// About this many frames per block: enough that the per-block costs vanish,
// few enough that eight channels of input and output stay a few megabytes.
constexpr std::size_t kBlockFrames = 1 << 16;

// A whole number of the filter's own blocks, so that none is transformed twice.
std::size_t BlockFramesFor(const FirStreamFilter& filter) {
    // Rounds down to a multiple of the filter's block: own = 222 gives 295 * 222 = 65490 frames. A
    // filter block above 65536 frames makes the quotient 0, which the maximum lifts to one whole
    // block.
    const std::size_t own = filter.BlockFrames();
    return std::max<std::size_t>(1, kBlockFrames / own) * own;
}

// Progress counts thousands of frames, so that an int holds any file's length.
int Thousands(long long frames) {
    return static_cast<int>(std::min<long long>(frames / 1000, std::numeric_limits<int>::max()));
}

}  // namespace

// Compares the rates exactly, so even a tiny difference gives a note; zero or negative counts as
// no rate.
std::string RateMismatchNote(double signalRate, double designRate) {
    if (signalRate <= 0.0 || designRate <= 0.0 || signalRate == designRate) {
        return {};
    }
    char text[160];
    std::snprintf(text, sizeof text,
                  "the signal is sampled at %.10g Hz, the design at %.10g Hz: its frequencies "
                  "scale with the signal's rate",
                  signalRate, designRate);
    return text;
}

Result<ApplyFilterOutcome> ApplyFilter(SignalSource& source, SignalSink& sink,
                                       const ApplyFilterRequest& request) {
    // Must come first, as the filter and the segment length below are both built from the taps.
    if (request.taps.empty()) {
        return Failure{"the design has no taps"};
    }
    const SignalFormat& format = source.Format();
    const std::size_t channels = static_cast<std::size_t>(format.channels);
    const std::unique_ptr<FirStreamFilter> filter =
        MakeFirStreamFilter(request.taps, format.channels, request.bitWidth, format.pcmBits);
    std::optional<WelchSpectrum> inputSpectrum;
    std::optional<WelchSpectrum> outputSpectrum;
    const int segmentLength = WelchSegmentLength(static_cast<int>(request.taps.size()));
    if (request.spectra) {
        inputSpectrum.emplace(format.channels, segmentLength);
        outputSpectrum.emplace(format.channels, segmentLength);
    }

    const std::optional<long long> total = source.FrameCount();
    const std::size_t blockFrames = BlockFramesFor(*filter);
    std::vector<double> in(blockFrames * channels);
    std::vector<double> out(blockFrames * channels);
    ApplyFilterOutcome outcome;
    outcome.channels = format.channels;
    outcome.sampleRate = format.sampleRate;
    for (;;) {
        if (request.control.StopRequested()) {
            return Failure{kStoppedMessage};
        }
        const Result<std::size_t> read = source.Read(in);
        if (!read) {
            return Failure{read.Message()};
        }
        if (*read == 0) {
            break;
        }
        // A read may fill only part of the buffer, so both spans are cut to the frames just read;
        // the rest still holds samples of an earlier block.
        const std::size_t samples = *read * channels;
        const std::span<const double> input(in.data(), samples);
        const std::span<double> output(out.data(), samples);
        filter->Process(input, output);
        // Both spectra are created together, so testing one covers the other.
        if (inputSpectrum) {
            inputSpectrum->Add(input);
            outputSpectrum->Add(output);
        }
        const Result<void> written = sink.Write(output);
        if (!written) {
            return Failure{written.Message()};
        }
        outcome.frames += static_cast<long long>(*read);
        const int done = Thousands(outcome.frames);
        if (total) {
            // A total of 500 frames rounds down to 0 thousands and is raised to 1, since 0 means
            // an unknown length. Capping done at whole keeps a source that yields more than it
            // announced from passing the total.
            const int whole = std::max(1, Thousands(*total));
            request.control.Report(DesignStage::kSignalFilter, std::min(done, whole), whole);
        } else {
            request.control.Report(DesignStage::kSignalFilter, done, 0);
        }
    }
    const Result<void> finished = sink.Finish();
    if (!finished) {
        return Failure{finished.Message()};
    }
    outcome.saturated = sink.SaturatedSamples();
    if (inputSpectrum) {
        outcome.spectra =
            SignalSpectra{segmentLength, inputSpectrum->Decibels(), outputSpectrum->Decibels()};
    }
    return outcome;
}
