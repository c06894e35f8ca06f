/*
 * Turns a key name from a script into the key code, shift bits and typed character the platform
 * would report. Modifier prefixes are read first, then one named key or one printable character.
 */
#include "forms/KeyStroke.h"

#include <array>
#include <cctype>

#include "common/host/Surface.h"

namespace kv::forms {

namespace key = host::key;

std::optional<KeyStroke> KeyStroke::Parse(std::string_view name) {
  KeyStroke k;
  // Prefixes may come in any order and may repeat; "Ctrl+Shift+End" sets both bits, and a repeated
  // prefix changes nothing.
  for (;;) {
    if (name.starts_with("Shift+")) {
      k.shift |= key::ShiftMask;
      name.remove_prefix(6);
    } else if (name.starts_with("Ctrl+")) {
      k.shift |= key::CtrlMask;
      name.remove_prefix(5);
    } else if (name.starts_with("Alt+")) {
      k.shift |= key::AltMask;
      name.remove_prefix(4);
    } else {
      break;
    }
  }
  struct Named {
    std::string_view name;
    int16_t code;
    int16_t ascii;
  };
  static constexpr std::array<Named, 12> named{{{"Down", key::Down, 0},
                                                {"Up", key::Up, 0},
                                                {"Left", key::Left, 0},
                                                {"Right", key::Right, 0},
                                                {"Home", key::Home, 0},
                                                {"End", key::End, 0},
                                                {"PageUp", key::PageUp, 0},
                                                {"PageDown", key::PageDown, 0},
                                                {"Space", key::Space, ' '},
                                                {"Return", key::Return, '\r'},
                                                {"Tab", key::Tab, 0},
                                                {"Escape", key::Escape, 27}}};
  // Names match exactly, case included, so "down" is not a key; keys that type no character carry
  // 0.
  for (const Named& n : named)
    if (n.name == name) {
      k.keyCode = n.code;
      k.keyAscii = n.ascii;
      return k;
    }
  if (name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0]))) {
    const char c = name[0];
    // Letters report their upper-case key code and type the case the shift key gives.
    k.keyCode = static_cast<int16_t>(std::toupper(static_cast<unsigned char>(c)));
    const bool upper = std::isupper(static_cast<unsigned char>(c));
    if (upper) k.shift |= key::ShiftMask;
    // "A" gives code 'A', the shift bit and character 'A'; "Ctrl+a" gives code 'A', the control
    // bit and no character.
    k.keyAscii = (k.shift & key::CtrlMask) ? 0 : static_cast<int16_t>(c);
    return k;
  }
  // Empty names, unknown words and unprintable characters end here.
  return std::nullopt;
}

}  // namespace kv::forms
