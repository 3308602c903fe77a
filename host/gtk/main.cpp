// Vornelo: one window showing the pages compiled into the program. No command line, no
// configuration file, no network: everything the user keeps is in the web view's storage.
#include <cstdio>

#include "host/core/handler.h"
#include "host/window.h"

#ifdef VORNELO_WINDOW_ICONS
namespace vornelo::host {
const PageStore& iconStore();  // assets/icons, packed at build time
}
#endif

int main() {
  using namespace vornelo::host;
  const PageStore& store = pageStore();
  WindowConfig config;
#ifdef VORNELO_WINDOW_ICONS
  for (const char* size : {"16", "24", "32", "48", "64", "256"}) {
    const StoredFile* f = iconStore().find(std::string("/icon-") + size + ".png");
    if (f == nullptr) continue;
    if (auto png = decompress(*f)) config.iconPngs.push_back(std::move(*png));
  }
#endif
  std::string error;
  auto window = Window::create(config, &error);
  if (!window) {
    std::fprintf(stderr, "Vornelo: the application cannot be built: %s.\n", error.c_str());
    return 1;
  }
  window->serve([&store](std::string_view target) { return respond(store, target); });
  return window->run();
}
