// The library source: written from the tables, checked in, and compiled by a real IDL
// compiler into a binary type library.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "TypeLibraryReader.h"
#include "component/IdlWriter.h"
#include "component/InterfaceHeaderWriter.h"

namespace kv::test {
namespace {

namespace fs = std::filesystem;
using component::Library;

// Binary mode keeps line endings as stored, so the comparisons are byte for byte.
std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::vector<uint8_t> ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The IDL compiler of the 32-bit MinGW toolchain, run by name through the shell.
constexpr const char* kWidl = "i686-w64-mingw32-widl";

// command -v exits with 0 only when the name is found on the path.
bool HaveWidl() {
  return std::system((std::string("command -v ") + kWidl + " >/dev/null 2>&1").c_str()) == 0;
}

// On a mismatch, the message names the command that rewrites the file.
TEST(IdlTest, TheCheckedInSourceIsWhatTheTablesWrite) {
  const fs::path checkedIn = fs::path(KV_SOURCE_DIR) / "src/component/KvLists.idl";
  EXPECT_EQ(component::WriteIdl(Library()), ReadText(checkedIn))
      << "regenerate it: kvidl " << checkedIn.string();
}

TEST(IdlTest, TheCheckedInInterfaceHeaderAndSlotsAreWhatTheTablesWrite) {
  const fs::path dir = fs::path(KV_SOURCE_DIR) / "src/component";
  const std::string regenerate = "regenerate them: kvidl --headers " +
                                 (dir / "KvListsInterfaces.h").string() + " " +
                                 (dir / "DualSlots.h").string();
  EXPECT_EQ(component::WriteInterfaceHeader(Library()), ReadText(dir / "KvListsInterfaces.h"))
      << regenerate;
  EXPECT_EQ(component::WriteDualSlots(Library()), ReadText(dir / "DualSlots.h")) << regenerate;
}

// Each fragment must occur verbatim, spacing and line breaks included.
TEST(IdlTest, SourceCarriesTheDesignerFlagsAndHelpStrings) {
  const std::string idl = component::WriteIdl(Library());
  for (const char* fragment : {
           "[id(0x68030007), propget, nonbrowsable, helpcontext(0x00000064)]\n    HRESULT "
           "ItemsPerCol(",
           "[id(-600), uidefault, helpcontext(0x000000be)]\n      void Click([in] short Index);",
           "and the the top of the  one directly below it.",
           "[in, optional, defaultvalue(1)] CheckFindConstants SearchValue, [in, optional] short "
           "StartIndex",
           "[in, out] short* KeyCode, [in, out] short* Shift",
           "typedef [uuid(E693444D-03ED-4BF6-B350-6D187AF9EBD0), hidden, public] _CheckItem "
           "CheckItem___v0;",
           "[uuid(A5469D9B-FE88-4D87-AD12-983D7177E124), control, noncreatable]\n  coclass "
           "CheckList {",
           "[default, source] dispinterface __CheckList;",
       })
    EXPECT_NE(idl.find(fragment), std::string::npos) << fragment;
}

// Without the compiler, a run with CI set fails while a local run is skipped.
TEST(IdlTest, CompilesToAControlLibraryWithItsTwentyFiveEntries) {
  if (!HaveWidl()) {
    if (std::getenv("CI"))
      FAIL() << kWidl << " is missing; scripts/setup.sh installs mingw-w64-tools";
    GTEST_SKIP() << kWidl << " is not installed (Debian package mingw-w64-tools)";
  }
  // The process id in the directory name keeps concurrent runs apart.
  const fs::path dir = fs::temp_directory_path() / ("kvlists-idl-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "stdole2.idl") << component::WriteStdOleIdl();
  std::ofstream(dir / "KvLists.idl") << component::WriteIdl(Library());
  const std::string widl = std::string(kWidl) + " -t ";
  ASSERT_EQ(std::system((widl + "-o " + (dir / "stdole2.tlb").string() + " " +
                         (dir / "stdole2.idl").string())
                            .c_str()),
            0);
  // -L adds the directory to where the compiler looks for type libraries, so it finds the
  // stdole2.tlb compiled just before.
  ASSERT_EQ(std::system((widl + "-L " + dir.string() + " -o " + (dir / "KvLists.tlb").string() +
                         " " + (dir / "KvLists.idl").string())
                            .c_str()),
            0);
  const auto lib = ReadCompiledLibrary(ReadBytes(dir / "KvLists.tlb"));
  // The directory is removed once the bytes are read, before the checks on them.
  fs::remove_all(dir);
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->lcid, 0x409);
  // The major version is in the high 16 bits and the minor in the low, so 1 << 16 | 6 is 1.6.
  EXPECT_EQ(lib->version, (1 << 16) | 6);
  EXPECT_EQ(lib->flags, 0x2);  // a control library
  // Multisets ignore order but still count duplicates, so a name emitted twice or dropped fails.
  std::multiset<std::string> compiled, tables;
  for (const auto& e : lib->entries) compiled.insert(e.name);
  for (const auto& e : Library().entries) tables.insert(std::string(component::EntryName(e)));
  EXPECT_EQ(compiled, tables);
  constexpr int32_t kControl = 0x20, kCanCreate = 0x2, kHidden = 0x10, kDual = 0x40;
  for (const auto& e : lib->entries) {
    SCOPED_TRACE(e.name);
    if (e.kind == 5) {  // classes: controls are flagged, none can be created
      // Only CheckList and OptionList carry the control flag.
      EXPECT_EQ((e.flags & kControl) != 0, e.name == "CheckList" || e.name == "OptionList");
      EXPECT_EQ(e.flags & kCanCreate, 0);
    }
    // Names with a leading underscore must be hidden; those with exactly one must also be dual,
    // while double-underscore names need not be.
    if (e.name.starts_with("_")) {
      EXPECT_NE(e.flags & kHidden, 0);
    }
    if (e.name.starts_with("_") && !e.name.starts_with("__")) {
      EXPECT_NE(e.flags & kDual, 0);
    }
  }
}

}  // namespace
}  // namespace kv::test
