REM functions.bas - long expressions with every built-in function.
LET S = 0
LET T = 0
LET U = 0
FOR K = 1 TO 25000
  LET X = K / 97
  LET S = S + ABS(SIN(X) * COS(X / 2)) + ARCTAN(X / 7) + LN(1 + X) + EXP(-X / 1000) + SQR(X / 100) + SQRT(X) - PI
  LET T = T + SQRT(SQR(SIN(X)) + SQR(COS(X))) * (1 + ARCTAN(ABS(COS(X * PI)))) / (2 + SIN(X / 3))
  LET U = U + EXP(LN(X + 1) / 2) - SQRT(X + 1) + ABS(-X) * 0 + ARCTAN(1) * 4 / PI
NEXT K
PRINT S
PRINT T
PRINT U
END
