#!/usr/bin/python3
"""Times our designers against scipy.signal on the same specifications.

Run with Debian's python3-scipy after building the benchmarks:
    /usr/bin/python3 bench/compare_scipy.py [--build-dir build/release] [--rounds 7]

Each round runs every case once: our benchmark program for each of our columns
(Google Benchmark, one benchmark per run), then scipy in this process, so both
sides see the same machine load. The table shows the median over the rounds of
the time per design and of our time / scipy's. Times are CPU times of the
designing process unless --clock wall is given.

A table of cases is a list of Case rows; add another table (window designs:
scipy.signal.firwin + freqz against window_benchmark) by appending to TABLES.

With --long it runs instead the long-filter table: the lowpass 0..0.2 /
(0.2 + 4.6/N)..0.5 at N = 1,001 to 16,001, our long designer on one thread
(long_remez_benchmark) against scipy.signal.remez where scipy converges, each
with the largest weighted error of its taps on 16 points per tap. Run it on one
core, e.g. `taskset -c 0 /usr/bin/python3 bench/compare_scipy.py --long`.
"""
import argparse
import json
import math
import os
import statistics
import subprocess
import time
import warnings

import numpy
import scipy.signal

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Case:
    """name: the case; ours: {column: (program, benchmark name)};
    reference: a function designing the same filter with scipy; label: the row
    label when it says more than the name."""

    def __init__(self, name, ours, reference, label=None):
        self.name = name
        self.ours = ours
        self.reference = reference
        self.label = label or name


def remez(length, bands, ftype="bandpass", density=16):
    """scipy's equiripple design of (low, high, value, weight) bands, at our pass limit."""
    edges = [edge for band in bands for edge in band[:2]]
    values = [band[2] for band in bands]
    weights = [band[3] for band in bands]

    def design():
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")
            scipy.signal.remez(length, edges, values, weight=weights, type=ftype, fs=1.0,
                               maxiter=25, grid_density=density)
    return design


def remez_case(name, reference, label=None):
    return Case(name, {"classic": ("remez_benchmark", "BM_Classic/" + name),
                       "alternate": ("remez_benchmark", "BM_Alternate/" + name)}, reference, label)


TEN_BANDS = [(b * 0.051, b * 0.051 + 0.041, 1.0 if b % 2 == 0 else 0.0, 1.0) for b in range(10)]
FIVE_BANDS = [(0.01, 0.098, 1, 1), (0.108, 0.196, 0, 1), (0.206, 0.294, 1, 1), (0.304, 0.392, 0, 1),
              (0.402, 0.49, 1, 1)]

# The same specifications as bench/remez_benchmark.cpp.
REMEZ_CASES = [
    remez_case("B1", remez(35, [(0.0, 0.2, 1, 1), (0.3, 0.5, 0, 1)])),
    remez_case("B2", remez(101, [(0.0, 0.1, 0, 10), (0.15, 0.2, 1, 1), (0.25, 0.3, 0, 10),
                                 (0.35, 0.5, 1, 1)])),
    # Neither side converges within 25 passes: these time the failure path.
    remez_case("B3", remez(512, TEN_BANDS), "B3 (failure path)"),
    remez_case("B4", remez(512, TEN_BANDS, density=64), "B4 (failure path)"),
    remez_case("B5", remez(255, [(0.02, 0.48, 1, 1)], "hilbert")),
    remez_case("B6", remez(64, [(0.0, 0.45, 1, 1)], "differentiator", density=32)),
    # Large designs both sides bring to convergence within 25 passes.
    remez_case("P1", remez(512, FIVE_BANDS)),
    remez_case("P2", remez(512, FIVE_BANDS, density=64)),
    remez_case("P3", remez(255, TEN_BANDS)),
]



def firwin(length, cutoff, window, pass_zero=True):
    """scipy's window design (cut-offs in our normalised frequency) and its response on 2048 points."""
    nyquist_cutoff = [2 * f for f in cutoff] if isinstance(cutoff, list) else 2 * cutoff

    def design():
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")  # chebwin's remark on low attenuations
            taps = scipy.signal.firwin(length, nyquist_cutoff, window=window, pass_zero=pass_zero,
                                       scale=False)
        scipy.signal.freqz(taps, worN=2048)
    return design


def chebyshev_attenuation_db(length, transition_width):
    """Sidelobe attenuation of our Chebyshev window of this length and transition width."""
    return 20 * math.log10(math.cosh((length - 1) * math.acosh(1 / math.cos(math.pi * transition_width))))


def window_case(name, benchmark, reference):
    return Case(name, {"window": ("window_benchmark", benchmark)}, reference)


# The same specifications as bench/window_benchmark.cpp; beta 5.65326 is our Kaiser beta for 60 dB.
WINDOW_CASES = [
    window_case("W1", "BM_W1_KaiserLowpass1023", firwin(1023, 0.25, ("kaiser", 0.1102 * (60 - 8.7)))),
    window_case("W2", "BM_W2_ChebyshevBandpass511",
                firwin(511, [0.1, 0.3], ("chebwin", chebyshev_attenuation_db(511, 0.05)), False)),
    window_case("W3", "BM_W3_HammingLowpass35", firwin(35, 0.25, "hamming")),
]

TABLES = [("equiripple (scipy.signal.remez)", REMEZ_CASES),
          ("window method (scipy.signal.firwin + freqz on 2048 points)", WINDOW_CASES)]


def run_ours(build_dir, program, benchmark, clock):
    """Seconds per design and the benchmark's counters."""
    out = subprocess.run(
        [os.path.join(build_dir, "bench", program), "--benchmark_filter=^%s$" % benchmark,
         "--benchmark_format=json", "--benchmark_min_time=0.2"],
        check=True, capture_output=True, text=True).stdout
    result = json.loads(out)["benchmarks"][0]
    seconds = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[result["time_unit"]]
    return result["cpu_time" if clock == "cpu" else "real_time"] * seconds, result


def time_ours(build_dir, program, benchmark, clock):
    return run_ours(build_dir, program, benchmark, clock)[0]


LONG_LENGTHS = [1001, 2001, 4001, 8001, 16001]


def long_lowpass(length):
    """scipy's design of the long-filter lowpass (its default 25 passes), or None when it fails."""
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        try:
            return scipy.signal.remez(length, [0.0, 0.2, 0.2 + 4.6 / length, 0.5], [1.0, 0.0],
                                      fs=1.0, grid_density=16)
        except ValueError:
            return None


def long_lowpass_error(taps):
    """The largest weighted error of lowpass taps on 16 points per tap plus the band edges."""
    length = len(taps)
    size = 1
    while size < 32 * length:
        size *= 2
    f = numpy.arange(size // 2 + 1) / size
    amplitude = numpy.real(numpy.fft.rfft(taps, size) * numpy.exp(1j * numpy.pi * f * (length - 1)))
    stop = 0.2 + 4.6 / length
    n = numpy.arange(length)
    edges = [(0.2, 1.0), (stop, 0.0)]
    edge_errors = [abs(numpy.sum(taps * numpy.cos(numpy.pi * e * (length - 1 - 2 * n))) - d)
                   for e, d in edges]
    return max(numpy.max(numpy.abs(amplitude[f <= 0.2] - 1.0)),
               numpy.max(numpy.abs(amplitude[f >= stop])), *edge_errors)


def long_table(args):
    now = time.process_time if args.clock == "cpu" else time.perf_counter
    ours = {n: [] for n in LONG_LENGTHS}
    scipy_times = {n: [] for n in LONG_LENGTHS}
    errors = {}
    for _ in range(args.rounds):
        for n in LONG_LENGTHS:
            seconds, result = run_ours(args.build_dir, "long_remez_benchmark",
                                       "BM_LongLowpass/N:%d/threads:1" % n, args.clock)
            ours[n].append(seconds)
            start = now()
            taps = long_lowpass(n)
            scipy_times[n].append(now() - start)
            errors[n] = (result["measured_error"],
                         None if taps is None else long_lowpass_error(taps))
    print("long filters, lowpass 0-0.2 / (0.2 + 4.6/N)-0.5, one core, %s time in s, medians "
          "of %d rounds" % (args.clock, args.rounds))
    print("| N | long | long error | scipy | scipy error | long/scipy |")
    print("|---|---|---|---|---|---|")
    base = statistics.median(ours[LONG_LENGTHS[1]])
    for n in LONG_LENGTHS:
        mine = statistics.median(ours[n])
        theirs = statistics.median(scipy_times[n])
        ours_error, scipy_error = errors[n]
        if scipy_error is None:
            cells = ["fails (%.3f)" % theirs, "-", "-"]
        else:
            cells = ["%.3f" % theirs, "%.3e" % scipy_error, "%.2f" % (mine / theirs)]
        print("| %d | %.3f | %.3e | %s |" % (n, mine, ours_error, " | ".join(cells)))
    print("\n16,001 / 2,001 taps: %.1f x" % (statistics.median(ours[16001]) / base))


def time_scipy(design, clock, min_seconds=0.2):
    now = time.process_time if clock == "cpu" else time.perf_counter
    design()  # warm-up
    count = 0
    start = now()
    while now() - start < min_seconds:
        design()
        count += 1
    return (now() - start) / count


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build-dir", default=os.path.join(REPO, "build", "release"))
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--clock", choices=["cpu", "wall"], default="cpu")
    parser.add_argument("--long", action="store_true", help="the long-filter table only")
    args = parser.parse_args()
    if args.long:
        long_table(args)
        return

    for title, cases in TABLES:
        columns = list(cases[0].ours)
        times = {(case.name, column): [] for case in cases for column in columns + ["scipy"]}
        ratios = {(case.name, column): [] for case in cases for column in columns}
        for _ in range(args.rounds):
            for case in cases:
                reference = time_scipy(case.reference, args.clock)
                times[(case.name, "scipy")].append(reference)
                for column, (program, benchmark) in case.ours.items():
                    ours = time_ours(args.build_dir, program, benchmark, args.clock)
                    times[(case.name, column)].append(ours)
                    ratios[(case.name, column)].append(ours / reference)

        print("%s, %s time per design in ms, medians of %d rounds" % (title, args.clock,
                                                                    args.rounds))
        header = ["case"] + columns + ["scipy"] + ["%s/scipy" % c for c in columns]
        print("| " + " | ".join(header) + " |")
        print("|" + "---|" * len(header))
        for case in cases:
            row = [case.label]
            row += ["%.3f" % (1e3 * statistics.median(times[(case.name, c)]))
                    for c in columns + ["scipy"]]
            row += ["%.2f" % statistics.median(ratios[(case.name, c)]) for c in columns]
            print("| " + " | ".join(row) + " |")
        print()


if __name__ == "__main__":
    main()
