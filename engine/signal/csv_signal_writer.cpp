/*
 * Writes interleaved samples as CSV rows into a replacing file. The factory opens the file, the
 * sink's constructor writes the header, each Write appends rows, and Finish commits the result.
 */
#include <array>
#include <charconv>
#include <string>

#include "files/replacing_file.h"
#include "signal/csv_signal.h"

namespace {

class CsvSignalSink final : public SignalSink {
public:
    CsvSignalSink(std::unique_ptr<ReplacingFile> file, int channels)
        : file_(std::move(file)), channels_(static_cast<std::size_t>(channels)) {
        std::ostream& out = file_->Stream();
        for (std::size_t c = 0; c < channels_; ++c) {
            out << (c == 0 ? "" : ",") << "ch" << c + 1;
        }
        out << '\n';
    }

    Result<void> Write(std::span<const double> interleaved) override {
        std::string text;
        // A double's shortest text needs at most 24 characters, so 32 always suffice and the
        // conversion's error code needs no check.
        std::array<char, 32> number{};
        for (std::size_t i = 0; i < interleaved.size(); ++i) {
            // The shortest text that reads back to the same double.
            const auto written =
                std::to_chars(number.data(), number.data() + number.size(), interleaved[i]);
            text.append(number.data(), written.ptr);
            // The count restarts with each call, so a call must hold whole frames: with two
            // channels, samples 0 to 3 become two rows of two.
            text += (i + 1) % channels_ == 0 ? '\n' : ',';
        }
        std::ostream& out = file_->Stream();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        // Stream errors persist, so a header that failed to write is reported here too.
        if (!out) {
            return Failure{file_->Path() + ": could not write the file"};
        }
        return {};
    }

    Result<void> Finish() override {
        if (!file_->Commit()) {
            return Failure{file_->Path() + ": could not write the file"};
        }
        return {};
    }

    // Doubles are written as they are, with no clipping to count.
    long long SaturatedSamples() const override { return 0; }

private:
    std::unique_ptr<ReplacingFile> file_;
    std::size_t channels_;
};

}  // namespace

Result<std::unique_ptr<SignalSink>> CreateCsvSignal(const std::string& path, int channels) {
    // Opened before the sink is built, because its constructor already writes to the stream.
    auto file = std::make_unique<ReplacingFile>(path);
    if (!file->Open()) {
        return Failure{path + ": the file cannot be created"};
    }
    return std::unique_ptr<SignalSink>(std::make_unique<CsvSignalSink>(std::move(file), channels));
}
