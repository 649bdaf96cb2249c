// The commands of the rivevare tool; each gives the exit status.
#pragma once

#include "cli.h"

namespace rivevare::cli {

int RunEval(const Invocation& invocation);
int RunTest(const Invocation& invocation);
int RunTokens(const Invocation& invocation);
int RunWords(const Invocation& invocation);
int RunKeywordsCompile(const Invocation& invocation);
int RunKeywordsDump(const Invocation& invocation);
int RunRepl(const Invocation& invocation);

}  // namespace rivevare::cli
