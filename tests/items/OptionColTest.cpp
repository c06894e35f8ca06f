// What only the option collection does: the single selection, Refresh(NewSelect) and
// IndexOfItem.
#include <gtest/gtest.h>

#include "ItemTestSupport.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;
using OptionColTest = CollectionTest<OptionCol>;

TEST_F(OptionColTest, SelectionStaysSingleAndIsAnnouncedOnceAfterClearing) {
  enum Action { Select, Deselect, Enable, Disable };
  struct Case {
    int16_t selectedBefore;  // 0: none
    int16_t position;
    Action action;
    Strings log;  // the state shows every flag as the listener saw it
  } cases[] = {
      {0, 2, Select, {"Refresh(2); Count=3 NewIndex=3 [a b* c]"}},
      {1, 2, Select, {"Refresh(2); Count=3 NewIndex=3 [a b* c]"}},
      {3, 1, Select, {"Refresh(1); Count=3 NewIndex=3 [a* b c]"}},
      {2, 2, Select, {}},  // the value it already has: nothing
      {0, 1, Deselect, {}},
      {2, 2, Deselect, {"Refresh(0); Count=3 NewIndex=3 [a b c]"}},
      {2, 3, Disable, {"Refresh(0); Count=3 NewIndex=3 [a b* c~]"}},
      {2, 1, Enable, {"Refresh(0); Count=3 NewIndex=3 [a b* c]"}},  // unchanged: raised too
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.selectedBefore << " " << c.position << " " << c.action);
    col->Clear();
    Fill({"a", "b", "c"});
    if (c.selectedBefore) col->Item(c.selectedBefore)->SetSelected(true);
    rec.log.clear();
    const auto item = col->Item(c.position);
    switch (c.action) {
      case Select:
      case Deselect:
        item->SetSelected(c.action == Select);
        break;
      case Enable:
      case Disable:
        item->SetEnabled(c.action == Enable);
        break;
    }
    EXPECT_EQ(rec.log, c.log);
  }
}

TEST_F(OptionColTest, AddRemoveAndMoveLeaveEveryFlagAlone) {
  Fill({"a", "b", "c"});
  const auto b = col->Item(2);
  b->SetSelected(true);
  rec.log.clear();

  const auto d = col->Add("d");
  col->SetIndex("b", 4);
  col->Remove(4);

  EXPECT_EQ(rec.log, (Strings{"Added d ci=4 at=4; Count=4 NewIndex=4 [a b* c d]",
                              "Moved b ci=2 at=4; Count=4 NewIndex=0 [a c d b*]",
                              "Removed ci=2; Count=3 NewIndex=0 [a c d]"}));
  EXPECT_FALSE(d->Selected());
  EXPECT_TRUE(b->Selected());  // a removed item keeps its flag
  EXPECT_EQ(b->ControlIndex(), 2);
}

TEST_F(OptionColTest, IndexOfItemFindsThatVeryObject) {
  Fill({"a", "same", "same"});
  const auto second = col->Item(2);
  const auto third = col->Item(3);
  EXPECT_EQ(col->IndexOfItem(third.Get()), 3);  // not the first with an equal caption
  col->SetIndex(int16_t{3}, 1);
  EXPECT_EQ(col->IndexOfItem(third.Get()), 1);
  col->Remove(3);
  EXPECT_EQ(col->IndexOfItem(second.Get()), 0);
  EXPECT_EQ(col->IndexOfItem(nullptr), 0);
}

TEST_F(OptionColTest, RefreshListenerMayChangeTheSelectionAgain) {
  // Selecting another item from inside Refresh is not swallowed by the guard.
  Fill({"a", "b", "c"});
  rec.onRefresh = [&] {
    rec.onRefresh = nullptr;
    col->Item(3)->SetSelected(true);
  };
  col->Item(2)->SetSelected(true);
  EXPECT_EQ(rec.log, (Strings{"Refresh(2); Count=3 NewIndex=3 [a b* c]",
                              "Refresh(3); Count=3 NewIndex=3 [a b c*]"}));

  // Selecting the item just announced finds its flag set and raises nothing more.
  rec.log.clear();
  rec.onRefresh = [&] { col->Item(1)->SetSelected(true); };
  col->Item(1)->SetSelected(true);
  EXPECT_EQ(rec.log, (Strings{"Refresh(1); Count=3 NewIndex=3 [a* b c]"}));
}

TEST_F(OptionColTest, DetachedItemStoresSelectedThenFails) {
  Fill({"a"});
  const auto a = col->Item(1);
  col->Remove(1);
  rec.log.clear();
  EXPECT_EQ(ErrorOf([&] { a->SetSelected(false); }), 0);  // unchanged: nothing to tell
  EXPECT_EQ(ErrorOf([&] { a->SetSelected(true); }), errc::ObjectNotSet);
  EXPECT_TRUE(a->Selected());
  EXPECT_TRUE(rec.log.empty());
}

TEST_F(OptionColTest, ItemTagCarriesTheIndexAskedForAndTheCount) {
  Fill({"a", "b", "c"});
  EXPECT_FALSE(col->Item(0));
  EXPECT_EQ(dialogs.Prompts(), Strings{"Error #9\r\nSubscript out of range\r\n\r\nProcedure Name: "
                                       "OptionCol.OptionCol.Item\rIndex=0\rCount=3"});
}

}  // namespace
}  // namespace kv::test
