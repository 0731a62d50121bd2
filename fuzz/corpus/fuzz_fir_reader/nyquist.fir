T#1
L#31
G#16
B#2
Band  1#  0           0.1         1           1         
Band  2#  0.15        0.5         0           1         
#Kind nyquist 4   0.2
