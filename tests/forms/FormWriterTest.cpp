/*
 * Tests FormWriter against FormReader. Serialize must reproduce each shipped example byte for byte
 * after a parse. Save must replace a file in one step, keep its permissions, and leave no
 * temporary file whether it succeeds or fails. Each test works in a fresh folder named after the
 * process id, emptied in SetUp and removed in TearDown.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "forms/FormError.h"
#include "forms/FormReader.h"
#include "forms/FormWriter.h"

namespace kv::forms {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& p) {
  // Binary mode keeps line endings as stored, so the byte-for-byte comparison sees the file
  // exactly.
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class FormWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("kvforms-writer-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
    // Sorting makes the comparisons independent of directory iteration order.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path dir_;
};

TEST_F(FormWriterTest, ShippedExamplesComeBackByteForByte) {
  for (const auto& entry : fs::directory_iterator(KV_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".kvform") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string text = Slurp(entry.path());
    EXPECT_EQ(FormWriter::Serialize(FormReader::Parse(text, entry.path())), text);
  }
}

TEST_F(FormWriterTest, SaveReplacesTheFileAndLeavesNoTemporaryFile) {
  const fs::path path = dir_ / "order.kvform";
  { std::ofstream(path) << "old"; }
  ::chmod(path.c_str(), 0600);
  FormDocument form;
  form.caption = "New";
  form.width = form.height = 100;
  FormWriter::Save(form, path);
  EXPECT_EQ(FormReader::ReadFile(path).caption, "New");
  // Only the target remains, so the temporary file used while saving is gone.
  EXPECT_EQ(Files(), std::vector<std::string>{"order.kvform"});
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the saved file keeps the old file's permissions";
}

TEST_F(FormWriterTest, FailedSaveLeavesNothingBehind) {
  FormDocument form;
  form.width = form.height = 100;
  // A folder where the file should be: the rename fails after the temporary file was
  // written, and the folder stays as it was.
  const fs::path path = dir_ / "taken";
  fs::create_directories(path / "inside");
  try {
    FormWriter::Save(form, path);
    FAIL() << "saved over a folder";
  } catch (const FormError& e) {
    EXPECT_EQ(e.Location().file, path.string());
    EXPECT_NE(e.Problem().find("rename"), std::string::npos) << e.what();
  }
  EXPECT_EQ(Files(), std::vector<std::string>{"taken"});
  EXPECT_TRUE(fs::exists(path / "inside"));

  // A missing parent folder also fails and still leaves the test folder as it was.
  EXPECT_THROW(FormWriter::Save(form, dir_ / "missing" / "f.kvform"), FormError);
  EXPECT_EQ(Files(), std::vector<std::string>{"taken"});
}

}  // namespace
}  // namespace kv::forms
