#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// What the .fir and .wfir specification files share: how a file is cut into
// lines, which lines carry a key, how numbers are read, how lines are written,
// and the two keys both formats have.
// The formats were written and read with the C library's fgets, atol, atof and
// printf on a platform with a 32-bit long; the routines here read and write the
// same bytes the same way.

// Reads the next line of a specification file: at most 255 bytes, up to and
// including the next line feed, so a longer line arrives in several pieces.
// `line` receives the piece up to its first NUL byte (what the C string routines
// see of it). Returns false, with `line` empty, when the stream held no more bytes.
// `in` should be opened in binary mode so that a CR before the line feed is kept.
bool ReadSpecFileLine(std::istream& in, std::string& line);

// A line of the form "...K#rest": `key` is the byte just before the first "#",
// `rest` everything after that "#" (including the line feed, if any).
struct KeyedLine {
    char key;
    std::string_view rest;
};

// Splits a line into key and rest. Returns nothing for a comment (first byte "#")
// and for a line without "#": both are skipped by the readers.
std::optional<KeyedLine> SplitKeyedLine(std::string_view line);

// A setting stored with a specification in a comment line, which readers that
// do not know it skip: "#KEY TEXT" and a line feed, KEY a word of ASCII letters
// ("Target", "Shape"), one space, TEXT the rest of the line without its line end
// (a CR before the line feed, or no line feed at the end of the file, is
// accepted). What TEXT means is the key's business.
struct CommentSetting {
    std::string key;
    std::string text;
};

// The setting of a line in that form, or nothing for any other line.
std::optional<CommentSetting> SplitCommentSetting(std::string_view line);

// Writes "#KEY TEXT" and a line feed.
void WriteCommentSetting(std::ostream& out, std::string_view key, std::string_view text);

// A TEXT of the form "NAME REST": NAME up to the first space, not empty and
// without blanks, REST everything after that space. Nothing without a space.
struct NamedText {
    std::string_view name;
    std::string_view rest;
};
std::optional<NamedText> SplitNamedText(std::string_view text);

// A requirement stored with a specification: the setting "#Target NAME VALUE",
// single spaces, NAME and VALUE without blanks (a band number and "60dB",
// "transition" and "0.05"). What NAME and VALUE mean is the file format's business.
inline constexpr std::string_view kTargetKey = "Target";
struct TargetLine {
    std::string name;
    std::string value;
};

// The target of a setting's TEXT "NAME VALUE", or nothing for another form.
std::optional<TargetLine> TargetOfText(std::string_view text);

// The target of a whole line "#Target NAME VALUE" (SplitCommentSetting, then
// TargetOfText), or nothing for any other line.
std::optional<TargetLine> SplitTargetLine(std::string_view line);

// Writes "#Target NAME VALUE" and a line feed.
void WriteTargetLine(std::ostream& out, std::string_view name, std::string_view value);

// The sampling rate stored with a specification: the setting "#SampleRate HZ",
// HZ as SampleRateText writes it (spec/sample_rate.h). The file's frequencies
// stay normalised, so a reader that skips the line designs the same filter.
inline constexpr std::string_view kSampleRateKey = "SampleRate";

// Writes "#SampleRate HZ" and a line feed when `rateHz` is finite and above 0;
// nothing otherwise (0: a specification in normalised frequencies only).
void WriteSampleRateLine(std::ostream& out, double rateHz);

// Sets `rateHz` to the rate of a setting's TEXT when SampleRateOfText accepts
// it; leaves it as it was otherwise (the line is skipped like any comment).
void ReadSampleRate(std::string_view text, double& rateHz);

// The read loop of both files: reads `in` line by line (ReadSpecFileLine) and
// hands each keyed line (SplitKeyedLine) to `handler`, in file order, skipping
// the others; once the handler returns false it is called no more. A setting
// (SplitCommentSetting) counts only when it is a whole line: one that ends with
// its line feed or the file, not a 255-byte piece of a longer line nor one cut
// by a NUL byte. A line's `rest` views the line being read: it is valid only
// during the call. Returns the settings of the whole file in file order, those
// after the handler's end included, for the caller to interpret once the
// file's values are known.
std::vector<CommentSetting> ReadSpecFileLines(std::istream& in,
                                              const std::function<bool(const KeyedLine&)>& handler);

// atol as the files were read: skips leading white space, reads an optional sign
// and the digits after it; 0 when there are none. A value beyond the 32-bit range
// saturates at its end (that platform's long was 32 bits).
std::int32_t ReadLeadingInteger(std::string_view text);

// A type code of a file line (1-based) as the dialog's list index (0-based),
// without overflow at the bottom of the range.
int IndexFromCode(std::int32_t code);

// A list index back to the type code the files store (index + 1, in 64 bits so
// that no index overflows).
long long CodeFromIndex(int index);

// atof as the files were read: skips leading white space and converts the longest
// decimal number (optional sign, digits with an optional decimal point, optional
// exponent); 0.0 when there is none. "nan", "inf" and hexadecimal forms are not
// numbers here. A number too large for a double reads as +-infinity, one too small
// as +-0.0.
double ReadLeadingDecimal(std::string_view text);

// A finite `value` as both files store it ("%G": 6 significant digits) and read it back:
// the number a saved specification designs with.
double AsStoredInSpecFile(double value);

// printf into `out`, byte for byte (no line-end translation on a binary stream).
void WriteSpecFileLine(std::ostream& out, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Reads the keys both files share into the fields they set: T (type code, stored
// as index code - 1) into `filterType`, L (integer) into `filterLength`. Returns
// false, setting nothing, for any other key.
bool ReadTypeOrLengthLine(const KeyedLine& line, int& filterType, int& filterLength);

// Writes the lines both files begin with: "T#<filterType + 1>", "L#<filterLength>".
void WriteTypeAndLengthLines(std::ostream& out, int filterType, int filterLength);
