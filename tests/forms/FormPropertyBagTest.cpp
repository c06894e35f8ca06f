/*
 * Tests the property bag that sits between a control and one control's saved JSON entries. Read
 * turns an entry into a variant whose type depends on both the control class and the key, and
 * Write collects values into Written(). Values written back unchanged keep the file's spelling,
 * and changed ones take a canonical form. The two helpers below convert the UTF-8 key into the
 * UTF-16 name that Read and Write take.
 */
#include <gtest/gtest.h>

#include "com/ComVariant.h"
#include "forms/FontObject.h"
#include "forms/FormPropertyBag.h"

namespace kv::forms {
namespace {

using namespace com;
using Json = nlohmann::ordered_json;

// hr is optional, and the result code is stored only when a pointer is given. Read's third
// argument is passed as null.
ComVariant ReadEntry(FormPropertyBag& bag, const std::string& key, HRESULT* hr = nullptr) {
  ComVariant v;
  const std::u16string name = Utf16(key);
  const HRESULT r = bag.Read(name.c_str(), &v, nullptr);
  if (hr) *hr = r;
  return v;
}

HRESULT WriteEntry(FormPropertyBag& bag, const std::string& key, ComVariant v) {
  const std::u16string name = Utf16(key);
  return bag.Write(name.c_str(), &v);
}

TEST(FormPropertyBag, ReadsEachEntryWithTheTypeOfItsKind) {
  struct Case {
    const char* cls;
    const char* key;
    Json value;
    VARTYPE vt;
    std::string text;
  };
  // One key can read with a different width per class: Spacing and BorderStyle are VT_I2 on a
  // CheckList but VT_I4 on an OptionList. Hex colour text and unsigned numbers come back as signed
  // 32-bit values, so "0x8000000F" reads as -2147483633 and 4294967295 reads as -1.
  const Case cases[] = {
      {"CheckList", "Spacing", 300, VT_I2, "300"},
      {"OptionList", "Spacing", 300, VT_I4, "300"},
      {"CheckList", "BorderStyle", 0, VT_I2, "0"},
      {"OptionList", "BorderStyle", 1, VT_I4, "1"},
      {"CheckList", "BackColor", "0x8000000F", VT_I4, "-2147483633"},
      {"CheckList", "ForeColor", 255, VT_I4, "255"},
      {"OptionList", "BackColor", 4294967295u, VT_I4, "-1"},
      {"OptionList", "ScrollBars", false, VT_BOOL, "False"},
      {"CheckList", "Caption", "Größe", VT_BSTR, "Größe"},
      {"CheckList", "ListItems(3).ItemData", -7, VT_I4, "-7"},
      {"OptionList", "ListItems.Count", 2, VT_I2, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.key);
    Json saved = Json::object();
    saved[c.key] = c.value;
    auto bag = FormPropertyBag::Create(c.cls, &saved);
    HRESULT hr = E_FAIL;
    const ComVariant v = ReadEntry(*bag, c.key, &hr);
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(v.vt, c.vt);
    EXPECT_EQ(v.Text(), c.text);
  }
}

TEST(FormPropertyBag, MissingEntryIsInvalidArgumentAndIsRemembered) {
  const Json saved = {{"Caption", "x"}};
  auto bag = FormPropertyBag::Create("CheckList", &saved);
  HRESULT hr = S_OK;
  const ComVariant v = ReadEntry(*bag, "Columns", &hr);
  EXPECT_EQ(hr, E_INVALIDARG);
  EXPECT_EQ(v.vt, VT_EMPTY);
  // A failed read still records its key, so LastRead names the missing entry.
  EXPECT_EQ(bag->LastRead(), "Columns");
}

TEST(FormPropertyBag, FontEntryIsAFontObjectAndIsWrittenWhole) {
  const Json saved = {{"Font", {{"Name", "DejaVu Serif"}, {"Size", 12}, {"Italic", true}}}};
  auto bag = FormPropertyBag::Create("CheckList", &saved);
  const ComVariant v = ReadEntry(*bag, "Font");
  ASSERT_EQ(v.vt, VT_DISPATCH);
  ComPtr<IDispatch> asFont;
  ASSERT_EQ(v.pdispVal->QueryInterface(IID_IFontDisp, asFont.PutVoid()), S_OK);
  // Members that are absent from the saved object read as defaults, so bold is false here.
  FontDescription d = FontObject::Describe(v.pdispVal);
  EXPECT_EQ(d.name, "DejaVu Serif");
  EXPECT_EQ(d.size, 12);
  EXPECT_TRUE(d.italic);
  EXPECT_FALSE(d.bold);

  // A changed font is written with every member.
  d.size = 14;
  auto out = FormPropertyBag::Create("CheckList", &saved);
  ASSERT_EQ(WriteEntry(*out, "Font", ComVariant::Dispatch(FontObject::Create(d).Get())), S_OK);
  // Every font member is written, even those the file left out, and Size comes out as a floating
  // value (14.0).
  EXPECT_EQ(out->Written().dump(),
            R"({"Font":{"Name":"DejaVu Serif","Size":14.0,"Bold":false,"Italic":true,)"
            R"("Underline":false,"Strikethrough":false,"Weight":400,"Charset":0}})");
}

TEST(FormPropertyBag, WritesUnchangedValuesAsTheFileSpeltThem) {
  const Json saved = Json::parse(
      R"({"BackColor": 255, "ForeColor": "0x80000012", "Spacing": 300,
          "Font": {"Name": "DejaVu Serif"}})");
  auto bag = FormPropertyBag::Create("OptionList", &saved);
  // Each value is read and written straight back, so it keeps the file's own form: BackColor stays
  // the number 255 and ForeColor stays its hex string. Keys appear in the order of the writes.
  for (const char* key : {"BackColor", "ForeColor", "Spacing", "Font"})
    ASSERT_EQ(WriteEntry(*bag, key, ReadEntry(*bag, key)), S_OK) << key;
  ASSERT_EQ(WriteEntry(*bag, "Caption", ComVariant::Str("new")), S_OK);
  EXPECT_EQ(bag->Written().dump(), R"({"BackColor":255,"ForeColor":"0x80000012","Spacing":300,)"
                                   R"("Font":{"Name":"DejaVu Serif"},"Caption":"new"})");

  // Changed values take the canonical spelling: colours in hex.
  auto changed = FormPropertyBag::Create("OptionList", &saved);
  // 0x00FF00 is written as eight hex digits, "0x0000FF00". The negative -2147483640 is written as
  // its 32-bit pattern, "0x80000008".
  ASSERT_EQ(WriteEntry(*changed, "BackColor", ComVariant::I4(0x00FF00)), S_OK);
  ASSERT_EQ(WriteEntry(*changed, "ForeColor", ComVariant::I4(-2147483640)), S_OK);
  EXPECT_EQ(changed->Written().dump(), R"({"BackColor":"0x0000FF00","ForeColor":"0x80000008"})");
}

TEST(FormPropertyBag, RefusesValuesAFormFileCannotHold) {
  auto bag = FormPropertyBag::Create("CheckList", nullptr);
  EXPECT_EQ(WriteEntry(*bag, "Caption", ComVariant::Null()), DISP_E_BADVARTYPE);
  EXPECT_EQ(WriteEntry(*bag, "Font", ComVariant::Dispatch(nullptr)), DISP_E_BADVARTYPE);
  // Refused writes add nothing to the output.
  EXPECT_TRUE(bag->Written().empty());
}

}  // namespace
}  // namespace kv::forms
