/*
 * Builds a form sized to one Items page plus margins, chosen by the type of the first selected
 * object, with OK, Cancel and Apply in a row below it. The frame is the page's site: the page
 * reads the selection from it and calls SetChanged, which also enables or disables Apply. OK
 * applies only when there are changes and then unloads the form, Apply always applies, and Cancel
 * unloads without applying.
 */
#include "pages/PropertyFrame.h"

#include "common/Error.h"
#include "pages/pagCheck.h"
#include "pages/pagOption.h"

namespace kv {

namespace {
constexpr host::Twips kMargin = 120;
constexpr host::Twips kButtonWidth = 1095;
constexpr host::Twips kButtonHeight = 375;

struct PageSize {
  host::Twips width, height;
};
}  // namespace

PropertyFrame::PropertyFrame(host::Platform& platform, std::vector<Ref<Object>> selected)
    : platform_(platform), selected_(std::move(selected)) {
  if (selected_.empty() || !selected_.front()) Raise(errc::InvalidProcedureCall);
  Object& first = *selected_.front();
  // A CheckList gets the check page; any other object must be an OptionList.
  const bool check = dynamic_cast<CheckList*>(&first) != nullptr;
  if (!check && !dynamic_cast<OptionList*>(&first)) Raise(errc::InvalidProcedureCall);
  const PageSize page = check ? PageSize{pagCheck::PageWidth, pagCheck::PageHeight}
                              : PageSize{pagOption::PageWidth, pagOption::PageHeight};

  // For the check page, the width is 5625 + 240 = 5865, the buttons' top is 2685 + 240 = 2925, and
  // the form's height is 2925 + 375 + 120 = 3420.
  const host::Twips width = page.width + 2 * kMargin;
  const host::Twips buttonsTop = page.height + 2 * kMargin;
  window_ = platform.CreateForm(width, buttonsTop + kButtonHeight + kMargin);
  window_->SetCaption(std::string(first.ClassName()) + " Properties");
  pageArea_ = window_->CreatePictureBox(*window_, {kMargin, kMargin, page.width, page.height});
  if (check)
    page_ = pagCheck::Create(platform, *this, *window_, *pageArea_);
  else
    page_ = pagOption::Create(platform, *this, *window_, *pageArea_);

  auto button = [&](int slot, const char* caption) {
    // With width 5865, slot 0 starts at 5865 − 3 × 1215 = 2220, and slot 2 starts at 4650 and ends
    // at 5745, which leaves a 120-twip margin on the right.
    const host::Twips left = width - (3 - slot) * (kButtonWidth + kMargin);  // right-aligned row
    auto b =
        window_->CreateCommandButton(*window_, {left, buttonsTop, kButtonWidth, kButtonHeight});
    b->SetCaption(caption);
    b->AddListener(this);
    return b;
  };
  ok_ = button(0, "OK");
  cancel_ = button(1, "Cancel");
  apply_ = button(2, "&Apply");
  ok_->SetDefault(true);
  cancel_->SetCancel(true);
  apply_->SetEnabled(false);
  // The page loads only after the buttons exist; loading does not mark a change, so Apply stays
  // disabled.
  page_->SelectionChanged();
}

PropertyFrame::~PropertyFrame() = default;

void PropertyFrame::Show() {
  window_->ShowModal();
}

void PropertyFrame::SetChanged(bool v) {
  changed_ = v;
  apply_->SetEnabled(v);
}

void PropertyFrame::Click(host::Control& sender) {
  if (&sender == static_cast<host::Control*>(ok_.get())) {
    // OK with nothing changed closes without writing to the control.
    if (changed_) page_->ApplyChanges();
    SetChanged(false);
    window_->Unload();
  } else if (&sender == static_cast<host::Control*>(cancel_.get())) {
    window_->Unload();
  } else if (&sender == static_cast<host::Control*>(apply_.get())) {
    page_->ApplyChanges();
    SetChanged(false);
  }
}

}  // namespace kv
