#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/CaptionFitter.h"
#include "common/Color.h"
#include "common/EventSource.h"
#include "common/Font.h"
#include "common/KeyForwarding.h"
#include "common/Object.h"
#include "common/PropertyBag.h"
#include "common/host/ClientSite.h"
#include "common/host/Platform.h"
#include "items/OptionCol.h"
#include "optionlist/OptionListListener.h"

namespace kv {

// A block of option buttons, one per item of its collection, in columns, with a vertical
// scroll bar when the rows do not fit; at most one item is selected.
//
// The buttons stand on a scrolled surface inside a viewport; the viewport stands in the
// frame, or on the control surface itself when the control has no border. Every change
// that can move, add, remove or restyle a button ends in the layout pass (Refresh), which
// recomputes the geometry from scratch, sets up the scroll bar and brings every button in
// line with its item. Button k belongs to the item whose ControlIndex is k.
class OptionList : public Object,
                   private OptionColListener,
                   private host::ControlListener,
                   private host::SurfaceListener {
 public:
  static Ref<OptionList> Create(host::Platform& platform, host::ClientSite* site = nullptr);
  ~OptionList() override;
  std::string_view ClassName() const override { return "OptionList"; }

  // The container that hosts the control (ambient properties, PropertyChanged); may be none.
  void SetClientSite(host::ClientSite* site) { site_ = site; }
  host::UserControlSurface& Surface() const { return *surface_; }
  // The property pages the control names to a designer.
  static std::vector<std::string> PropertyPages() { return {"pagOption"}; }

  void AddListener(OptionListListener* l) { events_.Add(l); }
  void RemoveListener(OptionListListener* l) { events_.Remove(l); }

  // ---- _OptionList
  Ref<OptionCol> ListItems() const { return listItems_; }
  // Takes another collection: the buttons of the old items go, every item of the new one
  // gets its button, the buttons are laid out, and the new collection's selected item (if
  // any) becomes the selection. Nothing is raised to the container.
  void SetListItems(const Ref<OptionCol>& v);
  // The selected item; none when nothing is selected or the selected item has left the
  // collection. Error 91 when the control holds no collection.
  Ref<OptionItem> SelectedItem();
  // Selects a member item (raising Click once when the selection changes) or forgets the
  // selection (none). Error 9 for an item that is not a member of ListItems.
  void SetSelectedItem(const Ref<OptionItem>& v);
  int32_t BorderStyle() const { return borderStyle_; }
  // Any value is stored; scrolls to the top and re-lays out. Nothing is announced.
  void SetBorderStyle(int32_t v);
  int16_t ItemsPerCol() const { return itemsPerCol_; }
  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view v);
  // Scrolls so that row v is the top row, within the scroll range. Error 6 for -32,768.
  void SetTopRow(int16_t v);
  int16_t TopRow() const;
  // Whole rows that fit in the viewport; error 6 beyond 16 bits.
  int16_t VisibleRows() const;
  // The layout pass; reports its own failures as "OptionList.Refresh".
  void Refresh();
  float TextWidth(std::string_view Str) const;
  float TextHeight(std::string_view Str) const;
  // The pointer shown over the control. Any value is kept; one the platform cannot show
  // leaves the default pointer.
  int32_t MousePointer() const { return mousePointer_; }
  void SetMousePointer(int32_t v);
  bool Enabled() const { return enabled_; }
  // Enables or disables the surface, the frame, the scroll bar and every button at once;
  // reports failures as "OptionList.EnabledAll".
  void SetEnabled(bool v);
  int32_t Spacing() const { return spacing_; }
  void SetSpacing(int32_t v);
  void AboutBox();
  Ref<kv::Font> Font() const;
  // Reports failures as "Font [Set]" (nothing is announced then).
  void SetFont(const Ref<kv::Font>& v);
  OleColor BackColor() const;
  // Reports failures as "OptionList.BackColor Let" (nothing is announced then).
  void SetBackColor(OleColor v);
  OleColor ForeColor() const;
  void SetForeColor(OleColor v);
  int16_t Columns() const { return columns_ == 0 ? 1 : columns_; }
  // 0x80040000 "The Columns property must be greater than or equal to 1." below 1.
  void SetColumns(int16_t v);
  bool ScrollBars() const { return scrollBars_; }
  void SetScrollBars(bool v);

  // ---- notifications from the container; none of them traps errors
  void InitProperties();
  void ReadProperties(PropertyBag& bag);
  void WriteProperties(PropertyBag& bag);
  // The end of the control: clears the collection (with all its events) and drops it.
  void Terminate();

  // The child controls, for tests and the accessibility layer.
  const host::ControlArray<host::OptionButton>& Buttons() const { return *buttons_; }
  host::Frame& Frame() const { return *frame_; }
  host::PictureBox& Viewport() const { return *picBack_; }
  host::PictureBox& ScrollSurface() const { return *picScroll_; }
  host::ScrollBar& VScroll() const { return *vscroll_; }

 private:
  OptionList(host::Platform& platform, host::ClientSite* site);

  // OptionColListener
  void ItemAdded(OptionItem& NewEl) override;
  void ItemRemoved(int32_t ControlIndex) override;
  void Refresh(int16_t NewSelect) override;
  void Cleared() override;
  void ItemMoved(OptionItem& item) override;
  // host::ControlListener (the buttons and the scroll bar)
  void Click(host::Control& sender) override;
  void GotFocus(host::Control& sender) override;
  void Change(host::Control& sender) override;
  // host::SurfaceListener
  void Show() override;
  void Resize() override;
  void KeyDown(int16_t& keyCode, int16_t& shift) override;
  void KeyPress(int16_t& keyAscii) override;
  void KeyUp(int16_t& keyCode, int16_t& shift) override;

  // What every button of one layout pass takes from the control.
  struct Style {
    OleColor back, fore;
    Ref<kv::Font> font;       // the frame's, given to the buttons
    Ref<kv::Font> measuring;  // the surface's, in which captions are measured
    uint64_t measuringEpoch;  // see MeasuringEpoch
  };
  // What the layout pass last gave a button. It holds while `generation` is the control's:
  // every routine that gives buttons values outside the pass starts a new generation.
  struct Applied {
    uint64_t generation = 0;  // 0: nothing known
    int32_t left = 0, top = 0, width = 0;
    OleColor back = 0, fore = 0;
    const kv::Font* font = nullptr;
    uint64_t measuring = 0;
    bool enabled = false;
    std::string caption;  // the item's whole caption, fitted, tooltip and accessible name
    // The button's value as last seen, while `values` is the control's valuesGeneration_.
    uint64_t values = 0;
    bool value = false;
  };
  void LayOutButton(OptionItem& item, const Style& style, int32_t left, int32_t top, int32_t w);
  void ForgetApplied();
  uint64_t MeasuringEpoch(const Ref<kv::Font>& f);
  void SetItemsPerCol(int16_t v);
  void SetupScroll();
  void MakeRowVisible(int16_t index);
  void EnabledAll(bool enabled);
  void HandleResize();
  int16_t ScrollAllowance() const;
  bool IsScrollBar(const host::Control& c) const;
  void ShowSelection(OptionItem& item);

  void Attach(const Ref<OptionCol>& col);
  void Detach();
  void LoadButton(int16_t k);
  void UnloadButton(int16_t k);
  host::OptionButton& ButtonOf(int16_t k) const;
  struct Slot;
  Slot& SlotOf(int16_t k);
  void UnloadAllButtons();
  void Notify(std::string_view name);
  void EnsureListItems();

  host::Platform& platform_;
  host::ClientSite* site_;
  EventSource<OptionListListener> events_;
  KeyForwarding<OptionListListener> keys_{events_};

  // Declared containers first, so that children go before the controls that hold them.
  std::unique_ptr<host::UserControlSurface> surface_;
  std::unique_ptr<host::ScrollBar> vscroll_;
  std::unique_ptr<host::Frame> frame_;
  std::unique_ptr<host::PictureBox> picBack_;
  std::unique_ptr<host::PictureBox> picScroll_;
  std::unique_ptr<host::ControlArray<host::OptionButton>> buttons_;
  std::unique_ptr<host::Image> imgIcon_;

  bool scrollBars_ = false;
  int32_t borderStyle_ = 0;
  int16_t columns_ = 0;
  int32_t mousePointer_ = 0;
  std::string caption_;
  int32_t spacing_ = 0;
  int16_t itemsPerCol_ = 0;
  bool enabled_ = false;
  Ref<OptionItem> chosenItem_;
  Ref<OptionCol> listItems_;
  bool inResize_ = false;
  // Captions fitted by the control's own measuring, remembered per button.
  CaptionFitter fitter_{[this](std::string_view t) { return TextWidth(t); }};
  // A loaded button and what the layout pass last gave it, by control index.
  struct Slot {
    host::OptionButton* button = nullptr;  // none when not loaded
    Applied applied;
  };
  std::vector<Slot> slots_;
  uint64_t generation_ = 1;
  // Changes whenever a button is turned on (and so perhaps another one off).
  uint64_t valuesGeneration_ = 1;
  Ref<kv::Font> measuringFont_;
  FontDescription measuringDescription_;
  uint64_t measuringEpoch_ = 0;
};

}  // namespace kv
