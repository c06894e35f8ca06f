/*
 * Tests error reporting through sim::SimDialogs, which records each message box instead of showing
 * it. ShowError builds a four-line prompt of number, description, a blank line and the procedure
 * tag. Trap runs a routine, reports its error under a tag and returns normally even when the box
 * itself fails. IgnoreErrors drops only the lambda that failed.
 */
#include <gtest/gtest.h>

#include "common/ErrorReporting.h"
#include "sim/SimDialogs.h"

namespace kv {
namespace {

TEST(ShowError, BuildsTheFourLinePrompt) {
  struct Case {
    int32_t number;
    const char* description;
    const char* tag;
    const char* prompt;
  } cases[] = {
      {91, "Object variable or With block variable not set", "CheckList.Refresh",
       "Error #91\r\nObject variable or With block variable not set\r\n\r\n"
       "Procedure Name: CheckList.Refresh"},
      {errc::ObjectDefined, "Invalid SearchValue specified", "x",
       "Error #-2147221504\r\nInvalid SearchValue specified\r\n\r\nProcedure Name: x"},
      {5, "", "t", "Error #5\r\n\r\n\r\nProcedure Name: t"},
      {9, "Subscript out of range", "CheckCol.CheckCol.IndexFromControlIndex\rIndex=7\rCount=3",
       "Error #9\r\nSubscript out of range\r\n\r\nProcedure Name: "
       "CheckCol.CheckCol.IndexFromControlIndex\rIndex=7\rCount=3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prompt);
    sim::SimDialogs dialogs;
    ShowError(dialogs, c.number, c.description, c.tag);
    ASSERT_EQ(dialogs.Boxes().size(), 1u);
    const auto& box = dialogs.Boxes()[0];
    // Lines are joined by CR LF, but a lone CR inside the tag is kept as given.
    EXPECT_EQ(box.prompt, c.prompt);
    EXPECT_EQ(box.style, 64);
    EXPECT_FALSE(box.title.has_value());
  }
}

TEST(ShowError, SwallowsAFailingBox) {
  sim::SimDialogs dialogs;
  dialogs.SetFailing(true);
  // A failure of the box itself is swallowed rather than passed to the caller.
  EXPECT_NO_THROW(ShowError(dialogs, 5, "x", "y"));
}

TEST(Trap, ReportsWithTheTagAndKeepsTheResultAsItStood) {
  sim::SimDialogs dialogs;
  int result = 0;
  int after = 0;
  Trap(dialogs, "Routine.Tag", [&] {
    result = 4;
    Raise(errc::SubscriptOutOfRange);
    after = 1;  // never reached
  });
  // Trap does not roll back: result keeps the 4 set before the error.
  EXPECT_EQ(result, 4);
  EXPECT_EQ(after, 0);
  ASSERT_EQ(dialogs.Prompts().size(), 1u);
  EXPECT_EQ(dialogs.Prompts()[0],
            "Error #9\r\nSubscript out of range\r\n\r\nProcedure Name: Routine.Tag");
}

TEST(Trap, BuildsASuffixedTagAtTheMomentOfFailure) {
  sim::SimDialogs dialogs;
  int count = 3;
  Trap(
      dialogs, [&] { return "T\rCount=" + std::to_string(count); },
      [&] {
        count = 2;
        Raise(errc::ObjectNotSet);
      });
  EXPECT_NE(dialogs.Prompts().at(0).find("Procedure Name: T\rCount=2"), std::string::npos);
}

TEST(Trap, RoutineEndsNormallyWhenTheBoxCannotBeShown) {
  sim::SimDialogs dialogs;
  dialogs.SetFailing(true);
  bool returned = false;
  Trap(dialogs, "t", [] { Raise(errc::Overflow); });
  // Raise throws, Trap catches it and the failing box is swallowed too, so control reaches this
  // statement.
  returned = true;
  EXPECT_TRUE(returned);
}

TEST(Trap, OtherExceptionsBecomeAutomationErrors) {
  sim::SimDialogs dialogs;
  Trap(dialogs, "t", [] { throw std::bad_alloc(); });
  // rfind at position 0 checks that the prompt starts with this text: bad_alloc is reported as
  // error 7, Out of memory.
  EXPECT_EQ(dialogs.Prompts().at(0).rfind("Error #7\r\nOut of memory", 0), 0u);
}

TEST(IgnoreErrors, SkipsOnlyTheFailingStatement) {
  std::vector<int> ran;
  IgnoreErrors([&] { ran.push_back(1); });
  IgnoreErrors([&] {
    Raise(errc::InvalidProcedureCall);
    ran.push_back(99);
  });
  IgnoreErrors([&] { ran.push_back(3); });
  // Each IgnoreErrors call covers one lambda, so the error skips the rest of that lambda but not
  // the calls after it.
  EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace kv
