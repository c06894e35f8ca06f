#pragma once

#include <QTableWidget>

#include <functional>
#include <string>

#include "forms/TypeInfo.h"

namespace kv::forms {

class FormHost;

// The designer's property list of the selected control, built from its class's type
// information: every browsable property that can be read, with an editor by its type
// (True/False and enumerations as choices, colours and fonts with pickers, numbers and
// texts as fields, objects read-only). An edit is assigned through dispatch; a refused
// one is reported through `onError` with its error number and text, and the list shows
// the values the control holds afterwards.
class PropertyGrid : public QTableWidget {
 public:
  explicit PropertyGrid(FormHost& host, QWidget* parent = nullptr);

  // Shows the properties of `control` ("": none).
  void Show(const std::string& control);
  // Reads every value again.
  void Refresh();
  // Assigns `text` (as a literal of the property's type) to the property `name` of the
  // shown control: what an edit does.
  void Assign(const std::string& name, const std::string& text);

  std::function<void(const std::string& message)> onError;

 private:
  void Build();
  QWidget* Editor(const PropertyInfo& p, int row);
  void Commit(const PropertyInfo& p, const com::VARIANT& value);

  FormHost& host_;
  std::string control_;
  const ClassInfo* info_ = nullptr;
  bool refreshing_ = false;
};

}  // namespace kv::forms
