#include "plot/serif_advance_widths.h"

namespace {

// Advance widths of the characters 32 ' ' to 126 '~', made once from the
// installed font by
//   python3 tools/serif_advance_widths.py
//       /usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf
// (one command line)
// (units per em 2048, Windows ascent 1825, descent 443, average width 1163:
// the constants of SerifMetrics)
constexpr int kAdvances[95] = {
    512,  682,  836,  1024, 1024, 1706, 1593, 369,  682,  682,  1024, 1155, 512,  682,  512,  569,
    1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 569,  569,  1155, 1155, 1155, 909,
    1886, 1479, 1366, 1366, 1479, 1251, 1139, 1479, 1479, 682,  797,  1479, 1251, 1821, 1479, 1479,
    1139, 1479, 1366, 1139, 1251, 1479, 1479, 1933, 1479, 1479, 1251, 682,  569,  682,  961,  1024,
    682,  909,  1024, 909,  1024, 909,  682,  1024, 1024, 569,  569,  1024, 569,  1593, 1024, 1024,
    1024, 1024, 682,  797,  569,  1024, 1024, 1479, 1024, 1024, 909,  983,  410,  983,  1108,
};

}  // namespace

int SerifMetrics::Advance(char c) {
    const int code = static_cast<unsigned char>(c);
    return code >= 32 && code <= 126 ? kAdvances[code - 32] : kAdvances[0];
}
