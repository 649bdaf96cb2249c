/*
 * rivevare.h - the C interface of librivevare, a script-support library.
 *
 * A host program that runs a small scripting language of its own lets the
 * library keep its keywords and variables, take script lines apart into words
 * and classified tokens, and evaluate numeric expressions.  Every host thread
 * is one task; each task creates its own script object, and every call works
 * on the calling task's object unless its description says otherwise.  A
 * thread that has no object works on whatever is loaded: another task's
 * object, or the detached state that the last destroyed object left behind.
 *
 * Conventions for every call:
 *  - Texts in are NUL-terminated 8-bit texts (Windows-1252); a NULL pointer
 *    counts as the empty text.
 *  - Text results are written into the caller's ShortText, always the first
 *    parameter; a NULL result pointer is not written.
 *  - Out-parameters that are NULL are not written.
 *  - Refusals are negative codes; nothing is ever shown, thrown or aborted.
 *  - Calls are safe from any number of threads: one process-wide lock makes
 *    each call run alone, from the selection of the caller's object to its
 *    return.  fork() waits for the call in progress to return, so the child
 *    can call at once (see Script objects for its task).
 *  - Names are at most 16 characters and compared upper-cased; values and
 *    expressions at most 255 characters.
 *  - A call uses up to about 32 KiB of the calling thread's stack in an
 *    optimised build (an expression nested as deeply as 255 characters
 *    allow); a thread started with less, such as the system's minimum of
 *    16 KiB, can overflow its stack.
 */
#ifndef RIVEVARE_H
#define RIVEVARE_H

#include <stdint.h>

/* The version of this header.  rv_version() gives the library's: the two
 * agree when a host runs against the library it was built with. */
#define RIVEVARE_VERSION_MAJOR 1
#define RIVEVARE_VERSION_MINOR 1
#define RIVEVARE_VERSION_PATCH 0
#define RIVEVARE_VERSION_STRING "1.1.0"

#if defined(RIVEVARE_BUILDING)
#define RIVEVARE_API __attribute__((visibility("default")))
#else
#define RIVEVARE_API
#endif

/* No call throws; C++ hosts see that in the type. */
#ifdef __cplusplus
#define RIVEVARE_NOEXCEPT noexcept
#else
#define RIVEVARE_NOEXCEPT
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* A length-prefixed text of at most 255 characters, 256 bytes.  The library
 * also writes a NUL after the last character when there is room (always,
 * unless length is 255), so chars can be printed as a C string. */
typedef struct ShortText {
    uint8_t length;
    char chars[255];
} ShortText;

/* One record of the script-object table, 12 bytes, as PEEKSCRIPTDATABASE
 * copies it.  A free slot is all zero.
 *  Task    the owning task's handle (1..32767);
 *  Memory  the 16-bit handle of the shareable block holding the object's
 *          state (each object's state stays in its block for its life);
 *  State   the value by which that block is found: on this platform
 *          addresses are 64-bit, so it holds the block's handle shifted into
 *          the upper 16 bits (a zero "offset" in the lower 16);
 *  Size    the state's size, 42509;
 *  Loaded  1 while the object is the one loaded;
 *  InUse   1 while the slot holds an object. */
typedef struct ScrObjectSlot {
    uint16_t Task;
    uint16_t Memory;
    uint32_t State;
    uint16_t Size;
    uint8_t Loaded;
    uint8_t InUse;
} ScrObjectSlot;

/* ---- Script objects -------------------------------------------------------
 * Every thread that calls in is a task with a handle from 1 to 32767 that
 * stays the same for the thread's life.  At most 17 objects exist at once.
 * An object outlives its thread: a thread that ends without destroying its
 * object keeps the slot in use, and a later thread given the same handle
 * (only after the other 32766 have been given out) finds it as its own.
 * After fork() the child's one thread is a new task with a new handle, and
 * the handles of the parent's other threads, which the child does not have,
 * are free again; the objects the child inherited stay in their slots.
 */

/* Codes of the script-object calls. */
enum RvObjectCode {
    RV_OBJECT_NOT_CREATED = -1, /* CREATESCROBJECT: all 17 slots in use or memory short */
    RV_OBJECT_NO_SLOT = -1,     /* PEEKSCRIPTDATABASE: an index outside 0..16 */
    RV_OBJECT_NONE_LOADED = -1  /* GETCURRENTSCRHANDLE, SYMBOLSPACEUSED: no object loaded */
};

/* Creates the caller's script object and loads it; gives its slot index
 * (0..16), or -1 when all 17 slots are in use or memory is short.  A second
 * call from the same task gives the same index and empties that object's
 * keyword and variable tables (integer and real variables and the alpha-mode
 * flag stay).  A new object takes the alpha-mode flag of the state loaded
 * before it; integer and real variables that threads without an object left
 * in the detached state are released when an object is created or loaded
 * over it. */
RIVEVARE_API int16_t CREATESCROBJECT(void) RIVEVARE_NOEXCEPT;

/* Destroys the object in slot index (any task's); an index outside 0..16 or a
 * free slot does nothing.  Afterwards no object is loaded. */
RIVEVARE_API void DESTROYSCROBJECT(int16_t index) RIVEVARE_NOEXCEPT;

/* Loads the object of the given task; 1 when it is now loaded, 0 when that
 * task has no object (the loaded object stays loaded). */
RIVEVARE_API uint8_t SELECTSCROBJECT(uint16_t task) RIVEVARE_NOEXCEPT;

/* The task handle of the loaded object, or -1 when none is loaded.  Does not
 * select the caller's object. */
RIVEVARE_API int16_t GETCURRENTSCRHANDLE(void) RIVEVARE_NOEXCEPT;

/* Copies slot index (0..16) into *slot and gives index; -1 for any other
 * index, and *slot is not written.  Does not select. */
RIVEVARE_API int16_t PEEKSCRIPTDATABASE(int16_t index, ScrObjectSlot *slot) RIVEVARE_NOEXCEPT;

/* Bytes the loaded object's store of integer and real variables has taken
 * since the object was created (39 per integer, 41 per real variable; not
 * lowered by ZAPVARIABLES; it stops at 2147483647 rather than wrapping), or
 * -1 when no object is loaded.  Does not select. */
RIVEVARE_API int32_t SYMBOLSPACEUSED(void) RIVEVARE_NOEXCEPT;

/* The unload sequence: destroys every object in slot order and releases the
 * shared result buffer; gives 1.  It also runs by itself when the library is
 * unloaded (the last dlclose: a later dlopen starts afresh) or the process
 * ends; a second run does nothing.  The host may go on calling after it:
 * the next call starts the library afresh, as it was loaded (no object, empty
 * tables, default settings, no pending evaluation error).  Should start-up
 * not have the memory for the result buffer, the calls that return words or
 * tokens find none, as at the end of a line (empty texts; WORDCOUNT still
 * counts). */
RIVEVARE_API int16_t WEP(int16_t exit_code) RIVEVARE_NOEXCEPT;

/* ---- Word utilities -------------------------------------------------------
 * Positions are 0-based; word numbers count from 1.  *dest is the caller's
 * buffer of size bytes (terminator included); it is never written past size,
 * and "nothing written" means not even a terminator.  A NULL dest or *dest
 * counts as a buffer of size 0; a NULL pos counts as -1 and is not written.
 * Words are separated by the delimiter characters; while the caller's object
 * is in alpha mode (SETALPHAMODE) each ASCII letter is also a word of its own,
 * and a letter that is also a delimiter ends the line's words there.
 */

/* Codes of the word calls. */
enum RvWordCode {
    RV_POS_END = -1,          /* PARSESTR's *pos once no word is left */
    RV_WORD_NO_SUCH = -1,     /* GETWORDAT, LOCATEWORD: index < 1 or > WORDCOUNT;
                               * GETWORDAT also: the word does not fit */
    RV_WORD_SCAN_SHORT = 0    /* GETWORDAT, LOCATEWORD: the unpacked line holds
                               * fewer words than WORDCOUNT counted */
};

/* The next word of line from *pos (delimiters: the characters that separate
 * words); *pos moves past it, or becomes -1 when no word is left.  Gives the
 * word length + 1, or -(word length) when it does not fit (nothing written,
 * *pos moved all the same).  No word left: 1 and an empty text (0 and nothing
 * written when size is 0).  A word of 32767 characters cannot report its
 * length + 1 in 16 bits: it gives 32767 when it fits (size 32768 or more) and
 * -32767 when it does not.  A line of 32768 characters or more gives no word. */
RIVEVARE_API int16_t PARSESTR(int16_t *pos, const char *line, const char *delimiters,
                              char **dest, uint16_t size) RIVEVARE_NOEXCEPT;

/* The characters from *pos up to the first of stop_chars (the terminator
 * never is one).
 *  - stop character at index k: text up to it, *pos = k, result L - 1 where L
 *    is the number of characters copied;
 *  - stop character at *pos itself: empty text, result -1, *pos unchanged;
 *  - end of line: the rest of the line, result L, *pos = length + 1 (a line
 *    of 32767 characters, whose length + 1 does not fit, leaves *pos 32767);
 *  - *pos beyond the line, empty line or empty stop_chars: empty text
 *    (when size >= 1), result 0, *pos unchanged; negative *pos: empty text,
 *    result -1, *pos unchanged;
 *  - text that does not fit: nothing written, result 1 - j (j = characters
 *    copied, terminator included), *pos moved all the same; where j is 0 the
 *    result stays -1 rather than 1.
 * A line of 32768 characters or more is refused like an empty line (0), and
 * so is every line when the result buffer could not be had.  line and *dest
 * may be the same buffer. */
RIVEVARE_API int16_t PARSEUNTIL(int16_t *pos, const char *line, const char *stop_chars,
                                char **dest, uint16_t size) RIVEVARE_NOEXCEPT;

/* The number of words of line, counted as PARSESTR finds them on the line
 * with runs of blanks and tabs packed to one blank (see PACKSPACES); 0 when
 * the packed line has 32768 characters or more.  Needs no memory, so it never
 * fails.  GETWORDAT and LOCATEWORD scan the unpacked line, so they can find
 * fewer words than it counts unless blank and tab are both delimiters or
 * both not. */
RIVEVARE_API int16_t WORDCOUNT(const char *line, const char *delimiters) RIVEVARE_NOEXCEPT;

/* Word number index (from 1) of line into *dest; gives its length, or -1
 * (empty text written when size >= 1) when index < 1 or > WORDCOUNT, or -1
 * with nothing written when the word does not fit.  When the scan finds fewer
 * words in the unpacked line than WORDCOUNT counted: 0 and an empty text (-1
 * and nothing written when size is 0). */
RIVEVARE_API int16_t GETWORDAT(int16_t index, const char *line, const char *delimiters,
                               char **dest, uint16_t size) RIVEVARE_NOEXCEPT;

/* The position, counted from 1, at which word number index (from 1) begins;
 * -1 when index < 1 or > WORDCOUNT; 0 when the scan finds fewer words in the
 * unpacked line than WORDCOUNT counted. */
RIVEVARE_API int16_t LOCATEWORD(int16_t index, const char *line, const char *delimiters) RIVEVARE_NOEXCEPT;

/* Packs *text in place: when it holds a blank, every run of blanks and tabs
 * becomes one blank (runs at the ends too); without a blank it is left as it
 * is, tabs included.  Never grows or moves the text; a NULL text or *text is
 * left alone.  Does not select. */
RIVEVARE_API void PACKSPACES(char **text) RIVEVARE_NOEXCEPT;

/* ---- Variables ------------------------------------------------------------
 * Types: 0, 1 text; 2 integer (signed 32-bit); 3 real (6-byte); 4 procedure;
 * 5 function; 6 label.  Codes: -1 table full / not known; -2 blank or
 * operator character in the name; -3 name in use; -4 name longer than 16;
 * -5 type 7 or more; -6 not a valid integer or real text; -7 value longer
 * than 255.
 */

/* Variable types.  0 and 1 are alike; PEEKVARIABLE gives 1 for a text that
 * the store of integer and real variables holds. */
enum RvVariableType {
    RV_TYPE_TEXT0 = 0,
    RV_TYPE_TEXT = 1,
    RV_TYPE_INTEGER = 2, /* signed 32-bit */
    RV_TYPE_REAL = 3,    /* 6-byte real */
    RV_TYPE_PROCEDURE = 4,
    RV_TYPE_FUNCTION = 5,
    RV_TYPE_LABEL = 6
};

/* Refusals of the variable calls. */
enum RvVariableCode {
    RV_VAR_TABLE_FULL = -1,     /* ADDVARIABLE; also memory short */
    RV_VAR_NOT_KNOWN = -1,      /* SETVARIABLE, GETVARIABLE; PEEKVARIABLE: no such place */
    RV_VAR_BAD_CHARACTER = -2,  /* a blank or an operator character in the name */
    RV_VAR_NAME_IN_USE = -3,
    RV_VAR_NAME_TOO_LONG = -4,  /* more than 16 characters */
    RV_VAR_BAD_TYPE = -5,       /* 7 or more */
    RV_VAR_BAD_NUMBER = -6,     /* not a valid integer or real text */
    RV_VAR_VALUE_TOO_LONG = -7  /* more than 255 characters */
};

/* Adds a variable; gives its table index (text, procedure, function, label),
 * 0 for an integer or real variable, or a negative code, the first of: -1
 * table full (128 entries; also for integer and real variables) or 32767
 * variables held in table and store together, -5, -2 (a
 * blank anywhere), -4, -3 (case does not count), -2 (an operator character),
 * -7, -6.  Names are stored upper-cased.  A negative var_type is kept as its
 * low 8 bits; one whose low 8 bits are 2 or 3 adds nothing and gives -1.
 * Integer texts: decimal or "$" hexadecimal, optional sign and leading
 * blanks; real texts: the same sign and blanks, digits with an optional
 * point (a lone "." is 0) and an optional exponent (decimal or "$"
 * hexadecimal, -63..63).  When
 * memory is short for an integer or real variable the result is -1 and
 * nothing is added. */
RIVEVARE_API int16_t ADDVARIABLE(const char *name, int16_t var_type, const char *value) RIVEVARE_NOEXCEPT;

/* The name of the variable at place index (from 1; table entries first, then
 * integer and real variables, each in the order of adding) and its type in
 * *var_type; empty text and -1 when there is none.  Does not select: it lists
 * the loaded object, the caller's own only when the last selecting call
 * loaded it. */
RIVEVARE_API void PEEKVARIABLE(ShortText *result, int16_t index, int16_t *var_type) RIVEVARE_NOEXCEPT;

/* The value of a variable as text and its type in *var_type; empty text and
 * -1 (not known) or -4 (name longer than 16).  Reals come with at most 8
 * decimals and no trailing zeros (12.5, 3, 0.33333333). */
RIVEVARE_API void GETVARIABLE(ShortText *result, const char *name, int16_t *var_type) RIVEVARE_NOEXCEPT;

/* Sets a variable's value; gives its type or a negative code: -4, -7, -1
 * (not known), -6 (an integer or real variable given no such text; the value
 * stays). */
RIVEVARE_API int16_t SETVARIABLE(const char *name, const char *value) RIVEVARE_NOEXCEPT;

/* Removes every variable of the caller's object. */
RIVEVARE_API void ZAPVARIABLES(void) RIVEVARE_NOEXCEPT;

/* The number of variables, table and store together: at most 32767. */
RIVEVARE_API int16_t VARIABLECOUNT(void) RIVEVARE_NOEXCEPT;

/* ---- Keywords -------------------------------------------------------------
 * Token numbers: 1..25 the operator characters + - * / " ' ; : [ ] { } ( ) !
 * @ # $ % ^ & = < > and comma; 32..40 the built-in functions ABS ARCTAN COS
 * EXP LN PI SIN SQR SQRT; keywords take any token of 32 or more.
 */

/* Operator tokens: the places of the operator characters in NT_OPERATORS. */
enum RvOperatorToken {
    RV_OP_PLUS = 1,        /* + */
    RV_OP_MINUS = 2,       /* - */
    RV_OP_STAR = 3,        /* * */
    RV_OP_SLASH = 4,       /* / */
    RV_OP_QUOTE = 5,       /* " */
    RV_OP_APOSTROPHE = 6,  /* ' */
    RV_OP_SEMICOLON = 7,   /* ; */
    RV_OP_COLON = 8,       /* : */
    RV_OP_LBRACKET = 9,    /* [ */
    RV_OP_RBRACKET = 10,   /* ] */
    RV_OP_LBRACE = 11,     /* { */
    RV_OP_RBRACE = 12,     /* } */
    RV_OP_LPAREN = 13,     /* ( */
    RV_OP_RPAREN = 14,     /* ) */
    RV_OP_EXCLAMATION = 15,
    RV_OP_AT = 16,         /* @ */
    RV_OP_HASH = 17,       /* # */
    RV_OP_DOLLAR = 18,     /* $ */
    RV_OP_PERCENT = 19,    /* % */
    RV_OP_CARET = 20,      /* ^ */
    RV_OP_AMPERSAND = 21,  /* & */
    RV_OP_EQUALS = 22,     /* = */
    RV_OP_LESS = 23,       /* < */
    RV_OP_GREATER = 24,    /* > */
    RV_OP_COMMA = 25       /* , */
};

/* Tokens of the built-in functions, and the first token of the keywords that
 * NEXTTOKEN gives as themselves (41..99 are reserved). */
enum RvBuiltinToken {
    RV_TOKEN_ABS = 32,
    RV_TOKEN_ARCTAN = 33,
    RV_TOKEN_COS = 34,
    RV_TOKEN_EXP = 35,
    RV_TOKEN_LN = 36,
    RV_TOKEN_PI = 37,
    RV_TOKEN_SIN = 38,
    RV_TOKEN_SQR = 39,
    RV_TOKEN_SQRT = 40,
    RV_TOKEN_FIRST_KEYWORD = 100
};

/* Refusals of the keyword calls. */
enum RvKeywordCode {
    RV_KEYWORD_TABLE_FULL = -1,     /* ADDKEYWORD: 256 keywords */
    RV_KEYWORD_NO_TOKEN = -1,       /* GETKEYWORDTOKEN: the name stands for none */
    RV_KEYWORD_BAD_NAME = -2,       /* empty, a blank, or not letters, digits, underscores */
    RV_KEYWORD_NAME_TAKEN = -3,     /* the name stands for a token already */
    RV_KEYWORD_NAME_TOO_LONG = -4,  /* more than 16 characters */
    RV_KEYWORD_TOKEN_TOO_LOW = -5,  /* below 32 */
    RV_KEYWORD_FILE_FAILED = -1     /* SAVEKEYWORDS, LOADKEYWORDS */
};

/* Adds a keyword (stored upper-cased); gives its index (0..255) or, tested
 * in this order, -4 name longer than 16, -1 table full (256), -5 token below
 * 32, -2 empty or holding a blank, -3 name already stands for a token (an
 * operator character, a built-in name, or a keyword whose token is 0 or
 * more), -2 not a valid name (letters, digits, underscore, not starting with
 * 0..9).  A one-character keyword is stored but never found by its name. */
RIVEVARE_API int16_t ADDKEYWORD(const char *name, int16_t token) RIVEVARE_NOEXCEPT;

/* The number of keywords, 0..256. */
RIVEVARE_API int16_t KEYWORDCOUNT(void) RIVEVARE_NOEXCEPT;

/* The name of keyword n (from 1), or an empty text. */
RIVEVARE_API void GETKEYWORD(ShortText *result, int16_t n) RIVEVARE_NOEXCEPT;

/* The token of a name as written (not upper-cased), or -1 (also for a name
 * longer than 16).  A one-character name gives its operator token or -1;
 * of several keywords with one name, the first in the table counts. */
RIVEVARE_API int16_t GETKEYWORDTOKEN(const char *name) RIVEVARE_NOEXCEPT;

/* The name of a token, or an empty text (tokens 32..99 give only the
 * built-in names; of several keywords with one token, the first in the
 * table counts). */
RIVEVARE_API void GETTOKENKEYWORD(ShortText *result, int16_t token) RIVEVARE_NOEXCEPT;

/* Empties the keyword table. */
RIVEVARE_API void ZAPKEYWORDS(void) RIVEVARE_NOEXCEPT;

/* ---- Tokens ---------------------------------------------------------------
 * Codes of NEXTTOKEN: 32 and above a keyword's token; 1..25 an operator; -1
 * no token left; -2 no keywords defined; -3 not a token; -5 variable; -6
 * label; -7 function; -8 procedure; -9 number; -10 quoted string; -11
 * built-in function.  A keyword whose token is 32..40 comes back as -11 like
 * the built-ins, so hosts number their keywords from 100 (41..99 are
 * reserved); a keyword loaded from a file with the token 5 or 6 opens a
 * quoted string like the quote characters, and any other token from a file
 * comes back as it is, below 32 and negative ones included.
 */
#define NT_PAST_EOF (-1)
#define NT_NO_KEYWORDS (-2)
#define NT_NOT_A_TOKEN (-3)
#define NT_NO_MEMORY (-4)
#define NT_VARIABLE (-5)
#define NT_LABEL (-6)
#define NT_FUNCTION (-7)
#define NT_PROCEDURE (-8)
#define NT_NUMBER (-9)
#define NT_STRING (-10)
#define NT_BUILTIN (-11)

/* The next token of line from *pos, its code in *code; *pos moves past it.
 * The call after the last token gives -1 (NT_PAST_EOF) and sets *pos to -1;
 * a quoted string that reaches the line's end, closed by its last character
 * or left open, sets *pos to -1 at once.  The text is the word as the line
 * spells it, or a quoted string's content.  With no keywords defined: -2,
 * empty text, *pos unchanged; *pos beyond the line: -1, *pos unchanged.  Words are looked up
 * by their first 16 characters, upper-cased: a one-character word only as an
 * operator, a longer one as a built-in name or keyword, then as a variable;
 * else a word of digits and points is a number (-9), anything else -3.  A
 * keyword's token is its code, also a negative one from a keyword file (only
 * -1 reads as no keyword).
 *  - A token longer than 255 characters is classified as a whole; its text
 *    is its first 255 characters.
 *  - A quoted string left open runs to the end of the line (*pos -1).
 *  - A NULL pos counts as position 0 and is not written.
 *  - A line of 32768 characters or more gives no token (-1). */
RIVEVARE_API void NEXTTOKEN(ShortText *result, int16_t *pos, const char *line, int16_t *code) RIVEVARE_NOEXCEPT;

/* As NEXTTOKEN, without moving the position. */
RIVEVARE_API void PEEKNEXTTOKEN(ShortText *result, int16_t pos, const char *line,
                                int16_t *code) RIVEVARE_NOEXCEPT;

/* The name of a code: 0..31 "OPERATOR", 32 and above "TOKEN", -1 "PAST EOF",
 * -2 "NO KEYWORDS", -3 "NOT A TOKEN", -4 "NO MEMORY", -5 "VARIABLE", -6
 * "LABEL", -7 "FUNCTION", -8 "PROCEDURE"; the library's own names for the
 * codes that had none: -9 "NUMBER", -10 "STRING", -11 "BUILTIN"; an empty
 * text below -11. */
RIVEVARE_API void NT_CODESTRING(ShortText *result, int16_t code) RIVEVARE_NOEXCEPT;

/* The 25 operator characters in the order of their token numbers. */
RIVEVARE_API void NT_OPERATORS(ShortText *result) RIVEVARE_NOEXCEPT;

/* The token delimiters: the 32 characters with codes 1 to 32. */
RIVEVARE_API void DEFTOKENDELIMS(ShortText *result) RIVEVARE_NOEXCEPT;

/* Alpha mode (every letter a token of its own) on for mode -1, off for any
 * other value.  Acts on the loaded object; does not select. */
RIVEVARE_API void SETALPHAMODE(int16_t mode) RIVEVARE_NOEXCEPT;

/* ---- Keyword file ---------------------------------------------------------
 * A file of 25-byte records (name length, 16 name bytes, the 16-bit token,
 * then a 16-bit and a 32-bit field the library carries unchanged, all
 * little-endian), no header.  The name is a ShortText (its length
 * byte counts, no NUL needed), cut at 79 characters and at a NUL, and used
 * without any character conversion; an empty or NULL name names no file (it
 * never means standard input or output).  Files are opened without
 * blocking: a FIFO or a terminal fails at once instead of hanging the call.
 * A regular file whose mode grants nobody writing is read-only for every
 * user, root included.
 */

/* Writes the keyword table's records, all 25 bytes of each as they are, as
 * the whole contents of a file; 0, or -1 (empty table or empty name: no file
 * touched; file read-only or not creatable; a write failed).  A regular file
 * is replaced only once every record is on the disk, so a failed save (a full
 * disk) leaves it as it was: the records go to a new file in the same
 * directory (which must therefore take new files) that then takes the name,
 * the old file's permission bits and, where allowed, its owner.  A symbolic
 * link is followed to the file it names; replacing breaks hard links.  A new
 * file gets mode 0666 less the umask.  A FIFO or device is written directly. */
RIVEVARE_API int16_t SAVEKEYWORDS(const ShortText *file_name) RIVEVARE_NOEXCEPT;

/* Replaces the keyword table with a file's records, taken as they are (names
 * neither upper-cased nor tested; a name length above 16 read as 16); 0, also
 * for an empty file, or -1 (cannot be opened for reading and writing, e.g. a
 * read-only file, or empty name: table unchanged; a length that is not a
 * multiple of 25, more than 256 records or a failed read: table empty). */
RIVEVARE_API int16_t LOADKEYWORDS(const ShortText *file_name) RIVEVARE_NOEXCEPT;

/* ---- Evaluation -----------------------------------------------------------
 * Expressions: numbers (digits with an optional point and exponent, 1.5E+3),
 * integer and real variables of the caller's object, the built-in functions
 * ABS ARCTAN COS EXP LN PI SIN SQR SQRT (PI takes no argument, the others
 * one), parentheses, + - * / with the usual precedence, and one optional sign
 * where an expression begins (so 2*(-3), not 2*-3).  Names are
 * case-insensitive; blanks and tabs may stand between elements.  Arithmetic is
 * on 6-byte reals: sums beyond 1E37 and products, quotients, SQR and EXP
 * beyond about 1E37 are refused; products, quotients, SQR and EXP below about
 * 1E-37 become 0.
 *
 * Error codes: 1 Syntax Error [number], 2 Parameter missing [function],
 * 3 Parameter count error [function], 4 Invalid Parameter [function],
 * 5 Arithmetic Overflow (with [EXP] or [SQR] from those), 6 Expected ","
 * [the name before the list], 7 Missing ")", 8 Type Mismatch (a text
 * variable, label, procedure or function: any entry of the variable table),
 * 10 Parameters not allowed (a variable followed by
 * a list), 11 Expected a Factor, 12 Expected a Term, 13 Expected an
 * expression, 14 Divide by Zero, 15 Out of Memory (no room for a function's
 * argument), 16 Invalid characters after expression, 18 Identifier is invalid
 * for Variable or Function [name], 19 Variable equates not supported (any
 * "=" in the text).  -1: TESTNUMEXPR's own refusals, whose message is the
 * whole text.
 *
 * One error record serves every task: an error stays pending until
 * EVALERRORSTRING reads it or until any task starts an evaluation
 * (EVALEXPRESSION or TESTNUMEXPR), which drops it unread.
 */

/* Codes of the evaluation calls. */
enum RvEvalCode {
    RV_EVAL_OK = 0,
    RV_EVAL_SYNTAX = 1,
    RV_EVAL_PARAMETER_MISSING = 2,
    RV_EVAL_PARAMETER_COUNT = 3,
    RV_EVAL_INVALID_PARAMETER = 4,
    RV_EVAL_OVERFLOW = 5,
    RV_EVAL_EXPECTED_COMMA = 6,
    RV_EVAL_MISSING_PARENTHESIS = 7,
    RV_EVAL_TYPE_MISMATCH = 8,
    RV_EVAL_INVALID_IDENTIFIER = 9,  /* never raised */
    RV_EVAL_PARAMETERS_NOT_ALLOWED = 10,
    RV_EVAL_EXPECTED_FACTOR = 11,
    RV_EVAL_EXPECTED_TERM = 12,
    RV_EVAL_EXPECTED_EXPRESSION = 13,
    RV_EVAL_DIVIDE_BY_ZERO = 14,
    RV_EVAL_OUT_OF_MEMORY = 15,
    RV_EVAL_TRAILING_CHARACTERS = 16,
    RV_EVAL_EQUATE_FAILURE = 17,     /* never raised */
    RV_EVAL_UNKNOWN_IDENTIFIER = 18,
    RV_EVAL_EQUATE = 19,
    RV_EVAL_NOT_EVALUATED = -1,      /* longer than 255 characters */
    RV_EVAL_COMPOSED = -1            /* TESTNUMEXPR's own refusals */
};

/* What TESTNUMEXPR gives and sets *tested to. */
enum RvTestResult {
    RV_TEST_FALSE = 0,
    RV_TEST_TRUE = -1,
    RV_TEST_NOT_MADE = 0,
    RV_TEST_MADE = -1
};

/* Evaluates an expression.  The value as text with *code 0: at most 8
 * decimals, rounded, without trailing zeros or a trailing point (5, 2.5,
 * 0.33333333); the empty text gives 0.  On failure the error's message with
 * its code in *code; the error is consumed, so EVALERRORSTRING then gives
 * "No Error".  An expression longer than 255 characters is not evaluated:
 * the text "Expression longer than 255 characters" with *code -1, and the
 * pending error, if any, is left as it was. */
RIVEVARE_API void EVALEXPRESSION(ShortText *result, const char *expression, int16_t *code) RIVEVARE_NOEXCEPT;

/* Compares the values of two expressions with op, which must be exactly one
 * of = < > <= >= <>; -1 when the comparison holds, else 0.  *tested is -1
 * when the comparison was made, else 0 with the reason pending for
 * EVALERRORSTRING: an empty text (code -1, "Invalid test expression
 * length"), the first side's or else the second side's evaluation error, or
 * an operator not among the six (code -1, Invalid numeric expression
 * operator "op"), examined only after both sides were evaluated.  A side of
 * 256 characters or more, or an operator of 3 or more, gives 0 with *tested
 * 0 and raises nothing. */
RIVEVARE_API int16_t TESTNUMEXPR(const char *left, const char *op, const char *right,
                                 int16_t *tested) RIVEVARE_NOEXCEPT;

/* The pending error's message, with its code in *code, and clears it;
 * "No Error" with *code unchanged when none is pending. */
RIVEVARE_API void EVALERRORSTRING(ShortText *result, int16_t *code) RIVEVARE_NOEXCEPT;

/* ---- Extensions -----------------------------------------------------------
 * Calls this library adds to the ones above, named rv_... and exported under
 * the symbol version RIVEVARE_1.1.  They follow the same conventions and
 * share the evaluation calls' one error record; rv_eval_text and
 * rv_eval_assign select the caller's object as EVALEXPRESSION does, the two
 * calls of the error's place and rv_version do not select.
 */

/* The library's version as "MAJOR.MINOR.PATCH", a static text that is never
 * NULL; the header's RIVEVARE_VERSION_STRING when host and library match. */
RIVEVARE_API const char *rv_version(void) RIVEVARE_NOEXCEPT;

/* Where the error raised last was found.  The position counts from 1 in the
 * text that rv_eval_error_input names; 0 (and RV_INPUT_NONE) when the last
 * evaluation succeeded, or nothing has failed since the library started.
 * Every error raised sets it, and the start of an evaluation (EVALEXPRESSION,
 * TESTNUMEXPR, rv_eval_text, rv_eval_assign) drops it, but it outlives the
 * taking of the message: it can still be asked right after a failed
 * EVALEXPRESSION, which takes its own error, or after EVALERRORSTRING.  An
 * expression too long to be evaluated, a refused rv_ call and a comparison
 * too long to be looked at leave it as it was.  What each error points at:
 *  - 1 the first character of the number text;
 *  - 2, 3, 4, and 5 from EXP or SQR: the first character of the function's
 *    name; 15 (no room for an argument) the same;
 *  - 5 from + - * /, and 14: the operator;
 *  - 6: the character found where "," or ")" should follow an argument;
 *  - 7: the character found where ")" should be, or the end of the text + 1;
 *  - 8, 10, 18: the first character of the name;
 *  - 11, 12, and 13 at the end: the end of the text + 1 (trailing blanks
 *    included); 13 elsewhere: the character that cannot begin a factor;
 *  - 16: the first character after the expression that is not a blank;
 *  - 19: the first "=" of the text;
 *  - -1 from TESTNUMEXPR: 1, in the first empty text ("Invalid test
 *    expression length") or in the operator (an operator not among the six).
 * Texts are read up to 255 characters, so positions stay within 1..256. */
RIVEVARE_API int16_t rv_eval_error_position(void) RIVEVARE_NOEXCEPT;

/* The text that rv_eval_error_position counts in. */
enum RvEvalInput {
    RV_INPUT_NONE = 0,
    RV_INPUT_EXPRESSION = 1, /* the expression of EVALEXPRESSION or an rv_ call */
    RV_INPUT_LEFT = 2,       /* TESTNUMEXPR's left text */
    RV_INPUT_OPERATOR = 3,   /* TESTNUMEXPR's operator */
    RV_INPUT_RIGHT = 4       /* TESTNUMEXPR's right text */
};
RIVEVARE_API int16_t rv_eval_error_input(void) RIVEVARE_NOEXCEPT;

/* The decimals of rv_eval_text that ask for the shortest exact text, and the
 * refusals of rv_eval_text and rv_eval_assign beside the codes of RvEvalCode. */
enum RvExtensionCode {
    RV_DECIMALS_SHORTEST = -1,
    RV_BAD_DECIMALS = -20,         /* decimals not in -1..11 */
    RV_ASSIGN_NAME_TOO_LONG = -21, /* more than 16 characters */
    RV_ASSIGN_NOT_KNOWN = -22,     /* no variable of that name */
    RV_ASSIGN_NOT_NUMERIC = -23,   /* a text variable, procedure, function or label */
    RV_ASSIGN_NOT_WHOLE = -24,     /* an integer variable, a value with a fraction */
    RV_ASSIGN_OUT_OF_RANGE = -25   /* an integer variable, a value outside
                                    * -2147483648..2147483647 */
};

/* Evaluates an expression as EVALEXPRESSION does (the same errors, codes and
 * messages, the error consumed) and gives the code, with the value written
 * with decimals digits after the point, 0..11, exactly as many (rounded half
 * up; no more than 11 significant digits, the places after them "0"; a "."
 * only when decimals > 0): 8 decimals, with trailing zeros and point then
 * removed, is EVALEXPRESSION's text.  decimals RV_DECIMALS_SHORTEST gives
 * the shortest text that reads back to exactly the same 6-byte real
 * (ADDVARIABLE, SETVARIABLE, an expression): the fewest significant digits,
 * in fixed notation (0.1, 1234.5, 0.000001, 1099511627776) while the value's
 * decimal exponent is -6..20, else as digits with an exponent (1E-7,
 * 1.5E21, 2.938735877056E-39), at most 25 characters; "0" for zero.
 * Refused without evaluating, and the error record untouched: decimals out
 * of range (RV_BAD_DECIMALS, "Invalid number of decimals") and an expression
 * longer than 255 characters (as EVALEXPRESSION). */
RIVEVARE_API int16_t rv_eval_text(ShortText *result, const char *expression,
                                  int16_t decimals) RIVEVARE_NOEXCEPT;

/* Evaluates an expression and assigns its value to the integer or real
 * variable name in one step, with no text in between: a real variable takes
 * the 6-byte real as it is; an integer variable takes a whole value in
 * -2147483648..2147483647.  Gives 0 with an empty text, or a code with its
 * message in *result:
 *  - refused before anything is evaluated, the error record untouched:
 *    RV_ASSIGN_NAME_TOO_LONG, RV_ASSIGN_NOT_KNOWN, RV_ASSIGN_NOT_NUMERIC,
 *    and -1 for an expression longer than 255 characters (as EVALEXPRESSION);
 *  - the evaluation's errors, codes and messages as EVALEXPRESSION gives them
 *    (the error consumed, its place kept for rv_eval_error_position);
 *  - refused after the evaluation, the variable unchanged: for an integer
 *    variable RV_ASSIGN_OUT_OF_RANGE (tested first) or RV_ASSIGN_NOT_WHOLE.
 * Names are found as the expressions find them, upper-cased. */
RIVEVARE_API int16_t rv_eval_assign(ShortText *result, const char *name,
                                    const char *expression) RIVEVARE_NOEXCEPT;

#ifdef __cplusplus
}
#endif

#endif /* RIVEVARE_H */
