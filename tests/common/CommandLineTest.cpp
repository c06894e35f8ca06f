#include "common/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

using Words = std::vector<std::string>;

TEST(SplitCommandLine, SplitsLikeTheProgramLoaderWithoutAShell) {
  struct Case {
    const char* line;
    Words words;
  };
  const Case cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"prog", {"prog"}},
      {"  prog  a\tb  ", {"prog", "a", "b"}},
      // A quoted program runs to its closing quote, backslashes and all.
      {R"("C:\Program Files\Web\browser.exe" -nohome)",
       {R"(C:\Program Files\Web\browser.exe)", "-nohome"}},
      {R"("C:\dir\" arg)", {R"(C:\dir\)", "arg"}},
      // The browser command of the About box: program, blank, then the address glued on.
      {R"("C:\B\b.exe" https://x.example/)", {R"(C:\B\b.exe)", "https://x.example/"}},
      {R"(p "a b" c)", {"p", "a b", "c"}},
      {R"(p a" "b)", {"p", "a b"}},
      {R"(p "")", {"p", ""}},
      {R"(p "" x)", {"p", "", "x"}},
      {R"(p "say ""hi""")", {"p", R"(say "hi")"}},
      // Backslashes matter only before a quote.
      {R"(p a\b c\\d)", {"p", R"(a\b)", R"(c\\d)"}},
      {R"(p a\"b)", {"p", R"(a"b)"}},
      {R"(p "a\\" b)", {"p", R"(a\)", "b"}},
      {R"(p "a\\\"b")", {"p", R"(a\"b)"}},
      {R"(p \\\\")", {"p", R"(\\)"}},
      // An unclosed quote runs to the end of the line.
      {R"(p "a b)", {"p", "a b"}},
      // Nothing is expanded: no variables, globs, pipes or redirections.
      {"p $HOME *.txt a|b >out %PATH% ~", {"p", "$HOME", "*.txt", "a|b", ">out", "%PATH%", "~"}},
      {"p 'a b'", {"p", "'a", "b'"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitCommandLine(c.line), c.words);
  }
}

}  // namespace
}  // namespace kv
