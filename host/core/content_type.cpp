#include "host/core/content_type.h"

#include <array>
#include <utility>

namespace vornelo::host {
namespace {

using namespace std::string_view_literals;

struct Signature {
  std::string_view prefix;
  size_t offset;  // where `prefix` must start
  std::string_view type;
};

// WebP is "RIFF" <size> "WEBP": checked as two signatures below.
constexpr std::array SIGNATURES = {
    Signature{"\x89PNG\r\n\x1a\n"sv, 0, "image/png"sv},
    Signature{"\xFF\xD8\xFF"sv, 0, "image/jpeg"sv},
    Signature{"wOF2"sv, 0, "font/woff2"sv},
    Signature{"wOFF"sv, 0, "font/woff"sv},
    Signature{"\0\0\1\0"sv, 0, "image/vnd.microsoft.icon"sv},
    Signature{"\0asm"sv, 0, "application/wasm"sv},
    Signature{"GIF8"sv, 0, "image/gif"sv},
};

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> EXTENSIONS = {{
    {".html", "text/html; charset=utf-8"},
    {".txt", "text/plain; charset=utf-8"},
    {".js", "text/javascript; charset=utf-8"},
    {".mjs", "text/javascript; charset=utf-8"},
    {".css", "text/css; charset=utf-8"},
    {".json", "application/json"},
    {".webmanifest", "application/manifest+json"},
    {".xml", "application/xml"},
    {".svg", "image/svg+xml"},
    {".wasm", "application/wasm"},
    {".woff2", "font/woff2"},
    {".png", "image/png"},
    {".webp", "image/webp"},
    {".ico", "image/vnd.microsoft.icon"},
}};

bool hasAt(std::string_view bytes, size_t offset, std::string_view prefix) {
  return bytes.size() >= offset + prefix.size() && bytes.substr(offset, prefix.size()) == prefix;
}

}  // namespace

std::string_view contentType(std::string_view path, std::string_view bytes) {
  for (const auto& s : SIGNATURES) {
    if (hasAt(bytes, s.offset, s.prefix)) return s.type;
  }
  if (hasAt(bytes, 0, "RIFF") && hasAt(bytes, 8, "WEBP")) return "image/webp";
  for (const auto& [ext, type] : EXTENSIONS) {
    if (path.ends_with(ext)) return type;
  }
  return "application/octet-stream";
}

}  // namespace vornelo::host
