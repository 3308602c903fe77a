#include "host/core/resolve.h"

namespace vornelo::host {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
        hexValue(text[i + 2]) >= 0) {
      out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

std::string resolvePath(std::string_view address,
                        const std::function<bool(std::string_view)>& stored) {
  std::string_view path = address.substr(0, address.find_first_of("?#"));
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percentDecode(path);
  // The key is the path without its leading "/"; the store's paths keep theirs, so the
  // candidates are "/" + key. The store is an exact-match table and never a file system, so
  // "..", NUL bytes or doubled slashes simply match nothing and fall through to the home page.
  std::string_view key = decoded;
  if (key.starts_with('/')) key.remove_prefix(1);
  if (key.empty()) return "/index.html";
  std::string candidate(1, '/');
  candidate += key;
  if (stored(candidate)) return candidate;
  if (stored(candidate + ".html")) return candidate + ".html";
  if (stored(candidate + "/index.html")) return candidate + "/index.html";
  return "/index.html";
}

}  // namespace vornelo::host
