10 REM gotoloop.bas - loops made of IF and GOTO to line numbers, no FOR:
20 REM a double sum, a GOSUB to a numbered line in the inner pass.
30 LET N = 0
40 LET S = 0
50 LET Q = 0
60 LET I = 1
70 LET J = 1
80 GOSUB 300
90 LET J = J + 1
100 IF J <= 200 THEN 80
110 LET I = I + 1
120 IF I <= 600 THEN 70
130 PRINT N
140 PRINT S
150 PRINT Q
160 END
300 LET D = I - J
310 LET S = S + D * D
320 LET Q = Q + (I + J) / (I * J)
330 LET N = N + 1
340 RETURN
