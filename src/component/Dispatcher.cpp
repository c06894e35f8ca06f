/*
 * Runs late-bound calls against an interface's member table. GetIDsOfNames turns a member name
 * into its identifier and any further names into parameter positions. Invoke picks the row that
 * answers the identifier and call kind, and maps each rgvarg entry to a parameter slot by position
 * or by name. It then fills omitted optionals and coerces every argument to its parameter type. It
 * calls the row's bound function on the object, which is kept alive, and hands back the result or
 * a platform error code with exception information. Guarded turns whatever a step throws into an
 * HRESULT.
 */
#include "component/Dispatcher.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <optional>

#include "common/ErrorReporting.h"
#include "component/Marshal.h"

namespace kv::component {

using namespace com;

namespace {

// A row answers only when the call's flags carry the bit for its kind; flags may carry several
// bits at once.
bool Matches(MemberKind kind, WORD flags) {
  switch (kind) {
    case MemberKind::Method:
      return flags & DISPATCH_METHOD;
    case MemberKind::Get:
      return flags & DISPATCH_PROPERTYGET;
    case MemberKind::Let:
      return flags & DISPATCH_PROPERTYPUT;
    case MemberKind::Set:
      return flags & DISPATCH_PROPERTYPUTREF;
  }
  return false;
}

// The row a call reaches: with both method and get asked for (as a client does for
// `object(1)`), a method comes first.
const MemberDesc* Select(const InterfaceDesc& iface, DISPID id, WORD flags, bool& known) {
  // `known` reports whether any row has the identifier at all, even when no row of that identifier
  // answers the flags.
  known = false;
  const MemberDesc* pick = nullptr;
  for (const MemberDesc& m : iface.members) {
    if (m.dispid != id) continue;
    known = true;
    if (!Matches(m.kind, flags)) continue;
    // The first matching row is kept unless a later Method row matches too. For example, rows Get
    // then Method with flags METHOD|PROPERTYGET pick the Method row.
    if (!pick || m.kind == MemberKind::Method) pick = &m;
  }
  return pick;
}

// The parameter default for an optional argument left out.
Variant Omitted(const ParamDesc& p) {
  // A left-out Variant parameter receives the Missing marker so the member can tell it was
  // omitted; other types get the declared default, or 0.
  if (p.type.base == BaseType::Variant) return Variant(Variant::Missing{});
  return Variant(p.defaultValue.value_or(0));
}

bool IsMissing(const VARIANT* v) {
  // An argument counts as left out when no rgvarg entry maps to it, or when the client passed
  // VT_ERROR with DISP_E_PARAMNOTFOUND.
  return !v || (v->vt == VT_ERROR && v->scode == DISP_E_PARAMNOTFOUND);
}

HRESULT ConversionResult(int32_t number) {
  // Only the overflow number becomes DISP_E_OVERFLOW; every other conversion failure becomes a
  // type mismatch.
  return number == errc::Overflow ? DISP_E_OVERFLOW : DISP_E_TYPEMISMATCH;
}

}  // namespace

void FillException(EXCEPINFO* excep, const Error& e) {
  if (!excep) return;
  // Zeroing first leaves every field not set below null or 0.
  std::memset(excep, 0, sizeof *excep);
  excep->bstrSource = BstrFromUtf8(Library().name);
  excep->bstrDescription = BstrFromUtf8(e.Description());
  excep->scode = ErrorCode(e.Number());
}

HRESULT GetIDsOfNames(const InterfaceDesc& iface, LPOLESTR* names, UINT count, DISPID* ids) {
  if (!names || !ids || count == 0) return E_INVALIDARG;
  // Every output starts as unknown, so no entry is left unset on any failure path.
  for (UINT i = 0; i < count; ++i) ids[i] = DISPID_UNKNOWN;
  const std::string memberName = Utf8FromOleStr(names[0]);
  const MemberDesc* member = iface.FindByName(memberName);
  if (!member) return DISP_E_UNKNOWNNAME;
  ids[0] = member->dispid;
  HRESULT hr = S_OK;
  // names[0] is the member; each later name is a parameter name, answered with its zero-based
  // position in the row's parameter list.
  for (UINT i = 1; i < count; ++i) {
    const std::string paramName = Utf8FromOleStr(names[i]);
    // Rows sharing the name share their leading parameters, so any row may answer.
    for (const MemberDesc& m : iface.members) {
      // The loop skips rows of other identifiers and stops searching once an earlier row has
      // answered this name.
      if (m.dispid != member->dispid || ids[i] != DISPID_UNKNOWN) continue;
      for (size_t k = 0; k < m.params.size(); ++k) {
        const std::string_view n = m.params[k].name;
        // Names compare case-insensitively, byte by byte, so "caption" finds a parameter named
        // "Caption".
        if (n.size() == paramName.size() &&
            std::equal(n.begin(), n.end(), paramName.begin(), [](char a, char b) {
              return std::tolower(static_cast<unsigned char>(a)) ==
                     std::tolower(static_cast<unsigned char>(b));
            })) {
          ids[i] = static_cast<DISPID>(k);
          break;
        }
      }
    }
    // An unknown parameter name fails the call, but the member's identifier and the other
    // parameter positions are still written.
    if (ids[i] == DISPID_UNKNOWN) hr = DISP_E_UNKNOWNNAME;
  }
  return hr;
}

HRESULT Invoke(const InterfaceDesc& iface, Object& self, DISPID id, WORD flags, DISPPARAMS* params,
               VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  // A missing DISPPARAMS is treated as a call with no arguments.
  if (!params) params = &none;
  if (params->cNamedArgs > params->cArgs) return E_INVALIDARG;
  bool known = false;
  const MemberDesc* member = Select(iface, id, flags, known);
  // Both an identifier with no answering row and a row with no bound function report
  // member-not-found.
  if (!member || !member->invoke) return DISP_E_MEMBERNOTFOUND;

  // Where each parameter's argument lies in rgvarg (which holds the last argument first).
  const size_t n = member->params.size();
  // at[k] is the rgvarg index of parameter k's argument, or empty when the caller gave none.
  std::vector<std::optional<UINT>> at(n);
  const UINT named = params->cNamedArgs;
  const bool put = member->kind == MemberKind::Let || member->kind == MemberKind::Set;
  UINT firstPositional = named;
  // With no named arguments, a put takes its value from rgvarg[0] and binds it to the last
  // parameter.
  if (put && named == 0) {
    // A put without the named value argument: the last argument is the value.
    if (params->cArgs == 0) return DISP_E_BADPARAMCOUNT;
    at[n - 1] = 0;
    firstPositional = 1;
  }
  // Named arguments occupy the front of rgvarg, so positional ones follow them; a put reserves its
  // last parameter for the value.
  const UINT positionalCount = params->cArgs - firstPositional;
  const size_t positionalSlots = put ? n - 1 : n;
  if (positionalCount > positionalSlots) return DISP_E_BADPARAMCOUNT;
  // Parameter k sits at rgvarg[cArgs-1-k]. For a put with cArgs=3 and no named arguments,
  // parameter 0 comes from rgvarg[2], parameter 1 from rgvarg[1], and the value from rgvarg[0].
  for (UINT k = 0; k < positionalCount; ++k) at[k] = params->cArgs - 1 - k;
  for (UINT k = 0; k < named; ++k) {
    const DISPID which = params->rgdispidNamedArgs[k];
    size_t slot;
    // Named argument k is rgvarg[k]. DISPID_PROPERTYPUT names the value of a put; any other
    // identifier must be a position below the positional slots.
    if (which == DISPID_PROPERTYPUT && put)
      slot = n - 1;
    else if (which >= 0 && static_cast<size_t>(which) < positionalSlots)
      slot = static_cast<size_t>(which);
    else
      return DISP_E_PARAMNOTFOUND;
    // A slot already filled by a positional or an earlier named argument rejects the duplicate.
    if (at[slot]) return DISP_E_PARAMNOTFOUND;
    at[slot] = k;
  }

  std::vector<Variant> values;
  values.reserve(n);
  for (size_t k = 0; k < n; ++k) {
    const ParamDesc& p = member->params[k];
    const VARIANT* arg = at[k] ? &params->rgvarg[*at[k]] : nullptr;
    // Omitted defaults go through the same coercion as arguments that were given.
    if (IsMissing(arg)) {
      if (!p.optional) return DISP_E_PARAMNOTOPTIONAL;
      values.push_back(Coerce(Omitted(p), p.type));
      continue;
    }
    try {
      values.push_back(Coerce(FromCom(*arg), p.type));
    } catch (const Error& e) {
      // The position reported is the rgvarg index of the failing argument, not the parameter
      // number.
      if (argErr) *argErr = *at[k];
      return ConversionResult(e.Number());
    } catch (const std::bad_alloc&) {
      return E_OUTOFMEMORY;
    }
  }

  const Ref<Object> keepAlive(&self);  // a call may drop the caller's last reference
  try {
    const Variant value = member->invoke(self, Args(std::move(values)));
    if (result) {
      // The result is cleared before it is written. Let and Set rows leave it empty.
      VariantClear(result);
      if (member->kind == MemberKind::Get || member->kind == MemberKind::Method)
        ToCom(value, member->result, result);
    }
    return S_OK;
  } catch (...) {
    // Any exception, whatever its type, is turned into an automation error carried in the
    // exception information.
    FillException(excep, kv::detail::AsError(std::current_exception()));
    return DISP_E_EXCEPTION;
  }
}

}  // namespace kv::component

namespace kv::component {
com::HRESULT Guarded(const std::function<void()>& step) noexcept {
  try {
    step();
    return com::S_OK;
  } catch (const std::bad_alloc&) {
    return com::E_OUTOFMEMORY;
  } catch (...) {
    // This inner try covers a failure while the exception is being turned into an error, which
    // ends in E_FAIL.
    try {
      return com::ErrorCode(kv::detail::AsError(std::current_exception()).Number());
    } catch (...) {
      return com::E_FAIL;
    }
  }
}
}  // namespace kv::component
