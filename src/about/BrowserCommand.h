#pragma once

#include <string>
#include <string_view>

namespace kv {

// The command line that opens `address` with the browser command registered for web
// addresses: the registered command cut before its first "-", or when it has none before
// its first "/" (a cut keeps the blank before the switch), with the address appended
// directly, no separator added. Without a registered command it is the address alone.
std::string BrowserCommandLine(std::string_view registered, std::string_view address);

}  // namespace kv
