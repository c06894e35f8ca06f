/*
 * Builds the browser command line by cutting the registered command at its first switch.
 */
#include "about/BrowserCommand.h"

namespace kv {

std::string BrowserCommandLine(std::string_view registered, std::string_view address) {
  size_t cut = registered.find('-');
  if (cut == std::string_view::npos) cut = registered.find('/');
  std::string line(registered.substr(0, cut));
  line += address;
  return line;
}

}  // namespace kv
