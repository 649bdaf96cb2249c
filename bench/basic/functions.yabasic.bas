REM functions.bas - long expressions with every built-in function.
S = 0
T = 0
U = 0
FOR K = 1 TO 25000
X = K / 97
S = S + ABS(SIN(X) * COS(X / 2)) + ATAN(X / 7) + LOG(1 + X) + EXP(-X / 1000) + ((X / 100)^2) + SQRT(X) - PI
T = T + SQRT(((SIN(X))^2) + ((COS(X))^2)) * (1 + ATAN(ABS(COS(X * PI)))) / (2 + SIN(X / 3))
U = U + EXP(LOG(X + 1) / 2) - SQRT(X + 1) + ABS(-X) * 0 + ATAN(1) * 4 / PI
NEXT K
PRINT S
PRINT T
PRINT U
END
