; inches.nc - inches, lower case, no blanks, leading zeros, relative moves, the ZX and YZ planes
N1 g20g90g17g94 (units: INCH) ; a comment after the comment
n2 t03m06
n3 s1200m03
n4 g00x0y0z.1
n5 g01z-.05f5.
n6 x1.
n7 g91y1.
n8 x-1.
n9 g90
n10 g18 g02 x1. z-.05 i.5 k0.   (a half turn in the ZX plane)
n11 g19 g03 y2. z.95 r1.
n12 g17
/n13 g00 x9 y9
n14 g01 x[1+2*[0.5-0.25]] y[-sqrt[4]/2] f[5*2]
n15 (optional (nested) remark) g04 p1.5
n16 m05
n17 m02
n18 g00 x5 (not read after the end)
