<= END
; < Y END END
B X "hi" ; : GOSUB .. NEXT
: PRINT REM X ( 1e3 STEP $FF A:
LET ; 0
