/*
 * Supplies the shared pieces of the page tests: a property page site whose selection and changed
 * flag are plain fields set by the test, and helpers that read captions from a list box (indexed
 * from 0) or from an item collection (indexed from 1) as string vectors.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/pagCheck.h"
#include "pages/pagOption.h"
#include "sim/SimClientSite.h"
#include "sim/SimPlatform.h"
#include "sim/SimUser.h"

namespace kv::test {

// A property frame as a test drives it: the selection and the Changed flag.
class TestPageSite : public host::PropertyPageSite {
 public:
  // Returned as is by SelectedControls; tests fill it before calling SelectionChanged.
  std::vector<Ref<Object>> selected;
  bool changed = false;
  std::vector<Ref<Object>> SelectedControls() override { return selected; }
  bool Changed() const override { return changed; }
  void SetChanged(bool v) override { changed = v; }
};

// List box entries are indexed from 0 to ListCount − 1.
inline std::vector<std::string> Entries(host::ListBox& list) {
  std::vector<std::string> out;
  for (int16_t i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
  return out;
}

// Works for any collection with 1-based Count and Item(i)->Caption().
template <class Col>
std::vector<std::string> Captions(Col& col) {
  std::vector<std::string> out;
  for (int16_t i = 1; i <= col.Count(); ++i) out.push_back(col.Item(i)->Caption());
  return out;
}

}  // namespace kv::test
