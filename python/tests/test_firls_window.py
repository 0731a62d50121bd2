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


TOUCHING_CASES = [
    pytest.param(33, [0, 0.4, 0.4, 1.0], [1, 1, 0, 0], None, id="lowpass"),
    pytest.param(51, [0, 0.3, 0.3, 0.6, 0.6, 1.0], [0, 0, 1, 1, 0, 0], [3, 1, 3],
                 id="weighted bandpass"),
    pytest.param(45, [0, 0.5, 0.5, 1.0], [1, 0.5, 0.2, 0], None, id="sloped bands"),
    pytest.param(61, [0, 0.2, 0.2, 0.25, 0.25, 1.0], [1, 1, 0.5, 0.5, 0, 0], [1, 0, 1],
                 id="don't-care band between"),
    pytest.param(41, [0, 0.3, 0.4, 1.0], [0, 1, 0, 0], None, id="ramp beside a stop of its first value"),
    pytest.param(31, [0, 0.3, 0.3, 1.0], [1, 1, 1, 0.2], None, id="flat then falling, one first value"),
]


@pytest.mark.parametrize("numtaps, bands, desired, weight", TOUCHING_CASES)
def test_firls_bands_that_touch_match_scipy(numtaps, bands, desired, weight):
    expected = scipy.signal.firls(numtaps, bands, desired, weight=weight)
    taps = tapforge.firls(numtaps, bands, desired, weight=weight)
    np.testing.assert_allclose(taps, expected, rtol=0, atol=1e-9)


def test_touching_bands_in_a_least_squares_file_design_as_scipy(cli, tmp_path):
    path = tmp_path / "touching.fir"
    tapforge.RemezSpec(35, [0, 0.2, 0.2, 0.5], [1, 0], method="least-squares").save(path)
    result = cli(path)
    assert result.returncode == 0, result.stderr
    designed = tapforge.design(path)
    assert designed.log == result.stdout
    expected = scipy.signal.firls(35, [0, 0.2, 0.2, 0.5], [1, 1, 0, 0], fs=1.0)
    np.testing.assert_allclose(designed.taps, expected, rtol=0, atol=1e-9)
    # The equiripple designers keep their rule.
    refused = cli("--method", "equiripple", path)
    assert b"High Frequency of Band 1 must be less then Low Frequency of Band 2" in refused.stderr


def least_squares_reference(numtaps, bands, desired, weight, symmetric):
    """The weighted least-squares taps solved with numpy: Gauss-Legendre
    quadrature of each band (bands normalised, 0 to 0.5; desired linear
    between its values at each band's edges), the normal equations solved
    directly. Tap n contributes cos or sin(2 pi f (n - c)), c the centre."""
    nodes, node_weights = np.polynomial.legendre.leggauss(400)
    centre = (numtaps - 1) / 2
    half = np.arange(numtaps // 2 + numtaps % 2 if symmetric else numtaps // 2)
    gram = np.zeros((half.size, half.size))
    rhs = np.zeros(half.size)
    for band in range(len(bands) // 2):
        low, high = bands[2 * band], bands[2 * band + 1]
        f = (high - low) / 2 * nodes + (high + low) / 2
        w = weight[band] * (high - low) / 2 * node_weights
        d = np.interp(f, [low, high], desired[2 * band:2 * band + 2])
        # A(f) = sum over the half of 2 h[n] cos/sin(2 pi f (c - n)); the
        # centre tap of a symmetric odd length counts once.
        distance = centre - half
        basis = (np.cos if symmetric else np.sin)(2 * np.pi * np.outer(f, distance))
        basis *= np.where(distance == 0, 1.0, 2.0)
        gram += basis.T @ (w[:, None] * basis)
        rhs += basis.T @ (w * d)
    h = np.linalg.solve(gram, rhs)
    mirror = h[: numtaps // 2][::-1] * (1 if symmetric else -1)
    centre_tap = [0.0] if numtaps % 2 == 1 and not symmetric else []
    return np.concatenate([h, centre_tap, mirror])


ANTISYMMETRIC_CASES = [
    # type, numtaps, bands (fs 2), desired at the edges, weight
    pytest.param("differentiator", 31, [0, 0.8], [0, 0.8 * np.pi], [1], id="differentiator"),
    pytest.param("differentiator", 40, [0, 0.5, 0.6, 1.0], [0, 1.0, 0, 0], [1, 10],
                 id="even lowpass differentiator"),
    pytest.param("differentiator", 33, [0.1, 0.5, 0.7, 0.9], [0.2, 1.0, 0, 0], [1, 2],
                 id="band away from 0"),
    pytest.param("hilbert", 31, [0.1, 0.9], [1, 1], [1], id="flat hilbert"),
    pytest.param("hilbert", 32, [0.05, 0.5, 0.5, 1.0], [0.2, 1, 1, 0.5], [1, 2],
                 id="even sloped hilbert touching"),
]


@pytest.mark.parametrize("type, numtaps, bands, desired, weight", ANTISYMMETRIC_CASES)
def test_firls_antisymmetric_types_match_a_numpy_least_squares(type, numtaps, bands, desired,
                                                                weight):
    taps = tapforge.firls(numtaps, bands, desired, weight=weight, type=type)
    expected = least_squares_reference(numtaps, np.array(bands) / 2, desired, weight, False)
    np.testing.assert_allclose(taps, expected, rtol=0, atol=1e-9)


@pytest.mark.parametrize("type, bands, desired, words", [
    pytest.param("differentiator", [0.1, 0.9], [1, 1], "proportional", id="flat differentiator"),
    pytest.param("differentiator", [0.1, 0.9], [0, 0.9], "proportional",
                 id="differentiator line off 0 Hz"),
    pytest.param("differentiator", [0, 0.9], [0, -0.9], "0 or above",
                 id="falling differentiator"),
    pytest.param("hilbert", [0.1, 0.9], [-1, -1], "0 or above", id="negative hilbert"),
])
def test_firls_refuses_what_the_antisymmetric_types_cannot_express(type, bands, desired, words):
    with pytest.raises(ValueError, match=words) as raised:
        tapforge.firls(31, bands, desired, type=type)
    assert str(raised.value).startswith("desired:")
    assert not isinstance(raised.value, tapforge.DesignError)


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
    assert tapforge.design(str(path), bitwidth=bit_width).log == result.stdout
