// One BASIC program, written in the example host's dialect, as each
// interpreter of the BASIC benchmark runs it.  The programs keep to what the
// three dialects share: LET, FOR ... TO ... [STEP] ... NEXT name, GOTO,
// GOSUB, RETURN, END, REM, PRINT of one numeric expression, and
// IF a op b THEN label | THEN statement, with + - * / and no functions and no
// strings; keywords and labels stand between blanks.  Only how lines are
// named and how IF and END are written differ:
//  - the host: labels ("Loop:" before a statement), as written;
//  - yabasic: every line numbered, "IF c GOTO n" and "IF c statement";
//  - bwbasic: every line numbered, "IF c THEN n", and SYSTEM for END, since
//    END leaves bwbasic waiting at its prompt.
// Blank lines are left out of the numbered dialects.  A program of the
// host's other forms (line numbers, built-in functions, PRINT of several
// items) brings each peer's form in a file of its own instead.
#pragma once

#include <string>
#include <string_view>

namespace rivevare::bench {

enum class Dialect { kHost, kYabasic, kBwbasic };

// The program in the dialect; throws std::runtime_error naming the line of
// a label that is used but not defined.
std::string Translate(std::string_view program, Dialect dialect);

// The program in the host's dialect, counting the statements it runs: each
// line that is not blank runs "LET STMTS = STMTS + 1" first (the line's
// number and label move onto it), and the count is printed as the last number of the
// output, before each END and at the end of the program.
std::string CountingStatements(std::string_view program);

}  // namespace rivevare::bench
