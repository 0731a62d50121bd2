"""Bad arguments name themselves; designs from several threads at once."""

import concurrent.futures
import math

import numpy as np
import pytest

import tapforge

LOWPASS = dict(numtaps=35, bands=[0, 0.1, 0.2, 0.5], desired=[1, 0])

BAD_ARGUMENTS = [
    # name, exception, the call's arguments over the lowpass's
    pytest.param(dict(bands=[0, 0.1, 0.2]), ValueError, "bands:", id="odd edge count"),
    pytest.param(dict(bands=[0, 0.2, 0.1, 0.5]), ValueError, "bands:", id="falling edges"),
    pytest.param(dict(bands=[0, 0.1, 0.2, 0.7]), ValueError, "bands:", id="edge above fs/2"),
    pytest.param(dict(bands=[0, math.nan, 0.2, 0.5]), ValueError, "bands:", id="NaN edge"),
    pytest.param(dict(bands=[[0, 0.1], [0.2, 0.5]]), ValueError, "bands:", id="two dimensions"),
    pytest.param(dict(bands="0 0.1"), TypeError, "bands:", id="text for edges"),
    pytest.param(dict(desired=[1, 0, 1]), ValueError, "desired:", id="desired count"),
    pytest.param(dict(weight=[1, -1]), ValueError, "weight:", id="negative weight"),
    pytest.param(dict(weight=[1]), ValueError, "weight:", id="weight count"),
    pytest.param(dict(type="lowpass"), ValueError, "type:", id="unknown type"),
    pytest.param(dict(numtaps=35.0), TypeError, "numtaps:", id="float length"),
    pytest.param(dict(numtaps=0), ValueError, "numtaps:", id="no taps"),
    pytest.param(dict(maxiter=0), ValueError, "maxiter:", id="no passes"),
    pytest.param(dict(fs=-1.0), ValueError, "fs:", id="negative fs"),
    pytest.param(dict(fs=2.0, Hz=2.0), ValueError, "fs:", id="fs and Hz"),
    pytest.param(dict(engine="fast"), ValueError, "engine:", id="unknown engine"),
    pytest.param(dict(shapes={1: "wobble"}), ValueError, "shapes:", id="unknown shape"),
    pytest.param(dict(shapes={3: "invsinc 1 1"}), ValueError, "shapes:", id="shape band beyond"),
    pytest.param(dict(shapes=[1]), TypeError, "shapes:", id="shapes not a dict"),
]


@pytest.mark.parametrize("change, exception, prefix", BAD_ARGUMENTS)
def test_bad_remez_argument_names_itself(change, exception, prefix):
    with pytest.raises(exception) as raised:
        tapforge.remez(**{**LOWPASS, **change})
    assert str(raised.value).startswith(prefix)
    assert not isinstance(raised.value, tapforge.DesignError)


@pytest.mark.parametrize("call, exception, prefix", [
    pytest.param(lambda: tapforge.window_design(31, "notch"), ValueError, "kind:", id="kind"),
    pytest.param(lambda: tapforge.window_design(31, "lowpass", window="blackman"), ValueError,
                 "window:", id="window"),
    pytest.param(lambda: tapforge.WindowSpec(31, targets={"stop": "loud"}), ValueError,
                 "targets:", id="window target"),
    pytest.param(lambda: tapforge.RemezSpec(**LOWPASS, targets={2: "-3dB"}), ValueError,
                 "targets:", id="band target"),
    pytest.param(lambda: tapforge.nyquist(61, 4, rolloff=1.5), ValueError, "rolloff:",
                 id="rolloff"),
    pytest.param(lambda: tapforge.halfband(31, passband_edge=0.3), ValueError, "passband_edge:",
                 id="passband edge"),
    pytest.param(lambda: tapforge.design(3), TypeError, "spec:", id="design of a number"),
    pytest.param(lambda: tapforge.design("taps.txt"), ValueError, "spec:", id="design of a .txt"),
    pytest.param(lambda: tapforge.design(tapforge.RemezSpec(), bitwidth=40), ValueError,
                 "bitwidth:", id="bit width"),
    pytest.param(lambda: tapforge.design(tapforge.RemezSpec(**LOWPASS)).response(100), ValueError, "n:",
                 id="response count"),
])
def test_bad_argument_of_other_calls_names_itself(call, exception, prefix):
    with pytest.raises(exception) as raised:
        call()
    assert str(raised.value).startswith(prefix)


def test_refusal_and_non_convergence_are_design_errors():
    with pytest.raises(tapforge.DesignError, match="^Filter-Length must be between 3...512$"):
        tapforge.remez(600, [0, 0.1, 0.2, 0.5], [1, 0], engine="classic")
    assert issubclass(tapforge.DesignError, ValueError)


def test_threads_designing_at_once_give_the_taps_of_one_at_a_time():
    lengths = [35, 101, 201, 301, 35, 101, 201, 301]

    def design(length):
        return tapforge.remez(length, [0, 0.1, 0.12, 0.5], [1, 0], engine="classic",
                              allow_unconverged=True)

    alone = [design(length) for length in lengths]
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        together = list(pool.map(design, lengths))
    for one, other in zip(alone, together):
        np.testing.assert_array_equal(one, other)
