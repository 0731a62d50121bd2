"""firls() against scipy.signal.firls, window_design() and design() against
tapforge-cli."""

import numpy as np
import pytest
import scipy.signal

import tapforge

FIRLS_CASES = [
    pytest.param(41, [0, 0.3, 0.5, 1.0], [1, 1, 0, 0], None, id="lowpass"),
    pytest.param(61, [0, 0.2, 0.3, 0.6, 0.7, 1.0], [0, 0, 1, 1, 0, 0], [10, 1, 10],
                 id="weighted bandpass"),
    pytest.param(33, [0, 0.4, 0.5, 1.0], [1, 0.5, 0.4, 0], None, id="sloped bands"),
    pytest.param(201, [0, 0.1, 0.12, 1.0], [1, 1, 0, 0], None, id="long narrow transition"),
]


@pytest.mark.parametrize("numtaps, bands, desired, weight", FIRLS_CASES)
def test_firls_matches_scipy_on_odd_lengths(numtaps, bands, desired, weight):
    expected = scipy.signal.firls(numtaps, bands, desired, weight=weight)
    taps = tapforge.firls(numtaps, bands, desired, weight=weight)
    np.testing.assert_allclose(taps, expected, rtol=0, atol=1e-9)


def test_firls_touching_bands_get_the_designers_message():
    # scipy takes bands that share an edge; the least-squares designer does not.
    with pytest.raises(tapforge.DesignError, match="must be less then Low Frequency of Band 2"):
        tapforge.firls(33, [0, 0.4, 0.4, 1.0], [1, 1, 0, 0])


def test_firls_even_length_and_hilbert_are_antisymmetric_where_asked():
    even = tapforge.firls(40, [0, 0.3, 0.5, 1.0], [1, 1, 0, 0])
    np.testing.assert_allclose(even, even[::-1], atol=1e-15)
    hilbert = tapforge.firls(31, [0.1, 0.9], [1, 1], type="hilbert")
    np.testing.assert_allclose(hilbert, -hilbert[::-1], atol=1e-15)


WINDOW_CASES = [
    pytest.param(dict(numtaps=31, kind="lowpass", cutoff=0.2, window="kaiser", attenuation=50),
                 id="kaiser lowpass"),
    pytest.param(dict(numtaps=30, kind="highpass", cutoff=0.3, window="hamming"),
                 id="even hamming highpass"),
    pytest.param(dict(numtaps=45, kind="bandstop", low=0.1, high=0.3, window="chebyshev",
                      transition=0.08), id="chebyshev bandstop"),
]


@pytest.mark.parametrize("arguments", WINDOW_CASES)
def test_window_design_and_its_log_match_the_cli(arguments, cli, tmp_path):
    spec = tapforge.WindowSpec(**arguments)
    path = tmp_path / "window.wfir"
    spec.save(path)
    result = cli(path)
    assert result.returncode == 0, result.stderr
    designed = tapforge.design(path)
    assert designed.log == result.stdout
    np.testing.assert_array_equal(tapforge.window_design(**arguments), designed.taps)


SPEC_FILES = [
    pytest.param(dict(numtaps=35, bands=[0, 0.1, 0.2, 0.5], desired=[1, 0],
                      targets={2: "40dB"}), [], id="lowpass with a target"),
    pytest.param(dict(numtaps=64, bands=[0, 0.45], desired=[1], type="differentiator"),
                 [], id="differentiator"),
    pytest.param(dict(numtaps=600, bands=[0, 0.2, 0.22, 0.5], desired=[1, 0]), [],
                 id="long designer"),
    pytest.param(dict(numtaps=51, bands=[0, 0.2, 0.25, 0.5], desired=[1, 0],
                      method="least-squares"), ["--bitwidth", 12], id="least squares 12 bits"),
]


@pytest.mark.parametrize("arguments, options", SPEC_FILES)
def test_design_log_is_the_cli_log_and_the_file_round_trips(arguments, options, cli, tmp_path):
    path = tmp_path / "design.fir"
    tapforge.RemezSpec(**arguments).save(path)
    again = tmp_path / "again.fir"
    tapforge.RemezSpec.load(path).save(again)
    assert again.read_bytes() == path.read_bytes()
    result = cli(*options, path)
    assert result.returncode in (0, 5), result.stderr
    bit_width = options[1] if options else 0
    assert tapforge.design(str(path), bit_width=bit_width).log == result.stdout
