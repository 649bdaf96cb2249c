REM errors.bas - how an error is reported: the interpreter stops at the
REM first one and names its line, with the library's message and code.
         FOR N = 3 TO 0 STEP -1
           LET Q = 100 / N
           PRINT "100 / "; N; " = "; Q
         NEXT N
         PRINT "not reached"
