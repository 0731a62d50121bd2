"""maxiter: the exchange designers' pass limit, from remez() and design()."""

import warnings

import numpy as np
import pytest
import scipy.signal

import tapforge

# The four-band design of the benchmark: each designer needs several passes.
BANDS = [0, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.5]
DESIRED = [0, 1, 0, 1]
WEIGHT = [10, 1, 10, 1]
OWN_LIMITS = {"classic": 25, "alternate": 100, "long": 200}


@pytest.mark.parametrize("engine", OWN_LIMITS)
def test_a_small_limit_ends_a_design_that_converges_by_default(engine):
    converged = tapforge.remez(101, BANDS, DESIRED, WEIGHT, engine=engine)
    with pytest.raises(tapforge.DesignError,
                       match=f"^Design did not converge: {engine}, 2 passes, deviation "):
        tapforge.remez(101, BANDS, DESIRED, WEIGHT, engine=engine, maxiter=2)
    cut_short = tapforge.remez(101, BANDS, DESIRED, WEIGHT, engine=engine, maxiter=2,
                               allow_unconverged=True)
    assert not np.allclose(cut_short, converged)
    # The designer's own limit, given or not, is the design of today.
    own = tapforge.remez(101, BANDS, DESIRED, WEIGHT, engine=engine, maxiter=OWN_LIMITS[engine])
    np.testing.assert_array_equal(own, converged)


@pytest.mark.parametrize("maxiter", [2, 3, 5])
def test_classic_cut_short_matches_scipy_at_the_same_limit(maxiter):
    # scipy runs the same published exchange: stopped after the same passes,
    # both hold the same unfinished approximation.
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")
        expected = scipy.signal.remez(101, BANDS, DESIRED, weight=WEIGHT, maxiter=maxiter, fs=1.0)
    taps = tapforge.remez(101, BANDS, DESIRED, WEIGHT, maxiter=maxiter, allow_unconverged=True)
    np.testing.assert_allclose(taps, expected, rtol=0, atol=1e-12)


def test_design_takes_the_limit_and_logs_the_failure():
    spec = tapforge.RemezSpec(101, BANDS, DESIRED, WEIGHT)
    default = tapforge.design(spec)
    assert default.converged
    np.testing.assert_array_equal(tapforge.design(spec, maxiter=25).taps, default.taps)
    assert tapforge.design(spec, maxiter=25).log == default.log
    with pytest.raises(tapforge.DesignError, match="^Design did not converge: classic, 3 passes"):
        tapforge.design(spec, maxiter=3)
    cut_short = tapforge.design(spec, maxiter=3, allow_unconverged=True)
    assert not cut_short.converged
    assert b"FAILURE TO CONVERGE" in cut_short.log
    assert cut_short.log.count(b";DEVIATION = ") == 3
    np.testing.assert_array_equal(
        cut_short.taps,
        tapforge.remez(101, BANDS, DESIRED, WEIGHT, maxiter=3, allow_unconverged=True))
