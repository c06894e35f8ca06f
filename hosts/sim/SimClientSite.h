#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/host/ClientSite.h"

namespace kv::sim {

// A scripted container for a control: UserMode answers true (a running program) until a
// test says otherwise or makes it fail; the ambient font is one shared object; every
// PropertyChanged name is recorded in order.
class SimClientSite : public host::ClientSite {
 public:
  bool UserMode() override;  // raises the error set by FailUserMode
  Ref<kv::Font> AmbientFont() override { return ambientFont_; }
  void PropertyChanged(std::string_view name) override { changes_.emplace_back(name); }

  void SetUserMode(bool v) { userMode_ = v; }
  // From now on reading UserMode raises this error (438 when the container has no such
  // ambient property); nullopt answers again.
  void FailUserMode(std::optional<int32_t> error) { userModeError_ = error; }
  void SetAmbientFont(Ref<kv::Font> f) { ambientFont_ = std::move(f); }
  const std::vector<std::string>& Changes() const { return changes_; }
  void ClearChanges() { changes_.clear(); }

 private:
  bool userMode_ = true;
  std::optional<int32_t> userModeError_;
  Ref<kv::Font> ambientFont_ = kv::Font::Create();
  std::vector<std::string> changes_;
};

}  // namespace kv::sim
