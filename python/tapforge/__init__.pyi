# Type stubs of the compiled module tapforge._tapforge, re-exported by the package.
import os
from typing import Dict, List, Mapping, Optional, Sequence, Union

import numpy as np
import numpy.typing as npt

__version__: str

_Path = Union[str, "os.PathLike[str]"]
_Array = npt.NDArray[np.float64]
_Target = Union[str, float]

class DesignError(ValueError): ...

class Design:
    @property
    def taps(self) -> _Array: ...
    @property
    def log(self) -> bytes: ...
    @property
    def converged(self) -> bool: ...
    @property
    def notices(self) -> List[str]: ...
    @property
    def length(self) -> Optional[int]: ...
    @property
    def weights(self) -> _Array: ...
    @property
    def achieved(self) -> Dict[Union[int, str], str]: ...
    @property
    def margin_db(self) -> Optional[float]: ...
    def response(self, n: int = 512) -> _Array: ...

class BandFigures:
    @property
    def deviation(self) -> float: ...
    @property
    def target(self) -> float: ...
    @property
    def target_text(self) -> str: ...
    @property
    def achieved(self) -> str: ...
    @property
    def worst_frequency(self) -> float: ...
    @property
    def met(self) -> bool: ...
    @property
    def line(self) -> str: ...

class TargetCheck:
    @property
    def met(self) -> bool: ...
    @property
    def verdict(self) -> str: ...
    @property
    def bands(self) -> Dict[int, BandFigures]: ...
    @property
    def report(self) -> str: ...
    def __bool__(self) -> bool: ...

class RemezSpec:
    def __init__(self, numtaps: int = 35, bands: Optional[npt.ArrayLike] = None,
                 desired: Optional[npt.ArrayLike] = None,
                 weight: Optional[npt.ArrayLike] = None, type: str = "bandpass",
                 grid_density: int = 16, fs: Optional[float] = None, *,
                 method: str = "equiripple", kind: str = "",
                 shapes: Optional[Mapping[int, str]] = None,
                 targets: Optional[Mapping[int, _Target]] = None) -> None: ...
    @staticmethod
    def load(path: _Path) -> "RemezSpec": ...
    def save(self, path: _Path) -> None: ...
    numtaps: int
    grid_density: int
    type: str
    bands: _Array
    desired: _Array
    weight: _Array
    method: str
    kind: str
    shapes: Dict[int, str]
    targets: Dict[int, str]
    sample_rate: Optional[float]

class WindowSpec:
    def __init__(self, numtaps: int = 35, kind: str = "lowpass", *,
                 cutoff: Optional[float] = None, low: Optional[float] = None,
                 high: Optional[float] = None, window: str = "hamming",
                 alpha: Optional[float] = None, attenuation: Optional[float] = None,
                 ripple: Optional[float] = None, transition: Optional[float] = None,
                 targets: Optional[Mapping[str, _Target]] = None,
                 fs: Optional[float] = None) -> None: ...
    @staticmethod
    def load(path: _Path) -> "WindowSpec": ...
    def save(self, path: _Path) -> None: ...
    numtaps: int
    kind: str
    window: str
    cutoff: float
    low: float
    high: float
    alpha: float
    attenuation: float
    ripple: float
    transition: float
    targets: Dict[str, str]
    sample_rate: Optional[float]

def remez(numtaps: int, bands: npt.ArrayLike, desired: npt.ArrayLike,
          weight: Optional[npt.ArrayLike] = None, Hz: Optional[float] = None,
          type: str = "bandpass", maxiter: Optional[int] = None, grid_density: int = 16,
          fs: Optional[float] = None, *, engine: str = "auto",
          shapes: Optional[Mapping[int, str]] = None,
          allow_unconverged: bool = False) -> _Array: ...
def firls(numtaps: int, bands: npt.ArrayLike, desired: npt.ArrayLike,
          weight: Optional[npt.ArrayLike] = None, nyq: Optional[float] = None,
          fs: Optional[float] = None, *, type: str = "bandpass") -> _Array: ...
def window_design(numtaps: int, kind: str, *, cutoff: Optional[float] = None,
                  low: Optional[float] = None, high: Optional[float] = None,
                  window: str = "hamming", alpha: Optional[float] = None,
                  attenuation: Optional[float] = None, ripple: Optional[float] = None,
                  transition: Optional[float] = None) -> _Array: ...
def halfband(numtaps: int, *, passband_edge: float, fs: float = 1.0) -> _Array: ...
def nyquist(numtaps: int, L: int, *, rolloff: float) -> _Array: ...
def design(spec: Union[RemezSpec, WindowSpec, _Path], *, engine: str = "auto",
           bitwidth: int = 0, maxiter: Optional[int] = None,
           allow_unconverged: bool = False) -> Design: ...
def check(taps: npt.ArrayLike, bands: npt.ArrayLike, desired: npt.ArrayLike,
          targets: Mapping[int, _Target], fs: Optional[float] = None, *,
          type: str = "bandpass", shapes: Mapping[int, str] = {}) -> TargetCheck: ...
def minimum_length(bands: npt.ArrayLike, desired: npt.ArrayLike,
                   targets: Mapping[int, _Target], *, type: str = "bandpass",
                   grid_density: int = 16, fs: Optional[float] = None,
                   engine: str = "auto", shapes: Mapping[int, str] = {},
                   method: str = "equiripple",
                   allow_unconverged: bool = False) -> Design: ...
def fewest_bits(design: Design, targets: Mapping[Union[int, str], _Target] = {}, *,
                allow_unconverged: bool = False) -> Design: ...
def export(design: Union[Design, npt.ArrayLike], path: _Path, *, input_bits: int = 16,
           phases: Optional[int] = None, decimate: Optional[int] = None,
           interpolate: Optional[int] = None, bitwidth: Optional[int] = None) -> None: ...
