10 REM gotoloop.bas - loops made of IF and GOTO to line numbers, no FOR:
20 REM a double sum, a GOSUB to a numbered line in the inner pass.
30 N = 0
40 S = 0
50 Q = 0
60 I = 1
70 J = 1
80 GOSUB 300
90 J = J + 1
100 IF J <= 200  GOTO 80
110 I = I + 1
120 IF I <= 600  GOTO 70
130 PRINT N
140 PRINT S
150 PRINT Q
160 END
300 D = I - J
310 S = S + D * D
320 Q = Q + (I + J) / (I * J)
330 N = N + 1
340 RETURN
