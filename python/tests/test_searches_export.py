"""minimum_length, fewest_bits, check and export against tapforge-cli: the
module and the program must give the same answers and write the same bytes."""

import os
import re
import subprocess
from pathlib import Path

import numpy as np
import pytest

import tapforge

CLI = os.environ.get(
    "TAPFORGE_CLI", str(Path(__file__).resolve().parents[2] / "build/release/cli/tapforge-cli"))


def cli(*arguments):
    return subprocess.run([CLI, *map(str, arguments)], capture_output=True, text=True)


def write_fir(path, bands, desired, targets=None, type_code=1, length=35):
    """A .fir file of bands (normalised edges) and one value per band."""
    lines = [f"T#{type_code}", f"L#{length}", "G#16", f"B#{len(desired)}"]
    for k in range(10):
        lo, hi, value = (bands[2 * k], bands[2 * k + 1], desired[k]) if k < len(desired) else (0, 0, 0)
        lines.append(f"Band {k + 1:2d}#  {lo:<10G}  {hi:<10G}  {value:<10G}  1")
    for band, text in sorted((targets or {}).items()):
        lines.append(f"#Target {band} {text}")
    path.write_bytes(("\n".join(lines) + "\n").encode())
    return path


# Named searches: bands (normalised), desired, targets, the module's options
# and the CLI's equivalents.
SEARCHES = {
    "lowpass": ([0, 0.1, 0.15, 0.5], [1, 0], {1: "0.5dB", 2: "40dB"}, {}, []),
    "bandpass_linear_target": ([0, 0.1, 0.15, 0.3, 0.35, 0.5], [0, 1, 0],
                               {1: "50dB", 2: 0.01, 3: "50dB"}, {}, []),
    "highpass_even_ruled_out": ([0, 0.2, 0.25, 0.5], [0, 1], {1: "60dB", 2: "0.1dB"}, {}, []),
    "lowpass_long_designer": ([0, 0.1, 0.11, 0.5], [1, 0], {1: "0.1dB", 2: "60dB"},
                              {"engine": "long"}, ["--engine", "long"]),
    "hilbert": ([0.05, 0.45], [1], {1: 0.01}, {"type": "hilbert"}, []),
}


@pytest.mark.parametrize("name", SEARCHES)
def test_minimum_length_is_the_clis(tmp_path, name):
    bands, desired, targets, options, cli_options = SEARCHES[name]
    type_code = 3 if options.get("type") == "hilbert" else 1
    spec = write_fir(tmp_path / "spec.fir", bands, desired, targets, type_code)
    run = cli("--minimum-length", "--log", tmp_path / "cli.log", *cli_options, spec)
    assert run.returncode == 0, run.stderr
    length = int(re.search(r"Minimum: (\d+) taps", run.stderr).group(1))

    found = tapforge.minimum_length(bands, desired, targets, **options)
    assert found.length == length == len(found.taps)
    assert found.log == (tmp_path / "cli.log").read_bytes()
    # The achieved figures are the CLI's report's, band by band.
    for band, figure in found.achieved.items():
        assert f"Band {band}: deviation {figure}," in run.stderr
    assert found.margin_db > 0


def test_minimum_length_with_fs_scales_the_bands():
    hertz = tapforge.minimum_length([0, 4800, 7200, 24000], [1, 0], {1: "0.5dB", 2: "40dB"},
                                    fs=48000)
    normalised = tapforge.minimum_length([0, 0.1, 0.15, 0.5], [1, 0], {1: "0.5dB", 2: "40dB"})
    assert hertz.length == normalised.length
    np.testing.assert_array_equal(hertz.taps, normalised.taps)


def test_minimum_length_that_cannot_meet_raises_the_clis_message(tmp_path):
    spec = write_fir(tmp_path / "spec.fir", [0, 0.1, 0.1001, 0.5], [1, 0], {1: "0.01dB", 2: "120dB"})
    run = cli("--minimum-length", "--engine", "classic", spec)
    assert run.returncode == 4
    with pytest.raises(tapforge.DesignError) as raised:
        tapforge.minimum_length([0, 0.1, 0.1001, 0.5], [1, 0], {1: "0.01dB", 2: "120dB"},
                                engine="classic")
    assert str(raised.value).startswith("No length up to 512 taps meets the targets")


@pytest.mark.parametrize("example, targets", [
    ("lowpass.fir", {1: "0.1dB", 2: "50dB"}),
    ("kaiser_bandpass.wfir", {"transition": 0.05, "stop": "50dB"}),
    ("kaiser_bandpass.wfir", {"transition": 0.05, "stop": "50dB", "pass": "0.1dB"}),
])
def test_fewest_bits_is_the_clis(tmp_path, example, targets):
    path = Path(__file__).resolve().parents[2] / "examples" / example
    cli_targets = [word for key, value in targets.items() for word in ("--target", f"{key}={value}")]
    run = cli("--minimum-bitwidth", *cli_targets, "--log", tmp_path / "cli.log", path)
    assert run.returncode in (0, 5, 6), run.stderr
    bits = int(re.search(r"minimum bit width: (\d+)", run.stderr).group(1))

    found = tapforge.fewest_bits(tapforge.design(str(path)), targets)
    assert f"BITWIDTH = {bits} ".encode() in found.log
    assert found.log == (tmp_path / "cli.log").read_bytes()
    assert found.margin_db >= 0
    # Every figure the CLI reports, and no other, under the target's key.
    reported = dict(re.findall(r"^(Band \d+|Stop band|Pass band): deviation (\S+),",
                               run.stderr, re.MULTILINE))
    assert {name_of_key(key): figure for key, figure in found.achieved.items()} == reported


def name_of_key(key):
    """The name the CLI's report gives the target of an achieved key."""
    return f"Band {key}" if isinstance(key, int) else f"{key.capitalize()} band"


@pytest.mark.parametrize("targets", [
    {1: "0.1dB", 2: "50dB"},   # met
    {1: "0.01dB", 2: "80dB"},  # missed, in both bands
    {2: 0.001},                # one band, linear
])
def test_check_reports_what_the_cli_reports(tmp_path, targets):
    spec = write_fir(tmp_path / "spec.fir", [0, 0.2, 0.3, 0.5], [1, 0], targets)
    run = cli("--log", tmp_path / "cli.log", spec)
    taps = tapforge.design(str(spec)).taps
    result = tapforge.check(taps, [0, 0.2, 0.3, 0.5], [1, 0], targets)
    report_lines = [line for line in run.stderr.splitlines()
                    if line.startswith("Band ") or "targets" in line or "misses" in line]
    assert result.report.splitlines() == report_lines
    assert result.met == (run.returncode == 0)
    assert result.verdict == report_lines[-1]


def test_check_in_hertz_gives_the_frequency_in_hertz():
    taps = tapforge.design(str(Path(__file__).resolve().parents[2] / "examples/lowpass.fir")).taps
    normalised = tapforge.check(taps, [0, 0.2, 0.3, 0.5], [1, 0], {2: "80dB"})
    hertz = tapforge.check(taps, [0, 9600, 14400, 24000], [1, 0], {2: "80dB"}, fs=48000)
    assert hertz.verdict == normalised.verdict
    assert hertz.bands[2].worst_frequency == pytest.approx(normalised.bands[2].worst_frequency * 48000)


EXPORTS = {
    ".h": [], ".csv": [], ".json": [], ".coe": [], ".v": [], ".vhd": [],
    "phases.h": ["--phases", "3"], "phases.csv": ["--phases", "3"],
    "decimator.v": ["--decimate", "4", "--hdl-input-bits", "12"],
    "interpolator.vhd": ["--interpolate", "2"],
}


def python_options(cli_options):
    names = {"--phases": "phases", "--decimate": "decimate", "--interpolate": "interpolate",
             "--hdl-input-bits": "input_bits"}
    return {names[k]: int(v) for k, v in zip(cli_options[::2], cli_options[1::2])}


@pytest.mark.parametrize("name", EXPORTS)
def test_export_writes_the_clis_bytes(tmp_path, name):
    spec = Path(__file__).resolve().parents[2] / "examples/lowpass.fir"
    file_name = "taps" + name if name.startswith(".") else name
    (tmp_path / "cli").mkdir()
    (tmp_path / "py").mkdir()
    run = cli("--bitwidth", 12, "--log", tmp_path / "cli.log", "--export",
              tmp_path / "cli" / file_name, *EXPORTS[name], spec)
    assert run.returncode == 0, run.stderr
    tapforge.export(tapforge.design(str(spec), bitwidth=12), str(tmp_path / "py" / file_name),
                    **python_options(EXPORTS[name]))
    assert (tmp_path / "py" / file_name).read_bytes() == (tmp_path / "cli" / file_name).read_bytes()


@pytest.mark.parametrize("extension", [".csv", ".coe", ".v"])
def test_export_of_plain_taps_quantizes_as_the_designer(tmp_path, extension):
    """Float taps with bitwidth= export as the CLI's design at that bit width:
    the same file but for the title line, which names no design."""
    spec = Path(__file__).resolve().parents[2] / "examples/lowpass.fir"
    bit_width = 0 if extension == ".csv" else 10
    run = cli("--bitwidth", bit_width, "--log", tmp_path / "cli.log", "--export",
              tmp_path / ("cli" + extension), spec)
    assert run.returncode == 0, run.stderr
    float_taps = tapforge.design(str(spec)).taps
    tapforge.export(list(float_taps), str(tmp_path / ("cli" + extension).replace("cli", "py")),
                    bitwidth=bit_width or None)
    py_bytes = (tmp_path / ("py" + extension)).read_bytes()
    cli_bytes = (tmp_path / ("cli" + extension)).read_bytes()
    if extension == ".v":  # the module is named after its file
        py_bytes = re.sub(rb"\bpy\b", b"cli", py_bytes)
    if extension != ".csv":
        py_bytes = py_bytes.replace(b"Tapforge coefficients", b"Tapforge equiripple bandpass", 1)
    assert py_bytes == cli_bytes


LOWPASS = Path(__file__).resolve().parents[2] / "examples/lowpass.fir"

BAD_ARGUMENTS = {
    "check_nan_tap": (lambda: tapforge.check([0.1, float("nan"), 0.1], [0, 0.2, 0.3, 0.5], [1, 0],
                                             {1: 0.1}), ValueError, "taps:"),
    "check_desired_count": (lambda: tapforge.check([0.1, 0.5, 0.1], [0, 0.2, 0.3, 0.5], [1],
                                                   {1: 0.1}), ValueError, "desired:"),
    "check_target_band": (lambda: tapforge.check([0.1, 0.5, 0.1], [0, 0.2, 0.3, 0.5], [1, 0],
                                                 {11: 0.1}), ValueError, "targets:"),
    "check_target_text": (lambda: tapforge.check([0.1, 0.5, 0.1], [0, 0.2, 0.3, 0.5], [1, 0],
                                                 {1: "lots"}), ValueError, "targets:"),
    "check_type": (lambda: tapforge.check([0.1, 0.5, 0.1], [0, 0.2, 0.3, 0.5], [1, 0], {1: 0.1},
                                          type="notch"), ValueError, "type:"),
    "minimum_length_no_target": (lambda: tapforge.minimum_length([0, 0.2, 0.3, 0.5], [1, 0], {}),
                                 ValueError, "targets:"),
    "minimum_length_engine": (lambda: tapforge.minimum_length(
        [0, 0.2, 0.3, 0.5], [1, 0], {2: "40dB"}, engine="fast"), ValueError, "engine:"),
    "minimum_length_method": (lambda: tapforge.minimum_length(
        [0, 0.2, 0.3, 0.5], [1, 0], {2: "40dB"}, method="fast"), ValueError, "method:"),
    "fewest_bits_window_band_key": (lambda: tapforge.fewest_bits(
        tapforge.design(str(LOWPASS.with_name("kaiser_bandpass.wfir"))), {2: "40dB"}),
        TypeError, "targets:"),
    "export_extension": (lambda: tapforge.export([0.1, 0.5, 0.1], "taps.txt"), ValueError, "path:"),
    "export_header_of_plain_taps": (lambda: tapforge.export([0.1, 0.5, 0.1], "taps.h"),
                                    ValueError, "design:"),
    "export_coe_of_float_taps": (lambda: tapforge.export([0.1, 0.5, 0.1], "taps.coe"),
                                 ValueError, "design:"),
    "export_phases_beyond_taps": (lambda: tapforge.export([0.1, 0.5, 0.1], "taps.csv", phases=4),
                                  ValueError, "phases:"),
    "export_input_bits": (lambda: tapforge.export([0.1, 0.5, 0.1], "taps.v", bitwidth=8,
                                                  input_bits=1), ValueError, "input_bits:"),
    "export_both_rates": (lambda: tapforge.export([0.1, 0.5, 0.1], "taps.v", bitwidth=8,
                                                  decimate=2, interpolate=2), ValueError, "decimate:"),
    "export_bitwidth": (lambda: tapforge.export([0.1, 0.5, 0.1], "taps.coe", bitwidth=40),
                        ValueError, "bitwidth:"),
}


@pytest.mark.parametrize("name", BAD_ARGUMENTS)
def test_bad_arguments_name_the_argument(name, tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)
    call, error, prefix = BAD_ARGUMENTS[name]
    with pytest.raises(error) as raised:
        call()
    assert str(raised.value).startswith(prefix), str(raised.value)
    assert not any(tmp_path.iterdir()), "a refused export wrote a file"


def test_export_to_an_unwritable_folder_is_an_os_error(tmp_path):
    with pytest.raises(OSError):
        tapforge.export([0.1, 0.5, 0.1], str(tmp_path / "missing" / "taps.csv"))
