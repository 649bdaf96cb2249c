REM steps.bas - nested FOR with negative and fractional steps and bounds
REM that are expressions of the outer counters.
LET S = 0
LET C = 0
LET N = 30
FOR I = N * 2 TO -N STEP -1.5
  FOR J = -ABS(I) / 2 TO ABS(I) / 4 + 3 STEP 0.25
    FOR K = 3 TO -3 STEP -2
      LET S = S + I * J - K
      LET C = C + 1
    NEXT K
  NEXT J
NEXT I
PRINT C
PRINT S
LET T = 0
FOR X = 0 TO 1.05 STEP 0.1
  FOR Y = 10 TO 1 STEP -1
    FOR Z = 1 TO Y * 20
      LET T = T + X * Y + Z / 8
    NEXT Z
  NEXT Y
NEXT X
PRINT T
END
