# Writes the alternate designer's golden files from scipy.signal.remez taps.
# Run from the repository root with Debian's python3-scipy:
#   /usr/bin/python3 engine/remez/tests/golden/alt_scipy_goldens.py
# Taps: alt_taps_*.txt, one tap per line ("%.17g"), the remez() call in the first line.
# Reports: alt_report_*.log, the alternate report laid out from scipy's taps with
# the report's fixed literals.
import math
import pathlib

from scipy.signal import remez

HERE = pathlib.Path(__file__).parent
TYPES = {1: "bandpass", 2: "differentiator", 3: "hilbert"}
TYPE_LINES = {
    1: ";FILTER TYPE: BANDPASS FILTER\r\n",
    2: ";FILTER TYPE: DIFFERENTIATOR\r\n",
    3: ";FILTER TYPE: HILBERT TRANSFORMATOR\r\n",
}


def design(length, edges, values, weights, type_code, density):
    call = (f"remez({length}, {edges}, {values}, weight={weights}, "
            f"type='{TYPES[type_code]}', grid_density={density}, fs=1.0, maxiter=100)")
    taps = remez(length, edges, values, weight=weights, type=TYPES[type_code],
                 grid_density=density, fs=1.0, maxiter=100)
    return call, [float(t) for t in taps]


def write_taps(name, *args):
    call, taps = design(*args)
    text = f"# scipy.signal.{call}\n" + "".join(f"{t:.17g}\n" for t in taps)
    (HERE / f"alt_taps_{name}.txt").write_text(text)


def quantize(tap, bit_width):
    return float(math.trunc(tap * 2.0**bit_width)) if bit_width > 0 else tap


def write_report(name, bit_width, length, edges, values, weights, type_code, density):
    _, taps = design(length, edges, values, weights, type_code, density)
    taps = [quantize(t, bit_width) for t in taps]
    symmetric = type_code == 1
    odd = length % 2 == 1
    out = [";FINITE IMPULSE RESPONSE (FIR)\r\n", ";LINEAR PHASE DIGITAL FILTER DESIGN\r\n",
           TYPE_LINES[type_code], ";FILTER LENGTH = %d\r\n" % length]
    if bit_width != 0:
        out.append(";BITWIDTH = %d --> SUM OF FILTER TAPS = %d\r\n"
                   % (bit_width, sum(int(t) for t in taps)))
    out.append(";\r\n;\r\n;******* IMPULSE RESPONSE *******\r\n;\r\n")
    lines = length // 2 + (1 if odd and symmetric else 0)
    for j in range(1, lines + 1):
        out.append(";H(%3d) = %13E" % (j, taps[j - 1]))
        out.append((" = H(%3d)\r\n" if symmetric else " = -H(%3d)\r\n") % (length - j + 1))
    if odd and not symmetric:
        out.append(";H(%3d) = %13E = -H(%3d)\r\n" % (lines + 1, 0.0, lines + 1))
    out.append(";\r\n;\r\n;###############################################\r\n;\r\n")
    for t in taps:
        out.append("%d\r\n" % int(t) if bit_width != 0 else "%.14E\r\n" % t)
    (HERE / f"alt_report_{name}.log").write_bytes("".join(out).encode("ascii"))


write_taps("bandpass41", 41, [0, 0.1, 0.15, 0.3, 0.35, 0.5], [0, 1, 0], [10, 1, 10], 1, 16)
write_taps("lowpass32", 32, [0, 0.2, 0.3, 0.5], [1, 0], [1, 1], 1, 16)
write_taps("differentiator32", 32, [0, 0.45], [1], [1], 2, 16)
write_taps("differentiator64", 64, [0, 0.45], [1], [1], 2, 32)
write_taps("hilbert31", 31, [0.05, 0.45], [1], [1], 3, 16)
write_taps("hilbert32", 32, [0.05, 0.5], [1], [1], 3, 16)
write_report("lowpass31_bw0", 0, 31, [0, 0.2, 0.3, 0.5], [1, 0], [1, 1], 1, 16)
write_report("hilbert31_bw16", 16, 31, [0.05, 0.45], [1], [1], 3, 16)
