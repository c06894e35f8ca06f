/*
 * The page keeps two collections: colTarget_, what the first selected control's ListItems returns,
 * and colWork_, a working copy it edits. SelectionChanged copies the captions from the target into
 * the work copy and from there into the list box. Add, Rename, Remove and Move change colWork_ and
 * the list box in step, then mark the site changed. ApplyChanges then refills the target from the
 * list box's rows, so it depends on SelectionChanged having set colTarget_. Clicks from the list
 * box and from both button arrays come through one Click, which dispatches on the sender and its
 * index.
 */
#include "pages/ItemsPage.h"

#include "common/Conversions.h"
#include "common/Error.h"
#include "pages/ArrowPictures.h"
#include "pages/pagCheck.h"
#include "pages/pagOption.h"

namespace kv {

namespace {
// Indexes into cmdTab_ and cmdDirection_; Click switches on them, and kUp and kDown also serve as
// Move's direction.
constexpr int16_t kAdd = 0, kRename = 1, kRemove = 2;
constexpr int16_t kUp = 0, kDown = 1;

struct Place {
  host::Twips left, top;
};
// Tops 480 twips apart; element 0's place equals the rectangle the array is created with.
constexpr Place kTabPlaces[] = {{2640, 720}, {2640, 1200}, {2640, 1680}};
constexpr const char* kTabCaptions[] = {"Add", "Rename", "Remove"};
// Both arrows share a top and sit 600 twips apart, with buttons 375 wide.
constexpr Place kDirectionPlaces[] = {{2640, 2160}, {3240, 2160}};
}  // namespace

// The page owns the surface, which serves both as the surface and as the container of its
// controls.
template <class Traits>
Ref<ItemsPage<Traits>> ItemsPage<Traits>::Create(host::Platform& platform,
                                                 host::PropertyPageSite& site) {
  auto own = platform.CreatePropertyPage(PageWidth, PageHeight);
  own->SetCaption(Title);
  host::PropertyPageSurface& surface = *own;
  // `surface` is bound before `own` moves into the constructor; moving the pointer leaves the
  // surface where it is, so the reference stays good.
  return Ref<ItemsPage>(new ItemsPage(platform, site, std::move(own), surface, surface));
}

template <class Traits>
Ref<ItemsPage<Traits>> ItemsPage<Traits>::Create(host::Platform& platform,
                                                 host::PropertyPageSite& site,
                                                 host::Surface& surface, host::Control& container) {
  // With no surface of its own, OwnSurface returns null.
  return Ref<ItemsPage>(new ItemsPage(platform, site, nullptr, surface, container));
}

template <class Traits>
ItemsPage<Traits>::ItemsPage(host::Platform& platform, host::PropertyPageSite& site,
                             std::unique_ptr<host::PropertyPageSurface> own, host::Surface& surface,
                             host::Control& container)
    : platform_(platform), site_(site), ownSurface_(std::move(own)) {
  lstItem_ = surface.CreateListBox(container, {120, 120, 2415, 2400});
  lstItem_->AddListener(this);

  cmdTab_ = std::make_unique<host::ControlArray<host::CommandButton>>(
      surface.CreateCommandButtonArray(container, {2640, 720, 975, 375}));
  for (int16_t i = 0; i < 3; ++i) {
    // Element 0 exists once the array is created; elements 1 and 2 are loaded here.
    host::CommandButton& b = i == 0 ? (*cmdTab_)[0] : cmdTab_->Load(i);
    b.Move(kTabPlaces[i].left, kTabPlaces[i].top);
    b.SetCaption(kTabCaptions[i]);
    // Only Add starts enabled, because the empty list has no selection yet.
    b.SetEnabled(i == kAdd);
    b.SetVisible(true);
    b.AddListener(this);
  }

  cmdDirection_ = std::make_unique<host::ControlArray<host::CommandButton>>(
      surface.CreateCommandButtonArray(container, {2640, 2160, 375, 375}));
  for (int16_t i = 0; i < 2; ++i) {
    host::CommandButton& b = i == 0 ? (*cmdDirection_)[0] : cmdDirection_->Load(i);
    b.Move(kDirectionPlaces[i].left, kDirectionPlaces[i].top);
    b.SetGraphical(true);
    b.SetPicture(i == kUp ? UpArrowPicture() : DownArrowPicture());
    // The arrows stay disabled until a list row is selected.
    b.SetEnabled(false);
    b.SetVisible(true);
    b.AddListener(this);
  }
}

template <class Traits>
ItemsPage<Traits>::~ItemsPage() = default;  // colWork_ breaks its own cycle when released

// Only the front of the selection is used: an empty selection raises ObjectNotSet, and a first
// object of another control type raises TypeMismatch.
template <class Traits>
typename Traits::Control& ItemsPage<Traits>::FirstSelected() const {
  const auto selected = site_.SelectedControls();
  if (selected.empty()) Raise(errc::ObjectNotSet);
  auto* control = dynamic_cast<Control*>(selected.front().Get());
  if (!control) Raise(errc::TypeMismatch);
  return *control;
}

template <class Traits>
void ItemsPage<Traits>::SelectionChanged() {
  // The counted reference keeps the page alive until the method returns, even if something it
  // triggers drops the other references.
  Ref<ItemsPage> keepAlive(this);
  colTarget_ = FirstSelected().ListItems();
  // The work copy is created once and cleared on each reload.
  if (!colWork_) colWork_ = Col::Create(platform_);
  colWork_->Clear();
  // Collections count from 1 and list rows from 0, so work item i becomes row i-1; Rename, Remove
  // and Move rely on this offset.
  for (int16_t i = 1, n = colTarget_->Count(); i <= n; ++i)
    colWork_->Add(colTarget_->Item(i)->Caption());
  lstItem_->Clear();
  for (int16_t i = 1, n = colWork_->Count(); i <= n; ++i)
    lstItem_->AddItem(colWork_->Item(i)->Caption());
  // The reloaded list has no selection: Rename, Remove and the arrows must not stay
  // enabled over it. The list itself keeps its state (a page opens with it enabled).
  UpdateSelectionButtons();
}

template <class Traits>
void ItemsPage<Traits>::ApplyChanges() {
  Ref<ItemsPage> keepAlive(this);
  // The target is rebuilt from captions alone, in list order, so the order set by Move is what the
  // control gets.
  colTarget_->Clear();
  for (int16_t i = 0, n = lstItem_->ListCount(); i < n; ++i) colTarget_->Add(lstItem_->List(i));
  // Assigning the colour it has makes the control announce a change, so the container
  // saves the control, its new items included.
  Control& control = FirstSelected();
  control.SetBackColor(control.BackColor());
}

template <class Traits>
void ItemsPage<Traits>::UpdateButtons() {
  UpdateSelectionButtons();
  // An empty list is disabled as well.
  lstItem_->SetEnabled(lstItem_->ListCount() > 0);
}

template <class Traits>
void ItemsPage<Traits>::UpdateSelectionButtons() {
  // ListIndex is -1 when no row is selected.
  const bool selected = lstItem_->ListIndex() >= 0;
  cmdTab(kRename).SetEnabled(selected);
  cmdTab(kRemove).SetEnabled(selected);
  cmdDirection(kUp).SetEnabled(selected);
  cmdDirection(kDown).SetEnabled(selected);
}

// Tries "Word 1", "Word 2", … and returns the first caption that colWork_ does not hold; with
// "Check 1" and "Check 3" present, it returns "Check 2".
template <class Traits>
std::string ItemsPage<Traits>::NewItemName() {
  int16_t n = 1;
  std::string caption = std::string(Traits::Word) + " 1";
  while (colWork_->Exists(Variant(caption))) {
    n = Add16(n, 1);
    caption = std::string(Traits::Word) + " " + std::to_string(n);
  }
  return caption;
}

template <class Traits>
void ItemsPage<Traits>::Add() {
  // Add can run before any selection has loaded a work copy.
  if (!colWork_) colWork_ = Col::Create(platform_);
  const std::string caption = NewItemName();
  if (!colWork_->Add(caption)) return;  // the collection has reported why
  // The list gains the row only after the collection has accepted the item, so the two stay
  // aligned.
  lstItem_->AddItem(caption);
  UpdateButtons();
  site_.SetChanged(true);
}

template <class Traits>
void ItemsPage<Traits>::Rename() {
  // ListIndex -1 becomes 0 and fails the next check; row 0 becomes position 1.
  const int16_t p = Add16(lstItem_->ListIndex(), 1);
  if (p < 1) return;  // nothing selected: the button is disabled then, but be safe
  const std::string answer =
      platform_.InputBox("Enter the new name.", "Rename", colWork_->Item(p)->Caption());
  // An empty answer leaves the name as it was.
  if (answer.empty()) return;
  colWork_->Item(p)->SetCaption(answer);
  lstItem_->SetList(static_cast<int16_t>(p - 1), answer);
  site_.SetChanged(true);
}

template <class Traits>
void ItemsPage<Traits>::Remove() {
  if (lstItem_->SelCount() == 0) return;
  const auto answer = platform_.MsgBox("Do you wish to remove the selected item?",
                                       host::mb::YesNo | host::mb::Question, "Remove?");
  if (answer != host::Answer::Yes) return;
  // Position p is 1-based in colWork_, while row p-1 is removed from the list.
  const int16_t p = Add16(lstItem_->ListIndex(), 1);
  colWork_->Remove(p);
  lstItem_->RemoveItem(static_cast<int16_t>(p - 1));
  UpdateButtons();
  site_.SetChanged(true);
}

template <class Traits>
void ItemsPage<Traits>::Move(int16_t direction) {
  const int16_t p = Add16(lstItem_->ListIndex(), 1);
  const int16_t n = lstItem_->ListCount();
  if (p < 1) return;  // nothing selected
  int16_t q;
  // With three rows and the third selected, up gives q = 2; an item already first cannot go up,
  // and an item already last cannot go down.
  if (direction == kUp) {
    if (p == 1) return;
    q = static_cast<int16_t>(p - 1);
  } else {
    if (p == n) return;
    q = static_cast<int16_t>(p + 1);
  }
  colWork_->SetIndex(Variant(p), q);
  // Only rows p-1 and q-1 are rewritten from the collection, which is enough because p and q are
  // neighbours.
  lstItem_->SetList(static_cast<int16_t>(p - 1), colWork_->Item(p)->Caption());
  lstItem_->SetList(static_cast<int16_t>(q - 1), colWork_->Item(q)->Caption());
  // The selection follows the moved item, so repeated clicks keep moving it.
  lstItem_->SetListIndex(static_cast<int16_t>(q - 1));
  site_.SetChanged(true);
}

template <class Traits>
void ItemsPage<Traits>::Click(host::Control& sender) {
  Ref<ItemsPage> keepAlive(this);
  if (&sender == static_cast<host::Control*>(lstItem_.get())) {
    UpdateButtons();
  } else if (cmdTab_->Find(sender.Index()) == &sender) {
    switch (sender.Index()) {
      case kAdd:
        Add();
        break;
      case kRename:
        Rename();
        break;
      case kRemove:
        Remove();
        break;
    }
  } else if (cmdDirection_->Find(sender.Index()) == &sender) {
    Move(sender.Index());
  }
}

// The member definitions are in this file only, so these two instantiations are the ones other
// files can use.
template class ItemsPage<CheckPageTraits>;
template class ItemsPage<OptionPageTraits>;

}  // namespace kv
