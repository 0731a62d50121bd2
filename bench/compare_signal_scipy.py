#!/usr/bin/python3
"""Times S1 (one minute of 48 kHz stereo through 4,095 and 16,001 float taps)
against scipy.signal.oaconvolve of the same signal, cut to its length, in one run.

Run with Debian's python3-scipy after building the benchmarks, on one core:
    taskset -c 0 /usr/bin/python3 bench/compare_signal_scipy.py [--build-dir build/release]

Ours is ApplyFilter's run block by block from a source of noise made before
the timing (copied into each block); scipy's is the one call on the whole
signal held in memory (one minute of stereo: 46 MB).
"""
import argparse
import json
import os
import subprocess
import time

import numpy
import scipy.signal

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def ours(build_dir, taps):
    program = os.path.join(build_dir, "bench", "signal_filter_benchmark")
    out = subprocess.run([program, f"--benchmark_filter=BM_ApplyFilter/{taps}/60/",
                          "--benchmark_format=json", "--benchmark_min_time=1"],
                         check=True, capture_output=True, text=True).stdout
    row = json.loads(out)["benchmarks"][0]
    return row["real_time"] / 1e3, row["peak_MB"]


def scipys(taps, rounds=3):
    rng = numpy.random.default_rng(1)
    signal = rng.uniform(-0.5, 0.5, (48000 * 60, 2))
    h = rng.uniform(-1e-3, 1e-3, taps)
    best = float("inf")
    for _ in range(rounds):
        start = time.perf_counter()
        scipy.signal.oaconvolve(signal, h[:, None], axes=0)[:len(signal)]
        best = min(best, time.perf_counter() - start)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", default=os.path.join(REPO, "build", "release"))
    args = parser.parse_args()
    print("| taps | ours (s) | x real time | peak MB | scipy oaconvolve (s) | ours / scipy |")
    print("|---|---|---|---|---|---|")
    for taps in (4095, 16001):
        seconds, peak = ours(args.build_dir, taps)
        reference = scipys(taps)
        print(f"| {taps} | {seconds:.3f} | {60 / seconds:.0f} | {peak:.0f} | {reference:.3f} | "
              f"{seconds / reference:.2f} |")


if __name__ == "__main__":
    main()
