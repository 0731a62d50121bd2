#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "files/utf8_path.h"
#include "signal/csv_signal.h"

namespace {

constexpr int kMaxChannels = 8;
// A row longer than this is no row of at most eight numbers; reading stops
// there instead of holding an arbitrarily long line.
constexpr std::streamsize kMaxRowLength = 4096;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::vector<std::string_view> Fields(std::string_view row) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = row.find(',', start);
        fields.push_back(Trimmed(row.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return fields;
        }
        start = comma + 1;
    }
}

// The number `field` spells in full (an optional sign, digits, a fraction, an
// exponent), or why it is none.
Result<double> NumberOf(std::string_view field) {
    if (field.empty()) {
        return Failure{"an empty value"};
    }
    std::string_view digits = field;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    std::string quoted(1, '"');
    quoted.append(field).push_back('"');
    if (error == std::errc::result_out_of_range) {
        return Failure{quoted + " is out of the range of a double"};
    }
    if (error != std::errc{} || end != digits.data() + digits.size()) {
        return Failure{quoted + " is not a number"};
    }
    if (!std::isfinite(value)) {
        return Failure{quoted + " is not a finite number"};
    }
    return value;
}

// Whether `field` starts as a number does (a digit, or a sign or point and
// then a digit or point), so that a row of names is told from a row of
// samples with a fault in it.
bool StartsAsNumber(std::string_view field) {
    const auto digit = [](char c) { return (c >= '0' && c <= '9') || c == '.'; };
    if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
        field.remove_prefix(1);
    }
    return !field.empty() && digit(field.front());
}

// Reads rows from `in` one at a time; the first row, and the first row of
// samples after a row of names, are read on construction so that the channel
// count and a file without samples are known (a first row where no field
// starts as a number is a row of names) before the first Read.
class CsvSignalSource final : public SignalSource {
public:
    CsvSignalSource(std::unique_ptr<std::istream> in, std::string name)
        : in_(std::move(in)), name_(std::move(name)) {
        std::string row;
        if (!NextRow(row)) {
            Fail(pending_.empty() ? "the file has no samples" : pending_);
            return;
        }
        std::vector<std::string_view> fields = Fields(row);
        if (fields.size() > kMaxChannels) {
            Fail(std::to_string(fields.size()) + " columns, but a signal has at most " +
                 std::to_string(kMaxChannels) + " channels");
            return;
        }
        format_.channels = static_cast<int>(fields.size());
        bool names = true;
        for (std::string_view field : fields) {
            names = names && !StartsAsNumber(field);
        }
        if (!names) {
            buffered_ = std::move(row);
            hasBuffered_ = true;
        } else if (NextRow(buffered_)) {
            hasBuffered_ = true;
        } else {
            Fail(pending_.empty() ? "the file has names but no samples" : pending_);
        }
    }

    // Why the file cannot be read, or empty.
    const std::string& Error() const { return error_; }

    const SignalFormat& Format() const override { return format_; }
    std::optional<long long> FrameCount() const override { return std::nullopt; }

    Result<std::size_t> Read(std::span<double> interleaved) override {
        if (!error_.empty()) {
            return Failure{error_};
        }
        const std::size_t channels = static_cast<std::size_t>(format_.channels);
        const std::size_t capacity = interleaved.size() / channels;
        std::size_t frames = 0;
        std::string row;
        while (frames < capacity) {
            if (hasBuffered_) {
                row = std::move(buffered_);
                hasBuffered_ = false;
            } else if (!NextRow(row)) {
                if (!pending_.empty()) {
                    Fail(pending_);
                    return Failure{error_};
                }
                break;
            }
            const std::vector<std::string_view> fields = Fields(row);
            if (fields.size() != channels) {
                Fail(std::to_string(fields.size()) + " values where the first row has " +
                     std::to_string(channels));
                return Failure{error_};
            }
            for (std::size_t c = 0; c < channels; ++c) {
                const Result<double> value = NumberOf(fields[c]);
                if (!value) {
                    Fail(value.Message());
                    return Failure{error_};
                }
                interleaved[frames * channels + c] = *value;
            }
            ++frames;
        }
        return frames;
    }

private:
    // The next row without its line end into `row`; false at the end of the
    // text or, with `pending_` set, at a row that cannot be read.
    bool NextRow(std::string& row) {
        if (!pending_.empty() || in_->peek() == std::char_traits<char>::eof()) {
            return false;
        }
        ++line_;
        char buffer[kMaxRowLength + 1];
        in_->getline(buffer, sizeof buffer);
        if (in_->fail() && !in_->eof()) {
            pending_ = in_->bad() ? "it cannot be read"
                                  : "longer than " + std::to_string(kMaxRowLength) + " characters";
            return false;
        }
        // gcount counts the line end too, when there was one.
        std::string_view text(buffer,
                              static_cast<std::size_t>(in_->gcount() - (in_->eof() ? 0 : 1)));
        if (line_ == 1 && text.starts_with("\xEF\xBB\xBF")) {
            text.remove_prefix(3);  // the byte-order mark some spreadsheets write
        }
        row.assign(text);
        if (!row.empty() && row.back() == '\r') {
            row.pop_back();
        }
        return true;
    }

    // Keeps the message of a fault at the current line (none in an empty file).
    void Fail(const std::string& what) {
        error_ =
            name_ + (line_ > 0 ? ", line " + std::to_string(line_) : std::string()) + ": " + what;
    }

    std::unique_ptr<std::istream> in_;
    std::string name_;
    SignalFormat format_;
    long long line_ = 0;
    std::string pending_;  // why the row after line_ cannot be read
    std::string error_;
    std::string buffered_;
    bool hasBuffered_ = false;
};

}  // namespace

std::unique_ptr<SignalSource> CsvSignalOfText(std::string text, const std::string& name) {
    return std::make_unique<CsvSignalSource>(
        std::make_unique<std::istringstream>(std::move(text), std::ios::binary), name);
}

Result<std::unique_ptr<SignalSource>> OpenCsvSignal(const std::string& path) {
    auto file = std::make_unique<std::ifstream>(PathFromUtf8(path), std::ios::binary);
    if (!file->is_open()) {
        return Failure{path + ": the file cannot be opened"};
    }
    auto source = std::make_unique<CsvSignalSource>(std::move(file), path);
    if (!source->Error().empty()) {
        return Failure{source->Error()};
    }
    return std::unique_ptr<SignalSource>(std::move(source));
}
