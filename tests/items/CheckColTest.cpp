// What only the check collection does: Checked, CheckedCount and the argument-less Refresh.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;
using CheckColTest = CollectionTest<CheckCol>;

// Steps run in order on one collection, with positions from 1. Every SetChecked or SetEnabled
// raises one Refresh after the value is stored, even when the value is unchanged. In the recorded
// list, b* shows b checked and c~ shows c disabled.
TEST_F(CheckColTest, CheckedAndEnabledRaiseRefreshOnEveryAssignmentAfterStoring) {
  Fill({"a", "b", "c"});
  enum Member { Checked, Enabled };
  struct Step {
    int16_t position;
    Member member;
    bool value;
    const char* refresh;
  } steps[] = {
      {2, Checked, true, "Refresh; Count=3 NewIndex=3 [a b* c]"},
      {2, Checked, true, "Refresh; Count=3 NewIndex=3 [a b* c]"},  // unchanged: raised too
      {2, Checked, false, "Refresh; Count=3 NewIndex=3 [a b c]"},
      {3, Enabled, false, "Refresh; Count=3 NewIndex=3 [a b c~]"},
      {3, Enabled, false, "Refresh; Count=3 NewIndex=3 [a b c~]"},
      {1, Enabled, true, "Refresh; Count=3 NewIndex=3 [a b c~]"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.refresh);
    // Cleared each step so the check sees only that assignment's Refresh.
    rec.log.clear();
    const auto item = col->Item(s.position);
    if (s.member == Checked)
      item->SetChecked(s.value);
    else
      item->SetEnabled(s.value);
    EXPECT_EQ(rec.log, Strings{s.refresh});
  }
}

// Checking items 1, 3 and 4 gives 3; unchecking 4 leaves a and c, giving 2; removing a leaves only
// c, giving 1.
TEST_F(CheckColTest, CheckedCountCountsCheckedMembersOnly) {
  EXPECT_EQ(col->CheckedCount(), 0);
  Fill({"a", "b", "c", "d"});
  for (int16_t i : {1, 3, 4}) col->Item(i)->SetChecked(true);
  EXPECT_EQ(col->CheckedCount(), 3);
  col->Item(4)->SetChecked(false);
  EXPECT_EQ(col->CheckedCount(), 2);
  const auto a = col->Item(1);
  col->Remove(1);
  EXPECT_EQ(col->CheckedCount(), 1);
  EXPECT_TRUE(a->Checked());  // a removed item keeps its state
}

// SetChecked on a removed item stores true, then raises errc::ObjectNotSet and raises no Refresh.
TEST_F(CheckColTest, DetachedItemStoresCheckedThenFails) {
  Fill({"a"});
  const auto a = col->Item(1);
  col->Remove(1);
  rec.log.clear();
  EXPECT_EQ(ErrorOf([&] { a->SetChecked(true); }), errc::ObjectNotSet);
  EXPECT_TRUE(a->Checked());
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(CheckColTest, RefreshListenerMayRemoveTheItemBeingChecked) {
  Fill({"a", "b"});
  const auto b = col->Item(2);
  // The listener removes b from inside its own Refresh. The log shows the Refresh first, and b
  // stays checked but has no parent.
  rec.onRefresh = [&] { col->Remove(b->Index()); };
  b->SetChecked(true);
  EXPECT_EQ(rec.log, (Strings{"Refresh; Count=2 NewIndex=2 [a b*]",
                              "Removed ci=2; Count=1 NewIndex=0 [a]"}));
  EXPECT_TRUE(b->Checked());
  EXPECT_FALSE(b->Parent());
}

// Item(5) past the three items shows a box whose procedure name carries no Index or Count.
// IndexCountText builds that suffix from its argument and the current count.
TEST_F(CheckColTest, ItemTagCarriesNoIndexButIndexFromControlIndexDoes) {
  Fill({"a", "b", "c"});
  col->Item(5);
  EXPECT_EQ(dialogs.Prompts(), Strings{"Error #9\r\nSubscript out of range\r\n\r\nProcedure Name: "
                                       "CheckCol.CheckCol.Item"});
  EXPECT_EQ(col->IndexCountText(int16_t{7}), "\rIndex=7\rCount=3");
}

}  // namespace
}  // namespace kv::test
