// The component file's resources, read from the file as a container reads them.
#include <gtest/gtest.h>

#include "TypeLibraryReader.h"
#include "component/Guids.h"
#include "component/Resources.h"
#include "component/VersionBlock.h"

namespace kv::test {
namespace {

namespace guid = component::guid;
using component::Resource;

class ResourcesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string error;
    auto read = component::ReadResources(KVLISTS_MODULE, error);
    ASSERT_TRUE(read) << error;
    resources = std::move(*read);
  }
  void SetUp() override { ASSERT_FALSE(resources.empty()); }
  const std::vector<uint8_t>& Data(std::string_view type, std::string_view name = "1") {
    const Resource* r = component::FindResource(resources, type, name);
    if (!r) ADD_FAILURE() << "no resource " << type << " " << name;
    static const std::vector<uint8_t> none;
    return r ? r->data : none;
  }
  static inline std::vector<Resource> resources;
};

std::vector<uint8_t> GuidList(std::initializer_list<com::Guid> guids) {
  std::vector<uint8_t> out{static_cast<uint8_t>(guids.size() * 16), 0, 0, 0};
  for (const com::Guid& g : guids) {
    const auto b = g.Bytes();
    out.insert(out.end(), b.begin(), b.end());
  }
  return out;
}

TEST_F(ResourcesTest, InterfaceIdentifierListsOfEveryClass) {
  const std::pair<const char*, std::vector<uint8_t>> cases[] = {
      {"_IID_CHECKLIST", GuidList({guid::ICheckList})},
      {"_IID_OPTIONLIST", GuidList({guid::IOptionList})},
      {"_IID_CHECKCOL", GuidList({guid::ICheckCol})},
      {"_IID_OPTIONCOL", GuidList({guid::IOptionCol})},
      {"_IID_PAGCHECK", GuidList({guid::IpagCheck})},
      {"_IID_PAGOPTION", GuidList({guid::IpagOption})},
      {"_IID_CHECKITEM", GuidList({guid::CheckItemV0, guid::ICheckItem})},
      {"_IID_OPTIONITEM", GuidList({guid::OptionItemV0, guid::IOptionItem})},
      {"_SRCIID_CHECKLIST", GuidList({guid::CheckListEvents})},
      {"_SRCIID_OPTIONLIST", GuidList({guid::OptionListEvents})},
      {"_SRCIID_CHECKCOL", GuidList({guid::CheckColEvents})},
      {"_SRCIID_OPTIONCOL", GuidList({guid::OptionColEvents})},
  };
  for (const auto& [type, bytes] : cases) {
    SCOPED_TRACE(type);
    EXPECT_EQ(Data(type), bytes);
  }
  EXPECT_EQ(component::FindResource(resources, "_SRCIID_CHECKITEM", "1"), nullptr);
  // The first field of a GUID lies little-endian: D1E9A47C starts 7C A4 E9 D1.
  EXPECT_EQ(std::vector<uint8_t>(Data("_IID_CHECKITEM").begin() + 20,
                                 Data("_IID_CHECKITEM").begin() + 24),
            (std::vector<uint8_t>{0x7C, 0xA4, 0xE9, 0xD1}));
}

TEST_F(ResourcesTest, ToolboxBitmapsAreSmallTwentyFourBitImagesOnLightGrey) {
  const auto u32 = [](const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (uint32_t(b[at + 3]) << 24);
  };
  for (const char* number : {"30000", "30001"}) {
    SCOPED_TRACE(number);
    const std::vector<uint8_t>& b = Data("BITMAP", number);
    ASSERT_EQ(b.size(), 760u);
    EXPECT_EQ(u32(b, 0), 40u);  // header size
    EXPECT_EQ(u32(b, 4), 16u);  // width
    EXPECT_EQ(u32(b, 8), 15u);  // height, bottom row first
    EXPECT_EQ(b[14], 24);       // bits per pixel
    EXPECT_EQ(u32(b, 16), 0u);  // uncompressed
    EXPECT_EQ(u32(b, 20), 720u);
    // The corners are background grey; the drawing has black and white pixels.
    for (size_t corner :
         {size_t{40}, size_t{40 + 45}, size_t{40 + 14 * 48}, size_t{40 + 14 * 48 + 45}})
      EXPECT_EQ(std::vector<uint8_t>(b.begin() + corner, b.begin() + corner + 3),
                (std::vector<uint8_t>{192, 192, 192}));
    int black = 0, white = 0;
    for (size_t p = 40; p < b.size(); p += 3) {
      black += b[p] == 0 && b[p + 1] == 0 && b[p + 2] == 0;
      white += b[p] == 255 && b[p + 1] == 255 && b[p + 2] == 255;
    }
    EXPECT_GT(black, 10);
    EXPECT_GT(white, 10);
  }
  EXPECT_NE(Data("BITMAP", "30000"), Data("BITMAP", "30001"));
}

TEST_F(ResourcesTest, VersionBlock) {
  const auto info = component::ParseVersionBlock(Data("VERSION"));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->fileVersion, (std::array<uint16_t, 4>{2, 1, 0, 84}));
  EXPECT_EQ(info->productVersion, (std::array<uint16_t, 4>{2, 1, 0, 84}));
  EXPECT_EQ(info->fileFlags, 0u);
  EXPECT_EQ(info->fileOS, 0x4u);
  EXPECT_EQ(info->fileType, 0x2u);
  EXPECT_EQ(info->language, 0x0409);
  EXPECT_EQ(info->codePage, 1200);
  const std::pair<const char*, const char*> strings[] = {
      {"CompanyName", "Korvane"},          {"FileDescription", "Korvane Lists"},
      {"ProductName", "Korvane Lists"},    {"InternalName", "KVLists"},
      {"OriginalFilename", "KVLists.ocx"}, {"FileVersion", "2.01.0084"},
      {"ProductVersion", "2.01.0084"},     {"OLESelfRegister", ""},
  };
  for (const auto& [name, value] : strings) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(info->strings.count(name));
    EXPECT_EQ(info->strings.at(name), value);
  }
  for (const char* name : {"Comments", "LegalCopyright", "LegalTrademarks"})
    EXPECT_FALSE(info->strings.at(name).empty()) << name;
}

TEST_F(ResourcesTest, TypeLibraryResourceIsTheCompiledLibrary) {
  const Resource* r = component::FindResource(resources, "TYPELIB", "1");
  if (!KV_BUILT_WITH_WIDL) {
    EXPECT_EQ(r, nullptr);
    GTEST_SKIP() << "built without i686-w64-mingw32-widl: the file carries no type library";
  }
  ASSERT_NE(r, nullptr);
  const auto lib = ReadCompiledLibrary(r->data);
  ASSERT_TRUE(lib);
  EXPECT_EQ(lib->entries.size(), 25u);
  EXPECT_EQ(lib->flags, 0x2);
}

TEST(ResourcePackingTest, MalformedSectionsAreRefused) {
  const std::vector<Resource> one{{"T", "1", {1, 2, 3}}};
  std::vector<uint8_t> packed = component::PackResources(one);
  ASSERT_TRUE(component::UnpackResources(packed));
  EXPECT_EQ(component::UnpackResources(packed)->front().data, (std::vector<uint8_t>{1, 2, 3}));
  packed.pop_back();
  EXPECT_FALSE(component::UnpackResources(packed));
  packed[0] = 'X';
  EXPECT_FALSE(component::UnpackResources(packed));
  std::string error;
  EXPECT_FALSE(component::ReadResources("/proc/self/status", error));
  EXPECT_NE(error.find("not a 64-bit"), std::string::npos);
}

}  // namespace
}  // namespace kv::test
