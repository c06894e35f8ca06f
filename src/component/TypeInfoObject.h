#pragma once

#include <variant>

#include "com/ComObject.h"
#include "com/TypeInfo.h"
#include "component/TypeLibrary.h"

namespace kv::component {

// Type information read from the tables, as a designer's property list and event binding
// read it: one interface (its dispatch view; for a dual interface also its vtable view,
// reached through implemented interface -1), one class with its default and event
// interfaces, one enumeration, or one of the two standard types the library refers to
// (the font interface and the colour type). Type attributes, function and variable
// descriptions are single blocks that the matching Release function frees. Unknown
// members and indexes give TYPE_E_ELEMENTNOTFOUND; binding, calling through the type,
// entry points, instance creation and the containing library are not offered (E_NOTIMPL),
// nor is IDispatch itself, which every interface refers to as its base.
class TypeInfoObject : public com::ComObject<com::ITypeInfo> {
 public:
  // The dispatch view of an interface table: the library's or the font interface.
  static com::ComPtr<com::ITypeInfo> ForInterface(const InterfaceDesc& iface);
  static com::ComPtr<com::ITypeInfo> ForClass(const CoClassDesc& cls);
  // What a reference of a type description stands for; none when no type of the tables
  // does.
  static com::ComPtr<com::ITypeInfo> ForReference(com::HREFTYPE ref);

  com::HRESULT GetTypeAttr(com::TYPEATTR** attr) override;
  com::HRESULT GetTypeComp(com::ITypeComp** comp) override;
  com::HRESULT GetFuncDesc(com::UINT index, com::FUNCDESC** desc) override;
  com::HRESULT GetVarDesc(com::UINT index, com::VARDESC** desc) override;
  com::HRESULT GetNames(com::MEMBERID id, com::BSTR* names, com::UINT max,
                        com::UINT* count) override;
  com::HRESULT GetRefTypeOfImplType(com::UINT index, com::HREFTYPE* ref) override;
  com::HRESULT GetImplTypeFlags(com::UINT index, int32_t* flags) override;
  com::HRESULT GetIDsOfNames(com::LPOLESTR* names, com::UINT count, com::MEMBERID* ids) override;
  com::HRESULT Invoke(void* instance, com::MEMBERID id, com::WORD flags, com::DISPPARAMS* params,
                      com::VARIANT* result, com::EXCEPINFO* excep, com::UINT* argErr) override;
  com::HRESULT GetDocumentation(com::MEMBERID id, com::BSTR* name, com::BSTR* docString,
                                com::DWORD* helpContext, com::BSTR* helpFile) override;
  com::HRESULT GetDllEntry(com::MEMBERID id, com::INVOKEKIND kind, com::BSTR* dll, com::BSTR* name,
                           com::WORD* ordinal) override;
  com::HRESULT GetRefTypeInfo(com::HREFTYPE ref, com::ITypeInfo** info) override;
  com::HRESULT AddressOfMember(com::MEMBERID id, com::INVOKEKIND kind, void** address) override;
  com::HRESULT CreateInstance(com::IUnknown* outer, const com::IID& iid, void** out) override;
  com::HRESULT GetMops(com::MEMBERID id, com::BSTR* mops) override;
  com::HRESULT GetContainingTypeLib(com::ITypeLib** lib, com::UINT* index) override;
  void ReleaseTypeAttr(com::TYPEATTR* attr) override;
  void ReleaseFuncDesc(com::FUNCDESC* desc) override;
  void ReleaseVarDesc(com::VARDESC* desc) override;

 private:
  struct DispatchView {
    const InterfaceDesc* iface;
  };
  struct VtableView {
    const InterfaceDesc* iface;
  };
  struct ColorType {};
  using Subject =
      std::variant<DispatchView, VtableView, const CoClassDesc*, const EnumDesc*, ColorType>;

  explicit TypeInfoObject(Subject subject) : subject_(subject) {}
  static com::ComPtr<com::ITypeInfo> Make(Subject subject);
  void* Find(const com::IID& iid) override;
  // The interface table of an interface view, or none.
  const InterfaceDesc* Interface() const;

  Subject subject_;
};

}  // namespace kv::component
