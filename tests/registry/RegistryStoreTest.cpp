/*
 * Tests a registry store kept in one file, with Windows-style roots, key paths separated by
 * backslashes, typed values, handles that carry access masks, and numeric result codes. Each test
 * gets a fresh temporary folder and a file path one folder below it, so the store has to create
 * that folder when it writes and must not create it when it only reads. The tests cover reopening,
 * case-insensitive names, short buffers, access checks, tree deletion, enumeration, read-only
 * mode, a file that is not a store, writers in separate processes, and the default path.
 */
#include "registry/RegistryStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace kv {
namespace {

namespace reg = host::reg;
using Bytes = std::vector<uint8_t>;

// A fresh folder per test, removed afterwards.
class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the trailing XXXXXX in place, so the buffer must be writable and owned by
    // the string.
    std::string pattern = (std::filesystem::temp_directory_path() / "kvregXXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The sub folder is not created here; the store has to make it.
  std::filesystem::path File() const { return dir_ / "sub" / "registry.sqlite"; }

  // Reads a value through a freshly opened handle, as a reader in another process would.
  static int32_t Read(RegistryStore& s, std::string_view key, std::string_view name, uint32_t& type,
                      Bytes& data, size_t bufferSize = 64) {
    reg::Key k = 0;
    if (const int32_t rc = s.OpenKey(reg::LocalMachine, key, reg::KeyRead, k); rc != 0) return rc;
    // Filling the buffer with a marker byte shows any bytes that QueryValue did not write; on
    // success the buffer is cut to the reported size.
    data.assign(bufferSize, 0xAA);
    uint32_t size = 0;
    const int32_t rc = s.QueryValue(k, name, type, data, size);
    if (rc == reg::Success) data.resize(size);
    // Once the key is open it is closed on every path, so Read leaves no handle open.
    EXPECT_EQ(s.CloseKey(k), reg::Success);
    return rc;
  }

  std::filesystem::path dir_;
};

TEST_F(RegistryStoreTest, TypedValuesComeBackByteForByte) {
  // String types store their trailing zero, so "cmd" takes four bytes. The DWORD's bytes are
  // stored low byte first, and the empty binary value has no bytes at all.
  struct Case {
    const char* name;
    uint32_t type;
    Bytes data;
  } cases[] = {
      {"", reg::Sz, {'c', 'm', 'd', 0}},  // the key's default value
      {"Path", reg::ExpandSz, {'%', 'X', '%', 0}}, {"Count", reg::Dword, {0x78, 0x56, 0x34, 0x12}},
      {"Blob", reg::Binary, {0, 1, 0, 0xFF}},      {"Empty", reg::Binary, {}},
  };
  {
    // This store is destroyed at the end of the block, before the second one opens the file.
    RegistryStore s(File());
    for (const auto& c : cases)
      ASSERT_EQ(s.SetValue(reg::LocalMachine, "Software\\Kv", c.name, c.type, c.data), 0);
  }
  RegistryStore s(File());  // reopened: the values were committed
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    uint32_t type = 0;
    Bytes data;
    ASSERT_EQ(Read(s, "Software\\Kv", c.name, type, data), reg::Success);
    EXPECT_EQ(type, c.type);
    EXPECT_EQ(data, c.data);
  }
}

TEST_F(RegistryStoreTest, NamesMatchIgnoringCaseAndSettingAgainReplaces) {
  RegistryStore s(File());
  ASSERT_EQ(s.SetString(reg::LocalMachine, "Software\\Kv", "Name", "old"), 0);
  // Key paths and value names both match regardless of case, and the DWORD replaces the string,
  // type and all.
  ASSERT_EQ(s.SetDword(reg::LocalMachine, "SOFTWARE\\kv", "NAME", 7), 0);
  uint32_t type = 0;
  Bytes data;
  ASSERT_EQ(Read(s, "software\\KV", "name", type, data), reg::Success);
  EXPECT_EQ(type, reg::Dword);
  EXPECT_EQ(data, (Bytes{7, 0, 0, 0}));
  std::vector<std::string> keys;
  ASSERT_EQ(s.EnumSubKeys(reg::LocalMachine, "", keys), 0);
  // The key keeps the spelling it was first created with.
  EXPECT_EQ(keys, std::vector<std::string>{"Software"});
}

TEST_F(RegistryStoreTest, ReadFailuresReportTheirCodes) {
  RegistryStore s(File());
  ASSERT_EQ(s.SetString(reg::LocalMachine, "A\\B", "Long", std::string(99, 'x')), 0);
  reg::Key k = 0;
  EXPECT_EQ(s.OpenKey(reg::LocalMachine, "A\\Missing", reg::KeyRead, k), reg::FileNotFound);
  // The handle here is neither a root nor an open key.
  EXPECT_EQ(s.OpenKey(0x1234, "A", reg::KeyRead, k), reg::InvalidHandle);

  ASSERT_EQ(s.OpenKey(reg::LocalMachine, "A\\B", reg::KeyRead, k), reg::Success);
  uint32_t type = 0, size = 0;
  Bytes buffer(99, 0xAA);  // one byte short of the text and its zero
  EXPECT_EQ(s.QueryValue(k, "Missing", type, buffer, size), reg::FileNotFound);
  // 99 characters plus the zero need 100 bytes, one more than the buffer holds, so the store
  // reports MoreData with the full size and the type.
  EXPECT_EQ(s.QueryValue(k, "Long", type, buffer, size), reg::MoreData);
  EXPECT_EQ(size, 100u);
  EXPECT_EQ(type, reg::Sz);
  EXPECT_EQ(buffer, Bytes(99, 0xAA)) << "nothing may be copied into a short buffer";

  ASSERT_EQ(s.CloseKey(k), reg::Success);
  // A closed handle is invalid for every later call, a second close included.
  EXPECT_EQ(s.QueryValue(k, "Long", type, buffer, size), reg::InvalidHandle);
  EXPECT_EQ(s.CloseKey(k), reg::InvalidHandle);
  // Closing a predefined root is accepted.
  EXPECT_EQ(s.CloseKey(reg::LocalMachine), reg::Success);
}

TEST_F(RegistryStoreTest, HandleAccessLimitsWhatItMayDo) {
  RegistryStore s(File());
  ASSERT_EQ(s.SetString(reg::CurrentUser, "K", "V", "x"), 0);
  reg::Key reader = 0, writer = 0, setOnly = 0;
  ASSERT_EQ(s.OpenKey(reg::CurrentUser, "K", reg::KeyRead, reader), 0);
  // The three handles differ only in their access masks; the expectations below show what each one
  // may do.
  ASSERT_EQ(s.OpenKey(reg::CurrentUser, "K", 0x2003F, writer), 0);
  ASSERT_EQ(s.OpenKey(reg::CurrentUser, "K", reg::KeySetValue, setOnly), 0);

  EXPECT_EQ(s.SetString(reader, "", "V", "y"), reg::AccessDenied);
  EXPECT_EQ(s.CreateKey(reader, "Sub"), reg::AccessDenied);
  // Writing through writer creates the subkey Sub on the way to setting its value.
  EXPECT_EQ(s.SetString(writer, "Sub", "V", "y"), reg::Success);
  uint32_t type = 0, size = 0;
  Bytes buffer(8);
  EXPECT_EQ(s.QueryValue(setOnly, "V", type, buffer, size), reg::AccessDenied);
  EXPECT_EQ(s.QueryValue(writer, "V", type, buffer, size), reg::Success);
  for (reg::Key k : {reader, writer, setOnly}) s.CloseKey(k);
}

TEST_F(RegistryStoreTest, DeleteKeyTreeTakesEverythingBelowAndNothingBeside) {
  RegistryStore s(File());
  ASSERT_EQ(s.SetString(reg::ClassesRoot, "Kv.List\\CLSID", "", "{1}"), 0);
  ASSERT_EQ(s.SetString(reg::ClassesRoot, "Kv.List\\Deep\\Er", "V", "x"), 0);
  // Kv.Listing starts with Kv.List's name but is a sibling, not a child, so it must survive the
  // deletion.
  ASSERT_EQ(s.SetString(reg::ClassesRoot, "Kv.Listing", "", "keep"), 0);
  reg::Key open = 0;
  // This handle stays open across the deletion below.
  ASSERT_EQ(s.OpenKey(reg::ClassesRoot, "Kv.List\\Deep\\Er", reg::KeyAllAccess, open), 0);

  ASSERT_EQ(s.DeleteKeyTree(reg::ClassesRoot, "Kv.List"), reg::Success);
  std::vector<std::string> keys;
  ASSERT_EQ(s.EnumSubKeys(reg::ClassesRoot, "", keys), 0);
  EXPECT_EQ(keys, std::vector<std::string>{"Kv.Listing"});
  uint32_t type = 0, size = 0;
  Bytes buffer(8);
  EXPECT_EQ(s.QueryValue(open, "V", type, buffer, size), reg::FileNotFound)
      << "a handle to a deleted key finds nothing";
  // A deleted key cannot gain children through an old handle.
  EXPECT_EQ(s.CreateKey(open, "Again"), reg::FileNotFound);
  EXPECT_EQ(s.DeleteKeyTree(reg::ClassesRoot, "Kv.List"), reg::FileNotFound);
  // An empty path names the root itself, which cannot be deleted.
  EXPECT_EQ(s.DeleteKeyTree(reg::ClassesRoot, ""), reg::AccessDenied) << "a root stays";
  s.CloseKey(open);
}

TEST_F(RegistryStoreTest, DeleteValueAndEnumValues) {
  RegistryStore s(File());
  ASSERT_EQ(s.SetString(reg::LocalMachine, "K", "b", "2"), 0);
  ASSERT_EQ(s.SetDword(reg::LocalMachine, "K", "a", 1), 0);
  ASSERT_EQ(s.SetString(reg::LocalMachine, "K", "c", "3"), 0);
  // Value names match ignoring case, so "B" removes "b".
  ASSERT_EQ(s.DeleteValue(reg::LocalMachine, "K", "B"), reg::Success);
  EXPECT_EQ(s.DeleteValue(reg::LocalMachine, "K", "b"), reg::FileNotFound);
  // A missing key also reports FileNotFound.
  EXPECT_EQ(s.DeleteValue(reg::LocalMachine, "Nope", "a"), reg::FileNotFound);

  std::vector<RegistryStore::Value> values;
  ASSERT_EQ(s.EnumValues(reg::LocalMachine, "K", values), 0);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0].name, "a");
  EXPECT_EQ(values[0].type, reg::Dword);
  EXPECT_EQ(values[0].data, (Bytes{1, 0, 0, 0}));
  EXPECT_EQ(values[1].name, "c");
  EXPECT_EQ(values[1].data, (Bytes{'3', 0}));
  EXPECT_EQ(s.EnumValues(reg::LocalMachine, "Nope", values), reg::FileNotFound);
}

TEST_F(RegistryStoreTest, ReadOnlyStoreReadsButRefusesEveryWrite) {
  { ASSERT_EQ(RegistryStore(File()).SetString(reg::LocalMachine, "K", "V", "x"), 0); }
  RegistryStore s(File(), RegistryStore::Mode::ReadOnly);
  EXPECT_TRUE(s.IsReadOnly());
  reg::Key k = 0;
  // A read-only store grants only read access.
  EXPECT_EQ(s.OpenKey(reg::LocalMachine, "K", 0x2003F, k), reg::AccessDenied);
  EXPECT_EQ(s.OpenKey(reg::LocalMachine, "K", reg::KeySetValue, k), reg::AccessDenied);
  uint32_t type = 0;
  Bytes data;
  EXPECT_EQ(Read(s, "K", "V", type, data), reg::Success);
  EXPECT_EQ(data, (Bytes{'x', 0}));
  EXPECT_EQ(s.SetString(reg::LocalMachine, "K", "V", "y"), reg::AccessDenied);
  EXPECT_EQ(s.CreateKey(reg::LocalMachine, "New"), reg::AccessDenied);
  EXPECT_EQ(s.DeleteValue(reg::LocalMachine, "K", "V"), reg::AccessDenied);
  EXPECT_EQ(s.DeleteKeyTree(reg::LocalMachine, "K"), reg::AccessDenied);
}

TEST_F(RegistryStoreTest, ReadOnlyStoreWithoutFileIsEmptyAndCreatesNothing) {
  RegistryStore s(File(), RegistryStore::Mode::ReadOnly);
  reg::Key k = 0;
  EXPECT_EQ(s.OpenKey(reg::LocalMachine, "K", reg::KeyRead, k), reg::FileNotFound);
  // The root always opens, even with no file.
  ASSERT_EQ(s.OpenKey(reg::LocalMachine, "", reg::KeyRead, k), reg::Success);
  uint32_t type = 0, size = 0;
  Bytes buffer(8);
  EXPECT_EQ(s.QueryValue(k, "", type, buffer, size), reg::FileNotFound);
  EXPECT_EQ(s.CloseKey(k), reg::Success);
  // The vector starts out non-empty to show that EnumSubKeys replaces its contents.
  std::vector<std::string> keys{"stale"};
  EXPECT_EQ(s.EnumSubKeys(reg::LocalMachine, "", keys), reg::Success);
  EXPECT_TRUE(keys.empty());
  // Not even the folder for the file was created.
  EXPECT_FALSE(std::filesystem::exists(File().parent_path()));
}

TEST_F(RegistryStoreTest, FileThatIsNoStoreFailsEveryCallWithBadDb) {
  std::filesystem::create_directories(File().parent_path());
  // The file holds only filler bytes and no store.
  std::ofstream(File()) << std::string(4096, 'z');
  for (auto mode : {RegistryStore::Mode::ReadWrite, RegistryStore::Mode::ReadOnly}) {
    RegistryStore s(File(), mode);
    reg::Key k = 0;
    // Both modes report BadDb on a read as well as on a write.
    EXPECT_EQ(s.OpenKey(reg::LocalMachine, "", reg::KeyRead, k), RegistryStore::BadDb);
    EXPECT_EQ(s.SetString(reg::LocalMachine, "K", "V", "x"), RegistryStore::BadDb);
  }
}

TEST_F(RegistryStoreTest, SeveralProcessesWritingAtOnceLoseNothing) {
  constexpr int Processes = 4, Writes = 40;
  // No file yet: the writers also race to create it.
  std::vector<pid_t> children;
  for (int p = 0; p < Processes; ++p) {
    // Each child is a separate process with its own store on the same file.
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      int failures = 0;
      {
        // The store closes at the end of this block, because _exit runs no destructors.
        RegistryStore s(File());
        for (int i = 0; i < Writes; ++i) {
          const std::string name = std::to_string(p) + "." + std::to_string(i);
          // Each failed call adds one, and any failure makes the child exit with 1.
          failures += s.SetDword(reg::LocalMachine, "Shared", name, p * 1000 + i) != 0;
          failures += s.CreateKey(reg::LocalMachine, "Shared\\" + name) != 0;
        }
      }
      // _exit also skips atexit handlers, so the forked copy does not run the test framework's
      // shutdown.
      _exit(failures == 0 ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
  }
  RegistryStore s(File());
  std::vector<RegistryStore::Value> values;
  std::vector<std::string> keys;
  ASSERT_EQ(s.EnumValues(reg::LocalMachine, "Shared", values), 0);
  ASSERT_EQ(s.EnumSubKeys(reg::LocalMachine, "Shared", keys), 0);
  // 4 processes times 40 writes give 160 values and 160 subkeys; a lost write would lower either
  // count.
  EXPECT_EQ(values.size(), size_t{Processes * Writes});
  EXPECT_EQ(keys.size(), size_t{Processes * Writes});
}

// Sets environment variables for one case and puts the old values back.
class ScopedEnv {
 public:
  // A value of nullopt unsets the variable, and any previous value is kept for the destructor to
  // put back.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value->c_str(), 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // name_ points at the caller's string, so that string must outlive the ScopedEnv.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(RegistryStorePathTest, DefaultPathFollowsTheEnvironment) {
  // KVLISTS_REGISTRY wins when set and non-empty. Otherwise XDG_DATA_HOME is used only if it is
  // absolute, and HOME/.local/share is used if not. Each base gets kvlists/registry.sqlite
  // appended.
  struct Case {
    std::optional<std::string> file, xdg, home;
    std::string expected;
  } cases[] = {
      {"/tmp/r.sqlite", "/x", "/h", "/tmp/r.sqlite"},
      {"", "/x", "/h", "/x/kvlists/registry.sqlite"},
      {std::nullopt, "/x", "/h", "/x/kvlists/registry.sqlite"},
      {std::nullopt, "relative", "/h", "/h/.local/share/kvlists/registry.sqlite"},
      {std::nullopt, std::nullopt, "/h", "/h/.local/share/kvlists/registry.sqlite"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // The three guards restore all three variables at the end of each case.
    ScopedEnv file("KVLISTS_REGISTRY", c.file), xdg("XDG_DATA_HOME", c.xdg), home("HOME", c.home);
    EXPECT_EQ(RegistryStore::DefaultPath(), c.expected);
  }
}

}  // namespace
}  // namespace kv
