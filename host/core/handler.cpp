#include "host/core/handler.h"

#include "host/core/content_type.h"
#include "host/core/policy.h"
#include "host/core/resolve.h"

namespace vornelo::host {

std::vector<std::pair<std::string, std::string>> Response::headers() const {
  std::vector<std::pair<std::string, std::string>> h = {
      {"Content-Type", std::string(contentType)},
      {"X-Content-Type-Options", "nosniff"},
      // The store changes only with the program, and a stale page after an update would run
      // against hashes it no longer matches.
      {"Cache-Control", "no-cache"},
  };
  if (!policy.empty()) h.emplace_back("Content-Security-Policy", policy);
  return h;
}

std::optional<Response> respond(const PageStore& store, std::string_view address) {
  std::string path =
      resolvePath(address, [&](std::string_view p) { return store.find(p) != nullptr; });
  const StoredFile* file = store.find(path);
  if (file == nullptr) return std::nullopt;
  auto body = decompress(*file);
  if (!body) return std::nullopt;
  Response r{path, std::move(*body), {}, {}};
  r.contentType = contentType(path, r.body);
  if (path.ends_with(".html"))
    r.policy = pagePolicy(store.globalScriptHashes, store.pageHashes(path));
  return r;
}

}  // namespace vornelo::host
