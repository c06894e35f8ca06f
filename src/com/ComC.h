/* The object model as a program written in C sees it: the base types with the same
   layout as their C++ declarations in com/ (Result.h, Guid.h, Bstr.h, Automation.h,
   ErrorInfo.h), interfaces as structures whose first member points at their function
   table, and the runtime functions, which have C linkage. C++ programs include the C++
   headers instead. */
#ifndef KV_COM_COMC_H
#define KV_COM_COMC_H

#ifdef __cplusplus
#error "C++ programs include com/Automation.h and the other headers of kv::com"
#endif

#include <stddef.h>
#include <stdint.h>

/* HRESULT is signed so that SUCCEEDED and FAILED can test the sign. S_FALSE (1) still counts as
   success, and any code with the top bit set reads as negative. */
typedef int32_t HRESULT;
typedef int32_t SCODE;
typedef uint32_t ULONG;
typedef uint32_t UINT;
typedef uint32_t LCID;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t BOOL;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_NOINTERFACE ((HRESULT)0x80004002u)
#define E_POINTER ((HRESULT)0x80004003u)
/* Both macros cast to HRESULT first, so an unsigned literal such as 0x80004003u compares as
   negative and FAILED(E_POINTER) is true. */
#define SUCCEEDED(hr) ((HRESULT)(hr) >= 0)
#define FAILED(hr) ((HRESULT)(hr) < 0)

/* Field order and widths must match kv::com::Guid, so that an identifier built in C compares equal
   in C++. The 4-2-2-8 split leaves no padding, which makes the struct 16 bytes. */
typedef struct GUID {
  uint32_t Data1;
  uint16_t Data2;
  uint16_t Data3;
  uint8_t Data4[8];
} GUID;
typedef GUID IID;
typedef GUID CLSID;

/* A fixed 16-bit unit rather than wchar_t, so a string's width does not change with the compiler's
   wchar_t. */
typedef uint16_t OLECHAR;
typedef OLECHAR* BSTR;
typedef OLECHAR* LPOLESTR;

typedef uint16_t VARTYPE;
typedef int16_t VARIANT_BOOL;
typedef int32_t DISPID;
typedef uint32_t OLE_COLOR;

/* True is -1 (all bits set), not 1, so C code should store these constants in boolVal rather than
   the result of a comparison. */
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

enum {
  VT_EMPTY = 0,
  VT_NULL = 1,
  VT_I2 = 2,
  VT_I4 = 3,
  VT_R4 = 4,
  VT_R8 = 5,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_ERROR = 10,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  /* VT_BYREF is a flag ORed onto a base type: VT_I2 | VT_BYREF is 0x4002, and the pointer then
     sits in byref. */
  VT_BYREF = 0x4000
};

typedef struct IUnknown IUnknown;
typedef struct IDispatch IDispatch;
typedef struct ITypeInfo ITypeInfo; /* not used from C */
typedef IDispatch IFontDisp;

/* The three reserved words bring the header to 8 bytes, so the union starts 8-aligned. brecVal's
   two pointers make the union at least the size of two pointers. */
typedef struct VARIANT {
  VARTYPE vt;
  uint16_t wReserved1;
  uint16_t wReserved2;
  uint16_t wReserved3;
  union {
    int32_t lVal;
    uint32_t ulVal;
    uint8_t bVal;
    int16_t iVal;
    float fltVal;
    double dblVal;
    VARIANT_BOOL boolVal;
    SCODE scode;
    BSTR bstrVal;
    IUnknown* punkVal;
    IDispatch* pdispVal;
    void* byref;
    int64_t llVal;
    struct {
      void* pvRecord;
      void* pRecInfo;
    } brecVal;
  };
} VARIANT;

typedef struct DISPPARAMS {
  VARIANT* rgvarg;
  DISPID* rgdispidNamedArgs;
  UINT cArgs;
  UINT cNamedArgs;
} DISPPARAMS;

typedef struct EXCEPINFO {
  WORD wCode;
  WORD wReserved;
  BSTR bstrSource;
  BSTR bstrDescription;
  BSTR bstrHelpFile;
  DWORD dwHelpContext;
  void* pvReserved;
  HRESULT (*pfnDeferredFillIn)(struct EXCEPINFO*);
  SCODE scode;
} EXCEPINFO;

/* Each table lists its slots in the C++ virtual order, IUnknown's three first and then the
   interface's own, so C indexes the same slots a C++ object fills; reordering any entry misroutes
   calls. */
typedef struct IUnknownVtbl {
  HRESULT (*QueryInterface)(IUnknown* This, const IID* iid, void** out);
  ULONG (*AddRef)(IUnknown* This);
  ULONG (*Release)(IUnknown* This);
} IUnknownVtbl;
/* C calls through the table and passes the object itself as This, as in p->lpVtbl->AddRef(p). */
struct IUnknown {
  const IUnknownVtbl* lpVtbl;
};

/* Repeats IUnknown's three slots with IDispatch* as This, so IUnknown methods are called on an
   IDispatch* without casting the table. */
typedef struct IDispatchVtbl {
  HRESULT (*QueryInterface)(IDispatch* This, const IID* iid, void** out);
  ULONG (*AddRef)(IDispatch* This);
  ULONG (*Release)(IDispatch* This);
  HRESULT (*GetTypeInfoCount)(IDispatch* This, UINT* count);
  HRESULT (*GetTypeInfo)(IDispatch* This, UINT index, LCID lcid, ITypeInfo** info);
  HRESULT(*GetIDsOfNames)
  (IDispatch* This, const IID* iid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids);
  HRESULT(*Invoke)
  (IDispatch* This, DISPID id, const IID* iid, LCID lcid, WORD flags, DISPPARAMS* params,
   VARIANT* result, EXCEPINFO* excep, UINT* argErr);
} IDispatchVtbl;
struct IDispatch {
  const IDispatchVtbl* lpVtbl;
};

/* The string getters hand back new strings that the C caller frees with SysFreeString. An empty
   field comes back as NULL. */
typedef struct IErrorInfo IErrorInfo;
typedef struct IErrorInfoVtbl {
  HRESULT (*QueryInterface)(IErrorInfo* This, const IID* iid, void** out);
  ULONG (*AddRef)(IErrorInfo* This);
  ULONG (*Release)(IErrorInfo* This);
  HRESULT (*GetGUID)(IErrorInfo* This, GUID* iid);
  HRESULT (*GetSource)(IErrorInfo* This, BSTR* source);
  HRESULT (*GetDescription)(IErrorInfo* This, BSTR* description);
  HRESULT (*GetHelpFile)(IErrorInfo* This, BSTR* helpFile);
  HRESULT (*GetHelpContext)(IErrorInfo* This, DWORD* helpContext);
} IErrorInfoVtbl;
struct IErrorInfo {
  const IErrorInfoVtbl* lpVtbl;
};

typedef struct ISupportErrorInfo ISupportErrorInfo;
typedef struct ISupportErrorInfoVtbl {
  HRESULT (*QueryInterface)(ISupportErrorInfo* This, const IID* iid, void** out);
  ULONG (*AddRef)(ISupportErrorInfo* This);
  ULONG (*Release)(ISupportErrorInfo* This);
  HRESULT (*InterfaceSupportsErrorInfo)(ISupportErrorInfo* This, const IID* iid);
} ISupportErrorInfoVtbl;
struct ISupportErrorInfo {
  const ISupportErrorInfoVtbl* lpVtbl;
};

/* static const gives each C translation unit its own copy, so IIDs must be compared by value
   (field by field or memcmp), never by address. */
static const IID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const IID IID_IDispatch = {
    0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
static const IID IID_IFontDisp = {
    0xBEF6E003, 0xA874, 0x101A, {0x8B, 0xBA, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};
static const IID IID_ISupportErrorInfo = {
    0xDF0B3D60, 0x548F, 0x101B, {0x8E, 0x65, 0x08, 0x00, 0x2B, 0x2B, 0xD1, 0x19}};

/* The length counts OLECHAR units, not bytes. A NULL result means the allocation failed, which the
   error object reports as E_OUTOFMEMORY. */
BSTR SysAllocStringLen(const OLECHAR* text, uint32_t length);
BSTR SysAllocString(const OLECHAR* text);
void SysFreeString(BSTR s);
uint32_t SysStringLen(BSTR s);
/* A fresh VARIANT needs VariantInit before VariantClear or VariantCopy, because both release
   whatever vt says the union holds. */
void VariantInit(VARIANT* v);
HRESULT VariantClear(VARIANT* v);
HRESULT VariantCopy(VARIANT* dest, const VARIANT* src);
/* In the kv_errorinfo shared library. */
HRESULT GetErrorInfo(ULONG reserved, IErrorInfo** info);
/* SetErrorInfo adds its own reference, so the caller still releases theirs. GetErrorInfo hands its
   reference over and empties the slot, so a second call returns S_FALSE; the reserved argument is
   ignored by both. */
HRESULT SetErrorInfo(ULONG reserved, IErrorInfo* info);

#endif
