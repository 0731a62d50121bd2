#pragma once

#include <istream>
#include <ostream>

#include "spec/window_spec.h"

// The .wfir specification file of the Window dialog: plain 8-bit text, one value
// per line. Save writes ten lines, each ended by a line feed:
//   T#<filter type index + 1>   L#<filter length>   W#<window type index + 1>
//   C#<cut-off>  O#<low>  H#<high>  R#<Chebyshev ripple>  S#<Chebyshev transition>
//   A#<generalized Hamming alpha>  K#<Kaiser attenuation>
// the numbers "%-10G" (6 significant digits), then the targets that are set, one
// line each, in this order (readers that know no targets skip them as comments):
//   #Target transition <width>   #Target stop <target>   #Target pass <target>
// The bit width is not stored.

// Writes the ten lines of `spec` to `out` (open it in binary mode).
void WriteWfirFile(std::ostream& out, const WindowSpec& spec);

// Reads a .wfir file from `in` (binary) to its end on top of `spec`: each value a
// line sets replaces the one in `spec` at once, values no line sets stay, a later
// line overrides an earlier one. The caller starts `spec` from the remembered
// specification. No value is range-checked; a number too large for a double is
// stored as infinite. Lines:
//   - a line is a piece of at most 255 bytes up to its line feed;
//   - a line starting with "#", or without "#", is skipped;
//   - the byte before the first "#" is the key: T and W (type codes, stored as
//     index code - 1) and L read as integers, C O H R S A K as decimals; any other
//     key (lower case included) is skipped;
//   - the targets are those of the file's "#Target NAME VALUE" lines that
//     SetWindowTarget (spec/window_targets.h) accepts: NAME transition, stop or
//     pass with a VALUE of its kind; any other target line is skipped, of two
//     lines for a name the later wins, and a file without target lines leaves no
//     targets.
void ReadWfirFile(std::istream& in, WindowSpec& spec);
