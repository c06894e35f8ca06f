#pragma once

#include <cstdint>

#include "com/Automation.h"

// Type information: what a designer reads of a type to list its properties, methods and
// events: the type's attributes, each function's description, names and documentation,
// and for a class the interfaces it implements. The structures have the platform's
// published layout, so that a caller written for it reads them unchanged.
namespace kv::com {

using MEMBERID = DISPID;
using HREFTYPE = DWORD;

inline constexpr MEMBERID MEMBERID_NIL = -1;

enum TYPEKIND : int32_t {
  TKIND_ENUM = 0,
  TKIND_RECORD = 1,
  TKIND_MODULE = 2,
  TKIND_INTERFACE = 3,
  TKIND_DISPATCH = 4,
  TKIND_COCLASS = 5,
  TKIND_ALIAS = 6,
  TKIND_UNION = 7
};

// A type: a base type (vt), a pointer to `lptdesc` (VT_PTR), or a type of the library
// reached through `hreftype` (VT_USERDEFINED, see ITypeInfo::GetRefTypeInfo).
struct TYPEDESC {
  union {
    TYPEDESC* lptdesc;
    void* lpadesc;
    HREFTYPE hreftype;
  };
  VARTYPE vt;
};

struct IDLDESC {
  uintptr_t dwReserved;
  uint16_t wIDLFlags;
};

// The default value of an optional parameter.
struct PARAMDESCEX {
  ULONG cBytes;
  VARIANT varDefaultValue;
};

struct PARAMDESC {
  PARAMDESCEX* pparamdescex;  // with PARAMFLAG_FHASDEFAULT
  uint16_t wParamFlags;
};

struct ELEMDESC {
  TYPEDESC tdesc;
  union {
    IDLDESC idldesc;
    PARAMDESC paramdesc;
  };
};

struct TYPEATTR {
  Guid guid;
  LCID lcid;
  DWORD dwReserved;
  MEMBERID memidConstructor;
  MEMBERID memidDestructor;
  LPOLESTR lpstrSchema;
  ULONG cbSizeInstance;
  TYPEKIND typekind;
  WORD cFuncs;
  WORD cVars;
  WORD cImplTypes;
  WORD cbSizeVft;
  WORD cbAlignment;
  WORD wTypeFlags;
  WORD wMajorVerNum;
  WORD wMinorVerNum;
  TYPEDESC tdescAlias;  // TKIND_ALIAS: the type it stands for
  IDLDESC idldescType;
};

enum FUNCKIND : int32_t {
  FUNC_VIRTUAL = 0,
  FUNC_PUREVIRTUAL = 1,
  FUNC_NONVIRTUAL = 2,
  FUNC_STATIC = 3,
  FUNC_DISPATCH = 4
};
enum INVOKEKIND : int32_t {
  INVOKE_FUNC = 1,
  INVOKE_PROPERTYGET = 2,
  INVOKE_PROPERTYPUT = 4,
  INVOKE_PROPERTYPUTREF = 8
};
enum CALLCONV : int32_t { CC_CDECL = 1, CC_STDCALL = 4 };
enum VARKIND : int32_t { VAR_PERINSTANCE = 0, VAR_STATIC = 1, VAR_CONST = 2, VAR_DISPATCH = 3 };

struct FUNCDESC {
  MEMBERID memid;
  SCODE* lprgscode;
  ELEMDESC* lprgelemdescParam;
  FUNCKIND funckind;
  INVOKEKIND invkind;
  CALLCONV callconv;
  int16_t cParams;
  int16_t cParamsOpt;
  int16_t oVft;  // the slot's byte offset in the function table (vtable view)
  int16_t cScodes;
  ELEMDESC elemdescFunc;  // the result
  WORD wFuncFlags;
};

struct VARDESC {
  MEMBERID memid;
  LPOLESTR lpstrSchema;
  union {
    ULONG oInst;
    VARIANT* lpvarValue;  // VAR_CONST: the value
  };
  ELEMDESC elemdescVar;
  WORD wVarFlags;
  VARKIND varkind;
};

namespace typeflag {
inline constexpr WORD AppObject = 0x1;
inline constexpr WORD CanCreate = 0x2;
inline constexpr WORD Hidden = 0x10;
inline constexpr WORD Control = 0x20;
inline constexpr WORD Dual = 0x40;
inline constexpr WORD NonExtensible = 0x80;
inline constexpr WORD OleAutomation = 0x100;
inline constexpr WORD Dispatchable = 0x1000;
}  // namespace typeflag

namespace funcflag {
inline constexpr WORD Restricted = 0x1;
inline constexpr WORD Source = 0x2;
inline constexpr WORD Hidden = 0x40;
inline constexpr WORD UiDefault = 0x200;
inline constexpr WORD NonBrowsable = 0x400;
}  // namespace funcflag

namespace paramflag {
inline constexpr uint16_t In = 0x1;
inline constexpr uint16_t Out = 0x2;
inline constexpr uint16_t RetVal = 0x8;
inline constexpr uint16_t Optional = 0x10;
inline constexpr uint16_t HasDefault = 0x20;
}  // namespace paramflag

namespace impltypeflag {
inline constexpr int32_t Default = 0x1;
inline constexpr int32_t Source = 0x2;
}  // namespace impltypeflag

class ITypeComp;  // not modelled: binding goes through names and member identifiers
class ITypeLib;   // not modelled

class ITypeInfo : public IUnknown {
 public:
  // The attributes, in a block the caller hands back to ReleaseTypeAttr.
  virtual HRESULT GetTypeAttr(TYPEATTR** attr) = 0;
  virtual HRESULT GetTypeComp(ITypeComp** comp) = 0;
  // Function `index` (0 to cFuncs - 1), in a block the caller hands back to ReleaseFuncDesc.
  virtual HRESULT GetFuncDesc(UINT index, FUNCDESC** desc) = 0;
  // Variable `index` (an enumeration's members), handed back to ReleaseVarDesc.
  virtual HRESULT GetVarDesc(UINT index, VARDESC** desc) = 0;
  // The member's name followed by its parameters' names, at most `max`, as new strings.
  virtual HRESULT GetNames(MEMBERID id, BSTR* names, UINT max, UINT* count) = 0;
  // The reference of implemented interface `index`; for the dispatch view of a dual
  // interface, index -1 refers to its vtable view.
  virtual HRESULT GetRefTypeOfImplType(UINT index, HREFTYPE* ref) = 0;
  virtual HRESULT GetImplTypeFlags(UINT index, int32_t* flags) = 0;
  virtual HRESULT GetIDsOfNames(LPOLESTR* names, UINT count, MEMBERID* ids) = 0;
  virtual HRESULT Invoke(void* instance, MEMBERID id, WORD flags, DISPPARAMS* params,
                         VARIANT* result, EXCEPINFO* excep, UINT* argErr) = 0;
  // Of the type (MEMBERID_NIL) or a member; any out pointer may be none.
  virtual HRESULT GetDocumentation(MEMBERID id, BSTR* name, BSTR* docString, DWORD* helpContext,
                                   BSTR* helpFile) = 0;
  virtual HRESULT GetDllEntry(MEMBERID id, INVOKEKIND kind, BSTR* dll, BSTR* name,
                              WORD* ordinal) = 0;
  // The type a VT_USERDEFINED type or an implemented interface refers to.
  virtual HRESULT GetRefTypeInfo(HREFTYPE ref, ITypeInfo** info) = 0;
  virtual HRESULT AddressOfMember(MEMBERID id, INVOKEKIND kind, void** address) = 0;
  virtual HRESULT CreateInstance(IUnknown* outer, REFIID iid, void** out) = 0;
  virtual HRESULT GetMops(MEMBERID id, BSTR* mops) = 0;
  virtual HRESULT GetContainingTypeLib(ITypeLib** lib, UINT* index) = 0;
  virtual void ReleaseTypeAttr(TYPEATTR* attr) = 0;
  virtual void ReleaseFuncDesc(FUNCDESC* desc) = 0;
  virtual void ReleaseVarDesc(VARDESC* desc) = 0;

 protected:
  ~ITypeInfo() = default;
};

// How a container finds an object's class, and with it the events the object raises.
class IProvideClassInfo : public IUnknown {
 public:
  virtual HRESULT GetClassInfo(ITypeInfo** info) = 0;

 protected:
  ~IProvideClassInfo() = default;
};

inline constexpr DWORD GUIDKIND_DEFAULT_SOURCE_DISP_IID = 1;

class IProvideClassInfo2 : public IProvideClassInfo {
 public:
  // GUIDKIND_DEFAULT_SOURCE_DISP_IID: the identifier of the class's event interface.
  virtual HRESULT GetGUID(DWORD kind, Guid* guid) = 0;

 protected:
  ~IProvideClassInfo2() = default;
};

inline constexpr IID IID_ITypeInfo = Guid::From("00020401-0000-0000-C000-000000000046");
inline constexpr IID IID_IProvideClassInfo = Guid::From("B196B283-BAB4-101A-B69C-00AA00341D07");
inline constexpr IID IID_IProvideClassInfo2 = Guid::From("A6BC3AC0-DBAA-11CE-9DE3-00AA004BB851");
// The standard automation library's colour type.
inline constexpr Guid GUID_OLE_COLOR = Guid::From("66504301-BE0F-101A-8BBB-00AA00300CAB");

}  // namespace kv::com
