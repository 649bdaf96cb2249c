REM printing.bas - PRINT-heavy: many items a line, ';' and ',', texts
REM and numbers of every sign.
FOR I = 1 TO 1200
  PRINT "row "; I; I * I, -I / 8; I - 3000, " x "; I / 3; -I; 0
NEXT I
FOR I = 1 TO 600
  PRINT I;
  PRINT -I,
  PRINT I + 0.5
NEXT I
END
