REM branches.bas - IF-heavy: a value stepped around a ring of 101 and
REM counted into one of four ranges by a chain of comparisons.
LET X = 0
LET A = 0
LET B = 0
LET C = 0
LET D = 0
FOR I = 1 TO 110000
  LET X = X + 37
  IF X >= 101 THEN LET X = X - 101
  IF X < 25 THEN Low
  IF X < 50 THEN MidLow
  IF X < 75 THEN MidHigh
  LET D = D + 1
  GOTO Counted
Low: LET A = A + 1
  GOTO Counted
MidLow: LET B = B + 1
  GOTO Counted
MidHigh: LET C = C + 1
Counted: NEXT I
PRINT A
PRINT B
PRINT C
PRINT D
PRINT X
END
