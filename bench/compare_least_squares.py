#!/usr/bin/python3
"""The least-squares designer against scipy.signal.firls in one run: CPU
time of the lowpass 0-0.2 / 0.21-0.5 by length, interleaved length by length
so that both sides see the same load; the peak memory of our design at the
largest length (the maximum resident set of a run of it alone, from GNU time).

  /usr/bin/python3 bench/compare_least_squares.py --build-dir build/release \
      [--lengths 2001 4001 8001 23221] [--scipy-limit 8001]

scipy runs only up to --scipy-limit taps (its time grows with the cube of
the length: about 72 s at 8,001 taps).
"""

import argparse
import re
import subprocess
import time

import scipy.signal


def ours(binary, length):
    out = subprocess.run([binary, str(length)], check=True, capture_output=True, text=True)
    n, seconds, iterations, objective, converged = out.stdout.split()
    return float(seconds), int(iterations), float(objective), converged == "1"


def scipy_seconds(length):
    start = time.process_time()
    scipy.signal.firls(length, [0, 0.2, 0.21, 0.5], [1, 1, 0, 0], fs=1.0)
    return time.process_time() - start


def peak_megabytes(binary, length):
    out = subprocess.run(["/usr/bin/time", "-v", binary, str(length)], check=True,
                         capture_output=True, text=True)
    kilobytes = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", out.stderr).group(1))
    return kilobytes / 1024


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default="build/release")
    parser.add_argument("--lengths", type=int, nargs="+", default=[2001, 4001, 8001, 23221])
    parser.add_argument("--scipy-limit", type=int, default=8001)
    args = parser.parse_args()
    binary = args.build_dir + "/bench/least_squares_benchmark"
    print("| taps | ours (CPU s) | iterations | objective | scipy firls (CPU s) | ours/scipy |")
    print("|---|---|---|---|---|---|")
    for length in args.lengths:
        seconds, iterations, objective, converged = ours(binary, length)
        note = "" if converged else " (not converged)"
        if length <= args.scipy_limit:
            theirs = scipy_seconds(length)
            ratio = "%.4f" % (seconds / theirs)
            theirs = "%.2f" % theirs
        else:
            theirs, ratio = "not run", "-"
        print("| %d | %.3f%s | %d | %.3e | %s | %s |" % (length, seconds, note, iterations,
                                                      objective, theirs, ratio))
    largest = max(args.lengths)
    print("\npeak memory at %d taps: %.1f MB" % (largest, peak_megabytes(binary, largest)))


if __name__ == "__main__":
    main()
