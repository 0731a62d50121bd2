"""remez() against scipy.signal.remez on the equiripple corpus the classic
designer is checked against, both designing in this process."""

import warnings

import numpy as np
import pytest
import scipy.signal

import tapforge
from conftest import SOURCE_DIR

CORPUS = SOURCE_DIR / "engine/remez/tests/golden/classic_scipy_reference.txt"
TYPES = {1: "bandpass", 2: "differentiator", 3: "hilbert"}


def corpus_cases():
    """(name, numtaps, bands, desired, weight, type, density) of every corpus case."""
    cases = []
    for line in CORPUS.read_text().splitlines():
        words = line.split()
        if not words or words[0] != "case":
            continue
        name, kind, length, density = words[1], int(words[2]), int(words[3]), int(words[4])
        count = int(words[6])
        table = [float(w) for w in words[7:7 + 4 * count]]
        bands = [edge for b in range(count) for edge in table[4 * b:4 * b + 2]]
        cases.append(pytest.param(length, bands, table[2::4], table[3::4], TYPES[kind], density,
                                  id=name))
    return cases


def scipy_taps(numtaps, bands, desired, weight, kind, density):
    """scipy's taps, or None where it warns that it did not converge."""
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        try:
            return scipy.signal.remez(numtaps, bands, desired, weight=weight, type=kind,
                                      grid_density=density, fs=1.0)
        except (ValueError, RuntimeWarning, UserWarning):
            return None


@pytest.mark.parametrize("numtaps, bands, desired, weight, kind, density", corpus_cases())
def test_remez_matches_scipy_where_scipy_converges(numtaps, bands, desired, weight, kind, density):
    expected = scipy_taps(numtaps, bands, desired, weight, kind, density)
    if expected is None:
        # scipy gave up: ours either converges or says it did not, with figures.
        try:
            taps = tapforge.remez(numtaps, bands, desired, weight, type=kind,
                                  grid_density=density, engine="classic")
        except tapforge.DesignError as error:
            assert str(error).startswith("Design did not converge: classic, ")
            taps = tapforge.remez(numtaps, bands, desired, weight, type=kind,
                                  grid_density=density, engine="classic", allow_unconverged=True)
        assert taps.shape == (numtaps,) and np.all(np.isfinite(taps))
        return
    taps = tapforge.remez(numtaps, bands, desired, weight, type=kind, grid_density=density,
                          engine="classic", allow_unconverged=True)
    assert taps.dtype == np.float64
    np.testing.assert_allclose(taps, expected, rtol=0, atol=1e-9)


def test_bands_in_units_of_fs_and_array_likes_give_the_same_taps():
    normalised = tapforge.remez(35, [0, 0.2, 0.3, 0.5], [1, 0])
    in_hertz = tapforge.remez(35, np.array([0, 9600, 14400, 24000]), (1, 0), fs=48000)
    older_name = tapforge.remez(35, [0, 9600, 14400, 24000], [1, 0], Hz=48000)
    np.testing.assert_array_equal(normalised, in_hertz)
    np.testing.assert_array_equal(normalised, older_name)


def test_long_designer_succeeds_where_scipy_fails():
    bands = [0, 0.2, 0.205, 0.5]
    taps = tapforge.remez(1201, bands, [1, 0])
    _, response = scipy.signal.freqz(taps, worN=8192, fs=1.0)
    frequency = np.linspace(0, 0.5, 8192, endpoint=False)
    assert np.max(np.abs(response[frequency <= 0.2]) - 1) < 1e-2
    assert np.max(np.abs(response[frequency >= 0.205])) < 1e-2


def test_shaped_band_changes_the_design():
    flat = tapforge.remez(63, [0, 0.1, 0.2, 0.5], [1, 0])
    shaped = tapforge.remez(63, [0, 0.1, 0.2, 0.5], [1, 0], shapes={1: "invsinc 1 1"})
    _, h = scipy.signal.freqz(shaped, worN=[0.1], fs=1.0)
    # the pass band rises to 1 / sinc(0.1) at its edge
    assert abs(abs(h[0]) - np.pi * 0.1 / np.sin(np.pi * 0.1)) < 1e-3
    assert not np.allclose(flat, shaped)
