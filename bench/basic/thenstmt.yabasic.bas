REM thenstmt.bas - IF ... THEN followed by a statement: LET, PRINT, GOSUB
REM and GOTO after THEN, a bouncing point in a box.
X = 3
Y = 7
VX = 1.25
VY = -0.75
HITS = 0
CORNER = 0
STEPS = 0
LABEL Move
X = X + VX
Y = Y + VY
IF X > 97  VX = -VX
IF X < 3  VX = -VX
IF Y > 61  VY = -VY
IF Y < 2  VY = -VY
IF X > 96  GOSUB Hit
IF Y < 2.5  GOSUB Hit
IF X + Y > 155  CORNER = CORNER + 1
STEPS = STEPS + 1
IF STEPS < 60000  GOTO Move
IF HITS > 0  PRINT "hits ", HITS
IF CORNER >= 0  PRINT "corner ", CORNER
PRINT "at ", X, Y
END
LABEL Hit
HITS = HITS + 1
RETURN
