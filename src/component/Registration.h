#pragma once

#include <string>
#include <string_view>

#include "com/Result.h"
#include "component/TypeLibrary.h"
#include "registry/RegistryStore.h"

// What self-registration writes to the registry, under the classes root:
//   CLSID\{class}              (default) program id
//     InprocServer32           (default) component file, ThreadingModel "Apartment"
//     ProgID, TypeLib, Version (default) program id, library id, "6.1"
//     Control, MiscStatus\1, ToolboxBitmap32     controls only: the control flag, the
//                              miscellaneous status in decimal, "<file>, <bitmap number>"
//   KvLists.<Class>            (default) program id; CLSID (default) {class}
//   TypeLib\{library}\6.1      (default) help string; FLAGS "2"; HELPDIR ""; 0\win32 the file
//   Interface\{iid}            (default) name; ProxyStubClsid(32) the automation marshaller;
//                              TypeLib (default) library id, Version "6.1"
// for the four served classes and the library's default and event interfaces.
namespace kv::component {

// "KvLists.CheckList" for CheckList.
std::string ProgId(const CoClassDesc& c);

// Writes the registration of the component file at `modulePath`; SELFREG_E_CLASS when the
// store refuses a write.
com::HRESULT RegisterServer(RegistryStore& store, std::string_view modulePath);
// Removes exactly what RegisterServer writes, and the keys above it that are left empty
// (the library's key, Interface, TypeLib, CLSID). Keys already gone are not an error.
com::HRESULT UnregisterServer(RegistryStore& store);

}  // namespace kv::component
