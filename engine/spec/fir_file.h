#pragma once

#include <istream>
#include <ostream>

#include "spec/remez_spec.h"

// The .fir specification file of the Remez dialog: plain 8-bit text, one value
// per line. Save writes fourteen lines, each ended by a line feed:
//   T#<filter type index + 1>   L#<filter length>   G#<grid density>   B#<bands>
//   Band  k#  <lower>  <upper>  <value>  <weight>    for k = 1 .. 10
// with each band number printed "%-10G" (6 significant digits), then the
// settings that are used, in comment lines, in this order:
//   #Method least-squares              for a least-squares design;
//   #Shape <k> <shape text>            for each shaped band k, in rising band
//                                      order (RemezSpec::shapes, "cic 8 1 4");
//   #Target <k> <target as typed>      for each band k with a target, in rising
//                                      band order.
// Readers that know no such settings skip those lines as comments. The bit
// width is not stored.

// Writes the fourteen lines of `spec` to `out` (open it in binary mode).
void WriteFirFile(std::ostream& out, const RemezSpec& spec);

// Reads a .fir file from `in` (binary) on top of `spec`: each value a line sets
// replaces the one in `spec` at once, values no line sets stay, a later line
// overrides an earlier one. The caller starts `spec` from the remembered
// specification. No value is range-checked; a number too large for a double is
// stored as infinite. Lines:
//   - a line is a piece of at most 255 bytes up to its line feed;
//   - a line starting with "#", or without "#", is skipped;
//   - the byte before the first "#" is the key: T (type code, stored as index
//     code - 1), L, G, B as integers; any other key is a band line for the band
//     its digit names, where "0" and a non-digit mean band 10;
//   - a band line gives up to four numbers (lower, upper, value, weight), each
//     after blanks; when a field finds the line used up, the numbers stored so far
//     stay and the reading of values ends there;
//   - the settings are read from whole comment lines "#KEY TEXT" wherever they
//     stand (also after the reading of values ended) and taken once the values
//     are known, since whether "60dB" is a ripple or an attenuation follows the
//     band's value. Of two lines for a key (and band) the later wins; a line
//     that names no band 1 to 10, or whose TEXT is no value of its key, is
//     skipped like any comment:
//       "#Method equiripple" or "#Method least-squares" (exactly);
//       "#Shape k TEXT" with TEXT a shape ParseBandShape reads, other than
//       flat, stored as NormalisedShapeText keeps it;
//       "#Target k VALUE" with VALUE a target for band k's value.
//     A file without lines of a key leaves its default: equiripple, flat bands,
//     no targets.
void ReadFirFile(std::istream& in, RemezSpec& spec);
