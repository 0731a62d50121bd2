T#3
L#32
G#16
B#1
Band  1#  0.05        0.45        1           1         
Band  2#  0.3         0.5         0           1         
Band  3#  0           0           0           1         
Band  4#  0           0           0           1         
Band  5#  0           0           0           1         
Band  6#  0           0           0           1         
Band  7#  0           0           0           1         
Band  8#  0           0           0           1         
Band  9#  0           0           0           1         
Band 10#  0           0           0           1         
