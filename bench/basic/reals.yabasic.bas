REM reals.bas - real arithmetic with many decimals: three series and a
REM compound rate.
PISUM = 0
SIGN = 1
FOR K = 0 TO 150000
PISUM = PISUM + SIGN * 4 / (2 * K + 1)
SIGN = 0 - SIGN
NEXT K
PRINT PISUM
E = 1
F = 1
FOR K = 1 TO 15
F = F / K
E = E + F
NEXT K
PRINT E
B = 1000.123456789
FOR D = 1 TO 20000
B = B * 1.0000123456 + 0.000987654321
NEXT D
PRINT B
Z = 0
FOR K = 1 TO 80000
Z = Z + 1 / (K * K)
NEXT K
PRINT Z
PRINT Z * 6 - PI * PI
END
