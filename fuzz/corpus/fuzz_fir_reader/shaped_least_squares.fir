T#1
L#63
G#16
B#2
Band  1#  0           0.2         1           1         
Band  2#  0.3         0.5         0           1         
Band  3#  0           0           0           1         
Band  4#  0           0           0           1         
Band  5#  0           0           0           1         
Band  6#  0           0           0           1         
Band  7#  0           0           0           1         
Band  8#  0           0           0           1         
Band  9#  0           0           0           1         
Band 10#  0           0           0           1         
#Method least-squares
#Shape 1 cic 8 1 4
#Shape 2 linear 0.5
#Target 1 0.1dB
#Target 2 60dB
