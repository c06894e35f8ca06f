#pragma once

#include <memory>
#include <string>

#include "common/Object.h"
#include "common/host/Platform.h"
#include "common/host/PropertyPageSite.h"
#include "pages/PropertyPage.h"

namespace kv {

// The "Items" property page of a list control: a developer adds, renames, removes and
// reorders the control's items on a private working copy, and applying the page rebuilds
// the control's collection from the list in one step.
//
// The page of either control is this one design; `Traits` supplies what differs: the
// control and collection types, the word of generated captions and the page size.
template <class Traits>
class ItemsPage : public PropertyPage, private host::ControlListener {
 public:
  using Control = typename Traits::Control;
  using Col = typename Traits::Col;

  // A page on a surface of its own.
  static Ref<ItemsPage> Create(host::Platform& platform, host::PropertyPageSite& site);
  // A page built inside `container` of a frame's surface, with its origin at the
  // container's top left corner.
  static Ref<ItemsPage> Create(host::Platform& platform, host::PropertyPageSite& site,
                               host::Surface& surface, host::Control& container);
  ~ItemsPage() override;
  std::string_view ClassName() const override { return Traits::ClassName; }

  static constexpr host::Twips PageWidth = Traits::PageWidth;
  static constexpr host::Twips PageHeight = Traits::PageHeight;
  static constexpr const char* Title = "Items";

  // Loads the captions of the first selected control; ends with the buttons' states in
  // step with the list.
  void SelectionChanged() override;
  // Rebuilds the first selected control's items from the list.
  void ApplyChanges() override;

  host::ListBox& lstItem() const { return *lstItem_; }
  host::CommandButton& cmdTab(int16_t i) const { return (*cmdTab_)[i]; }
  host::CommandButton& cmdDirection(int16_t i) const { return (*cmdDirection_)[i]; }
  // The surface the page owns, when it was created on one of its own.
  host::PropertyPageSurface* OwnSurface() const { return ownSurface_.get(); }

 private:
  ItemsPage(host::Platform& platform, host::PropertyPageSite& site,
            std::unique_ptr<host::PropertyPageSurface> own, host::Surface& surface,
            host::Control& container);

  void Click(host::Control& sender) override;
  Control& FirstSelected() const;
  void UpdateButtons();
  void UpdateSelectionButtons();
  std::string NewItemName();
  void Add();
  void Rename();
  void Remove();
  void Move(int16_t direction);

  host::Platform& platform_;
  host::PropertyPageSite& site_;
  std::unique_ptr<host::PropertyPageSurface> ownSurface_;
  std::unique_ptr<host::ListBox> lstItem_;
  std::unique_ptr<host::ControlArray<host::CommandButton>> cmdTab_;
  std::unique_ptr<host::ControlArray<host::CommandButton>> cmdDirection_;
  Ref<Col> colTarget_;
  Ref<Col> colWork_;
};

}  // namespace kv
