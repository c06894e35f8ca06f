/*
 * The caption setter stores new text and calls the platform hook only when the text differs.
 */
#include "model/PropertyPage.h"

namespace kv::model {

PropertyPage::PropertyPage(host::Twips width, host::Twips height)
    : model::Surface(width, height, true) {}

void PropertyPage::SetCaption(std::string_view v) {
  if (v == caption_) return;
  caption_ = std::string(v);
  ShowCaption();
}

}  // namespace kv::model
