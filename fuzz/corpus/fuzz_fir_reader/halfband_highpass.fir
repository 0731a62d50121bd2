T#1
L#23
G#16
B#2
Band  1#  0           0.2         1           1         
Band  2#  0.3         0.5         0           1         
#Kind halfband highpass
#Target 1 40dB
