// kvidl: writes the component's IDL source and the IDL of the standard library it imports.
//   kvidl <KvLists.idl> [<stdole2.idl>]
#include <fstream>
#include <iostream>

#include "component/IdlWriter.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: kvidl <library.idl> [<stdole.idl>]\n";
    return 2;
  }
  const auto write = [](const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
  };
  if (!write(argv[1], kv::component::WriteIdl(kv::component::Library()))) return 1;
  if (argc == 3 && !write(argv[2], kv::component::WriteStdOleIdl())) return 1;
  return 0;
}
