#pragma once

#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "com/ComObject.h"
#include "com/Persistence.h"

namespace kv::forms {

// The property bag a control of a form reads its entries from and writes them to, on top
// of the form file's "properties" object of that control.
//
// Values pass with the type their entry has (StoredEntries): 16-bit entries as VT_I2,
// 32-bit entries and colours as VT_I4, switches as VT_BOOL, texts as VT_BSTR, the font as
// a font object (FontObject). Written colours become "0x" and eight hex digits.
//
// A bag made over a control's saved entries writes back an entry unchanged in value in
// exactly the form the file gave it (a colour as a number stays a number, a font with
// only a name stays so), so that a form loaded and saved untouched keeps its entries.
class FormPropertyBag : public com::ComObject<com::IPropertyBag> {
 public:
  // `saved`: the entries to read (an object), or none for an empty bag.
  static com::ComPtr<FormPropertyBag> Create(std::string className,
                                             const nlohmann::ordered_json* saved);

  // E_INVALIDARG when the bag has no such entry.
  com::HRESULT Read(const com::OLECHAR* name, com::VARIANT* value, com::IErrorLog* log) override;
  // DISP_E_BADVARTYPE for a value a form file cannot hold.
  com::HRESULT Write(const com::OLECHAR* name, com::VARIANT* value) override;

  // The entries written so far, in the order written.
  const nlohmann::ordered_json& Written() const { return written_; }
  // The last entry read: the one a failed load most likely stumbled over.
  const std::string& LastRead() const { return lastRead_; }

 private:
  FormPropertyBag(std::string className, const nlohmann::ordered_json* saved);
  void* Find(const com::IID& iid) override;
  // The value of a saved entry as the bag hands it out.
  com::HRESULT ToVariant(const std::string& key, const nlohmann::ordered_json& value,
                         com::VARIANT* out) const;
  // A value as the bag writes it; false for one it cannot write.
  bool ToJson(const std::string& key, const com::VARIANT& value, nlohmann::ordered_json& out) const;

  std::string className_;
  nlohmann::ordered_json saved_;
  nlohmann::ordered_json written_ = nlohmann::ordered_json::object();
  // The entries by name: a form object's own lookup walks its members one by one, and a
  // list of 10,000 items has 20,000 of them.
  std::unordered_map<std::string, const nlohmann::ordered_json*> savedIndex_;
  std::unordered_map<std::string, size_t> writtenIndex_;
  std::string lastRead_;
};

}  // namespace kv::forms
