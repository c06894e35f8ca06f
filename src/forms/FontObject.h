#pragma once

#include "com/ComObject.h"
#include "com/ComVariant.h"
#include "common/Font.h"

namespace kv::forms {

// A font object of the container: what a form file's font entry stands for when a control
// reads it, and the ambient font the container offers its controls. It answers the
// standard font dispatch interface with its description, read-only (Name 0, Size 2,
// Bold 3, Italic 4, Underline 5, Strikethrough 6, Weight 7, Charset 8).
class FontObject : public com::ComObject<com::IDispatch> {
 public:
  static com::ComPtr<com::IDispatch> Create(const FontDescription& d);

  // The description of any object answering the font dispatch interface; members it
  // cannot give keep the default font's values.
  static FontDescription Describe(com::IDispatch* font);

  com::HRESULT GetTypeInfoCount(com::UINT* count) override;
  com::HRESULT GetTypeInfo(com::UINT index, com::LCID lcid, com::ITypeInfo** info) override;
  com::HRESULT GetIDsOfNames(const com::IID& iid, com::LPOLESTR* names, com::UINT count,
                             com::LCID lcid, com::DISPID* ids) override;
  // DISP_E_MEMBERNOTFOUND for anything but a property get of a member above.
  com::HRESULT Invoke(com::DISPID id, const com::IID& iid, com::LCID lcid, com::WORD flags,
                      com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                      com::UINT* argErr) override;

 private:
  explicit FontObject(FontDescription d) : d_(std::move(d)) {}
  void* Find(const com::IID& iid) override;
  FontDescription d_;
};

}  // namespace kv::forms
