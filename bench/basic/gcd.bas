REM gcd.bas - greatest common divisors by Euclid's subtraction, a loop of
REM GOTO and IF inside two FOR loops, summed over all pairs.
LET T = 0
FOR A = 1 TO 120
  FOR B = 1 TO 120
    LET X = A
    LET Y = B
Compare: IF X = Y THEN Found
    IF X > Y THEN LET X = X - Y
    IF X < Y THEN LET Y = Y - X
    GOTO Compare
Found: LET T = T + X
  NEXT B
NEXT A
PRINT T
END
