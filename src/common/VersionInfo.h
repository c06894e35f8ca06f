#pragma once

#include <cstdint>
#include <string_view>

#include "common/host/Platform.h"

// The component's version information: the one place the version block, the About
// dialog and the platforms' application info take their names and numbers from.
namespace kv::version {

inline constexpr std::string_view CompanyName = "Korvane";
// The application title; the product name is the company name, a blank and the title.
inline constexpr std::string_view Title = "Lists";
inline constexpr std::string_view ProductName = "Korvane Lists";
inline constexpr std::string_view FileDescription = "Korvane Lists";
inline constexpr std::string_view InternalName = "KVLists";
inline constexpr std::string_view OriginalFilename = "KVLists.ocx";

inline constexpr int16_t Major = 2;
inline constexpr int16_t Minor = 1;
inline constexpr int16_t Build = 0;
inline constexpr int16_t Revision = 84;
// The textual file and product version of the version block.
inline constexpr std::string_view VersionText = "2.01.0084";

inline constexpr std::string_view WebAddress = "https://lists.korvane.example/";
inline constexpr std::string_view FeedbackEmail = "lists-feedback@korvane.example";
// The version block's Comments field holds the web address.
inline constexpr std::string_view Comments = WebAddress;
inline constexpr std::string_view LegalCopyright =
    "Warning: this program is protected by copyright law and international treaties. "
    "Unauthorized reproduction or distribution of it, or of any portion of it, may "
    "result in severe civil and criminal penalties.";
inline constexpr std::string_view LegalTrademarks =
    "Copyright (C) 2024 Korvane. All rights reserved.";

// What a platform reports as its application info (host::Platform::App).
inline host::AppInfo MakeAppInfo() {
  host::AppInfo a;
  a.title = std::string(Title);
  a.companyName = std::string(CompanyName);
  a.legalCopyright = std::string(LegalCopyright);
  a.major = Major;
  a.minor = Minor;
  a.revision = Revision;
  return a;
}

}  // namespace kv::version
