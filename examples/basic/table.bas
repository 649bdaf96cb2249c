REM table.bas - squares, cubes and square roots in columns, a countdown
REM with a negative STEP and a small multiplication table.  ',' in PRINT
REM moves on to the next column of 14 characters, ';' joins.
         GOSUB Heading
         FOR N = 1 TO 10
           PRINT N, N * N, N * N * N, SQRT(N)
         NEXT N
         PRINT
         PRINT "Countdown:";
         FOR T = 10 TO 0 STEP -2
           PRINT " "; T;
         NEXT T
         PRINT
         PRINT
         FOR I = 1 TO 4
           FOR J = 1 TO 4
             PRINT I; " x "; J; " = "; I * J,
           NEXT J
           PRINT
         NEXT I
         END

Heading: PRINT "N", "N*N", "N*N*N", "SQRT(N)"
         PRINT "-", "---", "-----", "-------"
         RETURN
