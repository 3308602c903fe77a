// pack <ui folder> <output .cpp> [function name]
// The build step that writes the page store; CMake runs it whenever a file of the folder
// changes.
#include <cstdio>
#include <fstream>

#include "host/tools/pack.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: pack <ui folder> <output.cpp> [function]\n");
    return 2;
  }
  std::string error;
  auto packed = vornelo::host::pack::packFolder(argv[1], &error);
  if (!packed) {
    std::fprintf(stderr, "pack: %s\n", error.c_str());
    return 1;
  }
  std::string source = vornelo::host::pack::emitSource(*packed, argc == 4 ? argv[3] : "pageStore");
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << source;
  if (!out.flush()) {
    std::fprintf(stderr, "pack: cannot write %s\n", argv[2]);
    return 1;
  }
  size_t raw = 0, compressed = 0;
  for (const auto& f : packed->files) raw += f.raw.size(), compressed += f.compressed.size();
  std::printf("pack: %zu files, %zu bytes stored as %zu\n", packed->files.size(), raw, compressed);
  return 0;
}
