#!/usr/bin/env python3
"""Independent references for tapforge-cli --apply: makes input signals and
checks the filtered output with numpy and Python's own integers.

  signal_check.py noise FILE FRAMES AMPLITUDE    16-bit stereo WAV of uniform noise
  signal_check.py csv FILE FRAMES                stereo CSV of noise, with a header
  signal_check.py float IN OUT TAPS.csv          OUT = numpy convolve of IN, cut
  signal_check.py integer IN OUT TAPS.csv BITS   OUT = the exact integer sum, rounded once
  signal_check.py long FILE SECONDS              48 kHz stereo 16-bit WAV, written in blocks
  signal_check.py peak-rss PROGRAM ARGS...       runs PROGRAM; prints its peak RSS in kB

Each check prints what it found and exits 1 on a mismatch.
"""
import csv
import fractions
import resource
import subprocess
import sys
import warnings
import wave

import numpy as np
import scipy.io.wavfile

# libsndfile pads a float file's header with a "PAD " chunk, which scipy skips
# with a warning.
warnings.simplefilter("ignore", scipy.io.wavfile.WavFileWarning)


def read_signal(path):
    """The samples at full scale +-1 (frames x channels), and the integers of a PCM WAV."""
    if path.lower().endswith(".csv"):
        with open(path, newline="") as f:
            rows = list(csv.reader(f))
        return np.array([[float(v) for v in row] for row in rows[1:]]), None
    _, data = scipy.io.wavfile.read(path)
    data = data.reshape(len(data), -1)
    if data.dtype == np.int16:
        return data / 32768.0, data.astype(object)
    if data.dtype == np.int32:
        return data / 2.0**31, None
    return data.astype(np.float64), None


def read_taps(path):
    with open(path, newline="") as f:
        return [float(row["tap"]) for row in csv.DictReader(f)]


def check_float(args):
    x, _ = read_signal(args[0])
    y, _ = read_signal(args[1])
    h = np.array(read_taps(args[2]))
    ref = np.column_stack([np.convolve(x[:, c], h)[: len(x)] for c in range(x.shape[1])])
    if y.shape != ref.shape:
        print(f"shape {y.shape}, expected {ref.shape}")
        return 1
    if args[1].lower().endswith(".wav"):
        ref = ref.astype(np.float32).astype(np.float64)  # a float WAV rounds each sample once
        tolerance = 2.0**-24 * np.abs(ref) + 1e-30
    else:
        tolerance = 1e-12 * np.max(np.abs(ref)) + 1e-300
    worst = np.max(np.abs(y - ref) - tolerance)
    print(f"frames {len(y)} largest excess {worst:.3g}")
    return 0 if worst <= 0 else 1


def check_integer(args):
    _, s = read_signal(args[0])
    bits = int(args[3])
    h = [int(t) for t in read_taps(args[2])]
    _, data = scipy.io.wavfile.read(args[1])
    data = data.reshape(len(data), -1)
    saturated = ties = mismatches = 0
    for c in range(s.shape[1]):
        column = [int(v) for v in s[:, c]]
        for n in range(len(column)):
            acc = sum(h[j] * column[n - j] for j in range(min(len(h), n + 1)))
            exact = fractions.Fraction(acc, 2**bits)  # in units of the 16-bit input
            if data.dtype == np.int16:
                if exact.denominator == 2:
                    ties += 1
                value = round(exact)  # Python rounds ties to even
                if value > 32767 or value < -32768:
                    saturated += 1
                    value = max(-32768, min(32767, value))
                expected = value
            else:
                expected = float(np.float32(float(exact / 32768)))
            if data[n, c] != expected:
                mismatches += 1
    print(f"saturated {saturated} ties {ties} mismatches {mismatches}")
    return 0 if mismatches == 0 else 1


def main(argv):
    command, args = argv[1], argv[2:]
    rng = np.random.default_rng(26)
    if command == "noise":
        frames, amplitude = int(args[1]), int(args[2])
        x = rng.integers(-amplitude, amplitude + 1, size=(frames, 2), dtype=np.int16)
        scipy.io.wavfile.write(args[0], 48000, x)
        return 0
    if command == "csv":
        x = rng.uniform(-1, 1, size=(int(args[1]), 2))
        with open(args[0], "w") as f:
            f.write("left,right\n" + "".join(f"{a!r},{b!r}\n" for a, b in x))
        return 0
    if command == "float":
        return check_float(args)
    if command == "integer":
        return check_integer(args)
    if command == "long":
        frames = 48000 * int(args[1])
        with wave.open(args[0], "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(48000)
            for start in range(0, frames, 480000):
                count = min(480000, frames - start)
                w.writeframes(rng.integers(-20000, 20000, size=(count, 2), dtype=np.int16).tobytes())
        return 0
    if command == "peak-rss":
        status = subprocess.run(args, stdout=subprocess.DEVNULL).returncode
        print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
        return status
    print("unknown command " + command)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
