REM gosub.bas - GOSUB-heavy: two subroutine calls in every pass, one of
REM them calling a third.
LET S = 0
LET T = 0
LET C = 0
FOR I = 1 TO 90000
  LET A = I
  GOSUB Square
  LET S = S + B
  GOSUB Tally
NEXT I
PRINT S
PRINT T
PRINT C
END

Square: LET B = A * A
  RETURN

Tally: LET T = T + 2
  GOSUB Count
  RETURN

Count: LET C = C + 1
  RETURN
