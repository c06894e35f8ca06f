#include "optionlist/OptionList.h"

#include "about/AboutBox.h"
#include "common/Constants.h"
#include "common/ControlPersistence.h"
#include "common/Conversions.h"
#include "common/ErrorReporting.h"
#include "resources/ControlIcon.h"

namespace kv {

namespace {
constexpr int32_t kDefaultSpacing = 300;
constexpr const char* kColumnsMessage = "The Columns property must be greater than or equal to 1.";
constexpr int32_t kDivisionByZero = 11;

// Integer division and remainder as the layout's arithmetic has them: truncating, the
// remainder taking the dividend's sign, and error 11 instead of a division by zero (a
// stored negative column count can make the rows per column 0).
int32_t Div(int32_t a, int32_t b) {
  if (b == 0) Raise(kDivisionByZero, "Division by zero");
  return ToInt32(int64_t{a} / b);
}
int32_t Mod(int32_t a, int32_t b) {
  if (b == 0) Raise(kDivisionByZero, "Division by zero");
  return static_cast<int32_t>(int64_t{a} % b);
}
int32_t Rounded(double v) {
  return ToInt32(v);
}
// 32-bit arithmetic: a result outside the 32-bit range is an overflow (error 6).
int32_t Checked32(int64_t v) {
  if (v < INT32_MIN || v > INT32_MAX) Raise(errc::Overflow);
  return static_cast<int32_t>(v);
}
}  // namespace

Ref<OptionList> OptionList::Create(host::Platform& platform, host::ClientSite* site) {
  return Ref<OptionList>(new OptionList(platform, site));
}

OptionList::OptionList(host::Platform& platform, host::ClientSite* site)
    : platform_(platform), site_(site) {
  surface_ = platform.CreateUserControl(4875, 2640);
  frame_ = surface_->CreateFrame(*surface_, {120, 120, 3615, 1935});
  frame_->SetBorderStyle(1);
  // Created after the frame, so that it stands in front of it.
  vscroll_ = surface_->CreateVScrollBar(*surface_, {3840, 240, 255, 735});
  vscroll_->SetVisible(false);
  vscroll_->AddListener(this);
  picBack_ = surface_->CreatePictureBox(*frame_, {240, 360, 2895, 1095});
  picScroll_ = surface_->CreatePictureBox(*picBack_, {120, 240, 1500, 495});
  buttons_ = std::make_unique<host::ControlArray<host::OptionButton>>(
      surface_->CreateOptionButtonArray(*picScroll_, {0, 0, 975, 255}));
  (*buttons_)[0].SetCaption("Option1");
  (*buttons_)[0].SetVisible(false);
  imgIcon_ = surface_->CreateImage(*surface_, {3960, 1920, 480, 480});
  imgIcon_->SetVisible(false);
  imgIcon_->SetPicture(resources::ControlIcon());
  surface_->SetKeyPreview(true);
  surface_->SetSurfaceListener(this);
}

OptionList::~OptionList() {
  Detach();
  // Destroying the children may move the focus; nothing of that may reach a dying control.
  surface_->SetSurfaceListener(nullptr);
  vscroll_->RemoveListener(this);
  buttons_->ForEach([this](int16_t, host::OptionButton& b) { b.RemoveListener(this); });
}

// ---------------------------------------------------------------- collection wiring

void OptionList::Attach(const Ref<OptionCol>& col) {
  listItems_ = col;
  if (listItems_) listItems_->AddListener(this);
}

void OptionList::Detach() {
  if (listItems_) listItems_->RemoveListener(this);
  listItems_.Reset();
}

void OptionList::EnsureListItems() {
  if (!listItems_) Attach(OptionCol::Create(platform_));
}

void OptionList::LoadButton(int16_t k) {
  host::OptionButton& b = buttons_->Load(k);
  b.AddListener(this);
  SlotOf(k) = {&b, {}};
}

void OptionList::UnloadButton(int16_t k) {
  buttons_->Unload(k);
  if (k > 0) SlotOf(k) = {};
}

OptionList::Slot& OptionList::SlotOf(int16_t k) {
  const size_t at = static_cast<size_t>(k < 0 ? 0 : k);
  if (at >= slots_.size()) slots_.resize(at + 1);
  return slots_[at];
}

// Every pass looks up every button, so the loaded ones are also kept by index.
host::OptionButton& OptionList::ButtonOf(int16_t k) const {
  if (k > 0 && static_cast<size_t>(k) < slots_.size())
    if (host::OptionButton* b = slots_[static_cast<size_t>(k)].button) return *b;
  return (*buttons_)[k];  // element 0, or error 340 for one that is not loaded
}

void OptionList::UnloadAllButtons() {
  std::vector<int16_t> loaded;
  buttons_->ForEach([&](int16_t k, host::OptionButton&) {
    if (k != 0) loaded.push_back(k);
  });
  for (int16_t k : loaded) UnloadButton(k);
}

void OptionList::SetListItems(const Ref<OptionCol>& v) {
  Ref<OptionList> keepAlive(this);
  Detach();
  UnloadAllButtons();
  chosenItem_.Reset();
  Attach(v);
  if (!listItems_) return;
  // The new collection's items never announced themselves to this control: give each its
  // button now, so that every member item has exactly one button, and take over the
  // collection's own selection, which the layout pass is about to show.
  Trap(platform_, "OptionList.ListItems_ItemAdded", [&] {
    for (int16_t i = 1, n = listItems_->Count(); i <= n; ++i) {
      const Ref<OptionItem> item = listItems_->Item(i);
      LoadButton(item->ControlIndex());
      if (!chosenItem_ && item->Selected()) chosenItem_ = item;
    }
  });
  Refresh();
}

// ---------------------------------------------------------------- layout pass

void OptionList::Refresh() {
  Ref<OptionList> keepAlive(this);
  Trap(platform_, "OptionList.Refresh", [&] {
    if (const Ref<kv::Font> f = Font()) frame_->SetFont(f);
    frame_->SetEnabled(enabled_);

    const int16_t n = listItems_->Count();
    const int16_t c = Columns();
    SetItemsPerCol(ToInt16(Div(n, c) + (Mod(n, c) != 0 ? 1 : 0)));

    int32_t m = 0;  // top inset of the viewport
    if (borderStyle_ == bdrNone) {
      host::Control& surface = frame_->Container();
      if (&picBack_->Container() != &surface) picBack_->SetContainer(surface);
      frame_->SetVisible(false);
    } else if (borderStyle_ == bdrFixedSingle) {
      if (&picBack_->Container() != static_cast<host::Control*>(frame_.get()))
        picBack_->SetContainer(*frame_);
      if (!frame_->Visible()) frame_->SetVisible(true);
      m = 120;
    }

    // Read after the first SetupScroll, which may just have shown or hidden the bar.
    const int16_t s = ScrollAllowance();
    const double width = surface_->Width(), height = surface_->Height();
    if (height > 360) {
      // The bar's width is always kept free, and a second time while the bar shows.
      const double left = 120, top = m + 120;
      const double w = Rounded(width - vscroll_->Width() - 120 - s);
      const double h = Rounded(height - 240 - m);
      if (picBack_->Left() != left || picBack_->Top() != top || picBack_->Width() != w ||
          picBack_->Height() != h)
        picBack_->Move(left, top, w, h);
    }
    SetupScroll();

    const int32_t inset = borderStyle_ == bdrFixedSingle ? 30 : 0;
    const int32_t w = Div(Rounded(frame_->Width() - s - 2 * inset), c);
    // Nothing in the loop changes these: a button turned on raises a Click whose handling
    // finds its item already selected.
    const int32_t perCol = ItemsPerCol(), spacing = Spacing();
    const double viewportTop = picBack_->Top();
    const Ref<kv::Font> measuring = Font();
    const Style style{BackColor(), ForeColor(), frame_->Font(), measuring,
                      MeasuringEpoch(measuring)};
    int32_t row = -1, col = 0;
    for (int16_t j = 1; j <= n; ++j) {
      const Ref<OptionItem> item = listItems_->Item(j);
      // The items fill the first column from top to bottom, then the next: each position's
      // row and column follow from the previous one's. A column count below 0 (stored,
      // unchecked) divides by the rules of the integer division, or fails with error 11.
      if (perCol > 0) {
        if (++row == perCol) row = 0, ++col;
      } else {
        col = Div(j - 1, perCol);
        row = Mod(j - 1, perCol);
      }
      const int32_t left = Checked32(int64_t{w} * col);
      const int32_t top =
          Rounded(Checked32(Checked32(int64_t{row} * spacing) + int64_t{spacing}) - viewportTop);
      LayOutButton(*item, style, left, top, w);
    }
  });
}

// One button brought in line with its item. An assignment of the value a button already
// has changes nothing on any platform, so it is skipped. A button that this routine
// brought in line before, with the very values it would give now and nothing assigned to
// it since (see Applied), needs no look at the platform at all but for its value, which
// the user and the other buttons change: a pass over many unchanged buttons costs a few
// comparisons per button.
void OptionList::LayOutButton(OptionItem& item, const Style& style, int32_t left, int32_t top,
                              int32_t w) {
  const int16_t k = item.ControlIndex();
  host::OptionButton& b = ButtonOf(k);
  const std::string& caption = item.Caption();
  const bool enabled = item.Enabled() && enabled_;
  const bool selected = item.Selected();
  Applied& a = SlotOf(k).applied;
  if (a.generation == generation_ && style.font && a.font == style.font.Get() &&
      a.back == style.back && a.fore == style.fore && a.left == left && a.top == top &&
      a.width == w && a.measuring == style.measuringEpoch && a.enabled == enabled &&
      a.caption == caption) {
    if (a.values == valuesGeneration_ && a.value == selected) return;
    if (b.Value() != selected) b.SetValue(selected);
    a.value = selected;
    a.values = valuesGeneration_;
    return;
  }

  a.generation = 0;  // known again only once every step below has been taken
  if (b.BackColor() != style.back) b.SetBackColor(style.back);
  if (b.ForeColor() != style.fore) b.SetForeColor(style.fore);
  if (!style.font || b.Font() != style.font) b.SetFont(style.font);  // none fails: 91
  if (b.Left() != left || b.Top() != top || b.Width() != w) b.Move(left, top, w);
  const std::string& fitted = fitter_.Fit(k, caption, ToInt16(w), style.measuring);
  if (b.Caption() != fitted) b.SetCaption(fitted);
  if (b.Enabled() != enabled) b.SetEnabled(enabled);
  // Turning a button on raises its Click at once; the item is already selected, so that
  // handling changes nothing and no nested pass starts.
  if (b.Value() != selected) b.SetValue(selected);
  if (b.ToolTipText() != caption) b.SetToolTipText(caption);
  // Assistive technology reads the whole caption, not the one cut to fit.
  if (b.AccessibleName() != caption) b.SetAccessibleName(caption);
  if (!b.Visible()) b.SetVisible(true);
  a = {generation_,
       left,
       top,
       w,
       style.back,
       style.fore,
       style.font.Get(),
       style.measuringEpoch,
       enabled,
       caption,
       valuesGeneration_,
       selected};
}

// Buttons were given values outside the layout pass: nothing it applied is known any more.
void OptionList::ForgetApplied() {
  ++generation_;
}

// A number that changes whenever the font that captions are measured in changes: another
// object, or the same object described differently.
uint64_t OptionList::MeasuringEpoch(const Ref<kv::Font>& f) {
  if (f != measuringFont_ || (f && f->Get() != measuringDescription_)) {
    measuringFont_ = f;
    if (f) measuringDescription_ = f->Get();
    ++measuringEpoch_;
  }
  return measuringEpoch_;
}

void OptionList::SetItemsPerCol(int16_t v) {
  itemsPerCol_ = v;
  SetupScroll();
}

int16_t OptionList::ScrollAllowance() const {
  return vscroll_->Visible() ? ToInt16(vscroll_->Width()) : int16_t{0};
}

void OptionList::SetupScroll() {
  Ref<OptionList> keepAlive(this);
  Trap(platform_, "SetupScroll", [&] {
    const double width = surface_->Width(), height = surface_->Height();
    picScroll_->SetWidth(width);
    // One row more than a column holds, which leaves room for the first row's offset.
    picScroll_->SetHeight(Add32(Mul32(itemsPerCol_, spacing_), spacing_));
    int32_t r = 0;  // rows hidden below the viewport with the surface at the top
    if (spacing_ != 0) {
      r = Rounded((picScroll_->Height() - picBack_->Height()) / spacing_);
      if (r <= 0) {
        vscroll_->SetMax(0);
      } else {
        vscroll_->SetMax(ToInt16(r));
        double left = 0, top = 0, h = 0;
        if (borderStyle_ == bdrFixedSingle) {
          left = Rounded(width - vscroll_->Width() - 60);
          top = 150;
          h = Rounded(height - 60 - 150);
        } else {
          left = Rounded(width - vscroll_->Width());
          h = Rounded(height);
        }
        if (h < 0) h = 0;
        vscroll_->Move(left, top, vscroll_->Width(), h);
      }
    }
    // A page is one column's worth of rows, not the visible rows.
    if (itemsPerCol_ > 0) vscroll_->SetLargeChange(itemsPerCol_);
    vscroll_->SetVisible(r > 0 && scrollBars_);
  });
}

// ---------------------------------------------------------------- scrolling

int16_t OptionList::TopRow() const {
  return Add16(vscroll_->Value(), 1);
}

void OptionList::SetTopRow(int16_t v) {
  Ref<OptionList> keepAlive(this);
  int16_t a = Sub16(v, 1);
  if (a < vscroll_->Min()) a = vscroll_->Min();
  if (a > vscroll_->Max()) a = vscroll_->Max();
  vscroll_->SetValue(a);
}

int16_t OptionList::VisibleRows() const {
  if (spacing_ == 0) return 0;
  return ToInt16(Div(Rounded(picBack_->Height()), spacing_));
}

void OptionList::MakeRowVisible(int16_t index) {
  int16_t row = ToInt16(Mod(index, ItemsPerCol()));
  if (row == 0) row = ItemsPerCol();
  if (row < TopRow()) {
    SetTopRow(row);
  } else if (row >= Add16(TopRow(), VisibleRows())) {
    SetTopRow(Add16(Sub16(row, VisibleRows()), 1));  // the row becomes the last visible one
  }
}

bool OptionList::IsScrollBar(const host::Control& c) const {
  return &c == static_cast<const host::Control*>(vscroll_.get());
}

void OptionList::Change(host::Control& sender) {
  if (!IsScrollBar(sender)) return;
  Ref<OptionList> keepAlive(this);
  // Row Value + 1 of every column comes to the place of the first row.
  picScroll_->SetTop(Mul32(-int32_t{vscroll_->Value()}, spacing_));
  events_.Raise(&OptionListListener::ScrollChange);
}

void OptionList::GotFocus(host::Control& sender) {
  Ref<OptionList> keepAlive(this);
  if (IsScrollBar(sender)) {
    // The bar never keeps the focus, so that keys still reach the control's handling.
    IgnoreErrors([&] { picBack_->SetFocus(); });
    return;
  }
  MakeRowVisible(listItems_->IndexFromControlIndex(sender.Index()));
}

// ---------------------------------------------------------------- collection events

void OptionList::ItemAdded(OptionItem& NewEl) {
  Ref<OptionList> keepAlive(this);
  Trap(platform_, "OptionList.ListItems_ItemAdded", [&] {
    const int16_t k = NewEl.ControlIndex();
    LoadButton(k);
    Refresh();
    ButtonOf(k).SetVisible(true);
    events_.Raise(&OptionListListener::ItemAdded);
  });
}

void OptionList::ItemRemoved(int32_t ControlIndex) {
  Ref<OptionList> keepAlive(this);
  Trap(platform_, "OptionList.RemoveItem", [&] {
    UnloadButton(ToInt16(int64_t{ControlIndex}));
    Refresh();
    events_.Raise(&OptionListListener::ItemRemoved);
  });
}

void OptionList::Cleared() {
  Ref<OptionList> keepAlive(this);
  events_.Raise(&OptionListListener::Cleared);
}

// A moved item keeps its button; only the positions change.
void OptionList::ItemMoved(OptionItem&) {
  Refresh();
}

void OptionList::Refresh(int16_t NewSelect) {
  // 0 comes after an item's Enabled was assigned or a selected item was deselected by
  // code: no item was selected, so the selection stays as it is.
  if (NewSelect == 0) return;
  Ref<OptionList> keepAlive(this);
  SetSelectedItem(listItems_->Item(NewSelect));
}

// ---------------------------------------------------------------- selection

Ref<OptionItem> OptionList::SelectedItem() {
  if (!chosenItem_) return nullptr;
  if (listItems_->IndexOfItem(chosenItem_.Get()) == 0) return nullptr;  // it has left
  if (chosenItem_->Selected()) return chosenItem_;
  chosenItem_.Reset();
  return nullptr;
}

void OptionList::SetSelectedItem(const Ref<OptionItem>& v) {
  if (v == chosenItem_) return;
  if (!v) {
    chosenItem_.Reset();
    return;
  }
  Ref<OptionList> keepAlive(this);
  if (listItems_->IndexOfItem(v.Get()) == 0) Raise(errc::SubscriptOutOfRange);
  chosenItem_ = v;
  // The collection clears the other items and announces the selection; that nested
  // SetSelectedItem finds v already chosen, so Click is raised once, from here.
  if (!v->Selected()) v->SetSelected(true);
  if (v->Selected()) ShowSelection(*v);
  events_.Raise(&OptionListListener::Click);
}

// A selection made without a click shows on the buttons at once, not only at the next
// layout pass. Turning the button on raises its Click, whose handling finds the item
// already selected.
void OptionList::ShowSelection(OptionItem& item) {
  IgnoreErrors([&] { ButtonOf(item.ControlIndex()).SetValue(true); });
}

// ---------------------------------------------------------------- input

void OptionList::Click(host::Control& sender) {
  if (IsScrollBar(sender)) return;
  // A button was turned on, and the platform may have turned another one off without a
  // word: the values the layout pass last saw are not known any more.
  ++valuesGeneration_;
  Ref<OptionList> keepAlive(this);
  auto& b = dynamic_cast<host::OptionButton&>(sender);
  const bool value = b.Value();
  const int16_t p = listItems_->IndexFromControlIndex(b.Index());
  if (p == 0) return;  // a button that belongs to no member item has nothing to select
  // Selecting an item that is not yet selected makes the collection announce it, and the
  // announcement raises Click; a click on the button already on changes nothing.
  listItems_->Item(p)->SetSelected(value);
}

void OptionList::KeyDown(int16_t& keyCode, int16_t& shift) {
  Ref<OptionList> keepAlive(this);
  keys_.Keep();
  const bool navigation = keyCode == host::key::PageUp || keyCode == host::key::PageDown ||
                          keyCode == host::key::Home || keyCode == host::key::End;
  // Without a collection (the host set none, or the control has ended) there is nothing
  // to move to; an error here would only reach the window system.
  if (navigation && !listItems_) return;
  int32_t p = 0;
  switch (keyCode) {
    case host::key::PageUp:
    case host::key::PageDown: {
      if (const Ref<OptionItem> selected = SelectedItem()) {
        p = selected->Index();
      } else {
        if (listItems_->Count() <= 0) return;
        p = 1;
      }
      // Without Ctrl a page is a column's worth of positions, so the selection moves to
      // the same row of the neighbouring column.
      const int32_t d = (shift & host::key::CtrlMask) == host::key::CtrlMask
                            ? int32_t{VisibleRows()}
                            : int32_t{vscroll_->LargeChange()};
      if (keyCode == host::key::PageUp) {
        p = Sub32(p, d);
        if (p < 1) p = 1;
      } else {
        p = Add32(p, d);
        if (p > listItems_->Count()) p = listItems_->Count();
      }
      break;
    }
    case host::key::Home:
      if (listItems_->Count() <= 0) return;
      p = 1;
      break;
    case host::key::End:
      if (listItems_->Count() <= 0) return;
      p = listItems_->Count();
      break;
    default:
      keys_.Forward(keyCode, shift);
      return;
  }
  SetSelectedItem(listItems_->Item(ToInt16(int64_t{p})));
  // Moving the focus scrolls the button's row into view.
  IgnoreErrors([&] { ButtonOf(SelectedItem()->ControlIndex()).SetFocus(); });
}

void OptionList::KeyPress(int16_t& keyAscii) {
  Ref<OptionList> keepAlive(this);
  keys_.Press(keyAscii);
}

void OptionList::KeyUp(int16_t& keyCode, int16_t& shift) {
  Ref<OptionList> keepAlive(this);
  keys_.Up(keyCode, shift);
}

void OptionList::EnabledAll(bool enabled) {
  Ref<OptionList> keepAlive(this);
  ForgetApplied();
  Trap(platform_, "OptionList.EnabledAll", [&] {
    surface_->SetEnabled(enabled);
    for (int16_t i = 1; i <= listItems_->Count(); ++i)
      ButtonOf(listItems_->Item(i)->ControlIndex()).SetEnabled(enabled);
    frame_->SetEnabled(enabled);
    vscroll_->SetEnabled(enabled);
  });
}

// ---------------------------------------------------------------- resize, show, end

void OptionList::HandleResize() {
  // A resize that the handling itself causes (through the moves it makes) does nothing.
  if (inResize_) return;
  inResize_ = true;
  IgnoreErrors([&] { EnsureListItems(); });
  IgnoreErrors([&] {
    if (surface_->Height() > 0) frame_->Move(0, 0, surface_->Width(), surface_->Height());
  });
  IgnoreErrors([&] { Refresh(); });
  inResize_ = false;
  IgnoreErrors([&] { events_.Raise(&OptionListListener::Resize); });
}

void OptionList::Resize() {
  Ref<OptionList> keepAlive(this);
  HandleResize();
}

void OptionList::Show() {
  Ref<OptionList> keepAlive(this);
  IgnoreErrors([&] { HandleResize(); });
  IgnoreErrors([&] { ShowQuickSplash(platform_, imgIcon_->Picture()); });
}

void OptionList::Terminate() {
  Ref<OptionList> keepAlive(this);
  // The control is ending: its window goes first, so that the removals below, each with
  // its layout pass and events, do not move every remaining widget on the screen.
  IgnoreErrors([&] { surface_->SetVisible(false); });
  if (listItems_) listItems_->Clear();
  Detach();
}

// ---------------------------------------------------------------- properties

void OptionList::Notify(std::string_view name) {
  if (site_) site_->PropertyChanged(name);
}

void OptionList::SetBorderStyle(int32_t v) {
  Ref<OptionList> keepAlive(this);
  borderStyle_ = v;
  vscroll_->SetValue(0);
  Refresh();
}

void OptionList::SetCaption(std::string_view v) {
  caption_ = v;
  frame_->SetCaption(v);
}

float OptionList::TextWidth(std::string_view Str) const {
  return surface_->TextWidth(Str);
}
float OptionList::TextHeight(std::string_view Str) const {
  return surface_->TextHeight(Str);
}

void OptionList::SetMousePointer(int32_t v) {
  mousePointer_ = v;
  // The stored pointer is the one shown over the control; a value that names no pointer
  // shows the default one, and the value is still kept.
  const bool known =
      (v >= host::pointer::Default && v <= host::pointer::SizeAll) || v == host::pointer::Custom;
  surface_->SetMousePointer(known ? static_cast<int16_t>(v) : host::pointer::Default);
  Notify("MousePointer");
}

void OptionList::SetEnabled(bool v) {
  enabled_ = v;
  EnabledAll(v);
  Notify("Enabled");
}

void OptionList::SetSpacing(int32_t v) {
  Ref<OptionList> keepAlive(this);
  spacing_ = v;
  vscroll_->SetValue(0);
  Notify("Spacing");
  Refresh();
}

void OptionList::AboutBox() {
  // Without a container the designer cannot be told from a running program: nothing shows.
  if (site_) ShowAboutBox(platform_, *site_, imgIcon_->Picture());
}

Ref<kv::Font> OptionList::Font() const {
  return surface_->Font();
}

void OptionList::SetFont(const Ref<kv::Font>& v) {
  Ref<OptionList> keepAlive(this);
  ForgetApplied();
  Trap(platform_, "Font [Set]", [&] {
    surface_->SetFont(v);
    for (int16_t i = 1; i <= listItems_->Count(); ++i)
      ButtonOf(listItems_->Item(i)->ControlIndex()).SetFont(v);
    Notify("Font");
  });
}

OleColor OptionList::BackColor() const {
  return surface_->BackColor();
}

void OptionList::SetBackColor(OleColor v) {
  Ref<OptionList> keepAlive(this);
  ForgetApplied();
  Trap(platform_, "OptionList.BackColor Let", [&] {
    surface_->SetBackColor(v);
    frame_->SetBackColor(v);
    picScroll_->SetBackColor(v);
    picBack_->SetBackColor(v);
    for (int16_t i = 1; i <= listItems_->Count(); ++i)
      ButtonOf(listItems_->Item(i)->ControlIndex()).SetBackColor(v);
    Notify("BackColor");
  });
}

OleColor OptionList::ForeColor() const {
  return surface_->ForeColor();
}

void OptionList::SetForeColor(OleColor v) {
  Ref<OptionList> keepAlive(this);
  ForgetApplied();
  surface_->SetForeColor(v);
  frame_->SetForeColor(v);
  picScroll_->SetForeColor(v);
  picBack_->SetForeColor(v);
  for (int16_t i = 1; i <= listItems_->Count(); ++i)
    ButtonOf(listItems_->Item(i)->ControlIndex()).SetForeColor(v);
  Refresh();
  Notify("ForeColor");
}

void OptionList::SetColumns(int16_t v) {
  if (v < 1) Raise(errc::ObjectDefined, kColumnsMessage);
  columns_ = v;
  Refresh();
  Notify("Columns");
}

void OptionList::SetScrollBars(bool v) {
  scrollBars_ = v;
  SetupScroll();
  Notify("ScrollBars");
}

// ---------------------------------------------------------------- persistence

void OptionList::InitProperties() {
  Ref<OptionList> keepAlive(this);
  EnsureListItems();
  SetTopRow(0);
  picScroll_->Move(0, 0);
  spacing_ = kDefaultSpacing;
  SetFont(persistence::AmbientFont(site_));
  columns_ = 1;
  borderStyle_ = bdrFixedSingle;
  enabled_ = true;
  scrollBars_ = true;
  SetBackColor(color::ButtonFace);
  SetForeColor(color::ButtonText);
}

void OptionList::ReadProperties(PropertyBag& bag) {
  using persistence::ColorValue;
  using persistence::ItemKey;
  Ref<OptionList> keepAlive(this);
  EnsureListItems();
  SetTopRow(0);
  picScroll_->Move(0, 0);
  // Entries are read in the order they are written; the settings that go into members
  // take effect with the layout passes that follow.
  borderStyle_ = ToInt32(bag.ReadProperty("BorderStyle", Variant(int32_t{bdrFixedSingle})));
  SetBackColor(persistence::ToColor(bag.ReadProperty("BackColor", ColorValue(color::ButtonFace))));
  SetForeColor(persistence::ToColor(bag.ReadProperty("ForeColor", ColorValue(color::ButtonText))));
  enabled_ = ToBool(bag.ReadProperty("Enabled", Variant(true)));
  SetCaption(ToText(bag.ReadProperty("Caption", Variant(""))));
  spacing_ = ToInt32(bag.ReadProperty("Spacing", Variant(int16_t{kDefaultSpacing})));
  SetFont(persistence::ToFont(bag.ReadProperty("Font", Variant(persistence::AmbientFont(site_)))));
  columns_ = ToInt16(bag.ReadProperty("Columns", Variant(int16_t{1})));
  surface_->SetOLEDropMode(ToInt16(bag.ReadProperty("OLEDropMode", Variant(int32_t{0}))));
  scrollBars_ = ToBool(bag.ReadProperty("ScrollBars", Variant(true)));
  const int16_t n = ToInt16(bag.ReadProperty("ListItems.Count", Variant(int16_t{0})));
  for (int16_t i = 1; i <= n; ++i) {
    const std::string caption = ToText(bag.ReadProperty(ItemKey(i, "Caption"), Variant("")));
    const Ref<OptionItem> item = listItems_->Add(caption);
    item->SetItemData(ToInt32(bag.ReadProperty(ItemKey(i, "ItemData"), Variant(int16_t{0}))));
  }
  Refresh();
}

void OptionList::WriteProperties(PropertyBag& bag) {
  using persistence::ColorValue;
  using persistence::ItemKey;
  bag.WriteProperty("BorderStyle", Variant(BorderStyle()), Variant(int32_t{bdrFixedSingle}));
  bag.WriteProperty("BackColor", ColorValue(BackColor()), ColorValue(color::ButtonFace));
  bag.WriteProperty("ForeColor", ColorValue(ForeColor()), ColorValue(color::ButtonText));
  bag.WriteProperty("Enabled", Variant(Enabled()), Variant(true));
  bag.WriteProperty("Caption", Variant(Caption()), Variant(""));
  bag.WriteProperty("Spacing", Variant(Spacing()), Variant(int16_t{kDefaultSpacing}));
  bag.WriteProperty("Font", Variant(Font()), Variant(persistence::AmbientFont(site_)));
  bag.WriteProperty("Columns", Variant(Columns()), Variant(int16_t{1}));
  bag.WriteProperty("OLEDropMode", Variant(surface_->OLEDropMode()), Variant(int32_t{0}));
  bag.WriteProperty("ScrollBars", Variant(scrollBars_), Variant(true));
  const int16_t n = listItems_->Count();
  bag.WriteProperty("ListItems.Count", Variant(n), Variant(int16_t{0}));
  for (int16_t i = 1; i <= n; ++i) {
    const Ref<OptionItem> item = listItems_->Item(i);
    bag.WriteProperty(ItemKey(i, "Caption"), Variant(item->Caption()), Variant(""));
    bag.WriteProperty(ItemKey(i, "ItemData"), Variant(item->ItemData()), Variant(int16_t{0}));
  }
}

}  // namespace kv
