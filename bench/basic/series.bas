REM series.bas - a numeric kernel: the Leibniz series for PI, then square
REM roots by a fixed number of Newton steps, summed.
LET S = 0
LET G = 1
FOR K = 0 TO 150000
  LET S = S + G / (2 * K + 1)
  LET G = -G
NEXT K
PRINT 4 * S
LET T = 0
FOR N = 1 TO 6000
  LET X = N
  FOR J = 1 TO 14
    LET X = (X + N / X) / 2
  NEXT J
  LET T = T + X
NEXT N
PRINT T
END
