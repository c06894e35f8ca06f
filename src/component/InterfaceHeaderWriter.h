#pragma once

#include <string>

#include "component/TypeLibrary.h"

namespace kv::component {

// The library's dual interfaces as a header for clients in C and C++, written from its
// tables: each interface's slots in order after the seven of IDispatch (C++: abstract
// classes in kv::component::dual; C: structures of function tables), its enumerations
// and the identifiers of its interfaces and classes. Checked in as KvListsInterfaces.h.
std::string WriteInterfaceHeader(const LibraryDesc& library);

// The component's side of the same slots: per dual interface with members, a class that
// hands each slot's arguments to DualFacetOf::Forward with the slot's row, and
// MakeDualFacet choosing the class by interface. Checked in as DualSlots.h.
std::string WriteDualSlots(const LibraryDesc& library);

}  // namespace kv::component
