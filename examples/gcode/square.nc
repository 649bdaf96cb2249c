(square.nc - a 10 by 10 square cut 1 deep, then back to the start)
G90 G00 X0 Y0 Z5
G01 Z-1 F50
G01X10Y0F200
G01X10Y10
G91 ; relative from here
G01X-10
G01 Y-10
G90G00Z5
M30
