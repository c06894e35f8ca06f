/* A CheckList driven from C through its vtables: each slot called by its name in the
   generated function table, every result code and value logged for the test to compare. */
#include "VtableClient.h"

#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <uchar.h>

#include "component/KvListsInterfaces.h"

/* Output buffer of `size` bytes with `used` bytes written. After any Line call with size above
   zero, text stays NUL-terminated and used stays below size. */
typedef struct Log {
  char* text;
  size_t size;
  size_t used;
} Log;

/* Appends one formatted line and a newline, truncating at the buffer end. E.g. size 16, used 10,
   an 8-character line: vsnprintf writes 5 characters and returns 8. used becomes 18, so no newline
   is added, used is clamped to 15 and text[15] is the terminator. With size 0 nothing is written. */
static void Line(Log* log, const char* format, ...) {
  va_list args;
  va_start(args, format);
  if (log->used < log->size) {
    const int n = vsnprintf(log->text + log->used, log->size - log->used, format, args);
    if (n > 0) log->used += (size_t)n;
    if (log->used < log->size) log->text[log->used++] = '\n';
    if (log->used >= log->size) log->used = log->size - 1;
    log->text[log->used] = 0;
  }
  va_end(args);
}

/* The text of an automation string; the test uses ASCII only. */
static const char* Text(BSTR s, char* buffer, size_t size) {
  /* Copies at most size-1 UTF-16 units, mapping anything outside ASCII to '?'. A NULL BSTR has
     length 0 and gives an empty string. */
  const uint32_t n = SysStringLen(s);
  size_t k = 0;
  for (; k < n && k + 1 < size; ++k) buffer[k] = s[k] < 128 ? (char)s[k] : '?';
  buffer[k] = 0;
  return buffer;
}

/* Bytewise comparison of the 16-byte structures. */
static int SameGuid(const GUID* a, const GUID* b) {
  return memcmp(a, b, sizeof *a) == 0;
}

/* Whether two interface pointers belong to one object. */
static int SameObject(void* a, void* b) {
  IUnknown* ua = NULL;
  IUnknown* ub = NULL;
  int same = 0;
  if (SUCCEEDED(((IUnknown*)a)->lpVtbl->QueryInterface(a, &IID_IUnknown, (void**)&ua)) &&
      SUCCEEDED(((IUnknown*)b)->lpVtbl->QueryInterface(b, &IID_IUnknown, (void**)&ub)))
    same = ua == ub;
  if (ua) ua->lpVtbl->Release(ua);
  if (ub) ub->lpVtbl->Release(ub);
  return same;
}

/* The thread's error object: its source, description and interface, then gone. */
static void LogErrorInfo(Log* log) {
  IErrorInfo* info = NULL;
  const HRESULT hr = GetErrorInfo(0, &info);
  if (hr != S_OK) {
    Line(log, "GetErrorInfo 0x%08X", (unsigned)hr);
    return;
  }
  BSTR source = NULL;
  BSTR description = NULL;
  GUID iid;
  char a[64], b[128];
  info->lpVtbl->GetSource(info, &source);
  info->lpVtbl->GetDescription(info, &description);
  info->lpVtbl->GetGUID(info, &iid);
  Line(log, "GetErrorInfo 0x%08X %s: %s (%s)", (unsigned)hr, Text(source, a, sizeof a),
       Text(description, b, sizeof b),
       SameGuid(&iid, &IID_ICheckList)  ? "_CheckList"
       : SameGuid(&iid, &IID_ICheckCol) ? "_CheckCol"
                                        : "other");
  SysFreeString(source);
  SysFreeString(description);
  info->lpVtbl->Release(info);
}

/* Computed by the C compiler, so the C++ side can check that both languages see the same layouts. */
VtableClientLayout VtableClientLayoutOfCTypes(void) {
  VtableClientLayout l = {sizeof(GUID),       sizeof(VARIANT),   offsetof(VARIANT, lVal),
                          sizeof(DISPPARAMS), sizeof(EXCEPINFO), offsetof(EXCEPINFO, scode)};
  return l;
}

void VtableClientDriveCheckList(void* control, char* text, size_t size) {
  Log log = {text, size, 0};
  char buffer[128];
  IUnknown* unknown = (IUnknown*)control;
  ICheckList* list = NULL;
  ICheckCol* items = NULL;
  ICheckItem* apple = NULL;
  ICheckItem* pear = NULL;
  ICheckItem* second = NULL;
  ICheckItem* found = NULL;
  ICheckItem* missing = (ICheckItem*)&log; /* a marker the failed call must clear */
  IFontDisp* font = NULL;
  IDispatch* fontDisp = NULL;
  ISupportErrorInfo* support = NULL;
  BSTR s = NULL;
  HRESULT hr;
  int16_t n = 0;
  VARIANT_BOOL checked = 0;
  OLE_COLOR color = 0;

  /* Only the _CheckList pointer is used from here on; if the query fails nothing has been taken
     and there is nothing to release. */
  hr = unknown->lpVtbl->QueryInterface(unknown, &IID_ICheckList, (void**)&list);
  Line(&log, "QueryInterface(_CheckList) 0x%08X", (unsigned)hr);
  if (FAILED(hr)) return;

  /* The first seven slots are those of IDispatch. */
  {
    OLECHAR name[] = u"Columns";
    LPOLESTR names[] = {name};
    DISPID id = 0;
    hr = list->lpVtbl->GetIDsOfNames(list, &IID_IUnknown, names, 1, 0, &id);
    Line(&log, "GetIDsOfNames(Columns) 0x%08X 0x%08X", (unsigned)hr, (unsigned)id);
  }

  /* Under COM rules the caller keeps ownership of an input string, so s is freed right after the
     call. */
  s = SysAllocString(u"Fruit");
  Line(&log, "put_Caption(Fruit) 0x%08X", (unsigned)list->lpVtbl->put_Caption(list, s));
  SysFreeString(s);
  s = NULL;
  /* The returned BSTR belongs to the caller and is freed after logging. */
  hr = list->lpVtbl->get_Caption(list, &s);
  Line(&log, "get_Caption 0x%08X %s", (unsigned)hr, Text(s, buffer, sizeof buffer));
  SysFreeString(s);

  hr = list->lpVtbl->get_ListItems(list, &items);
  Line(&log, "get_ListItems 0x%08X %s", (unsigned)hr, items ? "object" : "none");
  /* Every later step goes through the collection, so without it the client releases its list
     reference and stops. */
  if (FAILED(hr) || !items) {
    list->lpVtbl->Release(list);
    return;
  }
  s = SysAllocString(u"Apple");
  hr = items->lpVtbl->Add(items, s, &apple);
  SysFreeString(s);
  Line(&log, "Add(Apple) 0x%08X %s", (unsigned)hr, apple ? "object" : "none");
  s = SysAllocString(u"Pear");
  hr = items->lpVtbl->Add(items, s, &pear);
  SysFreeString(s);
  Line(&log, "Add(Pear) 0x%08X %s", (unsigned)hr, pear ? "object" : "none");
  hr = items->lpVtbl->get_Count(items, &n);
  Line(&log, "get_Count 0x%08X %d", (unsigned)hr, n);

  /* Guarded because Add may have failed and left apple NULL. */
  if (apple) {
    Line(&log, "put_Checked(True) 0x%08X",
         (unsigned)apple->lpVtbl->put_Checked(apple, VARIANT_TRUE));
    hr = apple->lpVtbl->get_Checked(apple, &checked);
    Line(&log, "get_Checked 0x%08X %d", (unsigned)hr, checked);
  }
  hr = items->lpVtbl->CheckedCount(items, &n);
  Line(&log, "CheckedCount 0x%08X %d", (unsigned)hr, n);

  /* With Apple then Pear added, Pear is expected at index 2. Identity is checked with SameObject
     rather than raw pointer equality. */
  hr = items->lpVtbl->Item(items, 2, &second);
  Line(&log, "Item(2) 0x%08X %s", (unsigned)hr,
       second && pear && SameObject(second, pear) ? "the second item" : "another object");
  {
    VARIANT key;
    VariantInit(&key);
    key.vt = VT_BSTR;
    /* The key is upper-case while the stored caption is "Pear", so the logged index shows whether
       the caption search ignores case. n is reset so a failed search logs 0. */
    key.bstrVal = SysAllocString(u"PEAR");
    hr = items->lpVtbl->FindItem(items, key, cfcCaption, 0, &found);
    VariantClear(&key);
    n = 0;
    if (found) found->lpVtbl->get_Index(found, &n);
    Line(&log, "FindItem(PEAR) 0x%08X index %d", (unsigned)hr, n);
  }

  {
    /* Searching from a position beyond the last raises error 9. */
    VARIANT key;
    VariantInit(&key);
    key.vt = VT_BSTR;
    key.bstrVal = SysAllocString(u"Pear");
    /* missing starts as a non-NULL marker, so the log reads "none" only if the failing call writes
       NULL to its out parameter. */
    hr = items->lpVtbl->FindItem(items, key, cfcCaption, 9, &missing);
    VariantClear(&key);
    Line(&log, "FindItem(Pear, from 9) 0x%08X %s", (unsigned)hr, missing ? "object" : "none");
  }
  /* Logs the error object left by the failed FindItem; reading it also clears it. */
  LogErrorInfo(&log);

  /* The support check sits between this call and LogErrorInfo, so the logged error object is
     whatever remains after both calls. */
  hr = list->lpVtbl->put_Columns(list, 0);
  Line(&log, "put_Columns(0) 0x%08X", (unsigned)hr);
  if (SUCCEEDED(list->lpVtbl->QueryInterface(list, &IID_ISupportErrorInfo, (void**)&support))) {
    Line(&log, "InterfaceSupportsErrorInfo(_CheckList) 0x%08X",
         (unsigned)support->lpVtbl->InterfaceSupportsErrorInfo(support, &IID_ICheckList));
    support->lpVtbl->Release(support);
  }
  LogErrorInfo(&log);
  LogErrorInfo(&log); /* taken by the first */
  /* Logs the column count after the rejected or accepted zero. */
  hr = list->lpVtbl->get_Columns(list, &n);
  Line(&log, "get_Columns 0x%08X %d", (unsigned)hr, n);

  /* Round-trips a colour with the high bit set; the getter's value is logged in hex to show what
     came back. */
  Line(&log, "put_ForeColor(0x80000008) 0x%08X",
       (unsigned)list->lpVtbl->put_ForeColor(list, 0x80000008u));
  hr = list->lpVtbl->get_ForeColor(list, &color);
  Line(&log, "get_ForeColor 0x%08X 0x%08X", (unsigned)hr, (unsigned)color);

  /* hr is overwritten by the IFontDisp query when a font came back, so the logged code is the
     query's in that case. */
  hr = list->lpVtbl->get_Font(list, &font);
  if (font) hr = font->lpVtbl->QueryInterface(font, &IID_IFontDisp, (void**)&fontDisp);
  Line(&log, "get_Font 0x%08X %s", (unsigned)hr, fontDisp ? "a font" : "none");

  /* An item where the collection belongs: error 13. */
  Line(&log, "putref_ListItems(item) 0x%08X",
       (unsigned)list->lpVtbl->putref_ListItems(list, (ICheckCol*)apple));
  LogErrorInfo(&log);

  /* Releases every reference still held; optional ones are checked for NULL, while items and list
     are known to be set here. */
  if (fontDisp) fontDisp->lpVtbl->Release(fontDisp);
  if (font) font->lpVtbl->Release(font);
  if (found) found->lpVtbl->Release(found);
  if (second) second->lpVtbl->Release(second);
  if (pear) pear->lpVtbl->Release(pear);
  if (apple) apple->lpVtbl->Release(apple);
  items->lpVtbl->Release(items);
  list->lpVtbl->Release(list);
}
