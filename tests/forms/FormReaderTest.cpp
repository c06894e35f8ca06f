/*
 * Checks FormReader::Parse and ReadFile on form text. Every fault is thrown as a FormError whose
 * Location gives the file, line, column, control name and entry key, and whose Problem holds the
 * message. Positions are 1-based and point at the key of the offending member, or just past the
 * end when the text is cut short. Valid forms keep their controls and entries in file order, and
 * control names are matched without regard to case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "forms/FormError.h"
#include "forms/FormReader.h"

namespace kv::forms {
namespace {

// A form with one control whose members after "class" are `controlTail` (one line each).
std::string OneControl(const std::string& cls, const std::string& properties) {
  return "{\n"
         "  \"kvform\": 1, \"caption\": \"F\", \"width\": 4800, \"height\": 3600,\n"
         "  \"controls\": [\n"
         "    {\"class\": \"" +
         cls +
         "\", \"name\": \"List1\", \"left\": 0, \"top\": 0,\n"
         "     \"width\": 2400, \"height\": 1800,\n"
         "     \"properties\": {\n" +
         properties +
         "\n     }}\n"
         "  ]\n"
         "}\n";
}

struct Fault {
  const char* name;
  std::string text;
  int line, column;
  const char* control;
  const char* entry;
  const char* problem;  // a part of the message
};

TEST(FormReader, FaultsNameTheirPlace) {
  const Fault faults[] = {
      {"truncated", "{\n  \"kvform\": 1,\n  \"width\": 48", 3, 14, "", "",
       "unexpected end of input"},
      {"missing comma", "{\"kvform\": 1 \"width\": 5}", 1, 14, "", "", "syntax error"},
      {"duplicate key", "{\"kvform\": 1,\n \"kvform\": 1}", 2, 2, "", "",
       "duplicate key \"kvform\""},
      {"not an object", "[1, 2]", 1, 1, "", "", "one JSON object"},
      {"no marker", "{\"width\": 5, \"height\": 5}", 1, 1, "", "", "not a form file"},
      {"newer version", "{\"kvform\": 2, \"width\": 5, \"height\": 5}", 1, 2, "", "",
       "version 2 are not supported"},
      {"unknown member", "{\"kvform\": 1, \"width\": 5, \"height\": 5, \"colour\": 1}", 1, 40, "",
       "", "unknown member \"colour\""},
      {"zero width", "{\"kvform\": 1, \"width\": 0, \"height\": 5}", 1, 15, "", "", "out of range"},
      {"unknown class", OneControl("ListBox", ""), 4, 6, "List1", "",
       "unknown control class \"ListBox\""},
      {"wrong value type", OneControl("CheckList", "       \"Columns\": \"two\""), 7, 8, "List1",
       "Columns", "expected a whole number, found \"two\""},
      {"negative count", OneControl("CheckList", "       \"ListItems.Count\": -1"), 7, 8, "List1",
       "ListItems.Count", "-1 is negative"},
      {"count above 32767", OneControl("OptionList", "       \"ListItems.Count\": 32768"), 7, 8,
       "List1", "ListItems.Count", "32768 exceeds 32767"},
      {"item beyond count",
       OneControl("CheckList",
                  "       \"ListItems.Count\": 1,\n       \"ListItems(2).Caption\": \"b\""),
       8, 8, "List1", "ListItems(2).Caption", "item 2 is beyond ListItems.Count (1)"},
      {"misspelt entry", OneControl("CheckList", "       \"Colums\": 2"), 7, 8, "List1", "Colums",
       "a CheckList stores no such entry"},
      {"option list entry on a check list", OneControl("CheckList", "       \"ScrollBars\": true"),
       7, 8, "List1", "ScrollBars", "no such entry"},
      {"16-bit spacing of a check list", OneControl("CheckList", "       \"Spacing\": 40000"), 7, 8,
       "List1", "Spacing", "out of range"},
      {"colour text", OneControl("OptionList", "       \"BackColor\": \"red\""), 7, 8, "List1",
       "BackColor", "expected a colour"},
      {"switch as a number", OneControl("OptionList", "       \"Enabled\": 1"), 7, 8, "List1",
       "Enabled", "expected true or false"},
      {"font member type",
       OneControl("CheckList", "       \"Font\": {\"Name\": \"Serif\", \"Size\": \"big\"}"), 7, 34,
       "List1", "Font", "Size: expected a size in points"},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    try {
      FormReader::Parse(f.text, "order.kvform");
      // Reaching this line means the text was accepted; the failure is recorded and the loop moves
      // on to the next case.
      ADD_FAILURE() << "read without a fault";
    } catch (const FormError& e) {
      EXPECT_EQ(e.Location().file, "order.kvform");
      EXPECT_EQ(e.Location().at.line, f.line) << e.what();
      EXPECT_EQ(e.Location().at.column, f.column) << e.what();
      EXPECT_EQ(e.Location().control, f.control);
      EXPECT_EQ(e.Location().entry, f.entry);
      // Problem is matched by substring, so each case lists only the distinctive part of its
      // message.
      EXPECT_NE(e.Problem().find(f.problem), std::string::npos) << e.what();
    }
  }
}

TEST(FormReader, MessageCarriesFileLineColumnControlAndEntry) {
  try {
    FormReader::Parse(OneControl("CheckList", "       \"ListItems.Count\": -1"), "shop.kvform");
    FAIL();
  } catch (const FormError& e) {
    // what() joins the location and the problem as file:line:column, then the control and the
    // entry, each quoted.
    EXPECT_STREQ(e.what(),
                 "shop.kvform:7:8: control \"List1\": entry \"ListItems.Count\": -1 is negative");
  }
}

TEST(FormReader, ControlNamesAreUniqueIgnoringCase) {
  const std::string text = R"({"kvform": 1, "width": 100, "height": 100, "controls": [
    {"class": "CheckList", "name": "Sizes", "left": 0, "top": 0, "width": 10, "height": 10},
    {"class": "OptionList", "name": "SIZES", "left": 0, "top": 0, "width": 10, "height": 10}]})";
  try {
    FormReader::Parse(text, "f");
    FAIL();
  } catch (const FormError& e) {
    EXPECT_EQ(e.Location().at.line, 3);
    EXPECT_NE(e.Problem().find("\"Sizes\" is already on the form"), std::string::npos);
  }
}

TEST(FormReader, ReadsFormControlsAndEntriesInOrder) {
  const std::string text = R"({"kvform": 1, "caption": "Größen", "width": 4800, "height": 3600,
    "font": {"Name": "DejaVu Sans", "Bold": true},
    "controls": [
      {"class": "OptionList", "name": "Sizes", "left": -120, "top": 60, "width": 2400, "height": 1800,
       "properties": {"ScrollBars": false, "BackColor": "0xff", "ListItems.Count": 1,
                      "ListItems(1).Caption": "S"}},
      {"class": "CheckList", "name": "Fresh", "left": 0, "top": 0, "width": 0, "height": 0}]})";
  // Lowercase hex "0xff" is accepted as a colour, and a control of zero width and height is
  // allowed.
  const FormDocument form = FormReader::Parse(text, "f");
  EXPECT_EQ(form.caption, "Größen");
  EXPECT_EQ(form.width, 4800);
  EXPECT_EQ(form.font.name, "DejaVu Sans");
  EXPECT_TRUE(form.font.bold);
  EXPECT_EQ(form.font.weight, 700);  // "Bold" alone sets the weight
  ASSERT_EQ(form.controls.size(), 2u);
  const FormControl& sizes = form.controls[0];
  EXPECT_EQ(sizes.className, "OptionList");
  EXPECT_EQ(sizes.left, -120);
  ASSERT_TRUE(sizes.properties);
  std::vector<std::string> keys;
  for (const auto& [k, v] : sizes.properties->items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"ScrollBars", "BackColor", "ListItems.Count",
                                            "ListItems(1).Caption"}));
  EXPECT_FALSE(form.controls[1].properties) << "a control without entries is placed anew";
  // Find matches "fresh" to "Fresh" because control names ignore case.
  EXPECT_EQ(form.Find("fresh"), &form.controls[1]);
}

TEST(FormReader, ShippedExamplesRead) {
  int read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(KV_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".kvform") continue;
    SCOPED_TRACE(entry.path().string());
    EXPECT_NO_THROW(FormReader::ReadFile(entry.path().string()));
    ++read;
  }
  // Only .kvform files are counted, and at least three are required, so a near-empty folder fails.
  EXPECT_GE(read, 3);
}

TEST(FormReader, MissingFileIsAFormError) {
  try {
    // A file that cannot be opened is reported as a FormError carrying the path.
    FormReader::ReadFile("/nonexistent/form.kvform");
    FAIL();
  } catch (const FormError& e) {
    EXPECT_EQ(e.Location().file, "/nonexistent/form.kvform");
    EXPECT_NE(e.Problem().find("cannot open"), std::string::npos);
  }
}

}  // namespace
}  // namespace kv::forms
