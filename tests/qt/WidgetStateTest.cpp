/*
 * Checks that each kind of control's properties reach the matching Qt widget. This covers check
 * box and option button states, frame and label captions, graphical and default buttons, scroll
 * bar ranges, list entries and selection, picture box auto size, line bounds, and the visible,
 * enabled, tooltip and container settings. Tests reach each widget through As, which casts a
 * control's widget to the expected Qt class.
 */
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "QtFixture.h"

namespace kv::qt::testing {
namespace {

using WidgetState = QtFixture;

template <class T>
T* As(host::Control& c) {
  // qobject_cast yields null when the widget is not of class T.
  return qobject_cast<T*>(QtPlatform::WidgetOf(c));
}

TEST_F(WidgetState, ButtonsShowTheirCaptionsAndValues) {
  auto box = S().CreateCheckBox(S(), {0, 0, 1500, 255});
  box->SetCaption("Check 1");
  EXPECT_EQ(As<QCheckBox>(*box)->text(), "Check 1");
  // Value 2 is the greyed, partly checked state.
  const std::pair<int16_t, Qt::CheckState> values[] = {
      {1, Qt::Checked}, {2, Qt::PartiallyChecked}, {0, Qt::Unchecked}};
  for (auto [value, state] : values) {
    box->SetValue(value);
    EXPECT_EQ(As<QCheckBox>(*box)->checkState(), state);
  }

  auto a = S().CreateOptionButton(S(), {0, 300, 1500, 255});
  auto b = S().CreateOptionButton(S(), {0, 600, 1500, 255});
  // Option buttons on one surface exclude each other, so setting b clears a.
  a->SetValue(true);
  b->SetValue(true);
  EXPECT_FALSE(As<QRadioButton>(*a)->isChecked());
  EXPECT_TRUE(As<QRadioButton>(*b)->isChecked());
  b->SetValue(false);  // Qt's own exclusive buttons could not be turned off
  EXPECT_FALSE(As<QRadioButton>(*b)->isChecked());
}

TEST_F(WidgetState, AFrameWithoutBorderShowsNoCaption) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  frame->SetCaption("Items");
  EXPECT_EQ(As<QGroupBox>(*frame)->title(), "Items");
  // Border style 0 clears the shown title but keeps the caption, which comes back with the border.
  frame->SetBorderStyle(0);
  EXPECT_EQ(As<QGroupBox>(*frame)->title(), "");
  frame->SetCaption("Other");
  frame->SetBorderStyle(1);
  EXPECT_EQ(As<QGroupBox>(*frame)->title(), "Other");
}

TEST_F(WidgetState, ALabelBreaksLinesAtCrLfAndHidesAccessKeyMarks) {
  auto label = S().CreateLabel(S(), {0, 0, 3000, 600});
  label->SetCaption("&Send to:\r\nlists && more");
  // A single & marks the access key and disappears, && shows as one &, and CR LF becomes one line
  // break.
  EXPECT_EQ(As<QLabel>(*label)->text(), "Send to:\nlists & more");
  // The control keeps its caption as given; only the widget's text is converted.
  EXPECT_EQ(label->Caption(), "&Send to:\r\nlists && more");
}

TEST_F(WidgetState, AGraphicalButtonShowsItsPictureInsteadOfItsCaption) {
  auto up = S().CreateCommandButton(S(), {0, 0, 375, 375});
  auto other = S().CreateCommandButton(S(), {0, 400, 975, 375});
  up->SetCaption("Up");
  // One 32 by 32 image, the size the icon takes on below.
  up->SetPicture(Picture::Create({{32, 32, std::vector<uint32_t>(32 * 32, 0xFF000000u)}}));
  EXPECT_EQ(As<QPushButton>(*up)->text(), "Up");
  up->SetGraphical(true);
  EXPECT_EQ(As<QPushButton>(*up)->text(), "");
  EXPECT_FALSE(As<QPushButton>(*up)->icon().isNull());
  EXPECT_EQ(As<QPushButton>(*up)->iconSize(), QSize(32, 32));

  up->SetDefault(true);
  other->SetDefault(true);  // one default button per surface
  // Making other the default takes the flag away from up, on the control and on its widget.
  EXPECT_FALSE(up->Default());
  EXPECT_FALSE(As<QPushButton>(*up)->isDefault());
  EXPECT_TRUE(As<QPushButton>(*other)->isDefault());
}

TEST_F(WidgetState, AScrollBarShowsItsRangeAndAReversedOneRunsUpsideDown) {
  auto bar = S().CreateVScrollBar(S(), {4500, 0, 255, 2000});
  bar->SetMax(10);
  bar->SetValue(4);
  bar->SetLargeChange(5);
  auto* w = As<QScrollBar>(*bar);
  EXPECT_EQ(w->orientation(), Qt::Vertical);
  EXPECT_EQ((std::vector<int>{w->minimum(), w->maximum(), w->value(), w->pageStep()}),
            (std::vector<int>{0, 10, 4, 5}));
  EXPECT_FALSE(w->invertedAppearance());
  bar->SetMin(20);  // reversed: Min 20 stays at the top, Value follows it into range
  // Value 4 lies below the new range, so it moves to 10, the nearest end.
  EXPECT_EQ(bar->Value(), 10);
  // The widget keeps minimum below maximum, so it runs from 10 to 20 and is drawn inverted to put
  // 20 at the top.
  EXPECT_EQ((std::vector<int>{w->minimum(), w->maximum(), w->value()}),
            (std::vector<int>{10, 20, 10}));
  EXPECT_TRUE(w->invertedAppearance());
}

TEST_F(WidgetState, AListShowsItsEntriesAndItsSelection) {
  auto list = S().CreateListBox(S(), {0, 0, 2415, 2400});
  for (const char* text : {"a", "b", "c"}) list->AddItem(text);
  list->SetList(0, "A");
  list->SetListIndex(2);
  auto* w = As<QListWidget>(*list);
  ASSERT_EQ(w->count(), 3);
  EXPECT_EQ(w->item(0)->text(), "A");
  EXPECT_EQ(w->currentRow(), 2);
  list->RemoveItem(0);  // the same entry stays selected
  EXPECT_EQ(w->count(), 2);
  // Entry c moved from row 2 to row 1 and is still the current row.
  EXPECT_EQ(w->currentRow(), 1);
  list->SetListIndex(-1);
  // Index -1 clears the selection.
  EXPECT_EQ(w->selectedItems().size(), 0);
}

TEST_F(WidgetState, APictureBoxSizesItselfToItsPicture) {
  auto picture = S().CreatePictureBox(S(), {240, 240, 540, 540});
  picture->SetAutoSize(true);
  picture->SetPicture(Picture::Create({{32, 32, std::vector<uint32_t>(32 * 32, 0xFFFF0000u)},
                                       {16, 16, std::vector<uint32_t>(16 * 16, 0xFF00FF00u)}}));
  // The size follows the 32 by 32 image rather than the 16 by 16 one: 32 pixels times 15 is 480
  // twips.
  EXPECT_EQ(picture->Width(), 480);
  EXPECT_EQ(picture->Height(), 480);
  EXPECT_EQ(W(*picture)->size(), QSize(32, 32));
}

TEST_F(WidgetState, ALineCoversTheBoxAroundItsPoints) {
  auto line = S().CreateLine(S(), {90, 1500, 5564, 0});
  // The points are given right to left, so the bounds start at the smaller x.
  line->SetPoints(5654, 1514, 105, 1514);
  EXPECT_EQ((std::vector<double>{line->Left(), line->Top(), line->Width(), line->Height()}),
            (std::vector<double>{105, 1514, 5549, 0}));
  // 105 to 5654 twips span pixels 7 to 377, which is 371 pixels counting both ends, and a level
  // line still gets 1 pixel of height.
  EXPECT_EQ(W(*line)->geometry(), QRect(7, 101, 371, 1));
  // A line is placed by its points, so Move fails with NotSupported.
  EXPECT_EQ(ErrorOf([&] { line->Move(0, 0); }), errc::NotSupported);
}

TEST_F(WidgetState, FlagsTooltipAndContainerReachTheWidget) {
  auto frame = S().CreateFrame(S(), {0, 0, 3000, 2000});
  auto box = S().CreateCheckBox(S(), {150, 150, 1500, 255});
  box->SetVisible(false);
  box->SetEnabled(false);
  box->SetToolTipText("the whole caption");
  EXPECT_TRUE(W(*box)->isHidden());
  EXPECT_FALSE(W(*box)->isEnabled());
  EXPECT_EQ(W(*box)->toolTip(), "the whole caption");

  box->SetVisible(true);
  box->SetContainer(*frame);
  EXPECT_EQ(W(*box)->parentWidget(), W(*frame));
  // The geometry is now relative to the frame: 150 twips are 10 pixels from its corner.
  EXPECT_EQ(W(*box)->geometry(), QRect(10, 10, 100, 17));
  EXPECT_FALSE(W(*box)->isHidden());
}

}  // namespace
}  // namespace kv::qt::testing
