/* The KvLists dual interfaces, written from the component's tables by kvidl; do not edit.
   A test writes it again and compares.

   Each interface's slots follow the seven of IDispatch in the tables' order. Every
   slot returns its result code and hands the property value or function result
   back through its last parameter: strings as automation strings the caller
   frees, Booleans as automation Booleans, objects as interface pointers whose
   reference the caller releases. A failed call leaves an error object for the
   thread (GetErrorInfo). */
// clang-format off
#pragma once

#ifdef __cplusplus

#include <cstdint>

#include "com/Automation.h"

namespace kv::component::dual {

using com::BSTR;
using com::HRESULT;
using com::VARIANT;
using com::VARIANT_BOOL;
using OLE_COLOR = uint32_t;
// The standard font object's dispatch interface.
using IFontDisp = com::IDispatch;

enum BorderStyleConstants : int32_t { bdrNone = 0, bdrFixedSingle = 1 };
enum CheckFindConstants : int32_t { cfcCaption = 1, cfcTag = 2, cfcItemData = 3 };
enum OptionFindConstants : int32_t { ofcCaption = 1, ofcTag = 2, ofcItemData = 3 };

class IOptionList;
class IpagOption;
class ICheckCol;
class ICheckItem;
class IOptionCol;
class IOptionItem;
class ICheckList;
class IpagCheck;

inline constexpr com::Guid IID_IOptionList =
    com::Guid::From("4DC28CB7-742E-4090-813B-2AF86E5C20BC");
inline constexpr com::Guid IID_IpagOption =
    com::Guid::From("4545413C-6D7C-4FB1-8E86-DA36605DD1BD");
inline constexpr com::Guid IID_ICheckCol =
    com::Guid::From("65458ECB-7C91-47C1-A3D6-F4B4A54461F5");
inline constexpr com::Guid IID_ICheckItem =
    com::Guid::From("D1E9A47C-20DF-4AEE-A019-6117B1EDCE18");
inline constexpr com::Guid IID_IOptionCol =
    com::Guid::From("B5295A3C-AE86-401E-9B8B-DC2319001F3F");
inline constexpr com::Guid IID_IOptionItem =
    com::Guid::From("BF30250E-2E12-4B15-8699-927B09D0D6DA");
inline constexpr com::Guid IID_ICheckList =
    com::Guid::From("9DB9C878-6121-4145-84E0-CBC6D5CCB923");
inline constexpr com::Guid IID_IpagCheck =
    com::Guid::From("CC31ECB6-0D19-4409-9EBD-1C9DBA3755F1");
inline constexpr com::Guid DIID_OptionListEvents =
    com::Guid::From("8F923D9B-864C-4A60-B320-FFBA0FA38C1E");
inline constexpr com::Guid DIID_CheckColEvents =
    com::Guid::From("68E60531-9EA9-436B-AE08-CA76E3570763");
inline constexpr com::Guid DIID_OptionColEvents =
    com::Guid::From("20F30CBC-9AA7-41B8-A6B8-3B08E51A591E");
inline constexpr com::Guid DIID_CheckListEvents =
    com::Guid::From("CBED7B20-48F6-45C6-84BE-28AC76F647F7");
inline constexpr com::Guid CLSID_OptionList =
    com::Guid::From("F570553E-D1CC-45C8-B0BD-F6BE62532BC5");
inline constexpr com::Guid CLSID_pagOption =
    com::Guid::From("E67340EE-03AD-40F4-953B-D8A3035C965F");
inline constexpr com::Guid CLSID_CheckCol =
    com::Guid::From("18EFE1B4-3E96-4A80-A12B-073970363DD2");
inline constexpr com::Guid CLSID_CheckItem =
    com::Guid::From("CDB78551-1913-4D50-B00B-84AC595A1940");
inline constexpr com::Guid CLSID_OptionCol =
    com::Guid::From("F1BEAE23-76F8-4D6C-AEDC-792272E2DA34");
inline constexpr com::Guid CLSID_OptionItem =
    com::Guid::From("EAF990BA-20F8-4387-88AC-9112F82A6306");
inline constexpr com::Guid CLSID_CheckList =
    com::Guid::From("A5469D9B-FE88-4D87-AD12-983D7177E124");
inline constexpr com::Guid CLSID_pagCheck =
    com::Guid::From("465F16A1-E1AE-4168-A1FF-4CBD36256E8C");

// _OptionList
class IOptionList : public com::IDispatch {
 public:
  virtual HRESULT get_ListItems(IOptionCol** pRetVal) = 0;
  virtual HRESULT putref_ListItems(IOptionCol* NewValue) = 0;
  virtual HRESULT get_SelectedItem(IOptionItem** pRetVal) = 0;
  virtual HRESULT putref_SelectedItem(IOptionItem* NewValue) = 0;
  virtual HRESULT get_BorderStyle(BorderStyleConstants* pRetVal) = 0;
  virtual HRESULT put_BorderStyle(BorderStyleConstants NewValue) = 0;
  virtual HRESULT get_ItemsPerCol(int16_t* pRetVal) = 0;
  virtual HRESULT get_Caption(BSTR* pRetVal) = 0;
  virtual HRESULT put_Caption(BSTR NewValue) = 0;
  virtual HRESULT put_TopRow(int16_t NewValue) = 0;
  virtual HRESULT get_TopRow(int16_t* pRetVal) = 0;
  virtual HRESULT get_VisibleRows(int16_t* pRetVal) = 0;
  virtual HRESULT Refresh() = 0;
  virtual HRESULT TextWidth(BSTR Str, float* pRetVal) = 0;
  virtual HRESULT TextHeight(BSTR Str, float* pRetVal) = 0;
  virtual HRESULT get_MousePointer(int32_t* pRetVal) = 0;
  virtual HRESULT put_MousePointer(int32_t NewValue) = 0;
  virtual HRESULT get_Enabled(VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT put_Enabled(VARIANT_BOOL NewValue) = 0;
  virtual HRESULT get_Spacing(int32_t* pRetVal) = 0;
  virtual HRESULT put_Spacing(int32_t NewValue) = 0;
  virtual HRESULT AboutBox() = 0;
  virtual HRESULT get_Font(IFontDisp** pRetVal) = 0;
  virtual HRESULT putref_Font(IFontDisp* NewValue) = 0;
  virtual HRESULT get_BackColor(OLE_COLOR* pRetVal) = 0;
  virtual HRESULT put_BackColor(OLE_COLOR NewValue) = 0;
  virtual HRESULT get_ForeColor(OLE_COLOR* pRetVal) = 0;
  virtual HRESULT put_ForeColor(OLE_COLOR NewValue) = 0;
  virtual HRESULT get_Columns(int16_t* pRetVal) = 0;
  virtual HRESULT put_Columns(int16_t NewValue) = 0;
  virtual HRESULT get_ScrollBars(VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT put_ScrollBars(VARIANT_BOOL NewValue) = 0;

 protected:
  ~IOptionList() = default;
};

// _pagOption
class IpagOption : public com::IDispatch {
 protected:
  ~IpagOption() = default;
};

// _CheckCol
class ICheckCol : public com::IDispatch {
 public:
  virtual HRESULT Add(BSTR Caption, ICheckItem** pRetVal) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT get_Count(int16_t* pRetVal) = 0;
  virtual HRESULT FindItem(VARIANT sSearchValue, CheckFindConstants SearchValue, int16_t StartIndex, ICheckItem** pRetVal) = 0;
  virtual HRESULT get_Index(VARIANT Key, int16_t* pRetVal) = 0;
  virtual HRESULT put_Index(VARIANT Key, int16_t NewValue) = 0;
  virtual HRESULT get_NewIndex(int16_t* pRetVal) = 0;
  virtual HRESULT Exists(VARIANT Key, VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT Item(int16_t Index, ICheckItem** pRetVal) = 0;
  virtual HRESULT Remove(int16_t Index) = 0;
  virtual HRESULT CheckedCount(int16_t* pRetVal) = 0;

 protected:
  ~ICheckCol() = default;
};

// _CheckItem
class ICheckItem : public com::IDispatch {
 public:
  virtual HRESULT get_Index(int16_t* pRetVal) = 0;
  virtual HRESULT get_Caption(BSTR* pRetVal) = 0;
  virtual HRESULT put_Caption(BSTR NewValue) = 0;
  virtual HRESULT get_Enabled(VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT put_Enabled(VARIANT_BOOL NewValue) = 0;
  virtual HRESULT get_ItemData(int32_t* pRetVal) = 0;
  virtual HRESULT put_ItemData(int32_t NewValue) = 0;
  virtual HRESULT get_Checked(VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT put_Checked(VARIANT_BOOL NewValue) = 0;
  virtual HRESULT get_Tag(BSTR* pRetVal) = 0;
  virtual HRESULT put_Tag(BSTR NewValue) = 0;

 protected:
  ~ICheckItem() = default;
};

// _OptionCol
class IOptionCol : public com::IDispatch {
 public:
  virtual HRESULT FindItem(VARIANT sSearchValue, OptionFindConstants SearchValue, int16_t StartIndex, IOptionItem** pRetVal) = 0;
  virtual HRESULT Add(BSTR Caption, IOptionItem** pRetVal) = 0;
  virtual HRESULT Clear() = 0;
  virtual HRESULT get_Count(int16_t* pRetVal) = 0;
  virtual HRESULT get_Index(VARIANT Key, int16_t* pRetVal) = 0;
  virtual HRESULT put_Index(VARIANT Key, int16_t NewValue) = 0;
  virtual HRESULT get_NewIndex(int16_t* pRetVal) = 0;
  virtual HRESULT Exists(VARIANT Key, VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT Item(int16_t Index, IOptionItem** pRetVal) = 0;
  virtual HRESULT Remove(int16_t Index) = 0;

 protected:
  ~IOptionCol() = default;
};

// _OptionItem
class IOptionItem : public com::IDispatch {
 public:
  virtual HRESULT get_Enabled(VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT put_Enabled(VARIANT_BOOL NewValue) = 0;
  virtual HRESULT get_Caption(BSTR* pRetVal) = 0;
  virtual HRESULT put_Caption(BSTR NewValue) = 0;
  virtual HRESULT get_Index(int16_t* pRetVal) = 0;
  virtual HRESULT get_ItemData(int32_t* pRetVal) = 0;
  virtual HRESULT put_ItemData(int32_t NewValue) = 0;
  virtual HRESULT get_Tag(BSTR* pRetVal) = 0;
  virtual HRESULT put_Tag(BSTR NewValue) = 0;

 protected:
  ~IOptionItem() = default;
};

// _CheckList
class ICheckList : public com::IDispatch {
 public:
  virtual HRESULT get_ListItems(ICheckCol** pRetVal) = 0;
  virtual HRESULT putref_ListItems(ICheckCol* NewValue) = 0;
  virtual HRESULT get_ItemsPerCol(int16_t* pRetVal) = 0;
  virtual HRESULT get_Caption(BSTR* pRetVal) = 0;
  virtual HRESULT put_Caption(BSTR NewValue) = 0;
  virtual HRESULT TextWidth(BSTR Str, float* pRetVal) = 0;
  virtual HRESULT TextHeight(BSTR Str, float* pRetVal) = 0;
  virtual HRESULT Refresh() = 0;
  virtual HRESULT get_Columns(int16_t* pRetVal) = 0;
  virtual HRESULT put_Columns(int16_t NewValue) = 0;
  virtual HRESULT get_MousePointer(int16_t* pRetVal) = 0;
  virtual HRESULT put_MousePointer(int16_t NewValue) = 0;
  virtual HRESULT get_BorderStyle(BorderStyleConstants* pRetVal) = 0;
  virtual HRESULT put_BorderStyle(BorderStyleConstants NewValue) = 0;
  virtual HRESULT get_BackColor(OLE_COLOR* pRetVal) = 0;
  virtual HRESULT put_BackColor(OLE_COLOR NewValue) = 0;
  virtual HRESULT get_ForeColor(OLE_COLOR* pRetVal) = 0;
  virtual HRESULT put_ForeColor(OLE_COLOR NewValue) = 0;
  virtual HRESULT get_Enabled(VARIANT_BOOL* pRetVal) = 0;
  virtual HRESULT put_Enabled(VARIANT_BOOL NewValue) = 0;
  virtual HRESULT get_Spacing(int16_t* pRetVal) = 0;
  virtual HRESULT put_Spacing(int16_t NewValue) = 0;
  virtual HRESULT AboutBox() = 0;
  virtual HRESULT get_Font(IFontDisp** pRetVal) = 0;
  virtual HRESULT putref_Font(IFontDisp* NewValue) = 0;

 protected:
  ~ICheckList() = default;
};

// _pagCheck
class IpagCheck : public com::IDispatch {
 protected:
  ~IpagCheck() = default;
};

}  // namespace kv::component::dual

#else

#include "com/ComC.h"

typedef enum BorderStyleConstants { bdrNone = 0, bdrFixedSingle = 1 } BorderStyleConstants;
typedef enum CheckFindConstants { cfcCaption = 1, cfcTag = 2, cfcItemData = 3 } CheckFindConstants;
typedef enum OptionFindConstants { ofcCaption = 1, ofcTag = 2, ofcItemData = 3 } OptionFindConstants;

typedef struct IOptionList IOptionList;
typedef struct IpagOption IpagOption;
typedef struct ICheckCol ICheckCol;
typedef struct ICheckItem ICheckItem;
typedef struct IOptionCol IOptionCol;
typedef struct IOptionItem IOptionItem;
typedef struct ICheckList ICheckList;
typedef struct IpagCheck IpagCheck;

static const GUID IID_IOptionList = {0x4DC28CB7, 0x742E, 0x4090, {0x81, 0x3B, 0x2A, 0xF8, 0x6E, 0x5C, 0x20, 0xBC}};
static const GUID IID_IpagOption = {0x4545413C, 0x6D7C, 0x4FB1, {0x8E, 0x86, 0xDA, 0x36, 0x60, 0x5D, 0xD1, 0xBD}};
static const GUID IID_ICheckCol = {0x65458ECB, 0x7C91, 0x47C1, {0xA3, 0xD6, 0xF4, 0xB4, 0xA5, 0x44, 0x61, 0xF5}};
static const GUID IID_ICheckItem = {0xD1E9A47C, 0x20DF, 0x4AEE, {0xA0, 0x19, 0x61, 0x17, 0xB1, 0xED, 0xCE, 0x18}};
static const GUID IID_IOptionCol = {0xB5295A3C, 0xAE86, 0x401E, {0x9B, 0x8B, 0xDC, 0x23, 0x19, 0x00, 0x1F, 0x3F}};
static const GUID IID_IOptionItem = {0xBF30250E, 0x2E12, 0x4B15, {0x86, 0x99, 0x92, 0x7B, 0x09, 0xD0, 0xD6, 0xDA}};
static const GUID IID_ICheckList = {0x9DB9C878, 0x6121, 0x4145, {0x84, 0xE0, 0xCB, 0xC6, 0xD5, 0xCC, 0xB9, 0x23}};
static const GUID IID_IpagCheck = {0xCC31ECB6, 0x0D19, 0x4409, {0x9E, 0xBD, 0x1C, 0x9D, 0xBA, 0x37, 0x55, 0xF1}};
static const GUID DIID_OptionListEvents = {0x8F923D9B, 0x864C, 0x4A60, {0xB3, 0x20, 0xFF, 0xBA, 0x0F, 0xA3, 0x8C, 0x1E}};
static const GUID DIID_CheckColEvents = {0x68E60531, 0x9EA9, 0x436B, {0xAE, 0x08, 0xCA, 0x76, 0xE3, 0x57, 0x07, 0x63}};
static const GUID DIID_OptionColEvents = {0x20F30CBC, 0x9AA7, 0x41B8, {0xA6, 0xB8, 0x3B, 0x08, 0xE5, 0x1A, 0x59, 0x1E}};
static const GUID DIID_CheckListEvents = {0xCBED7B20, 0x48F6, 0x45C6, {0x84, 0xBE, 0x28, 0xAC, 0x76, 0xF6, 0x47, 0xF7}};
static const GUID CLSID_OptionList = {0xF570553E, 0xD1CC, 0x45C8, {0xB0, 0xBD, 0xF6, 0xBE, 0x62, 0x53, 0x2B, 0xC5}};
static const GUID CLSID_pagOption = {0xE67340EE, 0x03AD, 0x40F4, {0x95, 0x3B, 0xD8, 0xA3, 0x03, 0x5C, 0x96, 0x5F}};
static const GUID CLSID_CheckCol = {0x18EFE1B4, 0x3E96, 0x4A80, {0xA1, 0x2B, 0x07, 0x39, 0x70, 0x36, 0x3D, 0xD2}};
static const GUID CLSID_CheckItem = {0xCDB78551, 0x1913, 0x4D50, {0xB0, 0x0B, 0x84, 0xAC, 0x59, 0x5A, 0x19, 0x40}};
static const GUID CLSID_OptionCol = {0xF1BEAE23, 0x76F8, 0x4D6C, {0xAE, 0xDC, 0x79, 0x22, 0x72, 0xE2, 0xDA, 0x34}};
static const GUID CLSID_OptionItem = {0xEAF990BA, 0x20F8, 0x4387, {0x88, 0xAC, 0x91, 0x12, 0xF8, 0x2A, 0x63, 0x06}};
static const GUID CLSID_CheckList = {0xA5469D9B, 0xFE88, 0x4D87, {0xAD, 0x12, 0x98, 0x3D, 0x71, 0x77, 0xE1, 0x24}};
static const GUID CLSID_pagCheck = {0x465F16A1, 0xE1AE, 0x4168, {0xA1, 0xFF, 0x4C, 0xBD, 0x36, 0x25, 0x6E, 0x8C}};

/* _OptionList */
typedef struct IOptionListVtbl {
  HRESULT (*QueryInterface)(IOptionList* This, const IID* iid, void** out);
  ULONG (*AddRef)(IOptionList* This);
  ULONG (*Release)(IOptionList* This);
  HRESULT (*GetTypeInfoCount)(IOptionList* This, UINT* count);
  HRESULT (*GetTypeInfo)(IOptionList* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(IOptionList* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(IOptionList* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
  HRESULT (*get_ListItems)(IOptionList* This, IOptionCol** pRetVal);
  HRESULT (*putref_ListItems)(IOptionList* This, IOptionCol* NewValue);
  HRESULT (*get_SelectedItem)(IOptionList* This, IOptionItem** pRetVal);
  HRESULT (*putref_SelectedItem)(IOptionList* This, IOptionItem* NewValue);
  HRESULT (*get_BorderStyle)(IOptionList* This, BorderStyleConstants* pRetVal);
  HRESULT (*put_BorderStyle)(IOptionList* This, BorderStyleConstants NewValue);
  HRESULT (*get_ItemsPerCol)(IOptionList* This, int16_t* pRetVal);
  HRESULT (*get_Caption)(IOptionList* This, BSTR* pRetVal);
  HRESULT (*put_Caption)(IOptionList* This, BSTR NewValue);
  HRESULT (*put_TopRow)(IOptionList* This, int16_t NewValue);
  HRESULT (*get_TopRow)(IOptionList* This, int16_t* pRetVal);
  HRESULT (*get_VisibleRows)(IOptionList* This, int16_t* pRetVal);
  HRESULT (*Refresh)(IOptionList* This);
  HRESULT (*TextWidth)(IOptionList* This, BSTR Str, float* pRetVal);
  HRESULT (*TextHeight)(IOptionList* This, BSTR Str, float* pRetVal);
  HRESULT (*get_MousePointer)(IOptionList* This, int32_t* pRetVal);
  HRESULT (*put_MousePointer)(IOptionList* This, int32_t NewValue);
  HRESULT (*get_Enabled)(IOptionList* This, VARIANT_BOOL* pRetVal);
  HRESULT (*put_Enabled)(IOptionList* This, VARIANT_BOOL NewValue);
  HRESULT (*get_Spacing)(IOptionList* This, int32_t* pRetVal);
  HRESULT (*put_Spacing)(IOptionList* This, int32_t NewValue);
  HRESULT (*AboutBox)(IOptionList* This);
  HRESULT (*get_Font)(IOptionList* This, IFontDisp** pRetVal);
  HRESULT (*putref_Font)(IOptionList* This, IFontDisp* NewValue);
  HRESULT (*get_BackColor)(IOptionList* This, OLE_COLOR* pRetVal);
  HRESULT (*put_BackColor)(IOptionList* This, OLE_COLOR NewValue);
  HRESULT (*get_ForeColor)(IOptionList* This, OLE_COLOR* pRetVal);
  HRESULT (*put_ForeColor)(IOptionList* This, OLE_COLOR NewValue);
  HRESULT (*get_Columns)(IOptionList* This, int16_t* pRetVal);
  HRESULT (*put_Columns)(IOptionList* This, int16_t NewValue);
  HRESULT (*get_ScrollBars)(IOptionList* This, VARIANT_BOOL* pRetVal);
  HRESULT (*put_ScrollBars)(IOptionList* This, VARIANT_BOOL NewValue);
} IOptionListVtbl;
struct IOptionList {
  const IOptionListVtbl* lpVtbl;
};

/* _pagOption */
typedef struct IpagOptionVtbl {
  HRESULT (*QueryInterface)(IpagOption* This, const IID* iid, void** out);
  ULONG (*AddRef)(IpagOption* This);
  ULONG (*Release)(IpagOption* This);
  HRESULT (*GetTypeInfoCount)(IpagOption* This, UINT* count);
  HRESULT (*GetTypeInfo)(IpagOption* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(IpagOption* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(IpagOption* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
} IpagOptionVtbl;
struct IpagOption {
  const IpagOptionVtbl* lpVtbl;
};

/* _CheckCol */
typedef struct ICheckColVtbl {
  HRESULT (*QueryInterface)(ICheckCol* This, const IID* iid, void** out);
  ULONG (*AddRef)(ICheckCol* This);
  ULONG (*Release)(ICheckCol* This);
  HRESULT (*GetTypeInfoCount)(ICheckCol* This, UINT* count);
  HRESULT (*GetTypeInfo)(ICheckCol* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(ICheckCol* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(ICheckCol* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
  HRESULT (*Add)(ICheckCol* This, BSTR Caption, ICheckItem** pRetVal);
  HRESULT (*Clear)(ICheckCol* This);
  HRESULT (*get_Count)(ICheckCol* This, int16_t* pRetVal);
  HRESULT (*FindItem)(ICheckCol* This, VARIANT sSearchValue, CheckFindConstants SearchValue, int16_t StartIndex, ICheckItem** pRetVal);
  HRESULT (*get_Index)(ICheckCol* This, VARIANT Key, int16_t* pRetVal);
  HRESULT (*put_Index)(ICheckCol* This, VARIANT Key, int16_t NewValue);
  HRESULT (*get_NewIndex)(ICheckCol* This, int16_t* pRetVal);
  HRESULT (*Exists)(ICheckCol* This, VARIANT Key, VARIANT_BOOL* pRetVal);
  HRESULT (*Item)(ICheckCol* This, int16_t Index, ICheckItem** pRetVal);
  HRESULT (*Remove)(ICheckCol* This, int16_t Index);
  HRESULT (*CheckedCount)(ICheckCol* This, int16_t* pRetVal);
} ICheckColVtbl;
struct ICheckCol {
  const ICheckColVtbl* lpVtbl;
};

/* _CheckItem */
typedef struct ICheckItemVtbl {
  HRESULT (*QueryInterface)(ICheckItem* This, const IID* iid, void** out);
  ULONG (*AddRef)(ICheckItem* This);
  ULONG (*Release)(ICheckItem* This);
  HRESULT (*GetTypeInfoCount)(ICheckItem* This, UINT* count);
  HRESULT (*GetTypeInfo)(ICheckItem* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(ICheckItem* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(ICheckItem* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
  HRESULT (*get_Index)(ICheckItem* This, int16_t* pRetVal);
  HRESULT (*get_Caption)(ICheckItem* This, BSTR* pRetVal);
  HRESULT (*put_Caption)(ICheckItem* This, BSTR NewValue);
  HRESULT (*get_Enabled)(ICheckItem* This, VARIANT_BOOL* pRetVal);
  HRESULT (*put_Enabled)(ICheckItem* This, VARIANT_BOOL NewValue);
  HRESULT (*get_ItemData)(ICheckItem* This, int32_t* pRetVal);
  HRESULT (*put_ItemData)(ICheckItem* This, int32_t NewValue);
  HRESULT (*get_Checked)(ICheckItem* This, VARIANT_BOOL* pRetVal);
  HRESULT (*put_Checked)(ICheckItem* This, VARIANT_BOOL NewValue);
  HRESULT (*get_Tag)(ICheckItem* This, BSTR* pRetVal);
  HRESULT (*put_Tag)(ICheckItem* This, BSTR NewValue);
} ICheckItemVtbl;
struct ICheckItem {
  const ICheckItemVtbl* lpVtbl;
};

/* _OptionCol */
typedef struct IOptionColVtbl {
  HRESULT (*QueryInterface)(IOptionCol* This, const IID* iid, void** out);
  ULONG (*AddRef)(IOptionCol* This);
  ULONG (*Release)(IOptionCol* This);
  HRESULT (*GetTypeInfoCount)(IOptionCol* This, UINT* count);
  HRESULT (*GetTypeInfo)(IOptionCol* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(IOptionCol* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(IOptionCol* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
  HRESULT (*FindItem)(IOptionCol* This, VARIANT sSearchValue, OptionFindConstants SearchValue, int16_t StartIndex, IOptionItem** pRetVal);
  HRESULT (*Add)(IOptionCol* This, BSTR Caption, IOptionItem** pRetVal);
  HRESULT (*Clear)(IOptionCol* This);
  HRESULT (*get_Count)(IOptionCol* This, int16_t* pRetVal);
  HRESULT (*get_Index)(IOptionCol* This, VARIANT Key, int16_t* pRetVal);
  HRESULT (*put_Index)(IOptionCol* This, VARIANT Key, int16_t NewValue);
  HRESULT (*get_NewIndex)(IOptionCol* This, int16_t* pRetVal);
  HRESULT (*Exists)(IOptionCol* This, VARIANT Key, VARIANT_BOOL* pRetVal);
  HRESULT (*Item)(IOptionCol* This, int16_t Index, IOptionItem** pRetVal);
  HRESULT (*Remove)(IOptionCol* This, int16_t Index);
} IOptionColVtbl;
struct IOptionCol {
  const IOptionColVtbl* lpVtbl;
};

/* _OptionItem */
typedef struct IOptionItemVtbl {
  HRESULT (*QueryInterface)(IOptionItem* This, const IID* iid, void** out);
  ULONG (*AddRef)(IOptionItem* This);
  ULONG (*Release)(IOptionItem* This);
  HRESULT (*GetTypeInfoCount)(IOptionItem* This, UINT* count);
  HRESULT (*GetTypeInfo)(IOptionItem* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(IOptionItem* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(IOptionItem* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
  HRESULT (*get_Enabled)(IOptionItem* This, VARIANT_BOOL* pRetVal);
  HRESULT (*put_Enabled)(IOptionItem* This, VARIANT_BOOL NewValue);
  HRESULT (*get_Caption)(IOptionItem* This, BSTR* pRetVal);
  HRESULT (*put_Caption)(IOptionItem* This, BSTR NewValue);
  HRESULT (*get_Index)(IOptionItem* This, int16_t* pRetVal);
  HRESULT (*get_ItemData)(IOptionItem* This, int32_t* pRetVal);
  HRESULT (*put_ItemData)(IOptionItem* This, int32_t NewValue);
  HRESULT (*get_Tag)(IOptionItem* This, BSTR* pRetVal);
  HRESULT (*put_Tag)(IOptionItem* This, BSTR NewValue);
} IOptionItemVtbl;
struct IOptionItem {
  const IOptionItemVtbl* lpVtbl;
};

/* _CheckList */
typedef struct ICheckListVtbl {
  HRESULT (*QueryInterface)(ICheckList* This, const IID* iid, void** out);
  ULONG (*AddRef)(ICheckList* This);
  ULONG (*Release)(ICheckList* This);
  HRESULT (*GetTypeInfoCount)(ICheckList* This, UINT* count);
  HRESULT (*GetTypeInfo)(ICheckList* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(ICheckList* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(ICheckList* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
  HRESULT (*get_ListItems)(ICheckList* This, ICheckCol** pRetVal);
  HRESULT (*putref_ListItems)(ICheckList* This, ICheckCol* NewValue);
  HRESULT (*get_ItemsPerCol)(ICheckList* This, int16_t* pRetVal);
  HRESULT (*get_Caption)(ICheckList* This, BSTR* pRetVal);
  HRESULT (*put_Caption)(ICheckList* This, BSTR NewValue);
  HRESULT (*TextWidth)(ICheckList* This, BSTR Str, float* pRetVal);
  HRESULT (*TextHeight)(ICheckList* This, BSTR Str, float* pRetVal);
  HRESULT (*Refresh)(ICheckList* This);
  HRESULT (*get_Columns)(ICheckList* This, int16_t* pRetVal);
  HRESULT (*put_Columns)(ICheckList* This, int16_t NewValue);
  HRESULT (*get_MousePointer)(ICheckList* This, int16_t* pRetVal);
  HRESULT (*put_MousePointer)(ICheckList* This, int16_t NewValue);
  HRESULT (*get_BorderStyle)(ICheckList* This, BorderStyleConstants* pRetVal);
  HRESULT (*put_BorderStyle)(ICheckList* This, BorderStyleConstants NewValue);
  HRESULT (*get_BackColor)(ICheckList* This, OLE_COLOR* pRetVal);
  HRESULT (*put_BackColor)(ICheckList* This, OLE_COLOR NewValue);
  HRESULT (*get_ForeColor)(ICheckList* This, OLE_COLOR* pRetVal);
  HRESULT (*put_ForeColor)(ICheckList* This, OLE_COLOR NewValue);
  HRESULT (*get_Enabled)(ICheckList* This, VARIANT_BOOL* pRetVal);
  HRESULT (*put_Enabled)(ICheckList* This, VARIANT_BOOL NewValue);
  HRESULT (*get_Spacing)(ICheckList* This, int16_t* pRetVal);
  HRESULT (*put_Spacing)(ICheckList* This, int16_t NewValue);
  HRESULT (*AboutBox)(ICheckList* This);
  HRESULT (*get_Font)(ICheckList* This, IFontDisp** pRetVal);
  HRESULT (*putref_Font)(ICheckList* This, IFontDisp* NewValue);
} ICheckListVtbl;
struct ICheckList {
  const ICheckListVtbl* lpVtbl;
};

/* _pagCheck */
typedef struct IpagCheckVtbl {
  HRESULT (*QueryInterface)(IpagCheck* This, const IID* iid, void** out);
  ULONG (*AddRef)(IpagCheck* This);
  ULONG (*Release)(IpagCheck* This);
  HRESULT (*GetTypeInfoCount)(IpagCheck* This, UINT* count);
  HRESULT (*GetTypeInfo)(IpagCheck* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT (*GetIDsOfNames)(IpagCheck* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT (*Invoke)(IpagCheck* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result, EXCEPINFO* excep, UINT* argErr);
} IpagCheckVtbl;
struct IpagCheck {
  const IpagCheckVtbl* lpVtbl;
};

#endif
