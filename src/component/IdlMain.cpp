// kvidl: writes what the component's tables describe.
//   kvidl <KvLists.idl> [<stdole2.idl>]      the IDL source, and the standard library's it imports
//   kvidl --headers <KvListsInterfaces.h> <DualSlots.h>
//                                            the dual interfaces for C and C++ clients, and the
//                                            component's slot classes
#include <fstream>
#include <iostream>
#include <string_view>

#include "component/IdlWriter.h"
#include "component/InterfaceHeaderWriter.h"

int main(int argc, char** argv) {
  const auto write = [](const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
  };
  const kv::component::LibraryDesc& library = kv::component::Library();
  if (argc == 4 && std::string_view(argv[1]) == "--headers") {
    if (!write(argv[2], kv::component::WriteInterfaceHeader(library))) return 1;
    if (!write(argv[3], kv::component::WriteDualSlots(library))) return 1;
    return 0;
  }
  if (argc < 2 || argc > 3 || std::string_view(argv[1]).starts_with("--")) {
    std::cerr << "usage: kvidl <library.idl> [<stdole.idl>]\n"
                 "       kvidl --headers <interfaces.h> <slots.h>\n";
    return 2;
  }
  if (!write(argv[1], kv::component::WriteIdl(library))) return 1;
  if (argc == 3 && !write(argv[2], kv::component::WriteStdOleIdl())) return 1;
  return 0;
}
