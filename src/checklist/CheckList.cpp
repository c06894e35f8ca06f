/*
 * Runs a check-box list control. Each item of the attached CheckCol gets a box in the box array,
 * loaded under the item's ControlIndex. The layout pass Refresh places, styles and re-captions
 * every box from the collection. Collection events load or unload boxes and rerun that pass; a
 * box's Click writes its state back to the item and raises Click to the listeners. Resize and Show
 * supply an empty collection when there is none, stretch the frame over the surface and lay out.
 * Most property setters rerun the pass and tell the client site; ReadProperties and
 * WriteProperties persist the properties and each item's caption and ItemData.
 */
#include "checklist/CheckList.h"

#include "about/AboutBox.h"
#include "common/ControlPersistence.h"
#include "common/Conversions.h"
#include "common/ErrorReporting.h"
#include "resources/ControlIcon.h"

namespace kv {

namespace {
// Row pitch used by InitProperties and as the Spacing default when reading and writing. With it,
// the first box row sits 300 below the frame's top and each later row 300 lower.
constexpr int32_t kDefaultSpacing = 300;
// Raised by SetColumns for any value below 1.
constexpr const char* kColumnsMessage = "The Columns property must be greater than or equal to 1.";
constexpr int16_t kTwipsMargin = 60;  // left margin of the first column inside the frame
}  // namespace

using persistence::AmbientFont;
using persistence::ColorValue;
using persistence::ItemKey;
using persistence::ToColor;
using persistence::ToFont;

// The constructor is private, so every CheckList is held by a Ref from the moment it is built.
Ref<CheckList> CheckList::Create(host::Platform& platform, host::ClientSite* site) {
  return Ref<CheckList>(new CheckList(platform, site));
}

// Builds the fixed widgets: a 3240×2325 surface, a bordered frame, the box array and the hidden
// icon image used by AboutBox and Show. Element 0 of the array is created hidden, and
// UnloadAllBoxes never unloads it. KeyPreview lets the surface see keys first, so KeyDown can take
// Home and End.
CheckList::CheckList(host::Platform& platform, host::ClientSite* site)
    : platform_(platform), site_(site) {
  surface_ = platform.CreateUserControl(3240, 2325);
  frame_ = surface_->CreateFrame(*surface_, {120, 120, 1455, 1095});
  frame_->SetBorderStyle(1);
  boxes_ = std::make_unique<host::ControlArray<host::CheckBox>>(
      surface_->CreateCheckBoxArray(*frame_, {120, 240, 1215, 255}));
  (*boxes_)[0].SetVisible(false);
  imgIcon_ = surface_->CreateImage(*surface_, {2400, 1080, 480, 480});
  imgIcon_->SetVisible(false);
  imgIcon_->SetPicture(resources::ControlIcon());
  surface_->SetKeyPreview(true);
  surface_->SetSurfaceListener(this);
}

CheckList::~CheckList() {
  // Stops listening to the collection before the widgets go, so it cannot call back into a control
  // being destroyed.
  Detach();
  surface_->SetSurfaceListener(nullptr);
}

// ---------------------------------------------------------------- collection wiring

void CheckList::Attach(const Ref<CheckCol>& col) {
  listItems_ = col;
  // A null collection is accepted and leaves the control without one.
  if (listItems_) listItems_->AddListener(this);
}

void CheckList::Detach() {
  if (listItems_) listItems_->RemoveListener(this);
  listItems_.Reset();
}

// Refresh, Click, KeyDown and WriteProperties expect a collection, so the container's entry points
// call this first to get an empty one when none is attached.
Ref<CheckCol> CheckList::EnsureListItems() {
  if (!listItems_) Attach(CheckCol::Create(platform_));
  return listItems_;
}

void CheckList::LoadBox(int16_t k) {
  host::CheckBox& box = boxes_->Load(k);
  box.AddListener(this);
}

void CheckList::UnloadAllBoxes() {
  // The indices are gathered first and unloaded afterwards, so the array is not changed while
  // ForEach walks it; element 0 stays.
  std::vector<int16_t> loaded;
  boxes_->ForEach([&](int16_t k, host::CheckBox&) {
    if (k != 0) loaded.push_back(k);
  });
  for (int16_t k : loaded) boxes_->Unload(k);
}

void CheckList::SetListItems(const Ref<CheckCol>& v) {
  // The local reference keeps the control alive for the whole call, even if a handler reached from
  // here drops the last outside reference.
  Ref<CheckList> keepAlive(this);
  Detach();
  UnloadAllBoxes();
  Attach(v);
  // With no collection, only the hidden element 0 remains.
  if (!listItems_) return;
  // The new collection's items never announced themselves to this control: give each
  // its box now, so that every member item has exactly one box.
  Trap(platform_, "CheckList.ListItems_ItemAdded", [&] {
    for (int16_t i = 1, n = listItems_->Count(); i <= n; ++i)
      LoadBox(listItems_->Item(i)->ControlIndex());
  });
  Refresh();
  // Boxes are shown only after the layout pass has sized and placed them.
  boxes_->ForEach([](int16_t k, host::CheckBox& box) {
    if (k != 0) box.SetVisible(true);
  });
}

// ---------------------------------------------------------------- layout pass

void CheckList::Refresh() {
  Ref<CheckList> keepAlive(this);
  Trap(platform_, "CheckList.Refresh", [&] {
    // Without a font set, the frame keeps its current font.
    if (font_) frame_->SetFont(font_);
    frame_->SetEnabled(Enabled());

    const int16_t n = listItems_->Count();
    const int16_t c = Columns();
    // This is a ceiling division. For example, 7 items in 3 columns give 7/3 = 2, plus 1 for the
    // remainder, so 3 per column; no items give 0.
    itemsPerCol_ = static_cast<int16_t>(n / c + (n % c != 0 ? 1 : 0));
    // Whole columns: 60 twips stay free at the left and at least 60 at the right.
    const int32_t w = ToInt32(frame_->Width() - 120) / c;

    // Placement is column by column: positions 1 to perCol fill column 0 from the top, and the
    // next ones fill column 1. For example, with a frame 3000 wide, 7 items and 3 columns, w is
    // 960 and item 5 lands at row 1, column 1, left 1020, top 600.
    for (int16_t i = 1; i <= n; ++i) {
      const Ref<CheckItem> item = listItems_->Item(i);
      // Inside the loop n is at least 1, so perCol is at least 1 and the divisions below are
      // defined.
      const int16_t perCol = ItemsPerCol();
      const int32_t row = (i - 1) % perCol;
      const int32_t col = (i - 1) / perCol;
      const int32_t left = Add32(Mul32(w, col), kTwipsMargin);
      const int16_t top = Add16(Mul16(row, Spacing()), Spacing());
      // The box is found by the item's ControlIndex, not its position, so a reordered item keeps
      // its own box.
      host::CheckBox& box = (*boxes_)[item->ControlIndex()];

      box.Move(left, top, w);
      box.SetBackColor(BackColor());
      box.SetForeColor(ForeColor());
      box.SetFont(font_);
      // The full caption is cut to the box's width, measured through TextWidth, which uses the
      // surface font.
      const std::string& fitted = fitter_.Fit(item->ControlIndex(), item->Caption(),
                                              ToInt16(box.Width()), surface_->Font());
      if (fitted != box.Caption()) box.SetCaption(fitted);
      // A box is enabled only when both its item and the whole control are.
      const bool enabled = item->Enabled() && Enabled();
      if (enabled != box.Enabled()) box.SetEnabled(enabled);
      // The tooltip keeps the full caption, so a cut caption can still be read.
      box.SetToolTipText(item->Caption());
      // Assistive technology reads the whole caption, not the cut one.
      if (box.AccessibleName() != item->Caption()) box.SetAccessibleName(item->Caption());
      // A changed value raises the box's Click at once; its handling writes the item back
      // and runs a nested pass that finds every box in line, before this call returns.
      box.SetValue(item->Checked() ? 1 : 0);
    }
  });
}

// ---------------------------------------------------------------- collection events

void CheckList::ItemAdded(CheckItem& NewEl) {
  Ref<CheckList> keepAlive(this);
  // The new item may push others into new columns, so the whole layout is rerun before the box is
  // shown and ItemAdded raised. A failure is reported under this name and skips the steps after
  // it.
  Trap(platform_, "CheckList.ListItems_ItemAdded", [&] {
    const int16_t k = NewEl.ControlIndex();
    LoadBox(k);
    Refresh();
    (*boxes_)[k].SetVisible(true);
    events_.Raise(&CheckListListener::ItemAdded);
  });
}

void CheckList::ItemRemoved(int32_t ControlIndex) {
  Ref<CheckList> keepAlive(this);
  Trap(platform_, "CheckList.RemoveItem", [&] {
    // Only the ControlIndex arrives here, so the box is unloaded by that index, narrowed to the
    // array's 16-bit index.
    boxes_->Unload(ToInt16(ControlIndex));
    Refresh();
    events_.Raise(&CheckListListener::ItemRemoved);
  });
}

void CheckList::Cleared() {
  Ref<CheckList> keepAlive(this);
  // Only forwards the event; the boxes are left alone here.
  events_.Raise(&CheckListListener::Cleared);
}

// A moved item keeps its box; only the positions change.
void CheckList::ItemMoved(CheckItem&) {
  Refresh();
}

// ---------------------------------------------------------------- input

void CheckList::Click(host::Control& sender) {
  Ref<CheckList> keepAlive(this);
  auto& box = dynamic_cast<host::CheckBox&>(sender);
  // This maps the box's index back to the 1-based position of the member item that owns it.
  const int16_t p = listItems_->IndexFromControlIndex(box.Index());
  if (p == 0) return;  // a box that belongs to no member item has nothing to tell
  // A value of 1 counts as checked; any other value counts as unchecked.
  listItems_->Item(p)->SetChecked(box.Value() == 1);
  events_.Raise(&CheckListListener::Click, p);
}

void CheckList::KeyDown(int16_t& keyCode, int16_t& shift) {
  Ref<CheckList> keepAlive(this);
  keys_.Keep();
  Ref<CheckItem> target;
  // Home and End move the focus to the first or last item's box and are not forwarded; an empty
  // list ignores them. Every other key goes to the listeners.
  if (keyCode == host::key::Home) {
    if (listItems_->Count() <= 0) return;
    target = listItems_->Item(1);
  } else if (keyCode == host::key::End) {
    if (listItems_->Count() <= 0) return;
    target = listItems_->Item(listItems_->Count());
  } else {
    keys_.Forward(keyCode, shift);
    return;
  }
  // A failure to take the focus is ignored.
  IgnoreErrors([&] { (*boxes_)[target->ControlIndex()].SetFocus(); });
}

void CheckList::KeyPress(int16_t& keyAscii) {
  Ref<CheckList> keepAlive(this);
  keys_.Press(keyAscii);
}

void CheckList::KeyUp(int16_t& keyCode, int16_t& shift) {
  Ref<CheckList> keepAlive(this);
  keys_.Up(keyCode, shift);
}

// ---------------------------------------------------------------- resize and show

void CheckList::HandleResize() {
  // Each step is guarded on its own, so one that fails does not stop the frame resize, the layout
  // or the Resize event after it.
  IgnoreErrors([&] { EnsureListItems(); });
  IgnoreErrors([&] { frame_->Move(0, 0, surface_->Width(), surface_->Height()); });
  IgnoreErrors([&] { Refresh(); });
  IgnoreErrors([&] { events_.Raise(&CheckListListener::Resize); });
}

void CheckList::Resize() {
  Ref<CheckList> keepAlive(this);
  HandleResize();
}

void CheckList::Show() {
  Ref<CheckList> keepAlive(this);
  IgnoreErrors([&] { HandleResize(); });
  IgnoreErrors([&] { ShowQuickSplash(platform_, imgIcon_->Picture()); });
}

void CheckList::Terminate() {
  Ref<CheckList> keepAlive(this);
  // The control is ending: its window goes first, so that the removals below, each with
  // its layout pass and events, do not move every remaining widget on the screen.
  IgnoreErrors([&] { surface_->SetVisible(false); });
  // Clearing raises the collection's events, which still reach this control because Detach comes
  // after.
  if (listItems_) listItems_->Clear();
  Detach();
}

// ---------------------------------------------------------------- properties

void CheckList::Notify(std::string_view name) {
  // Without a site nothing is announced, but the setter's change still takes effect.
  if (site_) site_->PropertyChanged(name);
}

void CheckList::SetCaption(std::string_view v) {
  // The stored copy is what WriteProperties saves; the frame only displays it.
  caption_ = v;
  frame_->SetCaption(v);
}

float CheckList::TextWidth(std::string_view Str) const {
  // This is also the measure the caption fitter uses to cut captions.
  return surface_->TextWidth(Str);
}
float CheckList::TextHeight(std::string_view Str) const {
  return surface_->TextHeight(Str);
}

void CheckList::SetColumns(int16_t v) {
  // For example, 0 raises the Columns error and columns_ is not changed.
  if (v < 1) Raise(errc::ObjectDefined, kColumnsMessage);
  columns_ = v;
  Refresh();
  Notify("Columns");
}

int16_t CheckList::MousePointer() const {
  return platform_.MousePointer();
}
void CheckList::SetMousePointer(int16_t v) {
  platform_.SetMousePointer(v);
  Notify("MousePointer");
}

int32_t CheckList::BorderStyle() const {
  return frame_->BorderStyle();
}
void CheckList::SetBorderStyle(int32_t v) {
  frame_->SetBorderStyle(ToInt16(int64_t{v}));
  Notify("BorderStyle");
}

OleColor CheckList::BackColor() const {
  return frame_->BackColor();
}
void CheckList::SetBackColor(OleColor v) {
  // The color lives on the frame; the layout pass copies it to every box.
  frame_->SetBackColor(v);
  Refresh();
  Notify("BackColor");
}

OleColor CheckList::ForeColor() const {
  return frame_->ForeColor();
}
void CheckList::SetForeColor(OleColor v) {
  frame_->SetForeColor(v);
  Refresh();
  Notify("ForeColor");
}

bool CheckList::Enabled() const {
  return surface_->Enabled();
}
void CheckList::SetEnabled(bool v) {
  surface_->SetEnabled(v);
  Refresh();
  Notify("Enabled");
}

void CheckList::SetSpacing(int16_t v) {
  spacing_ = v;
  Notify("Spacing");
  Refresh();
}

void CheckList::SetFont(const Ref<kv::Font>& v) {
  font_ = v;
  Refresh();
  Notify("Font");
}

void CheckList::AboutBox() {
  // Without a client site nothing is shown.
  if (site_) ShowAboutBox(platform_, *site_, imgIcon_->Picture());
}

// ---------------------------------------------------------------- persistence

void CheckList::InitProperties() {
  // The font and spacing are set before the color setters, because those setters run the layout
  // pass with them.
  EnsureListItems();
  spacing_ = kDefaultSpacing;
  font_ = AmbientFont(site_);
  columns_ = 1;
  SetBackColor(color::ButtonFace);
  SetForeColor(color::ButtonText);
}

void CheckList::ReadProperties(PropertyBag& bag) {
  Ref<CheckList> keepAlive(this);
  EnsureListItems();
  const Ref<kv::Font> ambient = AmbientFont(site_);
  SetFont(ToFont(bag.ReadProperty("Font", Variant(ambient))));
  frame_->SetBorderStyle(ToInt16(bag.ReadProperty("BorderStyle", Variant(int16_t{1}))));
  frame_->SetBackColor(ToColor(bag.ReadProperty("BackColor", ColorValue(color::ButtonFace))));
  frame_->SetForeColor(ToColor(bag.ReadProperty("ForeColor", ColorValue(color::ButtonText))));
  surface_->SetEnabled(ToBool(bag.ReadProperty("Enabled", Variant(true))));
  SetCaption(ToText(bag.ReadProperty("Caption", Variant(""))));
  SetSpacing(ToInt16(bag.ReadProperty("Spacing", Variant(int16_t{kDefaultSpacing}))));
  // Columns is stored without a layout pass of its own; the Refresh at the end lays out with it.
  columns_ = ToInt16(bag.ReadProperty("Columns", Variant(int16_t{1})));
  const int16_t n = ToInt16(bag.ReadProperty("ListItems.Count", Variant(int16_t{0})));
  for (int16_t i = 1; i <= n; ++i) {
    const std::string caption = ToText(bag.ReadProperty(ItemKey(i, "Caption"), Variant("")));
    // Add raises the collection's ItemAdded, so each restored item gets its box here. Only the
    // caption and ItemData are restored per item.
    const Ref<CheckItem> item = listItems_->Add(caption);
    item->SetItemData(ToInt32(bag.ReadProperty(ItemKey(i, "ItemData"), Variant(int16_t{0}))));
  }
  Refresh();
}

void CheckList::WriteProperties(PropertyBag& bag) {
  const Ref<kv::Font> ambient = AmbientFont(site_);
  // Each value is written with the same default that ReadProperties uses for it, so the two stay
  // in step.
  bag.WriteProperty("BorderStyle", Variant(static_cast<int16_t>(frame_->BorderStyle())),
                    Variant(int16_t{1}));
  bag.WriteProperty("BackColor", ColorValue(BackColor()), ColorValue(color::ButtonFace));
  bag.WriteProperty("ForeColor", ColorValue(ForeColor()), ColorValue(color::ButtonText));
  bag.WriteProperty("Enabled", Variant(Enabled()), Variant(true));
  bag.WriteProperty("Caption", Variant(caption_), Variant(""));
  bag.WriteProperty("Spacing", Variant(spacing_), Variant(int16_t{kDefaultSpacing}));
  bag.WriteProperty("Font", Variant(font_), Variant(ambient));
  bag.WriteProperty("Columns", Variant(Columns()), Variant(int16_t{1}));
  const int16_t n = listItems_->Count();
  bag.WriteProperty("ListItems.Count", Variant(n), Variant(int16_t{0}));
  // Items are keyed by their 1-based position, matching the loop in ReadProperties.
  for (int16_t i = 1; i <= n; ++i) {
    const Ref<CheckItem> item = listItems_->Item(i);
    bag.WriteProperty(ItemKey(i, "Caption"), Variant(item->Caption()), Variant(""));
    bag.WriteProperty(ItemKey(i, "ItemData"), Variant(item->ItemData()), Variant(int16_t{0}));
  }
}

}  // namespace kv
