// The one window of the program, independent of the platform that draws it. A backend (GTK +
// WebKitGTK here; a WebView2 backend would sit beside it) implements these three steps:
//   create — make the window and its web view from the configuration;
//   serve  — answer the web view's requests for the pages' origin with the handler;
//   run    — load the home page and run the message loop until the window is closed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/handler.h"

namespace vornelo::host {

struct WindowConfig {
  std::string title = "Vornelo";
  int width = 1280;  // inner size, logical pixels
  int height = 820;
  int minWidth = 960;
  int minHeight = 640;
  // Names the per-user folder of the web view's storage. Never change it: the stored profiles
  // are found again only under the same name (and the same origin).
  std::string productId = "com.vornelo.desktop";
  // PNG files of the window icon in several sizes; the desktop picks the one it needs. May be
  // empty (the desktop's generic icon is shown).
  std::vector<std::string> iconPngs;
};

// Answers one request target ("/practice?x=1"); nullopt means not found.
using RequestHandler = std::function<std::optional<Response>(std::string_view target)>;

class Window {
 public:
  virtual ~Window() = default;
  // nullptr, with `error` set, when the window or its web view cannot be made (no display, no
  // web engine).
  static std::unique_ptr<Window> create(const WindowConfig& config, std::string* error);
  virtual void serve(RequestHandler handler) = 0;
  // Returns the process exit code.
  virtual int run() = 0;
};

}  // namespace vornelo::host
