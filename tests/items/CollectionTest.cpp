// Behaviour that the check and the option collection share, run against both.
#include <gtest/gtest.h>

#include "common/Conversions.h"

#include "ItemTestSupport.h"

namespace kv::test {
namespace {

using Strings = std::vector<std::string>;

// SharedCollectionTest reuses the CollectionTest fixture, and TYPED_TEST_SUITE runs each test once
// with CheckCol and once with OptionCol.
template <class Col>
using SharedCollectionTest = CollectionTest<Col>;
using Collections = ::testing::Types<CheckCol, OptionCol>;
TYPED_TEST_SUITE(SharedCollectionTest, Collections);

// Add appends at the end, takes the next control index and raises one Added. Its log line shows
// the caption and the ci and at values, then Count, NewIndex and the captions in order.
TYPED_TEST(SharedCollectionTest, AddAppendsWithTheNextControlIndexAndAnnouncesTheMember) {
  auto& col = *this->col;
  const auto a = col.Add("a");
  const auto dup = col.Add("A");  // captions are not checked: duplicates and "" are fine
  const auto empty = col.Add("");
  EXPECT_EQ(this->rec.log, (Strings{"Added a ci=1 at=1; Count=1 NewIndex=1 [a]",
                                    "Added A ci=2 at=2; Count=2 NewIndex=2 [a A]",
                                    "Added  ci=3 at=3; Count=3 NewIndex=3 [a A ]"}));
  EXPECT_EQ(empty->Index(), 3);
  EXPECT_EQ(dup->ControlIndex(), 2);
  EXPECT_EQ(a->Parent().Get(), &col);
  EXPECT_TRUE(a->Enabled());
  EXPECT_EQ(a->ItemData(), 0);
  EXPECT_EQ(a->Tag(), "");
  // The type-specific flag read through Twin<TypeParam> starts false on a new item.
  EXPECT_FALSE(Twin<TypeParam>::Flag(*a));
  EXPECT_TRUE(this->dialogs.Prompts().empty());
}

// The Removed listener checks that b has already lost its parent when it runs. After the removal c
// moves from position 3 to 2 but keeps control index 3, and NewIndex reads 0.
TYPED_TEST(SharedCollectionTest, RemoveTakesTheItemOutBeforeAnnouncingIt) {
  this->Fill({"a", "b", "c"});
  auto& col = *this->col;
  const auto b = col.Item(2);
  const auto c = col.Item(3);
  bool bDetachedWhenAnnounced = false;
  this->rec.onRemoved = [&] { bDetachedWhenAnnounced = !b->Parent(); };

  col.Remove(2);

  EXPECT_EQ(this->rec.log, (Strings{"Removed ci=2; Count=2 NewIndex=0 [a c]"}));
  EXPECT_TRUE(bDetachedWhenAnnounced);
  EXPECT_EQ(c->Index(), 2);
  EXPECT_EQ(c->ControlIndex(), 3);
  EXPECT_EQ(col.IndexFromControlIndex(3), 2);
  EXPECT_EQ(col.IndexFromControlIndex(2), 0);  // no item has it: 0, and no message
  EXPECT_EQ(b->Caption(), "b");                // a removed item keeps its values
  // A removed item has no position, so Index raises errc::ObjectNotSet.
  EXPECT_EQ(this->ErrorOf([&] { b->Index(); }), errc::ObjectNotSet);
  EXPECT_TRUE(this->dialogs.Prompts().empty());
}

// Clear on an empty collection only raises Cleared. With three items it removes position 1 three
// times, so control indexes 1, 2 and 3 leave in that order before the final Cleared.
TYPED_TEST(SharedCollectionTest, ClearRemovesFrontToBackThenAnnouncesCleared) {
  this->col->Clear();
  EXPECT_EQ(this->rec.log, (Strings{"Cleared; Count=0 NewIndex=0 []"}));

  this->Fill({"a", "b", "c"});
  this->col->Clear();
  EXPECT_EQ(
      this->rec.log,
      (Strings{"Removed ci=1; Count=2 NewIndex=0 [b c]", "Removed ci=2; Count=1 NewIndex=0 [c]",
               "Removed ci=3; Count=0 NewIndex=0 []", "Cleared; Count=0 NewIndex=0 []"}));
  // The counter survives Clear: no control index is handed out twice.
  EXPECT_EQ(this->col->Add("d")->ControlIndex(), 4);
}

// Positions run from 1 to Count, so 0 and 4 each show a box with error 9 and give an empty result.
// For a type whose Item tag carries Index and Count, the box text ends with the requested position
// and the count.
TYPED_TEST(SharedCollectionTest, ItemOfAPositionWithoutItemReportsAndReturnsNone) {
  this->Fill({"a", "b", "c"});
  const std::string suffix = Twin<TypeParam>::kItemTagHasIndexCount ? "\rIndex=0\rCount=3" : "";
  EXPECT_FALSE(this->col->Item(0));
  EXPECT_FALSE(this->col->Item(4));
  EXPECT_EQ(this->dialogs.Prompts(),
            (Strings{Box(9, "Subscript out of range", this->Tag("Item") + suffix),
                     Box(9, this->Tag("Item") + (suffix.empty() ? "" : "\rIndex=4\rCount=3"))}));
  // A box that cannot be shown changes nothing for the caller.
  this->dialogs.SetFailing(true);
  // With the dialog failing, Item still returns nothing and raises no error.
  EXPECT_FALSE(this->col->Item(-1));
}

// Remove looks the item up through Item first, so a missing position shows Item's box 9 and then
// Remove's 91. It removes nothing and raises no event, and NewIndex keeps the 3 from Fill's last
// Add.
TYPED_TEST(SharedCollectionTest, RemoveOfAPositionWithoutItemReportsTwiceAndChangesNothing) {
  for (const int16_t position : {int16_t{0}, int16_t{4}, int16_t{-1}}) {
    SCOPED_TRACE(position);
    this->Fill({"a", "b", "c"});
    // Drops the boxes from earlier iterations.
    this->dialogs.ClearRecord();
    const std::string suffix = Twin<TypeParam>::kItemTagHasIndexCount
                                   ? "\rIndex=" + std::to_string(position) + "\rCount=3"
                                   : "";
    this->col->Remove(position);
    EXPECT_EQ(this->dialogs.Prompts(),
              (Strings{Box(9, this->Tag("Item") + suffix), Box(91, this->Tag("Remove"))}));
    EXPECT_TRUE(this->rec.log.empty());
    EXPECT_EQ(this->col->NewIndex(), 3);
    EXPECT_EQ(this->Captions(), (Strings{"a", "b", "c"}));
    // Empties the collection so the next Fill starts with no items.
    this->col->Clear();
  }
}

// Numbers, and text that reads as a number, name a position: Index returns it unchecked, and
// Exists says whether an item is there. Fractions round half to even, 2.5 to 2 and 3.5 to 4. Other
// text matches whole captions regardless of case, and the first match wins. "10" reads as position
// 10, so the caption "10" cannot be found this way.
TYPED_TEST(SharedCollectionTest, KeysThatReadAsNumbersNamePositionsOthersMatchCaptions) {
  this->Fill({"alpha", "beta", "BETA", "10"});
  struct Case {
    Variant key;
    int16_t index;
    bool exists;
  } cases[] = {
      {int16_t{2}, 2, true},  {int32_t{7}, 7, false},  // a numeric key is its own index, checked
                                                       // only by Exists
      {int16_t{0}, 0, false}, {2.5, 2, true},          // halves to even
      {3.5, 4, true},         {"3", 3, true},         {" 4 ", 4, true},
      {Variant(), 0, false},  // empty reads as 0
      {"Beta", 2, true},      // case ignored, the lower position wins
      {"10", 10, false},      // a numeric caption cannot be found by caption
      {"alph", 0, false},     // no prefix matching
      {"gamma", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToText(c.key));
    EXPECT_EQ(this->col->Index(c.key), c.index);
    EXPECT_EQ(this->col->Exists(c.key), c.exists);
  }
  EXPECT_TRUE(this->dialogs.Prompts().empty());
}

// Index raises key errors to its caller, while Exists returns false and shows a box for only some
// of them. 40000 and "-32769" overflow Index but make Exists simply false; 3e9 and Null also make
// Exists show the error.
TYPED_TEST(SharedCollectionTest, KeyErrorsReachTheCallerOfIndexButAreReportedByExists) {
  this->Fill({"a"});
  struct Case {
    Variant key;
    int32_t indexError;  // Index raises this
    int32_t existsBox;   // Exists reports this and returns false
  } cases[] = {
      {int32_t{40000}, errc::Overflow, 0},  // fits 32 bits: Exists is simply false
      {"-32769", errc::Overflow, 0},
      {3e9, errc::Overflow, errc::Overflow},
      {Variant::Null{}, errc::TypeMismatch, errc::TypeMismatch},
  };
  for (const auto& c : cases) {
    // The variant's type number identifies the case in the trace.
    SCOPED_TRACE(static_cast<int>(c.key.GetType()));
    this->dialogs.ClearRecord();
    EXPECT_EQ(this->ErrorOf([&] { this->col->Index(c.key); }), c.indexError);
    EXPECT_FALSE(this->col->Exists(c.key));
    EXPECT_EQ(this->dialogs.Prompts(),
              c.existsBox ? Strings{Box(c.existsBox, this->Tag("Exists"))} : Strings{});
  }
}

// The items' captions, Tag and ItemData are Apple x 10, pear y 20, APPLE X 10, and 5 with an empty
// tag and -1. The search includes the start position, treats 0 as the first item and never wraps:
// "apple" from 2 finds APPLE at 3, and from 4 finds nothing. Captions and tags match whole and
// regardless of case. ItemData values are converted and rounded half to even, so 9.5 and 10.5 both
// become 10 and find position 1.
TYPED_TEST(SharedCollectionTest, FindItemSearchesFromTheStartPositionWithoutWrapping) {
  this->Fill({"Apple", "pear", "APPLE", "5"});
  auto& col = *this->col;
  const struct {
    const char* tag;
    int32_t data;
  } values[] = {{"x", 10}, {"y", 20}, {"X", 10}, {"", -1}};
  for (int16_t i = 1; i <= 4; ++i) {
    col.Item(i)->SetTag(values[i - 1].tag);
    col.Item(i)->SetItemData(values[i - 1].data);
  }
  struct Case {
    Variant value;
    int32_t kind;
    int16_t start;
    int16_t found;  // position, 0 for none
  } cases[] = {
      {"apple", cfcCaption, 0, 1},
      {"apple", cfcCaption, 2, 3},
      {"apple", cfcCaption, 4, 0},
      {"appl", cfcCaption, 0, 0},
      {"5", cfcCaption, 0, 4},
      {int16_t{5}, cfcCaption, 0, 4},
      {"x", cfcTag, 2, 3},
      {"", cfcTag, 0, 4},
      {int32_t{20}, cfcItemData, 0, 2},
      {"10", cfcItemData, 2, 3},
      {9.5, cfcItemData, 0, 1},
      {10.5, cfcItemData, 0, 1},
      {int16_t{-1}, cfcItemData, 4, 4},
      {int16_t{20}, cfcItemData, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToText(c.value) + " kind " + std::to_string(c.kind) + " from " +
                 std::to_string(c.start));
    const auto found = col.FindItem(c.value, c.kind, c.start);
    EXPECT_EQ(found.Get(), c.found ? col.Item(c.found).Get() : nullptr);
  }
  EXPECT_EQ(col.FindItem("pear").Get(), col.Item(2).Get());  // caption by default, from 1
  EXPECT_TRUE(this->dialogs.Prompts().empty());
}

// The checks come in a fixed order. A start of -1 or beyond the item count raises
// errc::SubscriptOutOfRange first. Kinds 0 and 4 then raise errc::ObjectDefined. After that, a
// value unusable as ItemData raises errc::TypeMismatch or errc::Overflow, even with no items to
// search.
TYPED_TEST(SharedCollectionTest, FindItemChecksStartThenKindThenValue) {
  struct Case {
    int items;
    Variant value;
    int32_t kind;
    int16_t start;
    int32_t error;
  } cases[] = {
      {3, "a", cfcCaption, -1, errc::SubscriptOutOfRange},
      {3, "a", cfcCaption, 4, errc::SubscriptOutOfRange},
      {3, "a", 4, 4, errc::SubscriptOutOfRange},  // the start is checked first
      {3, "a", 4, 0, errc::ObjectDefined},
      {3, "abc", 0, 0, errc::ObjectDefined},  // the kind is checked before the value
      {3, "abc", cfcItemData, 0, errc::TypeMismatch},
      {0, "abc", cfcItemData, 0, errc::TypeMismatch},  // also when there is nothing to search
      {0, "a", 4, 0, errc::ObjectDefined},
      {0, "a", cfcCaption, 1, errc::SubscriptOutOfRange},
      {3, 3e10, cfcItemData, 0, errc::Overflow},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.items) + " items, kind " + std::to_string(c.kind) + " from " +
                 std::to_string(c.start));
    // Each case rebuilds the collection with the given number of items, all captioned "a".
    this->col->Clear();
    for (int i = 0; i < c.items; ++i) this->col->Add("a");
    try {
      this->col->FindItem(c.value, c.kind, c.start);
      ADD_FAILURE() << "no error";
    } catch (const Error& e) {
      EXPECT_EQ(e.Number(), c.error);
      if (c.error == errc::ObjectDefined) {
        // An ObjectDefined error from FindItem carries this fixed number and description.
        EXPECT_EQ(e.Number(), -2147221504);
        EXPECT_EQ(e.Description(), "Invalid SearchValue specified");
      }
    }
  }
  EXPECT_TRUE(this->dialogs.Prompts().empty());
  EXPECT_FALSE(this->col->FindItem("zz"));  // no match is not an error
}

// SetIndex finds the item by key as Index does and moves it to the new position, clamped to Count,
// so 1 to 9 ends at 4. Key 2.5 rounds to 2, and the move onto itself still raises Moved. After any
// move NewIndex reads 0.
TYPED_TEST(SharedCollectionTest, MovePlacesTheSameItemAndAnnouncesOnlyTheMove) {
  struct Case {
    Variant key;
    int16_t newPosition;
    Strings order;
    const char* moved;
  } cases[] = {
      {int16_t{2}, 3, {"A", "C", "B", "D"}, "Moved B ci=2 at=3; Count=4 NewIndex=0 [A C B D]"},
      {int16_t{3}, 2, {"A", "C", "B", "D"}, "Moved C ci=3 at=2; Count=4 NewIndex=0 [A C B D]"},
      {int16_t{1}, 9, {"B", "C", "D", "A"}, "Moved A ci=1 at=4; Count=4 NewIndex=0 [B C D A]"},
      {"d", 1, {"D", "A", "B", "C"}, "Moved D ci=4 at=1; Count=4 NewIndex=0 [D A B C]"},
      {2.5, 2, {"A", "B", "C", "D"}, "Moved B ci=2 at=2; Count=4 NewIndex=0 [A B C D]"},
      {"4", 4, {"A", "B", "C", "D"}, "Moved D ci=4 at=4; Count=4 NewIndex=0 [A B C D]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToText(c.key) + " to " + std::to_string(c.newPosition));
    // A fresh collection per case makes control indexes 1 to 4 match A to D, which the
    // ControlIndex check relies on.
    auto col = TypeParam::Create(this->dialogs);
    Recorder<TypeParam> rec(*col);
    for (const char* caption : {"A", "B", "C", "D"}) col->Add(caption);
    std::vector<decltype(col->Item(1))> before;
    for (int16_t i = 1; i <= 4; ++i) before.push_back(col->Item(i));
    rec.log.clear();

    col->SetIndex(c.key, c.newPosition);

    EXPECT_EQ(rec.log, Strings{c.moved});
    for (const auto& item : before) {  // identity, control index and membership kept
      EXPECT_EQ(col->Item(item->Index()).Get(), item.Get());
      // For B, 'B' - 'A' + 1 is 2, the control index it received.
      EXPECT_EQ(item->ControlIndex(), item->Caption()[0] - 'A' + 1);
      EXPECT_EQ(item->Parent().Get(), col.Get());
    }
    Strings order;
    for (int16_t i = 1; i <= col->Count(); ++i) order.push_back(col->Item(i)->Caption());
    EXPECT_EQ(order, c.order);
  }
  EXPECT_TRUE(this->dialogs.Prompts().empty());
}

// With a single item, every target, 0, -5 and 7 included, leaves it at 1 and still raises Moved.
// The control index grows each iteration because Clear keeps the counter, so the expected line
// reads it from the item.
TYPED_TEST(SharedCollectionTest, MovingTheOnlyItemAnywhereKeepsIt) {
  for (const int16_t to : {int16_t{1}, int16_t{0}, int16_t{-5}, int16_t{7}}) {
    SCOPED_TRACE(to);
    this->col->Clear();
    this->Fill({"only"});
    this->col->SetIndex(int16_t{1}, to);
    EXPECT_EQ(this->rec.log,
              (Strings{"Moved only ci=" + std::to_string(this->col->Item(1)->ControlIndex()) +
                       " at=1; Count=1 NewIndex=0 [only]"}));
  }
  EXPECT_TRUE(this->dialogs.Prompts().empty());
}

// Each case starts from a, b, c, d. A refused move raises no event, keeps the order and leaves
// NewIndex at the 4 from Fill, whereas a completed move sets it to 0.
TYPED_TEST(SharedCollectionTest, RefusedMovesChangeNothing) {
  struct Case {
    Variant key;
    int16_t newPosition;
    int32_t error;  // raised to the caller, 0 for none
    bool reported;  // the move of nothing: Item, Item again inside Remove, then Remove
  } cases[] = {
      {int32_t{40000}, 1, errc::Overflow, false},
      {int16_t{2}, 0, errc::SubscriptOutOfRange, false},  // checked before taking B out
      {"c", -1, errc::SubscriptOutOfRange, false},
      {"zz", 1, 0, false},  // a caption that matches nothing ends the move quietly
      {int16_t{7}, 1, errc::ObjectNotSet, true},
      {int16_t{0}, 0, errc::ObjectNotSet, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToText(c.key) + " to " + std::to_string(c.newPosition));
    this->col->Clear();
    this->Fill({"a", "b", "c", "d"});
    this->dialogs.ClearRecord();

    EXPECT_EQ(this->ErrorOf([&] { this->col->SetIndex(c.key, c.newPosition); }), c.error);

    EXPECT_TRUE(this->rec.log.empty());
    EXPECT_EQ(this->Captions(), (Strings{"a", "b", "c", "d"}));
    EXPECT_EQ(this->col->NewIndex(), 4);
    if (c.reported) {
      // The key's text is the position shown in the Item boxes.
      const std::string position = ToText(c.key);
      const std::string item =
          this->Tag("Item") +
          (Twin<TypeParam>::kItemTagHasIndexCount ? "\rIndex=" + position + "\rCount=4" : "");
      EXPECT_EQ(this->dialogs.Prompts(),
                (Strings{Box(9, item), Box(9, item), Box(91, this->Tag("Remove"))}));
    } else {
      EXPECT_TRUE(this->dialogs.Prompts().empty());
    }
  }
}

// The listener is off during the loop, which hands out control indexes 1 to 32766 by adding and
// removing; "last" then gets 32767. The next Add shows an Overflow box, returns nothing and raises
// no event. Count and NewIndex stay at the single item.
TYPED_TEST(SharedCollectionTest, AddRefusesOnceEveryControlIndexWasHandedOut) {
  auto& col = *this->col;
  col.RemoveListener(&this->rec);
  for (int32_t i = 1; i < 32767; ++i) {
    col.Add("x");
    col.Remove(1);
  }
  col.AddListener(&this->rec);
  EXPECT_EQ(col.Add("last")->ControlIndex(), 32767);
  this->rec.log.clear();

  EXPECT_FALSE(col.Add("one too many"));

  EXPECT_EQ(this->dialogs.Prompts(), (Strings{Box(6, "Overflow", this->Tag("Add"))}));
  EXPECT_TRUE(this->rec.log.empty());
  EXPECT_EQ(col.Count(), 1);
  EXPECT_EQ(col.NewIndex(), 1);
}

// A listener's error is caught by the routine that raised the event and shown as a box tagged with
// that routine. Add's error appears once per Add, while both items stay added. Each Remove inside
// Clear shows the listener's own number and text, and the Cleared listener's error appears under
// Clear.
TYPED_TEST(SharedCollectionTest, ListenerErrorsAreReportedByTheTrappingRoutine) {
  this->rec.onAdded = [] { Raise(errc::InvalidPropertyValue); };
  this->rec.onRemoved = [] { Raise(errc::ObjectDefined + 5, "own"); };
  this->rec.onCleared = [] { Raise(errc::Overflow); };

  const auto a = this->col->Add("a");  // already appended when the listener failed
  this->col->Add("b");
  this->col->Clear();  // each Remove reports its own failure and Clear goes on

  EXPECT_EQ(a->Caption(), "a");
  EXPECT_EQ(this->col->Count(), 0);
  const std::string removed = Box(errc::ObjectDefined + 5, "own", this->Tag("Remove"));
  EXPECT_EQ(this->dialogs.Prompts(),
            (Strings{Box(380, this->Tag("Add")), Box(380, this->Tag("Add")), removed, removed,
                     Box(6, this->Tag("Clear"))}));
}

// After removal, the Caption, ItemData and Tag setters still store. SetEnabled stores its value
// too but then raises errc::ObjectNotSet, and Index raises the same.
TYPED_TEST(SharedCollectionTest, DetachedItemKeepsValuesButCannotNotify) {
  this->Fill({"a"});
  const auto a = this->col->Item(1);
  this->col->Remove(1);
  this->rec.log.clear();

  a->SetCaption("renamed");
  a->SetItemData(-7);
  a->SetTag("t");
  EXPECT_EQ(this->ErrorOf([&] { a->SetEnabled(false); }), errc::ObjectNotSet);
  EXPECT_FALSE(a->Enabled());  // stored before the failure
  EXPECT_EQ(this->ErrorOf([&] { a->Index(); }), errc::ObjectNotSet);
  EXPECT_EQ(a->Caption() + a->Tag() + std::to_string(a->ItemData()), "renamedt-7");
  EXPECT_TRUE(this->rec.log.empty());
}

// On an item still in the collection, these three setters raise no event.
TYPED_TEST(SharedCollectionTest, CaptionItemDataAndTagRaiseNothing) {
  this->Fill({"a"});
  const auto a = this->col->Item(1);
  a->SetCaption("b");
  a->SetItemData(3);
  a->SetTag("t");
  EXPECT_TRUE(this->rec.log.empty());
}

// Listeners that change the collection from inside its events.

TYPED_TEST(SharedCollectionTest, ListenerRemovingTheNewItemLeavesAddReturningItDetached) {
  // The listener removes the item Add just appended, found through NewIndex; Add still returns
  // that item, now without a parent.
  this->rec.onAdded = [&] { this->col->Remove(this->col->NewIndex()); };
  const auto a = this->col->Add("a");
  EXPECT_EQ(this->rec.log, (Strings{"Added a ci=1 at=1; Count=1 NewIndex=1 [a]",
                                    "Removed ci=1; Count=0 NewIndex=0 []"}));
  ASSERT_TRUE(a);
  EXPECT_FALSE(a->Parent());
}

TYPED_TEST(SharedCollectionTest, ListenerMovingTheNewItemToTheFront) {
  this->Fill({"a", "b"});
  // Moving the new item from inside Added logs Added first, then Moved with NewIndex reset to 0.
  this->rec.onAdded = [&] { this->col->SetIndex(this->col->NewIndex(), 1); };
  this->col->Add("c");
  EXPECT_EQ(this->rec.log, (Strings{"Added c ci=3 at=3; Count=3 NewIndex=3 [a b c]",
                                    "Moved c ci=3 at=1; Count=3 NewIndex=0 [c a b]"}));
}

// Clear reads the count, 2, once and removes position 1 that many times. The first removal takes a
// while the listener adds x with control index 3, and the second takes b. x is left behind and
// Cleared reports Count 1.
TYPED_TEST(SharedCollectionTest, ClearReadsTheCountOnceWhileListenersAddAndRemove) {
  // Adding during the first removal: the addition survives, since Clear removes only as
  // many items as it found.
  this->Fill({"a", "b"});
  this->rec.onRemoved = [&] {
    this->rec.onRemoved = nullptr;
    this->col->Add("x");
  };
  this->col->Clear();
  EXPECT_EQ(this->rec.log,
            (Strings{"Removed ci=1; Count=1 NewIndex=0 [b]",
                     "Added x ci=3 at=2; Count=2 NewIndex=2 [b x]",
                     "Removed ci=2; Count=1 NewIndex=0 [x]", "Cleared; Count=1 NewIndex=0 [x]"}));
  EXPECT_TRUE(this->dialogs.Prompts().empty());

  // Removing during the first removal: Clear's last Remove finds nothing and reports.
  this->col->Clear();
  this->Fill({"a", "b", "c"});
  this->rec.onRemoved = [&] {
    this->rec.onRemoved = nullptr;
    this->col->Remove(1);
  };
  // The three items hold control indexes 4, 5 and 6. The outer Remove takes 4, the listener's
  // Remove takes 5 and Clear's second Remove takes 6. Clear's third Remove finds position 1 empty
  // and shows Item's box 9 and Remove's 91.
  this->col->Clear();
  EXPECT_EQ(
      this->rec.log,
      (Strings{"Removed ci=4; Count=2 NewIndex=0 [b c]", "Removed ci=5; Count=1 NewIndex=0 [c]",
               "Removed ci=6; Count=0 NewIndex=0 []", "Cleared; Count=0 NewIndex=0 []"}));
  const std::string suffix = Twin<TypeParam>::kItemTagHasIndexCount ? "\rIndex=1\rCount=0" : "";
  EXPECT_EQ(this->dialogs.Prompts(),
            (Strings{Box(9, this->Tag("Item") + suffix), Box(91, this->Tag("Remove"))}));
}

// Releasing the collection, from outside or from inside its own events.

template <class Col>
using LifetimeTest = ::testing::Test;
// LifetimeTest needs no fixture: each test creates its own dialogs and collection.
TYPED_TEST_SUITE(LifetimeTest, Collections);

// Dropping the only reference to the collection must detach its items even though each refers back
// to it. kept is then held only by the test, and Index raises errc::ObjectNotSet.
TYPED_TEST(LifetimeTest, ReleasedCollectionDetachesItemsAClientStillHolds) {
  sim::SimDialogs dialogs;
  auto col = TypeParam::Create(dialogs);
  const auto kept = col->Add("kept");
  col->Add("dropped");
  col.Reset();  // no Clear: LeakSanitizer checks that the pair does not keep itself alive

  EXPECT_FALSE(kept->Parent());
  EXPECT_EQ(kept->ReferenceCount(), 1u);  // the collection let go of it
  EXPECT_EQ(kept->Caption(), "kept");
  try {
    kept->Index();
    ADD_FAILURE();
  } catch (const Error& e) {
    EXPECT_EQ(e.Number(), errc::ObjectNotSet);
  }
}

TYPED_TEST(LifetimeTest, ListenerDroppingTheLastReferenceMidEventIsSafe) {
  // The listener drops the only outside reference while Add or Clear is raising; the
  // routine finishes on a live collection, which ends (or breaks its cycle) afterwards.
  struct Dropper : CheckColListener, OptionColListener {
    // Holds the only outside reference to the collection, which Drop releases from inside an
    // event.
    Ref<TypeParam> owner;
    int events = 0;
    // Counts every event and releases owner; from the second call on, owner is already empty.
    void Drop() {
      ++events;
      owner.Reset();
    }
    void ItemAdded(CheckItem&) override { Drop(); }
    void ItemAdded(OptionItem&) override { Drop(); }
    void ItemRemoved(int32_t) override { Drop(); }
  };
  sim::SimDialogs dialogs;
  {
    Dropper dropper;
    dropper.owner = TypeParam::Create(dialogs);
    dropper.owner->Add("a");
    dropper.owner->AddListener(&dropper);
    // A raw pointer, so Add can be called while Drop releases owner during Add's own event.
    auto* col = dropper.owner.Get();
    const auto b = col->Add("b");
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->Parent());  // the cycle was broken once Add let go of the collection
    EXPECT_EQ(b->ReferenceCount(), 1u);
    EXPECT_EQ(dropper.events, 1);
  }
  {
    Dropper dropper;
    dropper.owner = TypeParam::Create(dialogs);
    for (const char* c : {"a", "b", "c"}) dropper.owner->Add(c);
    const auto c = dropper.owner->Item(3);
    dropper.owner->AddListener(&dropper);
    dropper.owner->Clear();  // drops the collection at the first removal, removes all three
    // The count covers only the three removals; Dropper has no handler for Cleared.
    EXPECT_EQ(dropper.events, 3);
    EXPECT_FALSE(c->Parent());
    EXPECT_EQ(c->ReferenceCount(), 1u);
  }
  // Neither scenario shows a box.
  EXPECT_TRUE(dialogs.Prompts().empty());
}

}  // namespace
}  // namespace kv::test
