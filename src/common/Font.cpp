/*
 * Every setter copies the description, changes one field and hands the copy to Changed, which
 * stores it and notifies listeners only when something differs.
 */
#include "common/Font.h"

namespace kv {

// Bold and Weight describe one thing: a description that gives only one of them gets the
// other in step.
Ref<Font> Font::Create(Description d) {
  // A bold description with weight 400 gets weight 700; weight 650 without bold becomes bold.
  if (d.bold && d.weight < 600) d.weight = 700;
  if (d.weight >= 600) d.bold = true;
  return Ref<Font>(new Font(std::move(d)));
}

void Font::Changed(Description next) {
  if (next == d_) return;
  d_ = std::move(next);
  // Holds a reference while listeners run, so a handler that drops the last outside reference
  // cannot destroy the font mid-raise.
  Ref<Font> keepAlive(this);
  listeners_.Raise(&FontListener::FontChanged, *this);
}

void Font::SetName(std::string v) {
  auto d = d_;
  d.name = std::move(v);
  Changed(std::move(d));
}
void Font::SetSize(double v) {
  // Written as !(v > 0) so that NaN is refused along with zero and negative sizes.
  if (!(v > 0)) Raise(errc::InvalidPropertyValue);
  auto d = d_;
  d.size = v;
  Changed(std::move(d));
}
void Font::SetBold(bool v) {
  auto d = d_;
  d.bold = v;
  d.weight = v ? 700 : 400;
  Changed(std::move(d));
}
void Font::SetItalic(bool v) {
  auto d = d_;
  d.italic = v;
  Changed(std::move(d));
}
void Font::SetUnderline(bool v) {
  auto d = d_;
  d.underline = v;
  Changed(std::move(d));
}
void Font::SetStrikethrough(bool v) {
  auto d = d_;
  d.strikethrough = v;
  Changed(std::move(d));
}
void Font::SetWeight(int16_t v) {
  if (v < 0 || v > 1000) Raise(errc::InvalidPropertyValue);
  auto d = d_;
  d.weight = v;
  d.bold = v >= 600;
  Changed(std::move(d));
}
void Font::SetCharset(int16_t v) {
  auto d = d_;
  d.charset = v;
  Changed(std::move(d));
}
void Font::Set(const Description& d) {
  Changed(d);
}

}  // namespace kv
