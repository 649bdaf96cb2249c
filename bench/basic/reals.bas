REM reals.bas - real arithmetic with many decimals: three series and a
REM compound rate.
LET PISUM = 0
LET SIGN = 1
FOR K = 0 TO 150000
  LET PISUM = PISUM + SIGN * 4 / (2 * K + 1)
  LET SIGN = 0 - SIGN
NEXT K
PRINT PISUM
LET E = 1
LET F = 1
FOR K = 1 TO 15
  LET F = F / K
  LET E = E + F
NEXT K
PRINT E
LET B = 1000.123456789
FOR D = 1 TO 20000
  LET B = B * 1.0000123456 + 0.000987654321
NEXT D
PRINT B
LET Z = 0
FOR K = 1 TO 80000
  LET Z = Z + 1 / (K * K)
NEXT K
PRINT Z
PRINT Z * 6 - PI * PI
END
