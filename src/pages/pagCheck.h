/*
 * Binds the Items page to CheckList and CheckCol, with class name "pagCheck", generated captions
 * "Check n", and a 5625 × 2685 twip page.
 */
#pragma once

#include "checklist/CheckList.h"
#include "pages/ItemsPage.h"

namespace kv {

struct CheckPageTraits {
  using Control = CheckList;
  using Col = CheckCol;
  static constexpr const char* ClassName = "pagCheck";
  static constexpr const char* Word = "Check";
  static constexpr host::Twips PageWidth = 5625;
  static constexpr host::Twips PageHeight = 2685;
};

// The "Items" page of a CheckList.
using pagCheck = ItemsPage<CheckPageTraits>;

}  // namespace kv
