REM bigprog.bas - thousands of lines: remarks, subroutines far apart,
REM labels and line numbers mixed; the hot loop at the end.
GOTO Main
REM filler 0 0 
REM filler 0 1 x
REM filler 0 2 xx
REM filler 0 3 xxx
REM filler 0 4 xxxx
REM filler 0 5 xxxxx
REM filler 0 6 xxxxxx
REM filler 0 7 xxxxxxx
REM filler 0 8 xxxxxxxx
REM filler 0 9 xxxxxxxxx
REM filler 0 10 xxxxxxxxxx
REM filler 0 11 xxxxxxxxxxx
REM filler 0 12 xxxxxxxxxxxx
REM filler 0 13 xxxxxxxxxxxxx
REM filler 0 14 xxxxxxxxxxxxxx
REM filler 0 15 xxxxxxxxxxxxxxx
REM filler 0 16 xxxxxxxxxxxxxxxx
REM filler 0 17 xxxxxxxxxxxxxxxxx
REM filler 0 18 xxxxxxxxxxxxxxxxxx
REM filler 0 19 xxxxxxxxxxxxxxxxxxx
REM filler 0 20 xxxxxxxxxxxxxxxxxxxx
REM filler 0 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 0 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 0 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 0 40 
REM filler 0 41 x
REM filler 0 42 xx
REM filler 0 43 xxx
REM filler 0 44 xxxx
REM filler 0 45 xxxxx
REM filler 0 46 xxxxxx
REM filler 0 47 xxxxxxx
REM filler 0 48 xxxxxxxx
REM filler 0 49 xxxxxxxxx
REM filler 0 50 xxxxxxxxxx
REM filler 0 51 xxxxxxxxxxx
REM filler 0 52 xxxxxxxxxxxx
REM filler 0 53 xxxxxxxxxxxxx
REM filler 0 54 xxxxxxxxxxxxxx
REM filler 0 55 xxxxxxxxxxxxxxx
REM filler 0 56 xxxxxxxxxxxxxxxx
REM filler 0 57 xxxxxxxxxxxxxxxxx
REM filler 0 58 xxxxxxxxxxxxxxxxxx
REM filler 0 59 xxxxxxxxxxxxxxxxxxx
1000 Sub0: LET A0 = A0 + 1
1010 RETURN
REM filler 1 0 
REM filler 1 1 x
REM filler 1 2 xx
REM filler 1 3 xxx
REM filler 1 4 xxxx
REM filler 1 5 xxxxx
REM filler 1 6 xxxxxx
REM filler 1 7 xxxxxxx
REM filler 1 8 xxxxxxxx
REM filler 1 9 xxxxxxxxx
REM filler 1 10 xxxxxxxxxx
REM filler 1 11 xxxxxxxxxxx
REM filler 1 12 xxxxxxxxxxxx
REM filler 1 13 xxxxxxxxxxxxx
REM filler 1 14 xxxxxxxxxxxxxx
REM filler 1 15 xxxxxxxxxxxxxxx
REM filler 1 16 xxxxxxxxxxxxxxxx
REM filler 1 17 xxxxxxxxxxxxxxxxx
REM filler 1 18 xxxxxxxxxxxxxxxxxx
REM filler 1 19 xxxxxxxxxxxxxxxxxxx
REM filler 1 20 xxxxxxxxxxxxxxxxxxxx
REM filler 1 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 1 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 1 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 1 40 
REM filler 1 41 x
REM filler 1 42 xx
REM filler 1 43 xxx
REM filler 1 44 xxxx
REM filler 1 45 xxxxx
REM filler 1 46 xxxxxx
REM filler 1 47 xxxxxxx
REM filler 1 48 xxxxxxxx
REM filler 1 49 xxxxxxxxx
REM filler 1 50 xxxxxxxxxx
REM filler 1 51 xxxxxxxxxxx
REM filler 1 52 xxxxxxxxxxxx
REM filler 1 53 xxxxxxxxxxxxx
REM filler 1 54 xxxxxxxxxxxxxx
REM filler 1 55 xxxxxxxxxxxxxxx
REM filler 1 56 xxxxxxxxxxxxxxxx
REM filler 1 57 xxxxxxxxxxxxxxxxx
REM filler 1 58 xxxxxxxxxxxxxxxxxx
REM filler 1 59 xxxxxxxxxxxxxxxxxxx
1020 LET A1 = A1 - 1
1030 RETURN
REM filler 2 0 
REM filler 2 1 x
REM filler 2 2 xx
REM filler 2 3 xxx
REM filler 2 4 xxxx
REM filler 2 5 xxxxx
REM filler 2 6 xxxxxx
REM filler 2 7 xxxxxxx
REM filler 2 8 xxxxxxxx
REM filler 2 9 xxxxxxxxx
REM filler 2 10 xxxxxxxxxx
REM filler 2 11 xxxxxxxxxxx
REM filler 2 12 xxxxxxxxxxxx
REM filler 2 13 xxxxxxxxxxxxx
REM filler 2 14 xxxxxxxxxxxxxx
REM filler 2 15 xxxxxxxxxxxxxxx
REM filler 2 16 xxxxxxxxxxxxxxxx
REM filler 2 17 xxxxxxxxxxxxxxxxx
REM filler 2 18 xxxxxxxxxxxxxxxxxx
REM filler 2 19 xxxxxxxxxxxxxxxxxxx
REM filler 2 20 xxxxxxxxxxxxxxxxxxxx
REM filler 2 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 2 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 2 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 2 40 
REM filler 2 41 x
REM filler 2 42 xx
REM filler 2 43 xxx
REM filler 2 44 xxxx
REM filler 2 45 xxxxx
REM filler 2 46 xxxxxx
REM filler 2 47 xxxxxxx
REM filler 2 48 xxxxxxxx
REM filler 2 49 xxxxxxxxx
REM filler 2 50 xxxxxxxxxx
REM filler 2 51 xxxxxxxxxxx
REM filler 2 52 xxxxxxxxxxxx
REM filler 2 53 xxxxxxxxxxxxx
REM filler 2 54 xxxxxxxxxxxxxx
REM filler 2 55 xxxxxxxxxxxxxxx
REM filler 2 56 xxxxxxxxxxxxxxxx
REM filler 2 57 xxxxxxxxxxxxxxxxx
REM filler 2 58 xxxxxxxxxxxxxxxxxx
REM filler 2 59 xxxxxxxxxxxxxxxxxxx
1040 Sub2: LET A2 = A2 + 3
1050 RETURN
REM filler 3 0 
REM filler 3 1 x
REM filler 3 2 xx
REM filler 3 3 xxx
REM filler 3 4 xxxx
REM filler 3 5 xxxxx
REM filler 3 6 xxxxxx
REM filler 3 7 xxxxxxx
REM filler 3 8 xxxxxxxx
REM filler 3 9 xxxxxxxxx
REM filler 3 10 xxxxxxxxxx
REM filler 3 11 xxxxxxxxxxx
REM filler 3 12 xxxxxxxxxxxx
REM filler 3 13 xxxxxxxxxxxxx
REM filler 3 14 xxxxxxxxxxxxxx
REM filler 3 15 xxxxxxxxxxxxxxx
REM filler 3 16 xxxxxxxxxxxxxxxx
REM filler 3 17 xxxxxxxxxxxxxxxxx
REM filler 3 18 xxxxxxxxxxxxxxxxxx
REM filler 3 19 xxxxxxxxxxxxxxxxxxx
REM filler 3 20 xxxxxxxxxxxxxxxxxxxx
REM filler 3 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 3 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 3 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 3 40 
REM filler 3 41 x
REM filler 3 42 xx
REM filler 3 43 xxx
REM filler 3 44 xxxx
REM filler 3 45 xxxxx
REM filler 3 46 xxxxxx
REM filler 3 47 xxxxxxx
REM filler 3 48 xxxxxxxx
REM filler 3 49 xxxxxxxxx
REM filler 3 50 xxxxxxxxxx
REM filler 3 51 xxxxxxxxxxx
REM filler 3 52 xxxxxxxxxxxx
REM filler 3 53 xxxxxxxxxxxxx
REM filler 3 54 xxxxxxxxxxxxxx
REM filler 3 55 xxxxxxxxxxxxxxx
REM filler 3 56 xxxxxxxxxxxxxxxx
REM filler 3 57 xxxxxxxxxxxxxxxxx
REM filler 3 58 xxxxxxxxxxxxxxxxxx
REM filler 3 59 xxxxxxxxxxxxxxxxxxx
1060 LET A3 = A3 - 3
1070 RETURN
REM filler 4 0 
REM filler 4 1 x
REM filler 4 2 xx
REM filler 4 3 xxx
REM filler 4 4 xxxx
REM filler 4 5 xxxxx
REM filler 4 6 xxxxxx
REM filler 4 7 xxxxxxx
REM filler 4 8 xxxxxxxx
REM filler 4 9 xxxxxxxxx
REM filler 4 10 xxxxxxxxxx
REM filler 4 11 xxxxxxxxxxx
REM filler 4 12 xxxxxxxxxxxx
REM filler 4 13 xxxxxxxxxxxxx
REM filler 4 14 xxxxxxxxxxxxxx
REM filler 4 15 xxxxxxxxxxxxxxx
REM filler 4 16 xxxxxxxxxxxxxxxx
REM filler 4 17 xxxxxxxxxxxxxxxxx
REM filler 4 18 xxxxxxxxxxxxxxxxxx
REM filler 4 19 xxxxxxxxxxxxxxxxxxx
REM filler 4 20 xxxxxxxxxxxxxxxxxxxx
REM filler 4 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 4 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 4 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 4 40 
REM filler 4 41 x
REM filler 4 42 xx
REM filler 4 43 xxx
REM filler 4 44 xxxx
REM filler 4 45 xxxxx
REM filler 4 46 xxxxxx
REM filler 4 47 xxxxxxx
REM filler 4 48 xxxxxxxx
REM filler 4 49 xxxxxxxxx
REM filler 4 50 xxxxxxxxxx
REM filler 4 51 xxxxxxxxxxx
REM filler 4 52 xxxxxxxxxxxx
REM filler 4 53 xxxxxxxxxxxxx
REM filler 4 54 xxxxxxxxxxxxxx
REM filler 4 55 xxxxxxxxxxxxxxx
REM filler 4 56 xxxxxxxxxxxxxxxx
REM filler 4 57 xxxxxxxxxxxxxxxxx
REM filler 4 58 xxxxxxxxxxxxxxxxxx
REM filler 4 59 xxxxxxxxxxxxxxxxxxx
1080 Sub4: LET A4 = A4 + 5
1090 RETURN
REM filler 5 0 
REM filler 5 1 x
REM filler 5 2 xx
REM filler 5 3 xxx
REM filler 5 4 xxxx
REM filler 5 5 xxxxx
REM filler 5 6 xxxxxx
REM filler 5 7 xxxxxxx
REM filler 5 8 xxxxxxxx
REM filler 5 9 xxxxxxxxx
REM filler 5 10 xxxxxxxxxx
REM filler 5 11 xxxxxxxxxxx
REM filler 5 12 xxxxxxxxxxxx
REM filler 5 13 xxxxxxxxxxxxx
REM filler 5 14 xxxxxxxxxxxxxx
REM filler 5 15 xxxxxxxxxxxxxxx
REM filler 5 16 xxxxxxxxxxxxxxxx
REM filler 5 17 xxxxxxxxxxxxxxxxx
REM filler 5 18 xxxxxxxxxxxxxxxxxx
REM filler 5 19 xxxxxxxxxxxxxxxxxxx
REM filler 5 20 xxxxxxxxxxxxxxxxxxxx
REM filler 5 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 5 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 5 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 5 40 
REM filler 5 41 x
REM filler 5 42 xx
REM filler 5 43 xxx
REM filler 5 44 xxxx
REM filler 5 45 xxxxx
REM filler 5 46 xxxxxx
REM filler 5 47 xxxxxxx
REM filler 5 48 xxxxxxxx
REM filler 5 49 xxxxxxxxx
REM filler 5 50 xxxxxxxxxx
REM filler 5 51 xxxxxxxxxxx
REM filler 5 52 xxxxxxxxxxxx
REM filler 5 53 xxxxxxxxxxxxx
REM filler 5 54 xxxxxxxxxxxxxx
REM filler 5 55 xxxxxxxxxxxxxxx
REM filler 5 56 xxxxxxxxxxxxxxxx
REM filler 5 57 xxxxxxxxxxxxxxxxx
REM filler 5 58 xxxxxxxxxxxxxxxxxx
REM filler 5 59 xxxxxxxxxxxxxxxxxxx
1100 LET A5 = A5 - 5
1110 RETURN
REM filler 6 0 
REM filler 6 1 x
REM filler 6 2 xx
REM filler 6 3 xxx
REM filler 6 4 xxxx
REM filler 6 5 xxxxx
REM filler 6 6 xxxxxx
REM filler 6 7 xxxxxxx
REM filler 6 8 xxxxxxxx
REM filler 6 9 xxxxxxxxx
REM filler 6 10 xxxxxxxxxx
REM filler 6 11 xxxxxxxxxxx
REM filler 6 12 xxxxxxxxxxxx
REM filler 6 13 xxxxxxxxxxxxx
REM filler 6 14 xxxxxxxxxxxxxx
REM filler 6 15 xxxxxxxxxxxxxxx
REM filler 6 16 xxxxxxxxxxxxxxxx
REM filler 6 17 xxxxxxxxxxxxxxxxx
REM filler 6 18 xxxxxxxxxxxxxxxxxx
REM filler 6 19 xxxxxxxxxxxxxxxxxxx
REM filler 6 20 xxxxxxxxxxxxxxxxxxxx
REM filler 6 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 6 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 6 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 6 40 
REM filler 6 41 x
REM filler 6 42 xx
REM filler 6 43 xxx
REM filler 6 44 xxxx
REM filler 6 45 xxxxx
REM filler 6 46 xxxxxx
REM filler 6 47 xxxxxxx
REM filler 6 48 xxxxxxxx
REM filler 6 49 xxxxxxxxx
REM filler 6 50 xxxxxxxxxx
REM filler 6 51 xxxxxxxxxxx
REM filler 6 52 xxxxxxxxxxxx
REM filler 6 53 xxxxxxxxxxxxx
REM filler 6 54 xxxxxxxxxxxxxx
REM filler 6 55 xxxxxxxxxxxxxxx
REM filler 6 56 xxxxxxxxxxxxxxxx
REM filler 6 57 xxxxxxxxxxxxxxxxx
REM filler 6 58 xxxxxxxxxxxxxxxxxx
REM filler 6 59 xxxxxxxxxxxxxxxxxxx
1120 Sub6: LET A6 = A6 + 7
1130 RETURN
REM filler 7 0 
REM filler 7 1 x
REM filler 7 2 xx
REM filler 7 3 xxx
REM filler 7 4 xxxx
REM filler 7 5 xxxxx
REM filler 7 6 xxxxxx
REM filler 7 7 xxxxxxx
REM filler 7 8 xxxxxxxx
REM filler 7 9 xxxxxxxxx
REM filler 7 10 xxxxxxxxxx
REM filler 7 11 xxxxxxxxxxx
REM filler 7 12 xxxxxxxxxxxx
REM filler 7 13 xxxxxxxxxxxxx
REM filler 7 14 xxxxxxxxxxxxxx
REM filler 7 15 xxxxxxxxxxxxxxx
REM filler 7 16 xxxxxxxxxxxxxxxx
REM filler 7 17 xxxxxxxxxxxxxxxxx
REM filler 7 18 xxxxxxxxxxxxxxxxxx
REM filler 7 19 xxxxxxxxxxxxxxxxxxx
REM filler 7 20 xxxxxxxxxxxxxxxxxxxx
REM filler 7 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 7 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 7 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 7 40 
REM filler 7 41 x
REM filler 7 42 xx
REM filler 7 43 xxx
REM filler 7 44 xxxx
REM filler 7 45 xxxxx
REM filler 7 46 xxxxxx
REM filler 7 47 xxxxxxx
REM filler 7 48 xxxxxxxx
REM filler 7 49 xxxxxxxxx
REM filler 7 50 xxxxxxxxxx
REM filler 7 51 xxxxxxxxxxx
REM filler 7 52 xxxxxxxxxxxx
REM filler 7 53 xxxxxxxxxxxxx
REM filler 7 54 xxxxxxxxxxxxxx
REM filler 7 55 xxxxxxxxxxxxxxx
REM filler 7 56 xxxxxxxxxxxxxxxx
REM filler 7 57 xxxxxxxxxxxxxxxxx
REM filler 7 58 xxxxxxxxxxxxxxxxxx
REM filler 7 59 xxxxxxxxxxxxxxxxxxx
1140 LET A7 = A7 - 7
1150 RETURN
REM filler 8 0 
REM filler 8 1 x
REM filler 8 2 xx
REM filler 8 3 xxx
REM filler 8 4 xxxx
REM filler 8 5 xxxxx
REM filler 8 6 xxxxxx
REM filler 8 7 xxxxxxx
REM filler 8 8 xxxxxxxx
REM filler 8 9 xxxxxxxxx
REM filler 8 10 xxxxxxxxxx
REM filler 8 11 xxxxxxxxxxx
REM filler 8 12 xxxxxxxxxxxx
REM filler 8 13 xxxxxxxxxxxxx
REM filler 8 14 xxxxxxxxxxxxxx
REM filler 8 15 xxxxxxxxxxxxxxx
REM filler 8 16 xxxxxxxxxxxxxxxx
REM filler 8 17 xxxxxxxxxxxxxxxxx
REM filler 8 18 xxxxxxxxxxxxxxxxxx
REM filler 8 19 xxxxxxxxxxxxxxxxxxx
REM filler 8 20 xxxxxxxxxxxxxxxxxxxx
REM filler 8 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 8 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 8 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 8 40 
REM filler 8 41 x
REM filler 8 42 xx
REM filler 8 43 xxx
REM filler 8 44 xxxx
REM filler 8 45 xxxxx
REM filler 8 46 xxxxxx
REM filler 8 47 xxxxxxx
REM filler 8 48 xxxxxxxx
REM filler 8 49 xxxxxxxxx
REM filler 8 50 xxxxxxxxxx
REM filler 8 51 xxxxxxxxxxx
REM filler 8 52 xxxxxxxxxxxx
REM filler 8 53 xxxxxxxxxxxxx
REM filler 8 54 xxxxxxxxxxxxxx
REM filler 8 55 xxxxxxxxxxxxxxx
REM filler 8 56 xxxxxxxxxxxxxxxx
REM filler 8 57 xxxxxxxxxxxxxxxxx
REM filler 8 58 xxxxxxxxxxxxxxxxxx
REM filler 8 59 xxxxxxxxxxxxxxxxxxx
1160 Sub8: LET A8 = A8 + 9
1170 RETURN
REM filler 9 0 
REM filler 9 1 x
REM filler 9 2 xx
REM filler 9 3 xxx
REM filler 9 4 xxxx
REM filler 9 5 xxxxx
REM filler 9 6 xxxxxx
REM filler 9 7 xxxxxxx
REM filler 9 8 xxxxxxxx
REM filler 9 9 xxxxxxxxx
REM filler 9 10 xxxxxxxxxx
REM filler 9 11 xxxxxxxxxxx
REM filler 9 12 xxxxxxxxxxxx
REM filler 9 13 xxxxxxxxxxxxx
REM filler 9 14 xxxxxxxxxxxxxx
REM filler 9 15 xxxxxxxxxxxxxxx
REM filler 9 16 xxxxxxxxxxxxxxxx
REM filler 9 17 xxxxxxxxxxxxxxxxx
REM filler 9 18 xxxxxxxxxxxxxxxxxx
REM filler 9 19 xxxxxxxxxxxxxxxxxxx
REM filler 9 20 xxxxxxxxxxxxxxxxxxxx
REM filler 9 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 9 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 9 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 9 40 
REM filler 9 41 x
REM filler 9 42 xx
REM filler 9 43 xxx
REM filler 9 44 xxxx
REM filler 9 45 xxxxx
REM filler 9 46 xxxxxx
REM filler 9 47 xxxxxxx
REM filler 9 48 xxxxxxxx
REM filler 9 49 xxxxxxxxx
REM filler 9 50 xxxxxxxxxx
REM filler 9 51 xxxxxxxxxxx
REM filler 9 52 xxxxxxxxxxxx
REM filler 9 53 xxxxxxxxxxxxx
REM filler 9 54 xxxxxxxxxxxxxx
REM filler 9 55 xxxxxxxxxxxxxxx
REM filler 9 56 xxxxxxxxxxxxxxxx
REM filler 9 57 xxxxxxxxxxxxxxxxx
REM filler 9 58 xxxxxxxxxxxxxxxxxx
REM filler 9 59 xxxxxxxxxxxxxxxxxxx
1180 LET A9 = A9 - 9
1190 RETURN
REM filler 10 0 
REM filler 10 1 x
REM filler 10 2 xx
REM filler 10 3 xxx
REM filler 10 4 xxxx
REM filler 10 5 xxxxx
REM filler 10 6 xxxxxx
REM filler 10 7 xxxxxxx
REM filler 10 8 xxxxxxxx
REM filler 10 9 xxxxxxxxx
REM filler 10 10 xxxxxxxxxx
REM filler 10 11 xxxxxxxxxxx
REM filler 10 12 xxxxxxxxxxxx
REM filler 10 13 xxxxxxxxxxxxx
REM filler 10 14 xxxxxxxxxxxxxx
REM filler 10 15 xxxxxxxxxxxxxxx
REM filler 10 16 xxxxxxxxxxxxxxxx
REM filler 10 17 xxxxxxxxxxxxxxxxx
REM filler 10 18 xxxxxxxxxxxxxxxxxx
REM filler 10 19 xxxxxxxxxxxxxxxxxxx
REM filler 10 20 xxxxxxxxxxxxxxxxxxxx
REM filler 10 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 10 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 10 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 10 40 
REM filler 10 41 x
REM filler 10 42 xx
REM filler 10 43 xxx
REM filler 10 44 xxxx
REM filler 10 45 xxxxx
REM filler 10 46 xxxxxx
REM filler 10 47 xxxxxxx
REM filler 10 48 xxxxxxxx
REM filler 10 49 xxxxxxxxx
REM filler 10 50 xxxxxxxxxx
REM filler 10 51 xxxxxxxxxxx
REM filler 10 52 xxxxxxxxxxxx
REM filler 10 53 xxxxxxxxxxxxx
REM filler 10 54 xxxxxxxxxxxxxx
REM filler 10 55 xxxxxxxxxxxxxxx
REM filler 10 56 xxxxxxxxxxxxxxxx
REM filler 10 57 xxxxxxxxxxxxxxxxx
REM filler 10 58 xxxxxxxxxxxxxxxxxx
REM filler 10 59 xxxxxxxxxxxxxxxxxxx
1200 Sub10: LET A10 = A10 + 11
1210 RETURN
REM filler 11 0 
REM filler 11 1 x
REM filler 11 2 xx
REM filler 11 3 xxx
REM filler 11 4 xxxx
REM filler 11 5 xxxxx
REM filler 11 6 xxxxxx
REM filler 11 7 xxxxxxx
REM filler 11 8 xxxxxxxx
REM filler 11 9 xxxxxxxxx
REM filler 11 10 xxxxxxxxxx
REM filler 11 11 xxxxxxxxxxx
REM filler 11 12 xxxxxxxxxxxx
REM filler 11 13 xxxxxxxxxxxxx
REM filler 11 14 xxxxxxxxxxxxxx
REM filler 11 15 xxxxxxxxxxxxxxx
REM filler 11 16 xxxxxxxxxxxxxxxx
REM filler 11 17 xxxxxxxxxxxxxxxxx
REM filler 11 18 xxxxxxxxxxxxxxxxxx
REM filler 11 19 xxxxxxxxxxxxxxxxxxx
REM filler 11 20 xxxxxxxxxxxxxxxxxxxx
REM filler 11 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 11 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 11 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 11 40 
REM filler 11 41 x
REM filler 11 42 xx
REM filler 11 43 xxx
REM filler 11 44 xxxx
REM filler 11 45 xxxxx
REM filler 11 46 xxxxxx
REM filler 11 47 xxxxxxx
REM filler 11 48 xxxxxxxx
REM filler 11 49 xxxxxxxxx
REM filler 11 50 xxxxxxxxxx
REM filler 11 51 xxxxxxxxxxx
REM filler 11 52 xxxxxxxxxxxx
REM filler 11 53 xxxxxxxxxxxxx
REM filler 11 54 xxxxxxxxxxxxxx
REM filler 11 55 xxxxxxxxxxxxxxx
REM filler 11 56 xxxxxxxxxxxxxxxx
REM filler 11 57 xxxxxxxxxxxxxxxxx
REM filler 11 58 xxxxxxxxxxxxxxxxxx
REM filler 11 59 xxxxxxxxxxxxxxxxxxx
1220 LET A11 = A11 - 11
1230 RETURN
REM filler 12 0 
REM filler 12 1 x
REM filler 12 2 xx
REM filler 12 3 xxx
REM filler 12 4 xxxx
REM filler 12 5 xxxxx
REM filler 12 6 xxxxxx
REM filler 12 7 xxxxxxx
REM filler 12 8 xxxxxxxx
REM filler 12 9 xxxxxxxxx
REM filler 12 10 xxxxxxxxxx
REM filler 12 11 xxxxxxxxxxx
REM filler 12 12 xxxxxxxxxxxx
REM filler 12 13 xxxxxxxxxxxxx
REM filler 12 14 xxxxxxxxxxxxxx
REM filler 12 15 xxxxxxxxxxxxxxx
REM filler 12 16 xxxxxxxxxxxxxxxx
REM filler 12 17 xxxxxxxxxxxxxxxxx
REM filler 12 18 xxxxxxxxxxxxxxxxxx
REM filler 12 19 xxxxxxxxxxxxxxxxxxx
REM filler 12 20 xxxxxxxxxxxxxxxxxxxx
REM filler 12 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 12 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 12 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 12 40 
REM filler 12 41 x
REM filler 12 42 xx
REM filler 12 43 xxx
REM filler 12 44 xxxx
REM filler 12 45 xxxxx
REM filler 12 46 xxxxxx
REM filler 12 47 xxxxxxx
REM filler 12 48 xxxxxxxx
REM filler 12 49 xxxxxxxxx
REM filler 12 50 xxxxxxxxxx
REM filler 12 51 xxxxxxxxxxx
REM filler 12 52 xxxxxxxxxxxx
REM filler 12 53 xxxxxxxxxxxxx
REM filler 12 54 xxxxxxxxxxxxxx
REM filler 12 55 xxxxxxxxxxxxxxx
REM filler 12 56 xxxxxxxxxxxxxxxx
REM filler 12 57 xxxxxxxxxxxxxxxxx
REM filler 12 58 xxxxxxxxxxxxxxxxxx
REM filler 12 59 xxxxxxxxxxxxxxxxxxx
1240 Sub12: LET A12 = A12 + 13
1250 RETURN
REM filler 13 0 
REM filler 13 1 x
REM filler 13 2 xx
REM filler 13 3 xxx
REM filler 13 4 xxxx
REM filler 13 5 xxxxx
REM filler 13 6 xxxxxx
REM filler 13 7 xxxxxxx
REM filler 13 8 xxxxxxxx
REM filler 13 9 xxxxxxxxx
REM filler 13 10 xxxxxxxxxx
REM filler 13 11 xxxxxxxxxxx
REM filler 13 12 xxxxxxxxxxxx
REM filler 13 13 xxxxxxxxxxxxx
REM filler 13 14 xxxxxxxxxxxxxx
REM filler 13 15 xxxxxxxxxxxxxxx
REM filler 13 16 xxxxxxxxxxxxxxxx
REM filler 13 17 xxxxxxxxxxxxxxxxx
REM filler 13 18 xxxxxxxxxxxxxxxxxx
REM filler 13 19 xxxxxxxxxxxxxxxxxxx
REM filler 13 20 xxxxxxxxxxxxxxxxxxxx
REM filler 13 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 13 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 13 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 13 40 
REM filler 13 41 x
REM filler 13 42 xx
REM filler 13 43 xxx
REM filler 13 44 xxxx
REM filler 13 45 xxxxx
REM filler 13 46 xxxxxx
REM filler 13 47 xxxxxxx
REM filler 13 48 xxxxxxxx
REM filler 13 49 xxxxxxxxx
REM filler 13 50 xxxxxxxxxx
REM filler 13 51 xxxxxxxxxxx
REM filler 13 52 xxxxxxxxxxxx
REM filler 13 53 xxxxxxxxxxxxx
REM filler 13 54 xxxxxxxxxxxxxx
REM filler 13 55 xxxxxxxxxxxxxxx
REM filler 13 56 xxxxxxxxxxxxxxxx
REM filler 13 57 xxxxxxxxxxxxxxxxx
REM filler 13 58 xxxxxxxxxxxxxxxxxx
REM filler 13 59 xxxxxxxxxxxxxxxxxxx
1260 LET A13 = A13 - 13
1270 RETURN
REM filler 14 0 
REM filler 14 1 x
REM filler 14 2 xx
REM filler 14 3 xxx
REM filler 14 4 xxxx
REM filler 14 5 xxxxx
REM filler 14 6 xxxxxx
REM filler 14 7 xxxxxxx
REM filler 14 8 xxxxxxxx
REM filler 14 9 xxxxxxxxx
REM filler 14 10 xxxxxxxxxx
REM filler 14 11 xxxxxxxxxxx
REM filler 14 12 xxxxxxxxxxxx
REM filler 14 13 xxxxxxxxxxxxx
REM filler 14 14 xxxxxxxxxxxxxx
REM filler 14 15 xxxxxxxxxxxxxxx
REM filler 14 16 xxxxxxxxxxxxxxxx
REM filler 14 17 xxxxxxxxxxxxxxxxx
REM filler 14 18 xxxxxxxxxxxxxxxxxx
REM filler 14 19 xxxxxxxxxxxxxxxxxxx
REM filler 14 20 xxxxxxxxxxxxxxxxxxxx
REM filler 14 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 14 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 14 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 14 40 
REM filler 14 41 x
REM filler 14 42 xx
REM filler 14 43 xxx
REM filler 14 44 xxxx
REM filler 14 45 xxxxx
REM filler 14 46 xxxxxx
REM filler 14 47 xxxxxxx
REM filler 14 48 xxxxxxxx
REM filler 14 49 xxxxxxxxx
REM filler 14 50 xxxxxxxxxx
REM filler 14 51 xxxxxxxxxxx
REM filler 14 52 xxxxxxxxxxxx
REM filler 14 53 xxxxxxxxxxxxx
REM filler 14 54 xxxxxxxxxxxxxx
REM filler 14 55 xxxxxxxxxxxxxxx
REM filler 14 56 xxxxxxxxxxxxxxxx
REM filler 14 57 xxxxxxxxxxxxxxxxx
REM filler 14 58 xxxxxxxxxxxxxxxxxx
REM filler 14 59 xxxxxxxxxxxxxxxxxxx
1280 Sub14: LET A14 = A14 + 15
1290 RETURN
REM filler 15 0 
REM filler 15 1 x
REM filler 15 2 xx
REM filler 15 3 xxx
REM filler 15 4 xxxx
REM filler 15 5 xxxxx
REM filler 15 6 xxxxxx
REM filler 15 7 xxxxxxx
REM filler 15 8 xxxxxxxx
REM filler 15 9 xxxxxxxxx
REM filler 15 10 xxxxxxxxxx
REM filler 15 11 xxxxxxxxxxx
REM filler 15 12 xxxxxxxxxxxx
REM filler 15 13 xxxxxxxxxxxxx
REM filler 15 14 xxxxxxxxxxxxxx
REM filler 15 15 xxxxxxxxxxxxxxx
REM filler 15 16 xxxxxxxxxxxxxxxx
REM filler 15 17 xxxxxxxxxxxxxxxxx
REM filler 15 18 xxxxxxxxxxxxxxxxxx
REM filler 15 19 xxxxxxxxxxxxxxxxxxx
REM filler 15 20 xxxxxxxxxxxxxxxxxxxx
REM filler 15 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 15 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 15 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 15 40 
REM filler 15 41 x
REM filler 15 42 xx
REM filler 15 43 xxx
REM filler 15 44 xxxx
REM filler 15 45 xxxxx
REM filler 15 46 xxxxxx
REM filler 15 47 xxxxxxx
REM filler 15 48 xxxxxxxx
REM filler 15 49 xxxxxxxxx
REM filler 15 50 xxxxxxxxxx
REM filler 15 51 xxxxxxxxxxx
REM filler 15 52 xxxxxxxxxxxx
REM filler 15 53 xxxxxxxxxxxxx
REM filler 15 54 xxxxxxxxxxxxxx
REM filler 15 55 xxxxxxxxxxxxxxx
REM filler 15 56 xxxxxxxxxxxxxxxx
REM filler 15 57 xxxxxxxxxxxxxxxxx
REM filler 15 58 xxxxxxxxxxxxxxxxxx
REM filler 15 59 xxxxxxxxxxxxxxxxxxx
1300 LET A15 = A15 - 15
1310 RETURN
REM filler 16 0 
REM filler 16 1 x
REM filler 16 2 xx
REM filler 16 3 xxx
REM filler 16 4 xxxx
REM filler 16 5 xxxxx
REM filler 16 6 xxxxxx
REM filler 16 7 xxxxxxx
REM filler 16 8 xxxxxxxx
REM filler 16 9 xxxxxxxxx
REM filler 16 10 xxxxxxxxxx
REM filler 16 11 xxxxxxxxxxx
REM filler 16 12 xxxxxxxxxxxx
REM filler 16 13 xxxxxxxxxxxxx
REM filler 16 14 xxxxxxxxxxxxxx
REM filler 16 15 xxxxxxxxxxxxxxx
REM filler 16 16 xxxxxxxxxxxxxxxx
REM filler 16 17 xxxxxxxxxxxxxxxxx
REM filler 16 18 xxxxxxxxxxxxxxxxxx
REM filler 16 19 xxxxxxxxxxxxxxxxxxx
REM filler 16 20 xxxxxxxxxxxxxxxxxxxx
REM filler 16 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 16 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 16 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 16 40 
REM filler 16 41 x
REM filler 16 42 xx
REM filler 16 43 xxx
REM filler 16 44 xxxx
REM filler 16 45 xxxxx
REM filler 16 46 xxxxxx
REM filler 16 47 xxxxxxx
REM filler 16 48 xxxxxxxx
REM filler 16 49 xxxxxxxxx
REM filler 16 50 xxxxxxxxxx
REM filler 16 51 xxxxxxxxxxx
REM filler 16 52 xxxxxxxxxxxx
REM filler 16 53 xxxxxxxxxxxxx
REM filler 16 54 xxxxxxxxxxxxxx
REM filler 16 55 xxxxxxxxxxxxxxx
REM filler 16 56 xxxxxxxxxxxxxxxx
REM filler 16 57 xxxxxxxxxxxxxxxxx
REM filler 16 58 xxxxxxxxxxxxxxxxxx
REM filler 16 59 xxxxxxxxxxxxxxxxxxx
1320 Sub16: LET A16 = A16 + 17
1330 RETURN
REM filler 17 0 
REM filler 17 1 x
REM filler 17 2 xx
REM filler 17 3 xxx
REM filler 17 4 xxxx
REM filler 17 5 xxxxx
REM filler 17 6 xxxxxx
REM filler 17 7 xxxxxxx
REM filler 17 8 xxxxxxxx
REM filler 17 9 xxxxxxxxx
REM filler 17 10 xxxxxxxxxx
REM filler 17 11 xxxxxxxxxxx
REM filler 17 12 xxxxxxxxxxxx
REM filler 17 13 xxxxxxxxxxxxx
REM filler 17 14 xxxxxxxxxxxxxx
REM filler 17 15 xxxxxxxxxxxxxxx
REM filler 17 16 xxxxxxxxxxxxxxxx
REM filler 17 17 xxxxxxxxxxxxxxxxx
REM filler 17 18 xxxxxxxxxxxxxxxxxx
REM filler 17 19 xxxxxxxxxxxxxxxxxxx
REM filler 17 20 xxxxxxxxxxxxxxxxxxxx
REM filler 17 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 17 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 17 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 17 40 
REM filler 17 41 x
REM filler 17 42 xx
REM filler 17 43 xxx
REM filler 17 44 xxxx
REM filler 17 45 xxxxx
REM filler 17 46 xxxxxx
REM filler 17 47 xxxxxxx
REM filler 17 48 xxxxxxxx
REM filler 17 49 xxxxxxxxx
REM filler 17 50 xxxxxxxxxx
REM filler 17 51 xxxxxxxxxxx
REM filler 17 52 xxxxxxxxxxxx
REM filler 17 53 xxxxxxxxxxxxx
REM filler 17 54 xxxxxxxxxxxxxx
REM filler 17 55 xxxxxxxxxxxxxxx
REM filler 17 56 xxxxxxxxxxxxxxxx
REM filler 17 57 xxxxxxxxxxxxxxxxx
REM filler 17 58 xxxxxxxxxxxxxxxxxx
REM filler 17 59 xxxxxxxxxxxxxxxxxxx
1340 LET A17 = A17 - 17
1350 RETURN
REM filler 18 0 
REM filler 18 1 x
REM filler 18 2 xx
REM filler 18 3 xxx
REM filler 18 4 xxxx
REM filler 18 5 xxxxx
REM filler 18 6 xxxxxx
REM filler 18 7 xxxxxxx
REM filler 18 8 xxxxxxxx
REM filler 18 9 xxxxxxxxx
REM filler 18 10 xxxxxxxxxx
REM filler 18 11 xxxxxxxxxxx
REM filler 18 12 xxxxxxxxxxxx
REM filler 18 13 xxxxxxxxxxxxx
REM filler 18 14 xxxxxxxxxxxxxx
REM filler 18 15 xxxxxxxxxxxxxxx
REM filler 18 16 xxxxxxxxxxxxxxxx
REM filler 18 17 xxxxxxxxxxxxxxxxx
REM filler 18 18 xxxxxxxxxxxxxxxxxx
REM filler 18 19 xxxxxxxxxxxxxxxxxxx
REM filler 18 20 xxxxxxxxxxxxxxxxxxxx
REM filler 18 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 18 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 18 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 18 40 
REM filler 18 41 x
REM filler 18 42 xx
REM filler 18 43 xxx
REM filler 18 44 xxxx
REM filler 18 45 xxxxx
REM filler 18 46 xxxxxx
REM filler 18 47 xxxxxxx
REM filler 18 48 xxxxxxxx
REM filler 18 49 xxxxxxxxx
REM filler 18 50 xxxxxxxxxx
REM filler 18 51 xxxxxxxxxxx
REM filler 18 52 xxxxxxxxxxxx
REM filler 18 53 xxxxxxxxxxxxx
REM filler 18 54 xxxxxxxxxxxxxx
REM filler 18 55 xxxxxxxxxxxxxxx
REM filler 18 56 xxxxxxxxxxxxxxxx
REM filler 18 57 xxxxxxxxxxxxxxxxx
REM filler 18 58 xxxxxxxxxxxxxxxxxx
REM filler 18 59 xxxxxxxxxxxxxxxxxxx
1360 Sub18: LET A18 = A18 + 19
1370 RETURN
REM filler 19 0 
REM filler 19 1 x
REM filler 19 2 xx
REM filler 19 3 xxx
REM filler 19 4 xxxx
REM filler 19 5 xxxxx
REM filler 19 6 xxxxxx
REM filler 19 7 xxxxxxx
REM filler 19 8 xxxxxxxx
REM filler 19 9 xxxxxxxxx
REM filler 19 10 xxxxxxxxxx
REM filler 19 11 xxxxxxxxxxx
REM filler 19 12 xxxxxxxxxxxx
REM filler 19 13 xxxxxxxxxxxxx
REM filler 19 14 xxxxxxxxxxxxxx
REM filler 19 15 xxxxxxxxxxxxxxx
REM filler 19 16 xxxxxxxxxxxxxxxx
REM filler 19 17 xxxxxxxxxxxxxxxxx
REM filler 19 18 xxxxxxxxxxxxxxxxxx
REM filler 19 19 xxxxxxxxxxxxxxxxxxx
REM filler 19 20 xxxxxxxxxxxxxxxxxxxx
REM filler 19 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 19 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 19 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 19 40 
REM filler 19 41 x
REM filler 19 42 xx
REM filler 19 43 xxx
REM filler 19 44 xxxx
REM filler 19 45 xxxxx
REM filler 19 46 xxxxxx
REM filler 19 47 xxxxxxx
REM filler 19 48 xxxxxxxx
REM filler 19 49 xxxxxxxxx
REM filler 19 50 xxxxxxxxxx
REM filler 19 51 xxxxxxxxxxx
REM filler 19 52 xxxxxxxxxxxx
REM filler 19 53 xxxxxxxxxxxxx
REM filler 19 54 xxxxxxxxxxxxxx
REM filler 19 55 xxxxxxxxxxxxxxx
REM filler 19 56 xxxxxxxxxxxxxxxx
REM filler 19 57 xxxxxxxxxxxxxxxxx
REM filler 19 58 xxxxxxxxxxxxxxxxxx
REM filler 19 59 xxxxxxxxxxxxxxxxxxx
1380 LET A19 = A19 - 19
1390 RETURN
REM filler 20 0 
REM filler 20 1 x
REM filler 20 2 xx
REM filler 20 3 xxx
REM filler 20 4 xxxx
REM filler 20 5 xxxxx
REM filler 20 6 xxxxxx
REM filler 20 7 xxxxxxx
REM filler 20 8 xxxxxxxx
REM filler 20 9 xxxxxxxxx
REM filler 20 10 xxxxxxxxxx
REM filler 20 11 xxxxxxxxxxx
REM filler 20 12 xxxxxxxxxxxx
REM filler 20 13 xxxxxxxxxxxxx
REM filler 20 14 xxxxxxxxxxxxxx
REM filler 20 15 xxxxxxxxxxxxxxx
REM filler 20 16 xxxxxxxxxxxxxxxx
REM filler 20 17 xxxxxxxxxxxxxxxxx
REM filler 20 18 xxxxxxxxxxxxxxxxxx
REM filler 20 19 xxxxxxxxxxxxxxxxxxx
REM filler 20 20 xxxxxxxxxxxxxxxxxxxx
REM filler 20 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 20 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 20 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 20 40 
REM filler 20 41 x
REM filler 20 42 xx
REM filler 20 43 xxx
REM filler 20 44 xxxx
REM filler 20 45 xxxxx
REM filler 20 46 xxxxxx
REM filler 20 47 xxxxxxx
REM filler 20 48 xxxxxxxx
REM filler 20 49 xxxxxxxxx
REM filler 20 50 xxxxxxxxxx
REM filler 20 51 xxxxxxxxxxx
REM filler 20 52 xxxxxxxxxxxx
REM filler 20 53 xxxxxxxxxxxxx
REM filler 20 54 xxxxxxxxxxxxxx
REM filler 20 55 xxxxxxxxxxxxxxx
REM filler 20 56 xxxxxxxxxxxxxxxx
REM filler 20 57 xxxxxxxxxxxxxxxxx
REM filler 20 58 xxxxxxxxxxxxxxxxxx
REM filler 20 59 xxxxxxxxxxxxxxxxxxx
1400 Sub20: LET A0 = A0 + 21
1410 RETURN
REM filler 21 0 
REM filler 21 1 x
REM filler 21 2 xx
REM filler 21 3 xxx
REM filler 21 4 xxxx
REM filler 21 5 xxxxx
REM filler 21 6 xxxxxx
REM filler 21 7 xxxxxxx
REM filler 21 8 xxxxxxxx
REM filler 21 9 xxxxxxxxx
REM filler 21 10 xxxxxxxxxx
REM filler 21 11 xxxxxxxxxxx
REM filler 21 12 xxxxxxxxxxxx
REM filler 21 13 xxxxxxxxxxxxx
REM filler 21 14 xxxxxxxxxxxxxx
REM filler 21 15 xxxxxxxxxxxxxxx
REM filler 21 16 xxxxxxxxxxxxxxxx
REM filler 21 17 xxxxxxxxxxxxxxxxx
REM filler 21 18 xxxxxxxxxxxxxxxxxx
REM filler 21 19 xxxxxxxxxxxxxxxxxxx
REM filler 21 20 xxxxxxxxxxxxxxxxxxxx
REM filler 21 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 21 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 21 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 21 40 
REM filler 21 41 x
REM filler 21 42 xx
REM filler 21 43 xxx
REM filler 21 44 xxxx
REM filler 21 45 xxxxx
REM filler 21 46 xxxxxx
REM filler 21 47 xxxxxxx
REM filler 21 48 xxxxxxxx
REM filler 21 49 xxxxxxxxx
REM filler 21 50 xxxxxxxxxx
REM filler 21 51 xxxxxxxxxxx
REM filler 21 52 xxxxxxxxxxxx
REM filler 21 53 xxxxxxxxxxxxx
REM filler 21 54 xxxxxxxxxxxxxx
REM filler 21 55 xxxxxxxxxxxxxxx
REM filler 21 56 xxxxxxxxxxxxxxxx
REM filler 21 57 xxxxxxxxxxxxxxxxx
REM filler 21 58 xxxxxxxxxxxxxxxxxx
REM filler 21 59 xxxxxxxxxxxxxxxxxxx
1420 LET A1 = A1 - 21
1430 RETURN
REM filler 22 0 
REM filler 22 1 x
REM filler 22 2 xx
REM filler 22 3 xxx
REM filler 22 4 xxxx
REM filler 22 5 xxxxx
REM filler 22 6 xxxxxx
REM filler 22 7 xxxxxxx
REM filler 22 8 xxxxxxxx
REM filler 22 9 xxxxxxxxx
REM filler 22 10 xxxxxxxxxx
REM filler 22 11 xxxxxxxxxxx
REM filler 22 12 xxxxxxxxxxxx
REM filler 22 13 xxxxxxxxxxxxx
REM filler 22 14 xxxxxxxxxxxxxx
REM filler 22 15 xxxxxxxxxxxxxxx
REM filler 22 16 xxxxxxxxxxxxxxxx
REM filler 22 17 xxxxxxxxxxxxxxxxx
REM filler 22 18 xxxxxxxxxxxxxxxxxx
REM filler 22 19 xxxxxxxxxxxxxxxxxxx
REM filler 22 20 xxxxxxxxxxxxxxxxxxxx
REM filler 22 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 22 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 22 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 22 40 
REM filler 22 41 x
REM filler 22 42 xx
REM filler 22 43 xxx
REM filler 22 44 xxxx
REM filler 22 45 xxxxx
REM filler 22 46 xxxxxx
REM filler 22 47 xxxxxxx
REM filler 22 48 xxxxxxxx
REM filler 22 49 xxxxxxxxx
REM filler 22 50 xxxxxxxxxx
REM filler 22 51 xxxxxxxxxxx
REM filler 22 52 xxxxxxxxxxxx
REM filler 22 53 xxxxxxxxxxxxx
REM filler 22 54 xxxxxxxxxxxxxx
REM filler 22 55 xxxxxxxxxxxxxxx
REM filler 22 56 xxxxxxxxxxxxxxxx
REM filler 22 57 xxxxxxxxxxxxxxxxx
REM filler 22 58 xxxxxxxxxxxxxxxxxx
REM filler 22 59 xxxxxxxxxxxxxxxxxxx
1440 Sub22: LET A2 = A2 + 23
1450 RETURN
REM filler 23 0 
REM filler 23 1 x
REM filler 23 2 xx
REM filler 23 3 xxx
REM filler 23 4 xxxx
REM filler 23 5 xxxxx
REM filler 23 6 xxxxxx
REM filler 23 7 xxxxxxx
REM filler 23 8 xxxxxxxx
REM filler 23 9 xxxxxxxxx
REM filler 23 10 xxxxxxxxxx
REM filler 23 11 xxxxxxxxxxx
REM filler 23 12 xxxxxxxxxxxx
REM filler 23 13 xxxxxxxxxxxxx
REM filler 23 14 xxxxxxxxxxxxxx
REM filler 23 15 xxxxxxxxxxxxxxx
REM filler 23 16 xxxxxxxxxxxxxxxx
REM filler 23 17 xxxxxxxxxxxxxxxxx
REM filler 23 18 xxxxxxxxxxxxxxxxxx
REM filler 23 19 xxxxxxxxxxxxxxxxxxx
REM filler 23 20 xxxxxxxxxxxxxxxxxxxx
REM filler 23 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 23 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 23 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 23 40 
REM filler 23 41 x
REM filler 23 42 xx
REM filler 23 43 xxx
REM filler 23 44 xxxx
REM filler 23 45 xxxxx
REM filler 23 46 xxxxxx
REM filler 23 47 xxxxxxx
REM filler 23 48 xxxxxxxx
REM filler 23 49 xxxxxxxxx
REM filler 23 50 xxxxxxxxxx
REM filler 23 51 xxxxxxxxxxx
REM filler 23 52 xxxxxxxxxxxx
REM filler 23 53 xxxxxxxxxxxxx
REM filler 23 54 xxxxxxxxxxxxxx
REM filler 23 55 xxxxxxxxxxxxxxx
REM filler 23 56 xxxxxxxxxxxxxxxx
REM filler 23 57 xxxxxxxxxxxxxxxxx
REM filler 23 58 xxxxxxxxxxxxxxxxxx
REM filler 23 59 xxxxxxxxxxxxxxxxxxx
1460 LET A3 = A3 - 23
1470 RETURN
REM filler 24 0 
REM filler 24 1 x
REM filler 24 2 xx
REM filler 24 3 xxx
REM filler 24 4 xxxx
REM filler 24 5 xxxxx
REM filler 24 6 xxxxxx
REM filler 24 7 xxxxxxx
REM filler 24 8 xxxxxxxx
REM filler 24 9 xxxxxxxxx
REM filler 24 10 xxxxxxxxxx
REM filler 24 11 xxxxxxxxxxx
REM filler 24 12 xxxxxxxxxxxx
REM filler 24 13 xxxxxxxxxxxxx
REM filler 24 14 xxxxxxxxxxxxxx
REM filler 24 15 xxxxxxxxxxxxxxx
REM filler 24 16 xxxxxxxxxxxxxxxx
REM filler 24 17 xxxxxxxxxxxxxxxxx
REM filler 24 18 xxxxxxxxxxxxxxxxxx
REM filler 24 19 xxxxxxxxxxxxxxxxxxx
REM filler 24 20 xxxxxxxxxxxxxxxxxxxx
REM filler 24 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 24 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 24 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 24 40 
REM filler 24 41 x
REM filler 24 42 xx
REM filler 24 43 xxx
REM filler 24 44 xxxx
REM filler 24 45 xxxxx
REM filler 24 46 xxxxxx
REM filler 24 47 xxxxxxx
REM filler 24 48 xxxxxxxx
REM filler 24 49 xxxxxxxxx
REM filler 24 50 xxxxxxxxxx
REM filler 24 51 xxxxxxxxxxx
REM filler 24 52 xxxxxxxxxxxx
REM filler 24 53 xxxxxxxxxxxxx
REM filler 24 54 xxxxxxxxxxxxxx
REM filler 24 55 xxxxxxxxxxxxxxx
REM filler 24 56 xxxxxxxxxxxxxxxx
REM filler 24 57 xxxxxxxxxxxxxxxxx
REM filler 24 58 xxxxxxxxxxxxxxxxxx
REM filler 24 59 xxxxxxxxxxxxxxxxxxx
1480 Sub24: LET A4 = A4 + 25
1490 RETURN
REM filler 25 0 
REM filler 25 1 x
REM filler 25 2 xx
REM filler 25 3 xxx
REM filler 25 4 xxxx
REM filler 25 5 xxxxx
REM filler 25 6 xxxxxx
REM filler 25 7 xxxxxxx
REM filler 25 8 xxxxxxxx
REM filler 25 9 xxxxxxxxx
REM filler 25 10 xxxxxxxxxx
REM filler 25 11 xxxxxxxxxxx
REM filler 25 12 xxxxxxxxxxxx
REM filler 25 13 xxxxxxxxxxxxx
REM filler 25 14 xxxxxxxxxxxxxx
REM filler 25 15 xxxxxxxxxxxxxxx
REM filler 25 16 xxxxxxxxxxxxxxxx
REM filler 25 17 xxxxxxxxxxxxxxxxx
REM filler 25 18 xxxxxxxxxxxxxxxxxx
REM filler 25 19 xxxxxxxxxxxxxxxxxxx
REM filler 25 20 xxxxxxxxxxxxxxxxxxxx
REM filler 25 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 25 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 25 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 25 40 
REM filler 25 41 x
REM filler 25 42 xx
REM filler 25 43 xxx
REM filler 25 44 xxxx
REM filler 25 45 xxxxx
REM filler 25 46 xxxxxx
REM filler 25 47 xxxxxxx
REM filler 25 48 xxxxxxxx
REM filler 25 49 xxxxxxxxx
REM filler 25 50 xxxxxxxxxx
REM filler 25 51 xxxxxxxxxxx
REM filler 25 52 xxxxxxxxxxxx
REM filler 25 53 xxxxxxxxxxxxx
REM filler 25 54 xxxxxxxxxxxxxx
REM filler 25 55 xxxxxxxxxxxxxxx
REM filler 25 56 xxxxxxxxxxxxxxxx
REM filler 25 57 xxxxxxxxxxxxxxxxx
REM filler 25 58 xxxxxxxxxxxxxxxxxx
REM filler 25 59 xxxxxxxxxxxxxxxxxxx
1500 LET A5 = A5 - 25
1510 RETURN
REM filler 26 0 
REM filler 26 1 x
REM filler 26 2 xx
REM filler 26 3 xxx
REM filler 26 4 xxxx
REM filler 26 5 xxxxx
REM filler 26 6 xxxxxx
REM filler 26 7 xxxxxxx
REM filler 26 8 xxxxxxxx
REM filler 26 9 xxxxxxxxx
REM filler 26 10 xxxxxxxxxx
REM filler 26 11 xxxxxxxxxxx
REM filler 26 12 xxxxxxxxxxxx
REM filler 26 13 xxxxxxxxxxxxx
REM filler 26 14 xxxxxxxxxxxxxx
REM filler 26 15 xxxxxxxxxxxxxxx
REM filler 26 16 xxxxxxxxxxxxxxxx
REM filler 26 17 xxxxxxxxxxxxxxxxx
REM filler 26 18 xxxxxxxxxxxxxxxxxx
REM filler 26 19 xxxxxxxxxxxxxxxxxxx
REM filler 26 20 xxxxxxxxxxxxxxxxxxxx
REM filler 26 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 26 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 26 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 26 40 
REM filler 26 41 x
REM filler 26 42 xx
REM filler 26 43 xxx
REM filler 26 44 xxxx
REM filler 26 45 xxxxx
REM filler 26 46 xxxxxx
REM filler 26 47 xxxxxxx
REM filler 26 48 xxxxxxxx
REM filler 26 49 xxxxxxxxx
REM filler 26 50 xxxxxxxxxx
REM filler 26 51 xxxxxxxxxxx
REM filler 26 52 xxxxxxxxxxxx
REM filler 26 53 xxxxxxxxxxxxx
REM filler 26 54 xxxxxxxxxxxxxx
REM filler 26 55 xxxxxxxxxxxxxxx
REM filler 26 56 xxxxxxxxxxxxxxxx
REM filler 26 57 xxxxxxxxxxxxxxxxx
REM filler 26 58 xxxxxxxxxxxxxxxxxx
REM filler 26 59 xxxxxxxxxxxxxxxxxxx
1520 Sub26: LET A6 = A6 + 27
1530 RETURN
REM filler 27 0 
REM filler 27 1 x
REM filler 27 2 xx
REM filler 27 3 xxx
REM filler 27 4 xxxx
REM filler 27 5 xxxxx
REM filler 27 6 xxxxxx
REM filler 27 7 xxxxxxx
REM filler 27 8 xxxxxxxx
REM filler 27 9 xxxxxxxxx
REM filler 27 10 xxxxxxxxxx
REM filler 27 11 xxxxxxxxxxx
REM filler 27 12 xxxxxxxxxxxx
REM filler 27 13 xxxxxxxxxxxxx
REM filler 27 14 xxxxxxxxxxxxxx
REM filler 27 15 xxxxxxxxxxxxxxx
REM filler 27 16 xxxxxxxxxxxxxxxx
REM filler 27 17 xxxxxxxxxxxxxxxxx
REM filler 27 18 xxxxxxxxxxxxxxxxxx
REM filler 27 19 xxxxxxxxxxxxxxxxxxx
REM filler 27 20 xxxxxxxxxxxxxxxxxxxx
REM filler 27 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 27 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 27 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 27 40 
REM filler 27 41 x
REM filler 27 42 xx
REM filler 27 43 xxx
REM filler 27 44 xxxx
REM filler 27 45 xxxxx
REM filler 27 46 xxxxxx
REM filler 27 47 xxxxxxx
REM filler 27 48 xxxxxxxx
REM filler 27 49 xxxxxxxxx
REM filler 27 50 xxxxxxxxxx
REM filler 27 51 xxxxxxxxxxx
REM filler 27 52 xxxxxxxxxxxx
REM filler 27 53 xxxxxxxxxxxxx
REM filler 27 54 xxxxxxxxxxxxxx
REM filler 27 55 xxxxxxxxxxxxxxx
REM filler 27 56 xxxxxxxxxxxxxxxx
REM filler 27 57 xxxxxxxxxxxxxxxxx
REM filler 27 58 xxxxxxxxxxxxxxxxxx
REM filler 27 59 xxxxxxxxxxxxxxxxxxx
1540 LET A7 = A7 - 27
1550 RETURN
REM filler 28 0 
REM filler 28 1 x
REM filler 28 2 xx
REM filler 28 3 xxx
REM filler 28 4 xxxx
REM filler 28 5 xxxxx
REM filler 28 6 xxxxxx
REM filler 28 7 xxxxxxx
REM filler 28 8 xxxxxxxx
REM filler 28 9 xxxxxxxxx
REM filler 28 10 xxxxxxxxxx
REM filler 28 11 xxxxxxxxxxx
REM filler 28 12 xxxxxxxxxxxx
REM filler 28 13 xxxxxxxxxxxxx
REM filler 28 14 xxxxxxxxxxxxxx
REM filler 28 15 xxxxxxxxxxxxxxx
REM filler 28 16 xxxxxxxxxxxxxxxx
REM filler 28 17 xxxxxxxxxxxxxxxxx
REM filler 28 18 xxxxxxxxxxxxxxxxxx
REM filler 28 19 xxxxxxxxxxxxxxxxxxx
REM filler 28 20 xxxxxxxxxxxxxxxxxxxx
REM filler 28 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 28 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 28 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 28 40 
REM filler 28 41 x
REM filler 28 42 xx
REM filler 28 43 xxx
REM filler 28 44 xxxx
REM filler 28 45 xxxxx
REM filler 28 46 xxxxxx
REM filler 28 47 xxxxxxx
REM filler 28 48 xxxxxxxx
REM filler 28 49 xxxxxxxxx
REM filler 28 50 xxxxxxxxxx
REM filler 28 51 xxxxxxxxxxx
REM filler 28 52 xxxxxxxxxxxx
REM filler 28 53 xxxxxxxxxxxxx
REM filler 28 54 xxxxxxxxxxxxxx
REM filler 28 55 xxxxxxxxxxxxxxx
REM filler 28 56 xxxxxxxxxxxxxxxx
REM filler 28 57 xxxxxxxxxxxxxxxxx
REM filler 28 58 xxxxxxxxxxxxxxxxxx
REM filler 28 59 xxxxxxxxxxxxxxxxxxx
1560 Sub28: LET A8 = A8 + 29
1570 RETURN
REM filler 29 0 
REM filler 29 1 x
REM filler 29 2 xx
REM filler 29 3 xxx
REM filler 29 4 xxxx
REM filler 29 5 xxxxx
REM filler 29 6 xxxxxx
REM filler 29 7 xxxxxxx
REM filler 29 8 xxxxxxxx
REM filler 29 9 xxxxxxxxx
REM filler 29 10 xxxxxxxxxx
REM filler 29 11 xxxxxxxxxxx
REM filler 29 12 xxxxxxxxxxxx
REM filler 29 13 xxxxxxxxxxxxx
REM filler 29 14 xxxxxxxxxxxxxx
REM filler 29 15 xxxxxxxxxxxxxxx
REM filler 29 16 xxxxxxxxxxxxxxxx
REM filler 29 17 xxxxxxxxxxxxxxxxx
REM filler 29 18 xxxxxxxxxxxxxxxxxx
REM filler 29 19 xxxxxxxxxxxxxxxxxxx
REM filler 29 20 xxxxxxxxxxxxxxxxxxxx
REM filler 29 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 29 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 29 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 29 40 
REM filler 29 41 x
REM filler 29 42 xx
REM filler 29 43 xxx
REM filler 29 44 xxxx
REM filler 29 45 xxxxx
REM filler 29 46 xxxxxx
REM filler 29 47 xxxxxxx
REM filler 29 48 xxxxxxxx
REM filler 29 49 xxxxxxxxx
REM filler 29 50 xxxxxxxxxx
REM filler 29 51 xxxxxxxxxxx
REM filler 29 52 xxxxxxxxxxxx
REM filler 29 53 xxxxxxxxxxxxx
REM filler 29 54 xxxxxxxxxxxxxx
REM filler 29 55 xxxxxxxxxxxxxxx
REM filler 29 56 xxxxxxxxxxxxxxxx
REM filler 29 57 xxxxxxxxxxxxxxxxx
REM filler 29 58 xxxxxxxxxxxxxxxxxx
REM filler 29 59 xxxxxxxxxxxxxxxxxxx
1580 LET A9 = A9 - 29
1590 RETURN
REM filler 30 0 
REM filler 30 1 x
REM filler 30 2 xx
REM filler 30 3 xxx
REM filler 30 4 xxxx
REM filler 30 5 xxxxx
REM filler 30 6 xxxxxx
REM filler 30 7 xxxxxxx
REM filler 30 8 xxxxxxxx
REM filler 30 9 xxxxxxxxx
REM filler 30 10 xxxxxxxxxx
REM filler 30 11 xxxxxxxxxxx
REM filler 30 12 xxxxxxxxxxxx
REM filler 30 13 xxxxxxxxxxxxx
REM filler 30 14 xxxxxxxxxxxxxx
REM filler 30 15 xxxxxxxxxxxxxxx
REM filler 30 16 xxxxxxxxxxxxxxxx
REM filler 30 17 xxxxxxxxxxxxxxxxx
REM filler 30 18 xxxxxxxxxxxxxxxxxx
REM filler 30 19 xxxxxxxxxxxxxxxxxxx
REM filler 30 20 xxxxxxxxxxxxxxxxxxxx
REM filler 30 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 30 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 30 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 30 40 
REM filler 30 41 x
REM filler 30 42 xx
REM filler 30 43 xxx
REM filler 30 44 xxxx
REM filler 30 45 xxxxx
REM filler 30 46 xxxxxx
REM filler 30 47 xxxxxxx
REM filler 30 48 xxxxxxxx
REM filler 30 49 xxxxxxxxx
REM filler 30 50 xxxxxxxxxx
REM filler 30 51 xxxxxxxxxxx
REM filler 30 52 xxxxxxxxxxxx
REM filler 30 53 xxxxxxxxxxxxx
REM filler 30 54 xxxxxxxxxxxxxx
REM filler 30 55 xxxxxxxxxxxxxxx
REM filler 30 56 xxxxxxxxxxxxxxxx
REM filler 30 57 xxxxxxxxxxxxxxxxx
REM filler 30 58 xxxxxxxxxxxxxxxxxx
REM filler 30 59 xxxxxxxxxxxxxxxxxxx
1600 Sub30: LET A10 = A10 + 31
1610 RETURN
REM filler 31 0 
REM filler 31 1 x
REM filler 31 2 xx
REM filler 31 3 xxx
REM filler 31 4 xxxx
REM filler 31 5 xxxxx
REM filler 31 6 xxxxxx
REM filler 31 7 xxxxxxx
REM filler 31 8 xxxxxxxx
REM filler 31 9 xxxxxxxxx
REM filler 31 10 xxxxxxxxxx
REM filler 31 11 xxxxxxxxxxx
REM filler 31 12 xxxxxxxxxxxx
REM filler 31 13 xxxxxxxxxxxxx
REM filler 31 14 xxxxxxxxxxxxxx
REM filler 31 15 xxxxxxxxxxxxxxx
REM filler 31 16 xxxxxxxxxxxxxxxx
REM filler 31 17 xxxxxxxxxxxxxxxxx
REM filler 31 18 xxxxxxxxxxxxxxxxxx
REM filler 31 19 xxxxxxxxxxxxxxxxxxx
REM filler 31 20 xxxxxxxxxxxxxxxxxxxx
REM filler 31 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 31 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 31 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 31 40 
REM filler 31 41 x
REM filler 31 42 xx
REM filler 31 43 xxx
REM filler 31 44 xxxx
REM filler 31 45 xxxxx
REM filler 31 46 xxxxxx
REM filler 31 47 xxxxxxx
REM filler 31 48 xxxxxxxx
REM filler 31 49 xxxxxxxxx
REM filler 31 50 xxxxxxxxxx
REM filler 31 51 xxxxxxxxxxx
REM filler 31 52 xxxxxxxxxxxx
REM filler 31 53 xxxxxxxxxxxxx
REM filler 31 54 xxxxxxxxxxxxxx
REM filler 31 55 xxxxxxxxxxxxxxx
REM filler 31 56 xxxxxxxxxxxxxxxx
REM filler 31 57 xxxxxxxxxxxxxxxxx
REM filler 31 58 xxxxxxxxxxxxxxxxxx
REM filler 31 59 xxxxxxxxxxxxxxxxxxx
1620 LET A11 = A11 - 31
1630 RETURN
REM filler 32 0 
REM filler 32 1 x
REM filler 32 2 xx
REM filler 32 3 xxx
REM filler 32 4 xxxx
REM filler 32 5 xxxxx
REM filler 32 6 xxxxxx
REM filler 32 7 xxxxxxx
REM filler 32 8 xxxxxxxx
REM filler 32 9 xxxxxxxxx
REM filler 32 10 xxxxxxxxxx
REM filler 32 11 xxxxxxxxxxx
REM filler 32 12 xxxxxxxxxxxx
REM filler 32 13 xxxxxxxxxxxxx
REM filler 32 14 xxxxxxxxxxxxxx
REM filler 32 15 xxxxxxxxxxxxxxx
REM filler 32 16 xxxxxxxxxxxxxxxx
REM filler 32 17 xxxxxxxxxxxxxxxxx
REM filler 32 18 xxxxxxxxxxxxxxxxxx
REM filler 32 19 xxxxxxxxxxxxxxxxxxx
REM filler 32 20 xxxxxxxxxxxxxxxxxxxx
REM filler 32 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 32 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 32 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 32 40 
REM filler 32 41 x
REM filler 32 42 xx
REM filler 32 43 xxx
REM filler 32 44 xxxx
REM filler 32 45 xxxxx
REM filler 32 46 xxxxxx
REM filler 32 47 xxxxxxx
REM filler 32 48 xxxxxxxx
REM filler 32 49 xxxxxxxxx
REM filler 32 50 xxxxxxxxxx
REM filler 32 51 xxxxxxxxxxx
REM filler 32 52 xxxxxxxxxxxx
REM filler 32 53 xxxxxxxxxxxxx
REM filler 32 54 xxxxxxxxxxxxxx
REM filler 32 55 xxxxxxxxxxxxxxx
REM filler 32 56 xxxxxxxxxxxxxxxx
REM filler 32 57 xxxxxxxxxxxxxxxxx
REM filler 32 58 xxxxxxxxxxxxxxxxxx
REM filler 32 59 xxxxxxxxxxxxxxxxxxx
1640 Sub32: LET A12 = A12 + 33
1650 RETURN
REM filler 33 0 
REM filler 33 1 x
REM filler 33 2 xx
REM filler 33 3 xxx
REM filler 33 4 xxxx
REM filler 33 5 xxxxx
REM filler 33 6 xxxxxx
REM filler 33 7 xxxxxxx
REM filler 33 8 xxxxxxxx
REM filler 33 9 xxxxxxxxx
REM filler 33 10 xxxxxxxxxx
REM filler 33 11 xxxxxxxxxxx
REM filler 33 12 xxxxxxxxxxxx
REM filler 33 13 xxxxxxxxxxxxx
REM filler 33 14 xxxxxxxxxxxxxx
REM filler 33 15 xxxxxxxxxxxxxxx
REM filler 33 16 xxxxxxxxxxxxxxxx
REM filler 33 17 xxxxxxxxxxxxxxxxx
REM filler 33 18 xxxxxxxxxxxxxxxxxx
REM filler 33 19 xxxxxxxxxxxxxxxxxxx
REM filler 33 20 xxxxxxxxxxxxxxxxxxxx
REM filler 33 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 33 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 33 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 33 40 
REM filler 33 41 x
REM filler 33 42 xx
REM filler 33 43 xxx
REM filler 33 44 xxxx
REM filler 33 45 xxxxx
REM filler 33 46 xxxxxx
REM filler 33 47 xxxxxxx
REM filler 33 48 xxxxxxxx
REM filler 33 49 xxxxxxxxx
REM filler 33 50 xxxxxxxxxx
REM filler 33 51 xxxxxxxxxxx
REM filler 33 52 xxxxxxxxxxxx
REM filler 33 53 xxxxxxxxxxxxx
REM filler 33 54 xxxxxxxxxxxxxx
REM filler 33 55 xxxxxxxxxxxxxxx
REM filler 33 56 xxxxxxxxxxxxxxxx
REM filler 33 57 xxxxxxxxxxxxxxxxx
REM filler 33 58 xxxxxxxxxxxxxxxxxx
REM filler 33 59 xxxxxxxxxxxxxxxxxxx
1660 LET A13 = A13 - 33
1670 RETURN
REM filler 34 0 
REM filler 34 1 x
REM filler 34 2 xx
REM filler 34 3 xxx
REM filler 34 4 xxxx
REM filler 34 5 xxxxx
REM filler 34 6 xxxxxx
REM filler 34 7 xxxxxxx
REM filler 34 8 xxxxxxxx
REM filler 34 9 xxxxxxxxx
REM filler 34 10 xxxxxxxxxx
REM filler 34 11 xxxxxxxxxxx
REM filler 34 12 xxxxxxxxxxxx
REM filler 34 13 xxxxxxxxxxxxx
REM filler 34 14 xxxxxxxxxxxxxx
REM filler 34 15 xxxxxxxxxxxxxxx
REM filler 34 16 xxxxxxxxxxxxxxxx
REM filler 34 17 xxxxxxxxxxxxxxxxx
REM filler 34 18 xxxxxxxxxxxxxxxxxx
REM filler 34 19 xxxxxxxxxxxxxxxxxxx
REM filler 34 20 xxxxxxxxxxxxxxxxxxxx
REM filler 34 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 34 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 34 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 34 40 
REM filler 34 41 x
REM filler 34 42 xx
REM filler 34 43 xxx
REM filler 34 44 xxxx
REM filler 34 45 xxxxx
REM filler 34 46 xxxxxx
REM filler 34 47 xxxxxxx
REM filler 34 48 xxxxxxxx
REM filler 34 49 xxxxxxxxx
REM filler 34 50 xxxxxxxxxx
REM filler 34 51 xxxxxxxxxxx
REM filler 34 52 xxxxxxxxxxxx
REM filler 34 53 xxxxxxxxxxxxx
REM filler 34 54 xxxxxxxxxxxxxx
REM filler 34 55 xxxxxxxxxxxxxxx
REM filler 34 56 xxxxxxxxxxxxxxxx
REM filler 34 57 xxxxxxxxxxxxxxxxx
REM filler 34 58 xxxxxxxxxxxxxxxxxx
REM filler 34 59 xxxxxxxxxxxxxxxxxxx
1680 Sub34: LET A14 = A14 + 35
1690 RETURN
REM filler 35 0 
REM filler 35 1 x
REM filler 35 2 xx
REM filler 35 3 xxx
REM filler 35 4 xxxx
REM filler 35 5 xxxxx
REM filler 35 6 xxxxxx
REM filler 35 7 xxxxxxx
REM filler 35 8 xxxxxxxx
REM filler 35 9 xxxxxxxxx
REM filler 35 10 xxxxxxxxxx
REM filler 35 11 xxxxxxxxxxx
REM filler 35 12 xxxxxxxxxxxx
REM filler 35 13 xxxxxxxxxxxxx
REM filler 35 14 xxxxxxxxxxxxxx
REM filler 35 15 xxxxxxxxxxxxxxx
REM filler 35 16 xxxxxxxxxxxxxxxx
REM filler 35 17 xxxxxxxxxxxxxxxxx
REM filler 35 18 xxxxxxxxxxxxxxxxxx
REM filler 35 19 xxxxxxxxxxxxxxxxxxx
REM filler 35 20 xxxxxxxxxxxxxxxxxxxx
REM filler 35 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 35 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 35 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 35 40 
REM filler 35 41 x
REM filler 35 42 xx
REM filler 35 43 xxx
REM filler 35 44 xxxx
REM filler 35 45 xxxxx
REM filler 35 46 xxxxxx
REM filler 35 47 xxxxxxx
REM filler 35 48 xxxxxxxx
REM filler 35 49 xxxxxxxxx
REM filler 35 50 xxxxxxxxxx
REM filler 35 51 xxxxxxxxxxx
REM filler 35 52 xxxxxxxxxxxx
REM filler 35 53 xxxxxxxxxxxxx
REM filler 35 54 xxxxxxxxxxxxxx
REM filler 35 55 xxxxxxxxxxxxxxx
REM filler 35 56 xxxxxxxxxxxxxxxx
REM filler 35 57 xxxxxxxxxxxxxxxxx
REM filler 35 58 xxxxxxxxxxxxxxxxxx
REM filler 35 59 xxxxxxxxxxxxxxxxxxx
1700 LET A15 = A15 - 35
1710 RETURN
REM filler 36 0 
REM filler 36 1 x
REM filler 36 2 xx
REM filler 36 3 xxx
REM filler 36 4 xxxx
REM filler 36 5 xxxxx
REM filler 36 6 xxxxxx
REM filler 36 7 xxxxxxx
REM filler 36 8 xxxxxxxx
REM filler 36 9 xxxxxxxxx
REM filler 36 10 xxxxxxxxxx
REM filler 36 11 xxxxxxxxxxx
REM filler 36 12 xxxxxxxxxxxx
REM filler 36 13 xxxxxxxxxxxxx
REM filler 36 14 xxxxxxxxxxxxxx
REM filler 36 15 xxxxxxxxxxxxxxx
REM filler 36 16 xxxxxxxxxxxxxxxx
REM filler 36 17 xxxxxxxxxxxxxxxxx
REM filler 36 18 xxxxxxxxxxxxxxxxxx
REM filler 36 19 xxxxxxxxxxxxxxxxxxx
REM filler 36 20 xxxxxxxxxxxxxxxxxxxx
REM filler 36 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 36 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 36 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 36 40 
REM filler 36 41 x
REM filler 36 42 xx
REM filler 36 43 xxx
REM filler 36 44 xxxx
REM filler 36 45 xxxxx
REM filler 36 46 xxxxxx
REM filler 36 47 xxxxxxx
REM filler 36 48 xxxxxxxx
REM filler 36 49 xxxxxxxxx
REM filler 36 50 xxxxxxxxxx
REM filler 36 51 xxxxxxxxxxx
REM filler 36 52 xxxxxxxxxxxx
REM filler 36 53 xxxxxxxxxxxxx
REM filler 36 54 xxxxxxxxxxxxxx
REM filler 36 55 xxxxxxxxxxxxxxx
REM filler 36 56 xxxxxxxxxxxxxxxx
REM filler 36 57 xxxxxxxxxxxxxxxxx
REM filler 36 58 xxxxxxxxxxxxxxxxxx
REM filler 36 59 xxxxxxxxxxxxxxxxxxx
1720 Sub36: LET A16 = A16 + 37
1730 RETURN
REM filler 37 0 
REM filler 37 1 x
REM filler 37 2 xx
REM filler 37 3 xxx
REM filler 37 4 xxxx
REM filler 37 5 xxxxx
REM filler 37 6 xxxxxx
REM filler 37 7 xxxxxxx
REM filler 37 8 xxxxxxxx
REM filler 37 9 xxxxxxxxx
REM filler 37 10 xxxxxxxxxx
REM filler 37 11 xxxxxxxxxxx
REM filler 37 12 xxxxxxxxxxxx
REM filler 37 13 xxxxxxxxxxxxx
REM filler 37 14 xxxxxxxxxxxxxx
REM filler 37 15 xxxxxxxxxxxxxxx
REM filler 37 16 xxxxxxxxxxxxxxxx
REM filler 37 17 xxxxxxxxxxxxxxxxx
REM filler 37 18 xxxxxxxxxxxxxxxxxx
REM filler 37 19 xxxxxxxxxxxxxxxxxxx
REM filler 37 20 xxxxxxxxxxxxxxxxxxxx
REM filler 37 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 37 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 37 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 37 40 
REM filler 37 41 x
REM filler 37 42 xx
REM filler 37 43 xxx
REM filler 37 44 xxxx
REM filler 37 45 xxxxx
REM filler 37 46 xxxxxx
REM filler 37 47 xxxxxxx
REM filler 37 48 xxxxxxxx
REM filler 37 49 xxxxxxxxx
REM filler 37 50 xxxxxxxxxx
REM filler 37 51 xxxxxxxxxxx
REM filler 37 52 xxxxxxxxxxxx
REM filler 37 53 xxxxxxxxxxxxx
REM filler 37 54 xxxxxxxxxxxxxx
REM filler 37 55 xxxxxxxxxxxxxxx
REM filler 37 56 xxxxxxxxxxxxxxxx
REM filler 37 57 xxxxxxxxxxxxxxxxx
REM filler 37 58 xxxxxxxxxxxxxxxxxx
REM filler 37 59 xxxxxxxxxxxxxxxxxxx
1740 LET A17 = A17 - 37
1750 RETURN
REM filler 38 0 
REM filler 38 1 x
REM filler 38 2 xx
REM filler 38 3 xxx
REM filler 38 4 xxxx
REM filler 38 5 xxxxx
REM filler 38 6 xxxxxx
REM filler 38 7 xxxxxxx
REM filler 38 8 xxxxxxxx
REM filler 38 9 xxxxxxxxx
REM filler 38 10 xxxxxxxxxx
REM filler 38 11 xxxxxxxxxxx
REM filler 38 12 xxxxxxxxxxxx
REM filler 38 13 xxxxxxxxxxxxx
REM filler 38 14 xxxxxxxxxxxxxx
REM filler 38 15 xxxxxxxxxxxxxxx
REM filler 38 16 xxxxxxxxxxxxxxxx
REM filler 38 17 xxxxxxxxxxxxxxxxx
REM filler 38 18 xxxxxxxxxxxxxxxxxx
REM filler 38 19 xxxxxxxxxxxxxxxxxxx
REM filler 38 20 xxxxxxxxxxxxxxxxxxxx
REM filler 38 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 38 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 38 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 38 40 
REM filler 38 41 x
REM filler 38 42 xx
REM filler 38 43 xxx
REM filler 38 44 xxxx
REM filler 38 45 xxxxx
REM filler 38 46 xxxxxx
REM filler 38 47 xxxxxxx
REM filler 38 48 xxxxxxxx
REM filler 38 49 xxxxxxxxx
REM filler 38 50 xxxxxxxxxx
REM filler 38 51 xxxxxxxxxxx
REM filler 38 52 xxxxxxxxxxxx
REM filler 38 53 xxxxxxxxxxxxx
REM filler 38 54 xxxxxxxxxxxxxx
REM filler 38 55 xxxxxxxxxxxxxxx
REM filler 38 56 xxxxxxxxxxxxxxxx
REM filler 38 57 xxxxxxxxxxxxxxxxx
REM filler 38 58 xxxxxxxxxxxxxxxxxx
REM filler 38 59 xxxxxxxxxxxxxxxxxxx
1760 Sub38: LET A18 = A18 + 39
1770 RETURN
REM filler 39 0 
REM filler 39 1 x
REM filler 39 2 xx
REM filler 39 3 xxx
REM filler 39 4 xxxx
REM filler 39 5 xxxxx
REM filler 39 6 xxxxxx
REM filler 39 7 xxxxxxx
REM filler 39 8 xxxxxxxx
REM filler 39 9 xxxxxxxxx
REM filler 39 10 xxxxxxxxxx
REM filler 39 11 xxxxxxxxxxx
REM filler 39 12 xxxxxxxxxxxx
REM filler 39 13 xxxxxxxxxxxxx
REM filler 39 14 xxxxxxxxxxxxxx
REM filler 39 15 xxxxxxxxxxxxxxx
REM filler 39 16 xxxxxxxxxxxxxxxx
REM filler 39 17 xxxxxxxxxxxxxxxxx
REM filler 39 18 xxxxxxxxxxxxxxxxxx
REM filler 39 19 xxxxxxxxxxxxxxxxxxx
REM filler 39 20 xxxxxxxxxxxxxxxxxxxx
REM filler 39 21 xxxxxxxxxxxxxxxxxxxxx
REM filler 39 22 xxxxxxxxxxxxxxxxxxxxxx
REM filler 39 23 xxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 24 xxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 25 xxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 26 xxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 27 xxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 28 xxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 29 xxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 30 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 31 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 32 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 33 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 34 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 35 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 36 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 37 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 38 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 39 xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
REM filler 39 40 
REM filler 39 41 x
REM filler 39 42 xx
REM filler 39 43 xxx
REM filler 39 44 xxxx
REM filler 39 45 xxxxx
REM filler 39 46 xxxxxx
REM filler 39 47 xxxxxxx
REM filler 39 48 xxxxxxxx
REM filler 39 49 xxxxxxxxx
REM filler 39 50 xxxxxxxxxx
REM filler 39 51 xxxxxxxxxxx
REM filler 39 52 xxxxxxxxxxxx
REM filler 39 53 xxxxxxxxxxxxx
REM filler 39 54 xxxxxxxxxxxxxx
REM filler 39 55 xxxxxxxxxxxxxxx
REM filler 39 56 xxxxxxxxxxxxxxxx
REM filler 39 57 xxxxxxxxxxxxxxxxx
REM filler 39 58 xxxxxxxxxxxxxxxxxx
REM filler 39 59 xxxxxxxxxxxxxxxxxxx
1780 LET A19 = A19 - 39
1790 RETURN
REM more filler 0
REM more filler 1
REM more filler 2
REM more filler 3
REM more filler 4
REM more filler 5
REM more filler 6
REM more filler 7
REM more filler 8
REM more filler 9
REM more filler 10
REM more filler 11
REM more filler 12
REM more filler 13
REM more filler 14
REM more filler 15
REM more filler 16
REM more filler 17
REM more filler 18
REM more filler 19
REM more filler 20
REM more filler 21
REM more filler 22
REM more filler 23
REM more filler 24
REM more filler 25
REM more filler 26
REM more filler 27
REM more filler 28
REM more filler 29
REM more filler 30
REM more filler 31
REM more filler 32
REM more filler 33
REM more filler 34
REM more filler 35
REM more filler 36
REM more filler 37
REM more filler 38
REM more filler 39
REM more filler 40
REM more filler 41
REM more filler 42
REM more filler 43
REM more filler 44
REM more filler 45
REM more filler 46
REM more filler 47
REM more filler 48
REM more filler 49
REM more filler 50
REM more filler 51
REM more filler 52
REM more filler 53
REM more filler 54
REM more filler 55
REM more filler 56
REM more filler 57
REM more filler 58
REM more filler 59
REM more filler 60
REM more filler 61
REM more filler 62
REM more filler 63
REM more filler 64
REM more filler 65
REM more filler 66
REM more filler 67
REM more filler 68
REM more filler 69
REM more filler 70
REM more filler 71
REM more filler 72
REM more filler 73
REM more filler 74
REM more filler 75
REM more filler 76
REM more filler 77
REM more filler 78
REM more filler 79
REM more filler 80
REM more filler 81
REM more filler 82
REM more filler 83
REM more filler 84
REM more filler 85
REM more filler 86
REM more filler 87
REM more filler 88
REM more filler 89
REM more filler 90
REM more filler 91
REM more filler 92
REM more filler 93
REM more filler 94
REM more filler 95
REM more filler 96
REM more filler 97
REM more filler 98
REM more filler 99
REM more filler 100
REM more filler 101
REM more filler 102
REM more filler 103
REM more filler 104
REM more filler 105
REM more filler 106
REM more filler 107
REM more filler 108
REM more filler 109
REM more filler 110
REM more filler 111
REM more filler 112
REM more filler 113
REM more filler 114
REM more filler 115
REM more filler 116
REM more filler 117
REM more filler 118
REM more filler 119
REM more filler 120
REM more filler 121
REM more filler 122
REM more filler 123
REM more filler 124
REM more filler 125
REM more filler 126
REM more filler 127
REM more filler 128
REM more filler 129
REM more filler 130
REM more filler 131
REM more filler 132
REM more filler 133
REM more filler 134
REM more filler 135
REM more filler 136
REM more filler 137
REM more filler 138
REM more filler 139
REM more filler 140
REM more filler 141
REM more filler 142
REM more filler 143
REM more filler 144
REM more filler 145
REM more filler 146
REM more filler 147
REM more filler 148
REM more filler 149
REM more filler 150
REM more filler 151
REM more filler 152
REM more filler 153
REM more filler 154
REM more filler 155
REM more filler 156
REM more filler 157
REM more filler 158
REM more filler 159
REM more filler 160
REM more filler 161
REM more filler 162
REM more filler 163
REM more filler 164
REM more filler 165
REM more filler 166
REM more filler 167
REM more filler 168
REM more filler 169
REM more filler 170
REM more filler 171
REM more filler 172
REM more filler 173
REM more filler 174
REM more filler 175
REM more filler 176
REM more filler 177
REM more filler 178
REM more filler 179
REM more filler 180
REM more filler 181
REM more filler 182
REM more filler 183
REM more filler 184
REM more filler 185
REM more filler 186
REM more filler 187
REM more filler 188
REM more filler 189
REM more filler 190
REM more filler 191
REM more filler 192
REM more filler 193
REM more filler 194
REM more filler 195
REM more filler 196
REM more filler 197
REM more filler 198
REM more filler 199
REM more filler 200
REM more filler 201
REM more filler 202
REM more filler 203
REM more filler 204
REM more filler 205
REM more filler 206
REM more filler 207
REM more filler 208
REM more filler 209
REM more filler 210
REM more filler 211
REM more filler 212
REM more filler 213
REM more filler 214
REM more filler 215
REM more filler 216
REM more filler 217
REM more filler 218
REM more filler 219
REM more filler 220
REM more filler 221
REM more filler 222
REM more filler 223
REM more filler 224
REM more filler 225
REM more filler 226
REM more filler 227
REM more filler 228
REM more filler 229
REM more filler 230
REM more filler 231
REM more filler 232
REM more filler 233
REM more filler 234
REM more filler 235
REM more filler 236
REM more filler 237
REM more filler 238
REM more filler 239
REM more filler 240
REM more filler 241
REM more filler 242
REM more filler 243
REM more filler 244
REM more filler 245
REM more filler 246
REM more filler 247
REM more filler 248
REM more filler 249
REM more filler 250
REM more filler 251
REM more filler 252
REM more filler 253
REM more filler 254
REM more filler 255
REM more filler 256
REM more filler 257
REM more filler 258
REM more filler 259
REM more filler 260
REM more filler 261
REM more filler 262
REM more filler 263
REM more filler 264
REM more filler 265
REM more filler 266
REM more filler 267
REM more filler 268
REM more filler 269
REM more filler 270
REM more filler 271
REM more filler 272
REM more filler 273
REM more filler 274
REM more filler 275
REM more filler 276
REM more filler 277
REM more filler 278
REM more filler 279
REM more filler 280
REM more filler 281
REM more filler 282
REM more filler 283
REM more filler 284
REM more filler 285
REM more filler 286
REM more filler 287
REM more filler 288
REM more filler 289
REM more filler 290
REM more filler 291
REM more filler 292
REM more filler 293
REM more filler 294
REM more filler 295
REM more filler 296
REM more filler 297
REM more filler 298
REM more filler 299
REM more filler 300
REM more filler 301
REM more filler 302
REM more filler 303
REM more filler 304
REM more filler 305
REM more filler 306
REM more filler 307
REM more filler 308
REM more filler 309
REM more filler 310
REM more filler 311
REM more filler 312
REM more filler 313
REM more filler 314
REM more filler 315
REM more filler 316
REM more filler 317
REM more filler 318
REM more filler 319
REM more filler 320
REM more filler 321
REM more filler 322
REM more filler 323
REM more filler 324
REM more filler 325
REM more filler 326
REM more filler 327
REM more filler 328
REM more filler 329
REM more filler 330
REM more filler 331
REM more filler 332
REM more filler 333
REM more filler 334
REM more filler 335
REM more filler 336
REM more filler 337
REM more filler 338
REM more filler 339
REM more filler 340
REM more filler 341
REM more filler 342
REM more filler 343
REM more filler 344
REM more filler 345
REM more filler 346
REM more filler 347
REM more filler 348
REM more filler 349
REM more filler 350
REM more filler 351
REM more filler 352
REM more filler 353
REM more filler 354
REM more filler 355
REM more filler 356
REM more filler 357
REM more filler 358
REM more filler 359
REM more filler 360
REM more filler 361
REM more filler 362
REM more filler 363
REM more filler 364
REM more filler 365
REM more filler 366
REM more filler 367
REM more filler 368
REM more filler 369
REM more filler 370
REM more filler 371
REM more filler 372
REM more filler 373
REM more filler 374
REM more filler 375
REM more filler 376
REM more filler 377
REM more filler 378
REM more filler 379
REM more filler 380
REM more filler 381
REM more filler 382
REM more filler 383
REM more filler 384
REM more filler 385
REM more filler 386
REM more filler 387
REM more filler 388
REM more filler 389
REM more filler 390
REM more filler 391
REM more filler 392
REM more filler 393
REM more filler 394
REM more filler 395
REM more filler 396
REM more filler 397
REM more filler 398
REM more filler 399
REM more filler 400
REM more filler 401
REM more filler 402
REM more filler 403
REM more filler 404
REM more filler 405
REM more filler 406
REM more filler 407
REM more filler 408
REM more filler 409
REM more filler 410
REM more filler 411
REM more filler 412
REM more filler 413
REM more filler 414
REM more filler 415
REM more filler 416
REM more filler 417
REM more filler 418
REM more filler 419
REM more filler 420
REM more filler 421
REM more filler 422
REM more filler 423
REM more filler 424
REM more filler 425
REM more filler 426
REM more filler 427
REM more filler 428
REM more filler 429
REM more filler 430
REM more filler 431
REM more filler 432
REM more filler 433
REM more filler 434
REM more filler 435
REM more filler 436
REM more filler 437
REM more filler 438
REM more filler 439
REM more filler 440
REM more filler 441
REM more filler 442
REM more filler 443
REM more filler 444
REM more filler 445
REM more filler 446
REM more filler 447
REM more filler 448
REM more filler 449
REM more filler 450
REM more filler 451
REM more filler 452
REM more filler 453
REM more filler 454
REM more filler 455
REM more filler 456
REM more filler 457
REM more filler 458
REM more filler 459
REM more filler 460
REM more filler 461
REM more filler 462
REM more filler 463
REM more filler 464
REM more filler 465
REM more filler 466
REM more filler 467
REM more filler 468
REM more filler 469
REM more filler 470
REM more filler 471
REM more filler 472
REM more filler 473
REM more filler 474
REM more filler 475
REM more filler 476
REM more filler 477
REM more filler 478
REM more filler 479
REM more filler 480
REM more filler 481
REM more filler 482
REM more filler 483
REM more filler 484
REM more filler 485
REM more filler 486
REM more filler 487
REM more filler 488
REM more filler 489
REM more filler 490
REM more filler 491
REM more filler 492
REM more filler 493
REM more filler 494
REM more filler 495
REM more filler 496
REM more filler 497
REM more filler 498
REM more filler 499
REM more filler 500
REM more filler 501
REM more filler 502
REM more filler 503
REM more filler 504
REM more filler 505
REM more filler 506
REM more filler 507
REM more filler 508
REM more filler 509
REM more filler 510
REM more filler 511
REM more filler 512
REM more filler 513
REM more filler 514
REM more filler 515
REM more filler 516
REM more filler 517
REM more filler 518
REM more filler 519
REM more filler 520
REM more filler 521
REM more filler 522
REM more filler 523
REM more filler 524
REM more filler 525
REM more filler 526
REM more filler 527
REM more filler 528
REM more filler 529
REM more filler 530
REM more filler 531
REM more filler 532
REM more filler 533
REM more filler 534
REM more filler 535
REM more filler 536
REM more filler 537
REM more filler 538
REM more filler 539
REM more filler 540
REM more filler 541
REM more filler 542
REM more filler 543
REM more filler 544
REM more filler 545
REM more filler 546
REM more filler 547
REM more filler 548
REM more filler 549
REM more filler 550
REM more filler 551
REM more filler 552
REM more filler 553
REM more filler 554
REM more filler 555
REM more filler 556
REM more filler 557
REM more filler 558
REM more filler 559
REM more filler 560
REM more filler 561
REM more filler 562
REM more filler 563
REM more filler 564
REM more filler 565
REM more filler 566
REM more filler 567
REM more filler 568
REM more filler 569
REM more filler 570
REM more filler 571
REM more filler 572
REM more filler 573
REM more filler 574
REM more filler 575
REM more filler 576
REM more filler 577
REM more filler 578
REM more filler 579
REM more filler 580
REM more filler 581
REM more filler 582
REM more filler 583
REM more filler 584
REM more filler 585
REM more filler 586
REM more filler 587
REM more filler 588
REM more filler 589
REM more filler 590
REM more filler 591
REM more filler 592
REM more filler 593
REM more filler 594
REM more filler 595
REM more filler 596
REM more filler 597
REM more filler 598
REM more filler 599
REM more filler 600
REM more filler 601
REM more filler 602
REM more filler 603
REM more filler 604
REM more filler 605
REM more filler 606
REM more filler 607
REM more filler 608
REM more filler 609
REM more filler 610
REM more filler 611
REM more filler 612
REM more filler 613
REM more filler 614
REM more filler 615
REM more filler 616
REM more filler 617
REM more filler 618
REM more filler 619
REM more filler 620
REM more filler 621
REM more filler 622
REM more filler 623
REM more filler 624
REM more filler 625
REM more filler 626
REM more filler 627
REM more filler 628
REM more filler 629
REM more filler 630
REM more filler 631
REM more filler 632
REM more filler 633
REM more filler 634
REM more filler 635
REM more filler 636
REM more filler 637
REM more filler 638
REM more filler 639
REM more filler 640
REM more filler 641
REM more filler 642
REM more filler 643
REM more filler 644
REM more filler 645
REM more filler 646
REM more filler 647
REM more filler 648
REM more filler 649
REM more filler 650
REM more filler 651
REM more filler 652
REM more filler 653
REM more filler 654
REM more filler 655
REM more filler 656
REM more filler 657
REM more filler 658
REM more filler 659
REM more filler 660
REM more filler 661
REM more filler 662
REM more filler 663
REM more filler 664
REM more filler 665
REM more filler 666
REM more filler 667
REM more filler 668
REM more filler 669
REM more filler 670
REM more filler 671
REM more filler 672
REM more filler 673
REM more filler 674
REM more filler 675
REM more filler 676
REM more filler 677
REM more filler 678
REM more filler 679
REM more filler 680
REM more filler 681
REM more filler 682
REM more filler 683
REM more filler 684
REM more filler 685
REM more filler 686
REM more filler 687
REM more filler 688
REM more filler 689
REM more filler 690
REM more filler 691
REM more filler 692
REM more filler 693
REM more filler 694
REM more filler 695
REM more filler 696
REM more filler 697
REM more filler 698
REM more filler 699
REM more filler 700
REM more filler 701
REM more filler 702
REM more filler 703
REM more filler 704
REM more filler 705
REM more filler 706
REM more filler 707
REM more filler 708
REM more filler 709
REM more filler 710
REM more filler 711
REM more filler 712
REM more filler 713
REM more filler 714
REM more filler 715
REM more filler 716
REM more filler 717
REM more filler 718
REM more filler 719
REM more filler 720
REM more filler 721
REM more filler 722
REM more filler 723
REM more filler 724
REM more filler 725
REM more filler 726
REM more filler 727
REM more filler 728
REM more filler 729
REM more filler 730
REM more filler 731
REM more filler 732
REM more filler 733
REM more filler 734
REM more filler 735
REM more filler 736
REM more filler 737
REM more filler 738
REM more filler 739
REM more filler 740
REM more filler 741
REM more filler 742
REM more filler 743
REM more filler 744
REM more filler 745
REM more filler 746
REM more filler 747
REM more filler 748
REM more filler 749
REM more filler 750
REM more filler 751
REM more filler 752
REM more filler 753
REM more filler 754
REM more filler 755
REM more filler 756
REM more filler 757
REM more filler 758
REM more filler 759
REM more filler 760
REM more filler 761
REM more filler 762
REM more filler 763
REM more filler 764
REM more filler 765
REM more filler 766
REM more filler 767
REM more filler 768
REM more filler 769
REM more filler 770
REM more filler 771
REM more filler 772
REM more filler 773
REM more filler 774
REM more filler 775
REM more filler 776
REM more filler 777
REM more filler 778
REM more filler 779
REM more filler 780
REM more filler 781
REM more filler 782
REM more filler 783
REM more filler 784
REM more filler 785
REM more filler 786
REM more filler 787
REM more filler 788
REM more filler 789
REM more filler 790
REM more filler 791
REM more filler 792
REM more filler 793
REM more filler 794
REM more filler 795
REM more filler 796
REM more filler 797
REM more filler 798
REM more filler 799
1800 Main: LET T = 0
1810 LET T = T + 1
1820 GOSUB Sub0
1830 GOSUB 1060
1840 GOSUB Sub6
1850 GOSUB 1180
1860 GOSUB Sub12
1870 GOSUB 1300
1880 GOSUB Sub18
1890 GOSUB 1420
1900 GOSUB Sub24
1910 GOSUB 1540
1920 GOSUB Sub30
1930 GOSUB 1660
1940 GOSUB Sub36
1950 GOSUB 1780
1960 IF T < 20000 THEN 1810
1970 PRINT T
1980 PRINT A0; A1; A2; A3; A4; A5; A6; A7; A8; A9; A10; A11; A12; A13; A14; A15; A16; A17; A18; A19
1990 END
