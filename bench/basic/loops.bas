REM loops.bas - arithmetic in one counted loop: the sums of the odd numbers,
REM of a quadratic term and of the reciprocals.
LET S = 0
LET Q = 0
LET R = 0
FOR I = 1 TO 150000
  LET S = S + I * 2 - 1
  LET Q = Q + (I - 1) * (I + 1) / 1000
  LET R = R + 1 / I
NEXT I
PRINT S
PRINT Q
PRINT R
END
