// Self-registration through the component file's own exports, into a registry of the
// test's own.
#include <gtest/gtest.h>

#include <map>

#include "ComponentFixture.h"

namespace kv::test {
namespace {

namespace reg = host::reg;
using Tree = std::map<std::string, std::string>;  // "key|value" -> text

// Walks the classes root depth first from key, recording each key as "key|" and each value as
// "key|name" with its data as text.
void Dump(RegistryStore& r, const std::string& key, Tree& out) {
  std::vector<RegistryStore::Value> values;
  r.EnumValues(reg::ClassesRoot, key, values);
  out[key + "|"];  // the key itself, values or not
  for (const auto& v : values) {
    std::string text(v.data.begin(), v.data.end());
    while (!text.empty() && text.back() == '\0') text.pop_back();
    out[key + "|" + v.name] = text;
  }
  std::vector<std::string> subKeys;
  r.EnumSubKeys(reg::ClassesRoot, key, subKeys);
  // At the root, key is "", so subkeys are joined without a leading backslash.
  for (const auto& s : subKeys) Dump(r, key.empty() ? s : key + "\\" + s, out);
}

Tree Dump(RegistryStore& r) {
  Tree t;
  Dump(r, "", t);
  return t;
}

TEST_F(ComponentTest, RegistrationWritesTheClassesAndLibraryAndUnregistrationRemovesExactlyThat) {
  // Two foreign entries are planted first, another class's server and a version 5.0 of the
  // library, so that the dump taken before registering includes them.
  registry->SetString(reg::ClassesRoot,
                      "CLSID\\{00000000-1111-2222-3333-444444444444}\\InprocServer32", "",
                      "other.so");
  registry->SetString(reg::ClassesRoot, "TypeLib\\" + component::guid::Library.ToString() + "\\5.0",
                      "", "older");
  const Tree before = Dump(*registry);
  Register();
  const Tree after = Dump(*registry);

  // The server path is expected in canonical form, as registration writes it.
  const std::string path = std::filesystem::canonical(ModulePath()).string();
  const std::string checkList = "CLSID\\" + component::guid::CheckList.ToString();
  const std::string lib = "TypeLib\\" + component::guid::Library.ToString();
  const std::pair<std::string, std::string> expected[] = {
      {checkList + "|", "KvLists.CheckList"},
      {checkList + "\\InprocServer32|", path},
      {checkList + "\\InprocServer32|ThreadingModel", "Apartment"},
      {checkList + "\\Control|", ""},
      {checkList + "\\MiscStatus\\1|", "229777"},  // 0x38191
      {checkList + "\\ToolboxBitmap32|", path + ", 30000"},
      {checkList + "\\TypeLib|", component::guid::Library.ToString()},
      {checkList + "\\Version|", "6.1"},
      {"CLSID\\" + component::guid::OptionList.ToString() + "\\ToolboxBitmap32|", path + ", 30001"},
      {"CLSID\\" + component::guid::pagOption.ToString() + "\\ProgID|", "KvLists.pagOption"},
      {"KvLists.OptionList\\CLSID|", component::guid::OptionList.ToString()},
      {lib + "\\6.1|", "Korvane Lists"},
      {lib + "\\6.1\\FLAGS|", "2"},
      {lib + "\\6.1\\HELPDIR|", ""},
      {lib + "\\6.1\\0\\win32|", path},
      {"Interface\\" + component::guid::ICheckItem.ToString() + "|", "_CheckItem"},
      {"Interface\\" + component::guid::CheckListEvents.ToString() + "\\TypeLib|Version", "6.1"},
  };
  // Each listed entry must exist with exactly that value; other entries may exist too.
  for (const auto& [entry, value] : expected) {
    SCOPED_TRACE(entry);
    ASSERT_TRUE(after.count(entry));
    EXPECT_EQ(after.at(entry), value);
  }
  // Pages are no controls; collections and items are not registered at all.
  EXPECT_FALSE(after.count("CLSID\\" + component::guid::pagCheck.ToString() + "\\Control|"));
  EXPECT_FALSE(after.count("CLSID\\" + component::guid::CheckCol.ToString() + "|"));
  EXPECT_FALSE(after.count("KvLists.CheckItem|"));

  std::string error;
  // The module file is opened directly to call its unregister export.
  auto file = component::ComponentFile::Open(ModulePath(), error);
  ASSERT_TRUE(file) << error;
  ASSERT_EQ(file->UnregisterServer(), S_OK);
  // Equality with the earlier dump means the planted entries survive and nothing of the
  // component's remains.
  EXPECT_EQ(Dump(*registry), before);
  EXPECT_EQ(file->UnregisterServer(), S_OK);  // nothing left to remove is no failure
}

// Both program ids and brace-form class ids resolve; items have no program id, and an unknown name
// fails creation with REGDB_E_CLASSNOTREG.
TEST_F(ComponentTest, ActivationFindsClassesByProgramIdAndClassId) {
  Register();
  EXPECT_EQ(activator->ClassId("KvLists.pagCheck"), component::guid::pagCheck);
  EXPECT_EQ(activator->ClassId(component::guid::CheckList.ToString()), component::guid::CheckList);
  EXPECT_FALSE(activator->ClassId("KvLists.CheckItem"));
  ComPtr<IUnknown> object;
  EXPECT_EQ(activator->CreateInstance("KvLists.Nothing", IID_IUnknown, object.PutVoid()),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(activator->CreateInstance(component::guid::OptionList.ToString(), IID_IUnknown,
                                      object.PutVoid()),
            S_OK);
  object.Reset();
  EXPECT_EQ(activator->FreeUnused(), 0u);
}

}  // namespace
}  // namespace kv::test

namespace kv::test {
namespace {

// The tool runs as a separate process against a store file named by the process id; registered
// opens that store read only and looks for the program id's CLSID key.
TEST_F(ComponentTest, TheRegistrationToolRegistersAndUnregistersAFile) {
  const std::filesystem::path store = std::filesystem::temp_directory_path() /
                                      ("kvregister-" + std::to_string(::getpid()) + ".sqlite");
  const std::string tool = std::string(KVREGISTER_TOOL) + " --registry " + store.string() + " ";
  const auto registered = [&] {
    RegistryStore r(store, RegistryStore::Mode::ReadOnly);
    host::reg::Key key;
    const bool found = r.OpenKey(host::reg::ClassesRoot, "KvLists.CheckList\\CLSID",
                                 host::reg::KeyRead, key) == host::reg::Success;
    if (found) r.CloseKey(key);
    return found;
  };
  EXPECT_EQ(std::system((tool + ModulePath().string() + " >/dev/null").c_str()), 0);
  EXPECT_TRUE(registered());
  EXPECT_EQ(std::system((tool + "-u " + ModulePath().string() + " >/dev/null").c_str()), 0);
  EXPECT_FALSE(registered());
  // A missing file and a call without arguments must both exit nonzero.
  EXPECT_NE(std::system((tool + "/nonexistent/file.so 2>/dev/null").c_str()), 0);
  EXPECT_NE(std::system((std::string(KVREGISTER_TOOL) + " 2>/dev/null").c_str()), 0);
  // The -wal and -shm files SQLite may leave beside the store are removed with it.
  std::filesystem::remove(store);
  std::filesystem::remove(store.string() + "-wal");
  std::filesystem::remove(store.string() + "-shm");
}

}  // namespace
}  // namespace kv::test
