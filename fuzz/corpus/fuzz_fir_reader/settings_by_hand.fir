#Shape 1 invsinc  1 4 
B#1
Band 1#  0 0.25 2 1
#Method equiripple
#Method least-squares
#Shape 11 linear 2
#Shape 1 cic 8 2
#Shape 10 linear -1e3
#Target 1 0.01
#Method 
