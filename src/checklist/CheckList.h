#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checklist/CheckListListener.h"
#include "common/CaptionFitter.h"
#include "common/Color.h"
#include "common/Constants.h"
#include "common/EventSource.h"
#include "common/Font.h"
#include "common/KeyForwarding.h"
#include "common/Object.h"
#include "common/PropertyBag.h"
#include "common/host/ClientSite.h"
#include "common/host/Platform.h"
#include "items/CheckCol.h"

namespace kv {

// A framed block of check boxes, one per item of its collection, in columns.
//
// Every change that can move, add, remove or restyle a box ends in the layout pass
// (Refresh), which recomputes the geometry from scratch and brings every box in line
// with its item. Box k belongs to the item whose ControlIndex is k.
class CheckList : public Object,
                  private CheckColListener,
                  private host::ControlListener,
                  private host::SurfaceListener {
 public:
  static Ref<CheckList> Create(host::Platform& platform, host::ClientSite* site = nullptr);
  ~CheckList() override;
  std::string_view ClassName() const override { return "CheckList"; }

  // The container that hosts the control (ambient properties, PropertyChanged); may be none.
  void SetClientSite(host::ClientSite* site) { site_ = site; }
  host::UserControlSurface& Surface() const { return *surface_; }
  // The property pages the control names to a designer.
  static std::vector<std::string> PropertyPages() { return {"pagCheck"}; }

  void AddListener(CheckListListener* l) { events_.Add(l); }
  void RemoveListener(CheckListListener* l) { events_.Remove(l); }

  // ---- _CheckList
  Ref<CheckCol> ListItems() const { return listItems_; }
  // Takes another collection: the boxes of the old items go, every item of the new one
  // gets its box, and the boxes are laid out. Nothing is announced to the container.
  void SetListItems(const Ref<CheckCol>& v);
  int16_t ItemsPerCol() const { return itemsPerCol_; }
  std::string Caption() const { return caption_; }
  void SetCaption(std::string_view v);
  float TextWidth(std::string_view Str) const;
  float TextHeight(std::string_view Str) const;
  // The layout pass; reports its own failures as "CheckList.Refresh". It is also the
  // answer to the collection's Refresh event.
  void Refresh() override;
  int16_t Columns() const { return columns_ == 0 ? 1 : columns_; }
  // 0x80040000 "The Columns property must be greater than or equal to 1." below 1.
  void SetColumns(int16_t v);
  int16_t MousePointer() const;
  void SetMousePointer(int16_t v);
  int32_t BorderStyle() const;
  // Error 6 outside the 16-bit range, 380 for a style other than 0 or 1.
  void SetBorderStyle(int32_t v);
  OleColor BackColor() const;
  void SetBackColor(OleColor v);
  OleColor ForeColor() const;
  void SetForeColor(OleColor v);
  bool Enabled() const;
  void SetEnabled(bool v);
  int16_t Spacing() const { return spacing_; }
  void SetSpacing(int16_t v);
  void AboutBox();
  Ref<kv::Font> Font() const { return font_; }
  void SetFont(const Ref<kv::Font>& v);

  // ---- notifications from the container; none of them traps errors
  void InitProperties();
  void ReadProperties(PropertyBag& bag);
  void WriteProperties(PropertyBag& bag);
  // The end of the control: clears the collection (with all its events) and drops it.
  void Terminate();

  // The box array, for tests and the accessibility layer.
  const host::ControlArray<host::CheckBox>& Boxes() const { return *boxes_; }
  host::Frame& Frame() const { return *frame_; }

 private:
  CheckList(host::Platform& platform, host::ClientSite* site);

  // CheckColListener
  void ItemAdded(CheckItem& NewEl) override;
  void ItemRemoved(int32_t ControlIndex) override;
  void Cleared() override;
  void ItemMoved(CheckItem& item) override;
  // host::ControlListener (the boxes)
  void Click(host::Control& sender) override;
  // host::SurfaceListener
  void Show() override;
  void Resize() override;
  void KeyDown(int16_t& keyCode, int16_t& shift) override;
  void KeyPress(int16_t& keyAscii) override;
  void KeyUp(int16_t& keyCode, int16_t& shift) override;

  void HandleResize();
  void Attach(const Ref<CheckCol>& col);
  void Detach();
  void LoadBox(int16_t k);
  void UnloadAllBoxes();
  void Notify(std::string_view name);
  Ref<CheckCol> EnsureListItems();

  host::Platform& platform_;
  host::ClientSite* site_;
  EventSource<CheckListListener> events_;
  KeyForwarding<CheckListListener> keys_{events_};

  std::unique_ptr<host::UserControlSurface> surface_;
  std::unique_ptr<host::Frame> frame_;
  std::unique_ptr<host::Image> imgIcon_;
  std::unique_ptr<host::ControlArray<host::CheckBox>> boxes_;

  int16_t columns_ = 0;
  Ref<kv::Font> font_;
  std::string caption_;
  int16_t spacing_ = 0;
  int16_t itemsPerCol_ = 0;
  Ref<CheckCol> listItems_;
  CaptionFitter fitter_{[this](std::string_view s) { return TextWidth(s); }};
};

}  // namespace kv
