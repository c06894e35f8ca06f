#include "about/BrowserCommand.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(BrowserCommandLineTest, CutsBeforeTheFirstSwitchAndAppendsTheAddress) {
  constexpr std::string_view address = "https://k.example/";
  struct Case {
    std::string_view registered, expected;
  } cases[] = {
      // a hyphen switch: the quoted program and its blank stay
      {R"("C:\Program Files\web.exe" -nohome)", R"("C:\Program Files\web.exe" https://k.example/)"},
      // a hyphen wins over an earlier slash
      {R"("C:/web.exe" /x -y)", R"("C:/web.exe" /x https://k.example/)"},
      // no hyphen: cut before the first slash
      {R"(web.exe /url "%1")", "web.exe https://k.example/"},
      // neither: used whole, placeholders included, nothing added between
      {R"(web.exe "%1")", R"(web.exe "%1"https://k.example/)"},
      // no registered browser: the address alone
      {"", "https://k.example/"},
      // a hyphen first of all leaves only the address
      {"-new", "https://k.example/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.registered);
    EXPECT_EQ(BrowserCommandLine(c.registered, address), c.expected);
  }
}

}  // namespace
}  // namespace kv
