(errors.nc - one fault a line; the reader reports each and goes on)
G21 G90 G0 X0 Y0 Z5
G1 Z-1 F100 Q
G1 X10 E5
G1 X1.2.3
G2 X20 Y0 I5 J0
G3 X30 Y0
G7 X30
G92
G1 X[1/0]
G0 G1 X5
X#1
G0 X5 Y5 @
M30
