#pragma once

#include <string>

#include "component/TypeLibrary.h"

namespace kv::component {

// The IDL source of a library, written from its tables. The source declares the few base
// types and interfaces it needs itself and imports them from "stdole2.tlb" (see
// WriteStdOleIdl), so an IDL compiler needs no platform headers.
std::string WriteIdl(const LibraryDesc& library);

// The IDL source of the standard automation library the component's library imports:
// IUnknown, IDispatch, IFontDisp and OLE_COLOR under the standard library's identifier.
std::string WriteStdOleIdl();

}  // namespace kv::component
