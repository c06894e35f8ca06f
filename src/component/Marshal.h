#pragma once

#include "com/Automation.h"
#include "common/Font.h"
#include "common/Variant.h"
#include "component/TypeLibrary.h"

// Values crossing the automation boundary: automation variants to the library's variants
// and back, and the COM objects that stand for the library's objects.
namespace kv::component {

// The COM object standing for `object`: the one that already does while it lives, else a
// new one answering the default interface of the object's class. None for none.
com::ComPtr<com::IDispatch> Wrap(const Ref<Object>& object);
// Objects that stand for a library object say so while they live, so Wrap finds them.
void RegisterWrapper(const Object* object, com::IDispatch* wrapper);
void UnregisterWrapper(const Object* object, com::IDispatch* wrapper);

// The library object behind a COM object of this component; for a foreign font object, a
// new font with its description. Error 13 for any other object.
Ref<Object> Unwrap(com::IUnknown* unknown);

// An automation variant as a library variant (by-reference values read through).
// Error 13 for a type the library has no counterpart for.
Variant FromCom(const com::VARIANT& v);
// A library variant as the automation variant of its own type. `out` must be empty.
void ToCom(const Variant& v, com::VARIANT* out);

// A value converted to a table type (see Args). Errors 13 and 6 as Conversions raises them.
Variant Coerce(const Variant& v, const TypeRef& type);
// A result of a table type as an automation variant. `out` must be empty.
void ToCom(const Variant& v, const TypeRef& type, com::VARIANT* out);

}  // namespace kv::component
