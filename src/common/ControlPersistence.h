#pragma once

#include <cstdint>
#include <string>

#include "common/Color.h"
#include "common/Conversions.h"
#include "common/Font.h"
#include "common/Variant.h"
#include "common/host/ClientSite.h"

// Value conversions that both list controls use for their property-bag entries.
namespace kv::persistence {

// The key of an item's entry: "ListItems(" i ")." member, i in plain decimal.
inline std::string ItemKey(int32_t i, const char* member) {
  return "ListItems(" + std::to_string(i) + ")." + member;
}

// Colours are stored as 32-bit values; system colours read back as negative numbers.
inline Variant ColorValue(OleColor c) {
  return Variant(static_cast<int32_t>(c));
}
// Error 13 for a value that is not a number, 6 for one beyond 32 bits.
inline OleColor ToColor(const Variant& v) {
  const double d = ToDouble(v);
  if (d < 0) return static_cast<OleColor>(ToInt32(d));
  if (d > 4294967295.0) Raise(errc::Overflow);
  return static_cast<OleColor>(static_cast<uint32_t>(RoundHalfEven(d)));
}

// Error 13 for an entry that holds no font object.
inline Ref<Font> ToFont(const Variant& v) {
  if (!v.IsObject()) Raise(errc::TypeMismatch);
  auto* font = dynamic_cast<Font*>(std::get<Ref<Object>>(v.Get()).Get());
  if (!font) Raise(errc::TypeMismatch);
  return Ref<Font>(font);
}

// The container's font; a control without a container gets a default font object.
inline Ref<Font> AmbientFont(host::ClientSite* site) {
  return site ? site->AmbientFont() : Font::Create();
}

}  // namespace kv::persistence
