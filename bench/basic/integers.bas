REM integers.bas - counters near the limits of 32-bit integers, and sums
REM and products of whole numbers that large.
LET S = 0
LET M = 0
FOR I = 2147430000 TO 2147483647
  LET S = S + (I - 2147430000)
  LET M = I
NEXT I
PRINT S
PRINT M
LET S = 0
FOR J = -2147483648 TO -2147400000 STEP 2
  LET S = S - (J + 2147483648)
NEXT J
PRINT S
PRINT J
LET P = 0
FOR K = 46340 TO 43340 STEP -1
  LET P = P + K * K - 2147395600
NEXT K
PRINT P
LET Q = 1
FOR K = 1 TO 30
  LET Q = Q * 2
NEXT K
PRINT Q - 1 + Q
END
