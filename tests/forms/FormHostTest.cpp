/*
 * Exercises the form host through the SimContainer fixture. It covers loading and saving example
 * forms, the events raised while loading, ScriptRunner sessions and the FormError raised for a
 * refused entry or an unregistered class. It also checks mode switches that recreate controls,
 * adding and removing controls in design, the Items page applied through PageHost and the class
 * information read from type libraries. Most tests call Register first; the unregistered-class
 * test deliberately does not. Forms come from KV_EXAMPLES_DIR through FormReader and are written
 * back with FormWriter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "SimContainer.h"
#include "forms/FormError.h"
#include "forms/FormReader.h"
#include "forms/FormWriter.h"
#include "forms/LateBound.h"
#include "forms/PageHost.h"
#include "forms/ScriptRunner.h"

namespace kv::forms {
namespace {

using namespace com;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  // Read in binary so that the round-trip comparison sees every byte, line endings included.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

FormDocument Example(const std::string& name) {
  return FormReader::ReadFile(std::string(KV_EXAMPLES_DIR) + "/" + name);
}

using FormHostTest = SimContainer;

TEST_F(FormHostTest, UntouchedLoadAndSaveGivesEveryExampleBackByteForByte) {
  Register();
  for (const auto& entry : fs::directory_iterator(KV_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".kvform") continue;
    const std::string text = Slurp(entry.path());
    const FormDocument doc = FormReader::Parse(text, entry.path());
    // A form with any control lacking properties cannot round-trip unchanged, so it is skipped.
    if (std::any_of(doc.controls.begin(), doc.controls.end(),
                    [](const FormControl& c) { return !c.properties; }))
      continue;  // controls placed anew gain their entries when first saved
    SCOPED_TRACE(entry.path().string());
    // Each form is loaded and shown in both modes, and the serialized save must equal the file's
    // text exactly.
    for (const bool userMode : {true, false}) {
      form->Load(doc, entry.path(), userMode);
      form->Show(nullptr);
      EXPECT_EQ(FormWriter::Serialize(form->Save()), text);
    }
  }
}

TEST_F(FormHostTest, ControlsPlacedAnewAreSavedWithTheirDefaults) {
  Register();
  form->Load(Example("new-controls.kvform"), "new-controls.kvform", false);
  const FormDocument saved = form->Save();
  ASSERT_EQ(saved.controls.size(), 2u);
  const nlohmann::ordered_json& check = *saved.controls[0].properties;
  // Defaults are saved in this key order, Font as a nested object and the item count as
  // ListItems.Count.
  EXPECT_EQ(check.dump(),
            R"({"BorderStyle":1,"BackColor":"0x8000000F","ForeColor":"0x80000012","Enabled":true,)"
            R"("Caption":"","Spacing":300,"Font":{"Name":"Sans Serif","Size":8.25,"Bold":false,)"
            R"("Italic":false,"Underline":false,"Strikethrough":false,"Weight":400,"Charset":0},)"
            R"("Columns":1,"ListItems.Count":0})");
  const nlohmann::ordered_json& option = *saved.controls[1].properties;
  EXPECT_EQ(option["OLEDropMode"], 0);
  EXPECT_EQ(option["ScrollBars"], true);
  // What was saved reads back as a valid form.
  EXPECT_NO_THROW(FormReader::Parse(FormWriter::Serialize(saved), "again"));
}

TEST_F(FormHostTest, LoadingRaisesItemAddedForEveryItemBeforeTheFormIsShown) {
  Register();
  form->Load(Example("scrolling.kvform"), "scrolling.kvform", true);
  const std::vector<std::string> lines = log.Take();
  // The form is never shown here, so all 27 events were raised by Load alone.
  EXPECT_EQ(lines.size(), 27u);
  EXPECT_TRUE(std::all_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l == "Country.ItemAdded()"; }));
}

TEST_F(FormHostTest, ScriptedSessionLogsStepsAndEventsInOrder) {
  Register();
  form->Load(Example("showcase.kvform"), "showcase.kvform", true);
  form->Show(nullptr);
  std::vector<std::string> out;
  // Drops the events raised by loading; from here on the listener indents event lines by two
  // spaces, under the script's "> " step lines.
  log.Take();
  log.SetListener([&](const std::string& l) { out.push_back("  " + l); });
  ScriptRunner script(*form, this, [&](const std::string& l) { out.push_back(l); });
  const int failures = script.Run(
      "click Toppings Basil; click Toppings Basil\n"
      "click Slot \"09:00 – 09:30\"; answer Slot.KeyPress KeyAscii=0; key Slot x\n"
      "set Toppings.Columns 0; get Toppings.Columns; call Slot.ListItems.Add \"Kiwi\"\n"
      "get Slot.ListItems(25).Caption; get Slot.SelectedItem.ItemData; get Extras.Nonsense");
  // Errors raised by the control, such as Columns = 0 or Error 438, are reported but not counted;
  // only steps that cannot run count, as the next test shows.
  EXPECT_EQ(failures, 0);
  const std::vector<std::string> expected{
      "> click Toppings Basil",
      "  Toppings.Click(Index=5)",
      "> click Toppings Basil",
      "  Toppings.Click(Index=5)",
      "> click Slot \"09:00 – 09:30\"",
      "  Slot.Click()",
      "> answer Slot.KeyPress KeyAscii=0",
      "> key Slot x",
      "  Slot.KeyDown(KeyCode=88, Shift=0)",
      "  Slot.KeyPress(KeyAscii=0)",
      "  Slot.KeyUp(KeyCode=88, Shift=0)",
      "> set Toppings.Columns 0",
      "  Error -2147221504 (0x80040000): The Columns property must be greater than or equal to 1.",
      "> get Toppings.Columns",
      "  Toppings.Columns = 2",
      "> call Slot.ListItems.Add \"Kiwi\"",
      "  Slot.ItemAdded()",
      "  Slot.ListItems.Add = <object>",
      "> get Slot.ListItems(25).Caption",
      "  Slot.ListItems(25).Caption = \"Kiwi\"",
      "> get Slot.SelectedItem.ItemData",
      "  Slot.SelectedItem.ItemData = 802",
      "> get Extras.Nonsense",
      "  Error 438: Object doesn't support this property or method",
  };
  EXPECT_EQ(out, expected);
}

TEST_F(FormHostTest, ScriptStepsThatCannotRunAreCountedAndSaySo) {
  Register();
  form->Load(Example("columns.kvform"), "columns.kvform", true);
  std::vector<std::string> out;
  ScriptRunner script(*form, this, [&](const std::string& l) { out.push_back(l); });
  // Each of the four steps cannot run, so Run returns 4 and writes a line starting with "  ! "
  // under each step.
  EXPECT_EQ(script.Run("click Nobody x; click Days Someday; jump Days; set Days 3"), 4);
  EXPECT_EQ(out, (std::vector<std::string>{
                     "> click Nobody x", "  ! no control named \"Nobody\" on the form",
                     "> click Days Someday", "  ! no item \"Someday\"", "> jump Days",
                     "  ! unknown command \"jump\"", "> set Days 3",
                     "  ! a member of Days is missing (Days.<member>)"}));
}

TEST_F(FormHostTest, RefusedEntryNamesItAndLeavesTheLoadedFormAlone) {
  Register();
  form->Load(Example("showcase.kvform"), "showcase.kvform", true);
  IDispatch* before = form->Object("Toppings");
  FormDocument bad = Example("columns.kvform");
  (*bad.controls[0].properties)["Columns"] = "many";  // past the reader's checks
  try {
    form->Load(bad, "bad.kvform", true);
    FAIL() << "loaded";
  } catch (const FormError& e) {
    EXPECT_EQ(e.Location().file, "bad.kvform");
    EXPECT_EQ(e.Location().control, "Days");
    EXPECT_EQ(e.Location().entry, "Columns");
    EXPECT_NE(e.Problem().find("Error 13: Type mismatch"), std::string::npos) << e.what();
  }
  // The refused load leaves the form loaded earlier in place: the same Toppings object, three
  // controls and no Days.
  EXPECT_EQ(form->Object("Toppings"), before);
  EXPECT_EQ(form->Controls().size(), 3u);
  EXPECT_EQ(form->Object("Days"), nullptr);
}

TEST_F(FormHostTest, UnregisteredComponentIsAClearErrorAndLoadsNothing) {
  try {
    form->Load(Example("columns.kvform"), "columns.kvform", true);
    FAIL() << "loaded";
  } catch (const FormError& e) {
    EXPECT_EQ(e.Location().control, "Days");
    // Without Register the class cannot be created; the error names the control and the class, and
    // no control is loaded.
    EXPECT_EQ(e.Problem(), "cannot create a CheckList: the class is not registered");
  }
  EXPECT_TRUE(form->Controls().empty());
}

TEST_F(FormHostTest, ModeSwitchRecreatesTheControlsFromWhatTheySaved) {
  Register();
  form->Load(Example("showcase.kvform"), "showcase.kvform", false);
  form->Show(nullptr);
  IDispatch* before = form->Object("Toppings");
  ASSERT_TRUE(LateBound::Put(before, "Caption", ComVariant::Str("Changed")).Ok());
  // Counts the modal forms shown so far, so that only the About box is measured.
  size_t shown = platform.ModalForms().size();  // the splash of each control shown
  ASSERT_TRUE(LateBound::Invoke(before, "AboutBox", DISPATCH_METHOD).Ok());
  EXPECT_EQ(platform.ModalForms().size(), shown + 1) << "the About box shows in design mode";

  // Switching mode recreates each control from its saved state, so Caption keeps "Changed" and the
  // list keeps its 8 items.
  form->SetUserMode(true);
  IDispatch* after = form->Object("Toppings");
  EXPECT_NE(after, before);
  EXPECT_EQ(LateBound::Evaluate(after, "Caption").value.Text(), "Changed");
  EXPECT_EQ(LateBound::Evaluate(after, "ListItems.Count").value.Text(), "8");
  shown = platform.ModalForms().size();
  ASSERT_TRUE(LateBound::Invoke(after, "AboutBox", DISPATCH_METHOD).Ok());
  EXPECT_EQ(platform.ModalForms().size(), shown) << "and does nothing in run mode";
}

TEST_F(FormHostTest, DesignAddsAndRemovesControls) {
  Register();
  FormDocument empty;
  empty.width = empty.height = 4000;
  form->Load(empty, "new.kvform", false);
  // Names are the class name followed by a counter kept per class, so a second CheckList becomes
  // CheckList2.
  EXPECT_EQ(form->Add("CheckList", 0, 0, 1200, 900), "CheckList1");
  EXPECT_EQ(form->Add("CheckList", 0, 1000, 1200, 900), "CheckList2");
  EXPECT_EQ(form->Add("OptionList", 1300, 0, 1200, 900), "OptionList1");
  // Lower-case name; the test expects it to remove CheckList1.
  form->Remove("checklist1");
  EXPECT_TRUE(form->Dirty());
  const FormDocument saved = form->Save();
  ASSERT_EQ(saved.controls.size(), 2u);
  EXPECT_EQ(saved.controls[0].name, "CheckList2");
  EXPECT_EQ(saved.controls[0].top, 1000);
  EXPECT_EQ((*saved.controls[1].properties)["ListItems.Count"], 0);
  // Saving clears the changed mark.
  EXPECT_FALSE(form->Dirty());
  EXPECT_THROW(form->Add("ListBox", 0, 0, 10, 10), FormError);
}

TEST_F(FormHostTest, ItemsPageAppliesTheListAnew) {
  Register();
  form->Load(Example("showcase.kvform"), "showcase.kvform", false);
  IDispatch* toppings = form->Object("Toppings");
  EXPECT_EQ(LateBound::Evaluate(toppings, "ListItems(1).ItemData").value.Text(), "1");
  int parent = 0;
  PageHost page(*form, "Toppings", &parent);
  EXPECT_EQ(page.Title(), "Items");
  EXPECT_GT(page.Size().cx, 0);
  EXPECT_FALSE(page.Dirty());
  log.Take();
  // Apply returns "" on success; it rebuilds the list, so the first event is ItemRemoved and
  // ItemData goes back to 0.
  EXPECT_EQ(page.Apply(), "");
  // Applying rebuilds the items from the page's list: same captions, item data reset.
  EXPECT_EQ(LateBound::Evaluate(toppings, "ListItems.Count").value.Text(), "8");
  EXPECT_EQ(LateBound::Evaluate(toppings, "ListItems(4).Caption").value.Text(),
            "Extra virgin olive oil drizzle");
  EXPECT_EQ(LateBound::Evaluate(toppings, "ListItems(1).ItemData").value.Text(), "0");
  const std::vector<std::string> events = log.Take();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front(), "Toppings.ItemRemoved()");
  EXPECT_TRUE(form->Dirty()) << "the page's BackColor assignment marks the form changed";
}

TEST_F(FormHostTest, TypeInformationListsWhatADesignerShows) {
  Register();
  form->Load(Example("showcase.kvform"), "showcase.kvform", false);
  const ClassInfo& check = *form->Find("Toppings")->info;
  const ClassInfo& option = *form->Find("Slot")->info;
  EXPECT_EQ(check.name, "CheckList");
  EXPECT_EQ(option.name, "OptionList");
  const auto browsable = [](const ClassInfo& c) {
    std::vector<std::string> names;
    for (const PropertyInfo& p : c.properties)
      if (p.browsable) names.push_back(p.name);
    return names;
  };
  EXPECT_EQ(browsable(check),
            (std::vector<std::string>{"ListItems", "ItemsPerCol", "Caption", "Columns",
                                      "MousePointer", "BorderStyle", "BackColor", "ForeColor",
                                      "Enabled", "Spacing", "Font"}));
  EXPECT_EQ(browsable(option),
            (std::vector<std::string>{"ListItems", "SelectedItem", "BorderStyle", "Caption",
                                      "MousePointer", "Enabled", "Spacing", "Font", "BackColor",
                                      "ForeColor", "Columns", "ScrollBars"}));
  struct Kind {
    const char* property;
    ValueKind kind;
    bool let, set;
  };
  // canLet and canSet tell whether a property accepts a value assignment or an object assignment.
  for (const Kind& k : {Kind{"BackColor", ValueKind::Color, true, false},
                        Kind{"Font", ValueKind::Font, false, true},
                        Kind{"ListItems", ValueKind::Object, false, true},
                        Kind{"ItemsPerCol", ValueKind::Int16, false, false},
                        Kind{"Enabled", ValueKind::Bool, true, false},
                        Kind{"Caption", ValueKind::Text, true, false}}) {
    SCOPED_TRACE(k.property);
    const PropertyInfo* p = check.Property(k.property);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kind, k.kind);
    EXPECT_EQ(p->canLet, k.let);
    EXPECT_EQ(p->canSet, k.set);
  }
  // Looked up in lower case; the test expects to find BorderStyle.
  const PropertyInfo* border = option.Property("borderstyle");
  ASSERT_NE(border, nullptr);
  EXPECT_EQ(border->kind, ValueKind::Enum);
  EXPECT_EQ(border->choices,
            (std::vector<std::pair<std::string, int32_t>>{{"bdrNone", 0}, {"bdrFixedSingle", 1}}));
  const MethodInfo* width = check.Method("TextWidth");
  ASSERT_NE(width, nullptr);
  ASSERT_EQ(width->params.size(), 1u);
  EXPECT_EQ(width->params[0].name, "Str");
  EXPECT_EQ(width->result, ValueKind::Single);
  // Events are looked up by DISPID.
  const EventInfo* keyDown = option.Event(-602);
  ASSERT_NE(keyDown, nullptr);
  EXPECT_EQ(keyDown->name, "KeyDown");
  ASSERT_EQ(keyDown->params.size(), 2u);
  EXPECT_TRUE(keyDown->params[0].byRef);
  EXPECT_EQ(keyDown->params[1].name, "Shift");
  // Two controls of one class share one ClassInfo pointer.
  EXPECT_EQ(form->Find("Extras")->info, form->Find("Toppings")->info) << "read once per class";
}

TEST(ScriptRunner, SplitsStepsAndWordsKeepingQuotedText) {
  // Steps splits at semicolons and newlines outside quotes, trims each step and drops empty ones.
  EXPECT_EQ(ScriptRunner::Steps(" a b ;\n c \"d;e\" ;; "),
            (std::vector<std::string>{"a b", "c \"d;e\""}));
  EXPECT_EQ(ScriptRunner::Words("click  Slot \"09:00 – 09:30\""),
            (std::vector<std::string>{"click", "Slot", "\"09:00 – 09:30\""}));
}

TEST(LateBound, LiteralsTakeTheirAutomationTypes) {
  struct Case {
    const char* text;
    VARTYPE vt;
    const char* value;
  };
  const Case cases[] = {{"12", VT_I4, "12"},
                        {"-3", VT_I4, "-3"},
                        {"1.5", VT_R8, "1.5"},
                        {"True", VT_BOOL, "True"},
                        {"&H8000000F&", VT_I4, "-2147483633"},
                        {"0xFF", VT_I4, "255"},
                        {"\"a b\"", VT_BSTR, "a b"},
                        {"Kiwi", VT_BSTR, "Kiwi"},
                        {"99999999999", VT_R8, "1e+11"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ComVariant v = LateBound::Literal(c.text);
    EXPECT_EQ(v.vt, c.vt);
    EXPECT_EQ(v.Text(), c.value);
  }
}

}  // namespace
}  // namespace kv::forms
