# Hilbert transformer, written by hand
T#3
L#31
B#1
Band 1#  0.05 0.45 1 1
Band 12#  0.1 0.2
x#  1e999 -2E-3 +.5 5.
L100
#L#5
G#32
