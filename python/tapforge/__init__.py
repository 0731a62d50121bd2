"""Linear-phase FIR filter design: the Tapforge engine from Python."""

from ._tapforge import *  # noqa: F401,F403
from ._tapforge import __version__  # noqa: F401
