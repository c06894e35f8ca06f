// kvres: writes the component's resource section.
//   kvres <output> [<type library>]
#include <fstream>
#include <iostream>
#include <iterator>

#include "component/Resources.h"

// Packs the component's resources into one output file. With one argument the type library is left
// out; with two, the library file's bytes are read whole and stored first. Exits 2 on a wrong
// argument count, and 1 when the library can't be opened or the output write fails. Otherwise it
// exits 0.
int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: kvres <output> [<type library>]\n";
    return 2;
  }
  std::vector<uint8_t> typeLibrary;
  if (argc == 3) {
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
      std::cerr << "kvres: cannot read " << argv[2] << "\n";
      return 1;
    }
    typeLibrary.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::vector<uint8_t> packed =
      kv::component::PackResources(kv::component::ComponentResources(typeLibrary));
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(packed.data()),
            static_cast<std::streamsize>(packed.size()));
  return out ? 0 : 1;
}
