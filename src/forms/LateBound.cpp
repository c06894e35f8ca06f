/*
 * Calls dispatch members by name for scripts and turns each failure into a numbered error with a
 * text. ParsePath splits a dotted path with optional argument lists into steps. Walk reads each
 * step but the last and needs an object from each. Evaluate and Assign then read or set the last
 * step through Invoke, which resolves the name, reverses the arguments and collects any exception.
 * Literal turns argument text into variants, and Text renders results back.
 */
#include "forms/LateBound.h"

#include <cstdio>
#include <cstdlib>

#include "common/Error.h"

namespace kv::forms {

using namespace com;

namespace {

// The error number a client sees for a dispatch failure that carries no exception.
int32_t NumberOf(HRESULT hr) {
  // Dispatch results with a meaning of their own map to fixed numbers; any other result goes to
  // ErrorNumber.
  if (hr == DISP_E_MEMBERNOTFOUND || hr == DISP_E_UNKNOWNNAME) return errc::NotSupported;
  if (hr == DISP_E_TYPEMISMATCH) return errc::TypeMismatch;
  if (hr == DISP_E_OVERFLOW) return errc::Overflow;
  if (hr == DISP_E_PARAMNOTOPTIONAL) return errc::ArgumentNotOptional;
  if (hr == DISP_E_BADPARAMCOUNT || hr == DISP_E_PARAMNOTFOUND) return 450;
  return ErrorNumber(hr);
}

std::string DescriptionOf(int32_t number, HRESULT hr) {
  // 450 gets its text here before StandardDescription is asked; a number with no standard text
  // shows the raw result as eight hex digits.
  if (number == 450) return "Wrong number of arguments or invalid property assignment";
  std::string d = StandardDescription(number);
  if (!d.empty()) return d;
  char buf[64];
  std::snprintf(buf, sizeof buf, "Automation error 0x%08X", static_cast<uint32_t>(hr));
  return buf;
}

struct Step {
  std::string name;
  std::vector<ComVariant> args;
  // hasArgs tells "Items()" from "Items": neither has arguments, but only the first may fall back
  // to the default member.
  bool hasArgs = false;
};

// Splits "A.B(1, \"x\").C" into steps; false for an unbalanced path.
bool ParsePath(std::string_view path, std::vector<Step>& steps) {
  size_t i = 0;
  while (i < path.size()) {
    Step s;
    while (i < path.size() && path[i] != '.' && path[i] != '(') s.name += path[i++];
    if (i < path.size() && path[i] == '(') {
      s.hasArgs = true;
      ++i;
      std::string arg;
      bool quoted = false;
      for (;; ++i) {
        if (i >= path.size()) return false;
        const char ch = path[i];
        // Quotes only switch whether commas and parentheses split; they stay in the text so that
        // Literal can see a string.
        if (ch == '"') quoted = !quoted;
        if (!quoted && (ch == ',' || ch == ')')) {
          const size_t b = arg.find_first_not_of(' '), e = arg.find_last_not_of(' ');
          // An argument of only spaces is dropped, so "f( )" and "f()" both pass none.
          if (b != std::string::npos)
            s.args.push_back(LateBound::Literal(arg.substr(b, e - b + 1)));
          arg.clear();
          if (ch == ')') {
            ++i;
            break;
          }
          continue;
        }
        arg += ch;
      }
    }
    // A step with no name and no list, as in "A..B" or a leading dot, makes the path invalid;
    // "(1)" alone is a step with an empty name.
    if (s.name.empty() && !s.hasArgs) return false;
    steps.push_back(std::move(s));
    if (i < path.size()) {
      if (path[i] != '.') return false;
      ++i;
    }
  }
  return !steps.empty();
}

CallResult Failure(HRESULT hr) {
  CallResult r;
  r.hr = hr;
  r.number = NumberOf(hr);
  r.description = DescriptionOf(r.number, hr);
  return r;
}

// Walks all steps but the last; `last` receives it.
CallResult Walk(IDispatch* root, std::string_view path, Step& last, ComPtr<IDispatch>& object) {
  std::vector<Step> steps;
  if (!ParsePath(path, steps)) return Failure(DISP_E_UNKNOWNNAME);
  object = ComPtr<IDispatch>(root);
  for (size_t i = 0; i + 1 < steps.size(); ++i) {
    Step& s = steps[i];
    CallResult r = LateBound::Get(object.Get(), s.name, s.args);
    // A member that takes no arguments rejects them with DISP_E_BADPARAMCOUNT. The member is then
    // read bare and its default member is called with the arguments, so "ListItems(2)" works as
    // "ListItems" followed by "(2)".
    if (r.hr == DISP_E_BADPARAMCOUNT && s.hasArgs) {  // "ListItems(2)": the default member
      r = LateBound::Get(object.Get(), s.name);
      if (r.Ok() && r.value.vt == VT_DISPATCH && r.value.pdispVal)
        r = LateBound::Get(r.value.pdispVal, "", s.args);
    }
    if (!r.Ok()) return r;
    // Every step before the last must yield a non-null object; a number or Nothing midway is
    // reported as ObjectNotSet.
    if (r.value.vt != VT_DISPATCH || !r.value.pdispVal) {
      CallResult fail = Failure(DISP_E_TYPEMISMATCH);
      fail.number = errc::ObjectNotSet;
      fail.description = StandardDescription(errc::ObjectNotSet);
      return fail;
    }
    object = ComPtr<IDispatch>(r.value.pdispVal);
  }
  last = std::move(steps.back());
  return {};
}

}  // namespace

std::string CallResult::ErrorText() const {
  char buf[48];
  // Numbers outside 0..65535, such as raw failure results, also show in hex.
  if (number < 0 || number > 0xFFFF)
    std::snprintf(buf, sizeof buf, "Error %d (0x%08X): ", number, static_cast<uint32_t>(number));
  else
    std::snprintf(buf, sizeof buf, "Error %d: ", number);
  return buf + description;
}

CallResult LateBound::Invoke(IDispatch* d, std::string_view name, WORD flags,
                             std::vector<ComVariant> args) {
  if (!d) {
    CallResult r = Failure(E_POINTER);
    r.number = errc::ObjectNotSet;
    r.description = StandardDescription(errc::ObjectNotSet);
    return r;
  }
  DISPID id = DISPID_VALUE;
  if (!name.empty()) {
    std::u16string wide = Utf16(name);
    LPOLESTR names[] = {wide.data()};
    if (const HRESULT hr = d->GetIDsOfNames(GUID_NULL, names, 1, 0, &id); Failed(hr))
      return Failure(DISP_E_UNKNOWNNAME);
  }
  // Arguments travel last one first.
  std::vector<ComVariant> reversed(args.rbegin(), args.rend());
  // For a put, the value is the first reversed argument and is named DISPID_PROPERTYPUT, as
  // dispatch requires; gets and calls pass no names.
  DISPID putId = DISPID_PROPERTYPUT;
  const bool put = flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
  DISPPARAMS params{reversed.empty() ? nullptr : reversed.data(), put ? &putId : nullptr,
                    static_cast<UINT>(reversed.size()), put ? 1u : 0u};
  CallResult r;
  EXCEPINFO excep{};
  UINT argErr = 0;
  r.hr = d->Invoke(id, GUID_NULL, 0, flags, &params, &r.value, &excep, &argErr);
  // A member's own exception carries its number in scode and perhaps a description; any other
  // failure result is mapped by NumberOf.
  if (r.hr == DISP_E_EXCEPTION) {
    r.number = ErrorNumber(excep.scode);
    r.description = Utf8FromBstr(excep.bstrDescription);
    if (r.description.empty()) r.description = DescriptionOf(r.number, excep.scode);
  } else if (Failed(r.hr)) {
    r.number = NumberOf(r.hr);
    r.description = DescriptionOf(r.number, r.hr);
  }
  // The exception strings belong to the caller, so they are freed on every path; excep starts
  // zeroed, so this is harmless when nothing filled it.
  SysFreeString(excep.bstrSource);
  SysFreeString(excep.bstrDescription);
  SysFreeString(excep.bstrHelpFile);
  return r;
}

CallResult LateBound::Put(IDispatch* d, std::string_view name, ComVariant value) {
  // An object value is assigned by reference, any other value by value.
  const WORD flags = value.vt == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  return Invoke(d, name, flags, {std::move(value)});
}

CallResult LateBound::Evaluate(IDispatch* root, std::string_view path) {
  Step last;
  ComPtr<IDispatch> object;
  CallResult r = Walk(root, path, last, object);
  if (!r.Ok()) return r;
  r = Get(object.Get(), last.name, last.args);
  if (r.hr == DISP_E_BADPARAMCOUNT && last.hasArgs) {
    r = Get(object.Get(), last.name);
    if (r.Ok() && r.value.vt == VT_DISPATCH && r.value.pdispVal)
      r = Get(r.value.pdispVal, "", last.args);
  }
  return r;
}

CallResult LateBound::Assign(IDispatch* root, std::string_view path, ComVariant value) {
  Step last;
  ComPtr<IDispatch> object;
  CallResult r = Walk(root, path, last, object);
  if (!r.Ok()) return r;
  std::vector<ComVariant> args = std::move(last.args);
  // The value goes after the last step's arguments, so assigning x to "Items(2)" passes 2 and x in
  // that order before Invoke reverses them.
  args.push_back(std::move(value));
  const WORD flags = args.back().vt == VT_DISPATCH ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT;
  return Invoke(object.Get(), last.name, flags, std::move(args));
}

ComVariant LateBound::Literal(std::string_view text) {
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
    return ComVariant::Str(text.substr(1, text.size() - 2));
  if (text == "True" || text == "true") return ComVariant::Bool(true);
  if (text == "False" || text == "false") return ComVariant::Bool(false);
  std::string s(text);
  if (s.size() > 2 &&
      (s.starts_with("&H") || s.starts_with("&h") || s.starts_with("0x") || s.starts_with("0X"))) {
    // A trailing '&' is dropped, so "&HFF&" gives 255. Values above 0x7FFFFFFF wrap, so
    // "&HFFFFFFFF" gives -1.
    if (s.back() == '&') s.pop_back();
    char* end = nullptr;
    const unsigned long v = std::strtoul(s.c_str() + 2, &end, 16);
    if (*end == 0 && v <= 0xFFFFFFFFul) return ComVariant::I4(static_cast<int32_t>(v));
  }
  if (!s.empty()) {
    char* end = nullptr;
    const long long n = std::strtoll(s.c_str(), &end, 10);
    // Whole numbers within 32 bits become I4; "3000000000" fails the range check and becomes the
    // R8 3e9 instead.
    if (*end == 0 && n >= INT32_MIN && n <= INT32_MAX)
      return ComVariant::I4(static_cast<int32_t>(n));
    const double d = std::strtod(s.c_str(), &end);
    if (*end == 0) return ComVariant::R8(d);
  }
  return ComVariant::Str(text);
}

std::string LateBound::Text(const VARIANT& v) {
  if (v.vt & VT_BYREF) {
    if (!v.byref) return "Nothing";
    switch (v.vt & VT_TYPEMASK) {
      case VT_I2:
        return std::to_string(*v.piVal);
      case VT_I4:
        return std::to_string(*v.plVal);
      case VT_BOOL:
        return *v.pboolVal ? "True" : "False";
      case VT_BSTR:
        return "\"" + Utf8FromBstr(*v.pbstrVal) + "\"";
      case VT_VARIANT:
        return Text(*v.pvarVal);
      default:
        return "<by reference>";
    }
  }
  const ComVariant copy(v);
  // Strings are quoted so that "" and Empty can be told apart.
  if (v.vt == VT_BSTR) return "\"" + copy.Text() + "\"";
  if (v.vt == VT_EMPTY) return "Empty";
  return copy.Text();
}

}  // namespace kv::forms
