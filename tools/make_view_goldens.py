#!/usr/bin/python3
"""Makes the golden files of the plot views' tests from designs of the tree.

For each design below, tapforge-cli exports the taps (as the design log holds
them) and this script writes ROW.txt beside the specification files, holding
the taps, their zeros by numpy.roots (end taps below 1e-13 of the largest taken
as 0, as rounding) and their group delay in samples by
scipy.signal.group_delay at every 16th of the 1024 display bins (f = k / 2048)
where |H| is at least 1e-6 of its largest value.

Usage: /usr/bin/python3 tools/make_view_goldens.py BUILD_DIR
(run once when a design below changes; needs numpy and scipy)
"""
import csv
import pathlib
import subprocess
import sys
import tempfile

import numpy
import scipy.signal

GOLDEN = pathlib.Path(__file__).resolve().parent.parent / "engine/plot/tests/golden/views"

# name: (specification file, extra tapforge-cli arguments)
DESIGNS = {
    "lowpass": ("lowpass.fir", []),
    "hilbert": ("hilbert.fir", []),
    "hilbert_128": ("hilbert_128.fir", []),
    "differentiator": ("differentiator.fir", []),
    "lowpass_12_bits": ("lowpass.fir", ["--bitwidth", "12"]),
    "kaiser_bandpass": ("kaiser_bandpass.wfir", []),
}


def exported_taps(cli, spec, arguments):
    with tempfile.TemporaryDirectory() as folder:
        taps_csv = pathlib.Path(folder) / "taps.csv"
        subprocess.run([cli, "--log", "/dev/null", "--export", str(taps_csv), *arguments,
                        str(GOLDEN / spec)], check=True)
        with taps_csv.open() as rows:
            return [float(row["tap"]) for row in csv.DictReader(rows)]


def golden_text(name, spec, arguments, taps):
    # End taps below 1e-13 of the largest are rounding (a window's zero crossing
    # on the last tap); the zeros are those of the taps without them.
    ends = numpy.where(numpy.abs(taps) <= 1e-13 * numpy.max(numpy.abs(taps)), 0.0, taps)
    zeros = numpy.roots(ends)
    bins = numpy.arange(0, 1024, 16)
    w = 2 * numpy.pi * bins / 2048
    _, response = scipy.signal.freqz(taps, worN=w)
    usable = numpy.abs(response) >= 1e-6 * numpy.max(numpy.abs(response))
    _, delay = scipy.signal.group_delay((taps, [1.0]), w=w)
    lines = [f"# {name}: tapforge-cli --export of {spec} {' '.join(arguments)}".rstrip(),
             "# zeros: numpy.roots(taps, end taps below 1e-13 of the largest as 0); delay: scipy.signal.group_delay((taps, [1]), w=2 pi k/2048)",
             f"taps {len(taps)}"]
    lines += [repr(tap) for tap in taps]
    lines.append(f"zeros {len(zeros)}")
    lines += [f"{z.real!r} {z.imag!r}" for z in zeros]
    lines.append(f"delay {int(usable.sum())}")
    lines += [f"{k} {d!r}" for k, d, ok in zip(bins, delay, usable) if ok]
    return "\n".join(lines) + "\n"


def main():
    cli = pathlib.Path(sys.argv[1]) / "cli/tapforge-cli"
    for name, (spec, arguments) in DESIGNS.items():
        taps = exported_taps(cli, spec, arguments)
        (GOLDEN / f"{name}.txt").write_text(golden_text(name, spec, arguments, taps))


if __name__ == "__main__":
    main()
