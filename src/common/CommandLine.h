#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Splits a command line into the program and its arguments the way the command lines
// this library starts are written, without a shell: nothing is expanded or substituted.
//
// Blanks (space, tab) separate words outside double quotes. The first word is the
// program: a quoted program runs to the next quote, and backslashes in it are plain
// characters (so "C:\Program Files\x.exe" stays whole). In the arguments a double quote
// opens or closes a quoted stretch, "" inside quotes is a literal quote, and backslashes
// count only before a quote: 2n of them give n and the quote keeps its role, 2n+1 give n
// and a literal quote. An empty quoted word ("") is an empty argument.
//
// Returns no words for a line of blanks only.
std::vector<std::string> SplitCommandLine(std::string_view line);

}  // namespace kv
