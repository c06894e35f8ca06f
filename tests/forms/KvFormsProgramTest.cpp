/*
 * Runs the built kvforms program through the shell on shipped and hand-written forms. It then
 * checks the exit status, the standard output and error text, the PNG the program draws and the
 * file it saves. Each test gets a folder named after the process and the test, which also holds
 * the registry the program is pointed at, so runs share no state.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "forms/FormReader.h"

// The container program as a user runs it without a display: exit status, printed log,
// messages for bad forms, the picture and the saved file.
namespace kv::forms {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;
  std::string out, err;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class KvFormsProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("kvforms-program-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Runs kvforms with `args` (already quoted for the shell) in a registry of its own.
  Outcome Kvforms(const std::string& args) {
    const fs::path out = dir_ / "out.txt", err = dir_ / "err.txt";
    // KVLISTS_REGISTRY points the program at the test's registry, and QT_QPA_PLATFORM=offscreen
    // lets it run without a display. Both output streams go to files that are read back after the
    // run.
    const std::string command = "KVLISTS_REGISTRY='" + (dir_ / "registry.sqlite").string() +
                                "' QT_QPA_PLATFORM=offscreen '" KVFORMS "' " + args + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int raw = std::system(command.c_str());
    // A program that does not exit normally, such as one ended by a signal, is reported with
    // status -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
  }
  fs::path Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return dir_ / name;
  }
  static std::string Example(const std::string& name) {
    return "'" + std::string(KV_EXAMPLES_DIR) + "/" + name + "'";
  }
  fs::path dir_;
};

TEST_F(KvFormsProgram, ScriptedSessionPrintsItsLogAndWritesThePicture) {
  const fs::path png = dir_ / "form.png";
  const Outcome r =
      Kvforms(Example("showcase.kvform") + " --png '" + png.string() +
              "' --script 'click Toppings Basil; set Toppings.Columns 0; key Slot Down'");
  EXPECT_EQ(r.status, 0) << r.err;
  // The log is matched by fragments. Setting Columns to 0 prints an error, yet the run still exits
  // with status 0. The 24 ItemAdded events are folded into one line plus a count of 23.
  for (const char* line :
       {"> open ", "  Slot.ItemAdded()\n    … and 23 more of the same\n",
        "> click Toppings Basil\n  Toppings.Click(Index=5)\n",
        "  Error -2147221504 (0x80040000): The Columns property must be greater than or equal "
        "to 1.\n",
        "> key Slot Down\n  Slot.KeyDown(KeyCode=40, Shift=0)\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\nin:\n" << r.out;
  const std::string picture = Slurp(png);
  ASSERT_GT(picture.size(), 24u);
  // A PNG file starts with one byte followed by "PNG". Its header stores width and height as
  // big-endian 32-bit values at offsets 16 and 20.
  EXPECT_EQ(picture.substr(1, 3), "PNG");
  // The form's client area: 9360 × 3480 twips at 15 twips a pixel.
  const auto be32 = [&](size_t at) {
    return (uint8_t(picture[at]) << 24) | (uint8_t(picture[at + 1]) << 16) |
           (uint8_t(picture[at + 2]) << 8) | uint8_t(picture[at + 3]);
  };
  // 9360 / 15 = 624 pixels wide and 3480 / 15 = 232 pixels high.
  EXPECT_EQ(be32(16), 624u);
  EXPECT_EQ(be32(20), 232u);
}

TEST_F(KvFormsProgram, BadInputEndsWithAMessageAndANonZeroStatus) {
  const fs::path truncated = Write("truncated.kvform", "{\n  \"kvform\": 1,\n  \"width\": 48");
  const fs::path negative = Write("negative.kvform", R"({"kvform": 1, "width": 900, "height": 900,
 "controls": [{"class": "OptionList", "name": "Sizes", "left": 0, "top": 0, "width": 900,
   "height": 900, "properties": {"ListItems.Count": -5}}]})");
  const fs::path listbox = Write("listbox.kvform", R"({"kvform": 1, "width": 900, "height": 900,
 "controls": [{"class": "ListBox", "name": "L", "left": 0, "top": 0, "width": 9, "height": 9}]})");
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  // Status 2 is used for forms that cannot be read or opened, and 1 for an unknown option. Status
  // 3 is used for a script naming an item and a control the form lacks, and that case's empty
  // message matches any error text.
  const Case cases[] = {
      {"'" + truncated.string() + "'", 2,
       "kvforms: " + truncated.string() + ":3:14: syntax error while parsing object"},
      {"'" + negative.string() + "'", 2,
       "kvforms: " + negative.string() +
           ":3:34: control \"Sizes\": entry \"ListItems.Count\": -5 is negative"},
      {"'" + listbox.string() + "'", 2, ":2:16: control \"L\": unknown control class \"ListBox\""},
      {"'" + (dir_ / "missing.kvform").string() + "'", 2, "missing.kvform: cannot open"},
      {"--frobnicate", 1, "kvforms: unknown option --frobnicate"},
      {Example("columns.kvform") + " --script 'click Days Someday; key Nobody Down'", 3, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Outcome r = Kvforms(c.args);
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST_F(KvFormsProgram, DesignSessionSavesTheEditedForm) {
  const fs::path saved = dir_ / "edited.kvform";
  { std::ofstream(saved) << "old"; }
  const Outcome r = Kvforms(
      "--design --script 'add CheckList 120 120 2400 1200; "
      "call CheckList1.ListItems.Add Apples; set CheckList1.Caption Fruit; "
      "add OptionList; remove OptionList1; save \"" +
      saved.string() + "\"'");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const FormDocument form = FormReader::ReadFile(saved);
  // The OptionList that was added and then removed is not saved, leaving one control.
  ASSERT_EQ(form.controls.size(), 1u);
  const nlohmann::ordered_json& p = *form.controls[0].properties;
  EXPECT_EQ(p["Caption"], "Fruit");
  EXPECT_EQ(p["ListItems.Count"], 1);
  EXPECT_EQ(p["ListItems(1).Caption"], "Apples");
  // No file with ".saving-" in its name may remain after the save.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_EQ(e.path().filename().string().find(".saving-"), std::string::npos);
}

}  // namespace
}  // namespace kv::forms
