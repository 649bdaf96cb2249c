REM primes.bas - the prime numbers below 100, ten to a line.
REM The language has no remainder: D divides N when taking D away from N
REM again and again leaves exactly 0.
           PRINT "The primes below 100:"
           LET ONLINE = 0
           FOR N = 2 TO 99
             LET D = 2
Trial:       IF D * D > N THEN Prime
             LET R = N
Reduce:      IF R < D THEN Reduced
             LET R = R - D
             GOTO Reduce
Reduced:     IF R = 0 THEN Composite
             LET D = D + 1
             GOTO Trial
Prime:       IF ONLINE = 10 THEN GOSUB NewLine
             IF ONLINE > 0 THEN PRINT " ";
             PRINT N;
             LET ONLINE = ONLINE + 1
Composite: NEXT N
           PRINT
           END

REM Ends a line of ten primes.
NewLine:   PRINT
           LET ONLINE = 0
           RETURN
