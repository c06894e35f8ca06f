/*
 * Binds the Items page to OptionList and OptionCol, with class name "pagOption", generated
 * captions "Option n", and a 5925 × 3495 twip page.
 */
#pragma once

#include "optionlist/OptionList.h"
#include "pages/ItemsPage.h"

namespace kv {

struct OptionPageTraits {
  using Control = OptionList;
  using Col = OptionCol;
  static constexpr const char* ClassName = "pagOption";
  static constexpr const char* Word = "Option";
  static constexpr host::Twips PageWidth = 5925;
  static constexpr host::Twips PageHeight = 3495;
};

// The "Items" page of an OptionList.
using pagOption = ItemsPage<OptionPageTraits>;

}  // namespace kv
