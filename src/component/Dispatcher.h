#pragma once

#include <functional>

#include "com/Automation.h"
#include "common/Error.h"
#include "component/TypeLibrary.h"

// Late-bound calls on a library object through an interface table: names to identifiers,
// and Invoke with the platform's results:
//   DISP_E_MEMBERNOTFOUND    no row with that identifier answers the call's kind;
//   DISP_E_BADPARAMCOUNT     more arguments than parameters;
//   DISP_E_PARAMNOTOPTIONAL  a required argument left out;
//   DISP_E_PARAMNOTFOUND     a named argument the member does not have;
//   DISP_E_TYPEMISMATCH, DISP_E_OVERFLOW   an argument that does not convert to its
//                            parameter's type (error 13 / error 6), *argErr its position;
//   DISP_E_EXCEPTION         the member raised an automation error: the exception
//                            information carries its number (ErrorCode) and description.
namespace kv::component {

com::HRESULT GetIDsOfNames(const InterfaceDesc& iface, com::LPOLESTR* names, com::UINT count,
                           DISPID* ids);

com::HRESULT Invoke(const InterfaceDesc& iface, Object& self, DISPID id, com::WORD flags,
                    com::DISPPARAMS* params, com::VARIANT* result, com::EXCEPINFO* excep,
                    com::UINT* argErr);

// Exception information for an automation error, sourced from the library.
void FillException(com::EXCEPINFO* excep, const Error& e);

}  // namespace kv::component

namespace kv::component {
// Runs a step of an interface call: S_OK, or the code of the automation error it raised
// (ErrorCode of its number). Nothing escapes.
com::HRESULT Guarded(const std::function<void()>& step) noexcept;
}  // namespace kv::component
