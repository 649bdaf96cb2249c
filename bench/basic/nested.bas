REM nested.bas - three nested FOR loops around a sum of products.
LET S = 0
FOR I = 1 TO 70
  FOR J = 1 TO 70
    FOR K = 1 TO 70
      LET S = S + I * J - K
    NEXT K
  NEXT J
NEXT I
PRINT S
END
