"""Writes classic_scipy_reference.txt: equiripple designs by scipy.signal.remez, the
independent reference the classic designer's tests compare with.

Run from this folder with Debian's python3-scipy:
    /usr/bin/python3 make_classic_scipy_reference.py > classic_scipy_reference.txt

Each design is  scipy.signal.remez(length, edges, values, weight=weights,
type=TYPE, fs=1.0, maxiter=25, grid_density=density)  with TYPE 'bandpass',
'differentiator' or 'hilbert' for type codes 1, 2, 3. scipy does not treat a
band of weight 0.0 as don't-care, so such bands are left out of its call: the
classic designer gives them no grid points, which is the same problem.

Output, per design:
    case NAME TYPE LENGTH DENSITY TOLERANCE BANDS  LOW HIGH VALUE WEIGHT ...
followed by either
    taps LENGTH            and one tap per line (%.17e)
or, when scipy's deviation test stops the exchange,
    failure_iteration K    (the pass at which it stopped)
"""
import re
import sys
import warnings

import scipy
import scipy.signal

TYPES = {1: "bandpass", 2: "differentiator", 3: "hilbert"}
B1_BANDS = [(0.0, 0.2, 1, 1), (0.3, 0.5, 0, 1)]
B2_BANDS = [(0.0, 0.1, 0, 10), (0.15, 0.2, 1, 1), (0.25, 0.3, 0, 10), (0.35, 0.5, 1, 1)]
# Ten bands 0.041 wide, 0.01 apart, pass band first.
TEN_BANDS = [(b * 0.051, b * 0.051 + 0.041, 1 if b % 2 == 0 else 0, 1) for b in range(10)]

# name, type, length, density, tolerance on every tap, bands (low, high, value, weight)
CASES = [
    ("lowpass35", 1, 35, 16, 1e-12, B1_BANDS),
    ("lowpass35_dont_care", 1, 35, 16, 1e-12,
     [(0.0, 0.2, 1, 1), (0.22, 0.28, 0.5, 0), (0.3, 0.5, 0, 1)]),
    ("lowpass32", 1, 32, 16, 1e-12, B1_BANDS),
    ("lowpass5", 1, 5, 16, 1e-12, [(0.0, 0.1, 1, 1), (0.3, 0.5, 0, 1)]),
    ("bandpass60", 1, 60, 20, 1e-12, [(0.0, 0.1, 0, 1), (0.15, 0.3, 1, 2), (0.35, 0.5, 0, 1)]),
    ("five_bands64", 1, 64, 16, 1e-12,
     [(0.05, 0.1, 0, 1), (0.15, 0.2, 1, 1), (0.25, 0.3, 0, 1), (0.33, 0.36, 1, 2),
      (0.4, 0.45, 0, 1)]),
    ("multiband101", 1, 101, 16, 1e-12, B2_BANDS),
    # 25 passes without convergence, stopped by the pass limit.
    ("multiband69_pass_limit", 1, 69, 8, 1e-12, B2_BANDS),
    ("hilbert31", 3, 31, 16, 1e-12, [(0.05, 0.45, 1, 1)]),
    ("hilbert32", 3, 32, 16, 1e-12, [(0.05, 0.5, 1, 1)]),
    # The grid's range is mapped onto the samples of the inverse transform
    # (grid from 0.02), whose recurrence amplifies rounding at r = 127.
    ("hilbert255", 3, 255, 16, 1e-10, [(0.02, 0.48, 1, 1)]),
    # Grid abscissae within 1e-6 of an extremal's near 0 and 0.5.
    ("hilbert151_dense", 3, 151, 64, 1e-12, [(0.0, 0.5, 1, 1)]),
    # Long dense designs with a band at 0, where neighbouring abscissae lie closer
    # than 1e-6: they converge only if such distinct abscissae are used as they are.
    ("lowpass128_dense", 1, 128, 64, 1e-13, [(0.0, 0.2, 1, 1), (0.22, 0.5, 0, 1)]),
    ("ten_bands255_dense", 1, 255, 32, 1e-13, TEN_BANDS),
    ("hilbert512_whole_band", 3, 512, 64, 1e-13, [(0.0, 0.5, 1, 1)]),
    ("hilbert511_whole_band", 3, 511, 64, 1e-12, [(0.0, 0.5, 1, 1)]),
    ("differentiator512_whole_band", 2, 512, 64, 1e-13, [(0.0, 0.5, 1, 1)]),
    # 25 passes without convergence in both programs; the taps still agree.
    ("ten_bands512_pass_limit", 1, 512, 16, 1e-12, TEN_BANDS),
    ("differentiator31", 2, 31, 16, 1e-12, [(0.0, 0.4, 1, 1)]),
    ("differentiator33_stopband", 2, 33, 16, 1e-12, [(0.01, 0.3, 2, 1), (0.35, 0.5, 0, 3)]),
    ("differentiator64", 2, 64, 32, 1e-12, [(0.0, 0.45, 1, 1)]),
    # The deviation stops growing: the exchange gives up at the same pass.
    ("differentiator146_failure", 2, 146, 32, 0.0, [(0.145, 0.215, 0, 2), (0.37, 0.435, 2, 1)]),
    ("hilbert512_dense", 3, 512, 64, 0.0, [(0.02, 0.48, 1, 1)]),
    ("lowpass512_dense", 1, 512, 64, 0.0, [(0.02, 0.2, 1, 1), (0.25, 0.45, 0, 1)]),
]


def main():
    out = sys.stdout
    out.write("# scipy %s, written by make_classic_scipy_reference.py\n" % scipy.__version__)
    for name, ftype, length, density, tolerance, bands in CASES:
        fields = " ".join("%r %r %r %r" % (float(lo), float(hi), float(v), float(w))
                          for lo, hi, v, w in bands)
        out.write("case %s %d %d %d %g %d %s\n" % (name, ftype, length, density, tolerance,
                                                  len(bands), fields))
        weighted = [b for b in bands if b[3] > 0]
        edges = [e for b in weighted for e in b[:2]]
        try:
            with warnings.catch_warnings():
                warnings.simplefilter("ignore")
                taps = scipy.signal.remez(length, edges, [b[2] for b in weighted],
                                          weight=[b[3] for b in weighted], type=TYPES[ftype],
                                          fs=1.0, maxiter=25, grid_density=density)
        except ValueError as error:
            match = re.search(r"Failure to converge at iteration (\d+)", str(error))
            if not match:
                raise
            out.write("failure_iteration %s\n" % match.group(1))
            continue
        out.write("taps %d\n" % length)
        for tap in taps:
            out.write("%.17e\n" % tap)


if __name__ == "__main__":
    main()
