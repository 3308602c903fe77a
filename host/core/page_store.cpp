#include "host/core/page_store.h"

#include <brotli/decode.h>

#include <algorithm>

namespace vornelo::host {

const StoredFile* PageStore::find(std::string_view path) const {
  auto it = std::lower_bound(files.begin(), files.end(), path,
                             [](const StoredFile& f, std::string_view p) { return f.path < p; });
  return it != files.end() && it->path == path ? &*it : nullptr;
}

std::span<const std::string_view> PageStore::pageHashes(std::string_view path) const {
  auto it = std::lower_bound(pageScripts.begin(), pageScripts.end(), path,
                             [](const PageScripts& s, std::string_view p) { return s.path < p; });
  if (it == pageScripts.end() || it->path != path) return {};
  return it->hashes;
}

std::optional<std::string> decompress(const StoredFile& file) {
  std::string out(file.rawSize, '\0');
  size_t size = out.size();
  // The raw size is known, so one call into a buffer of exactly that size suffices; a stream
  // that would produce more (or less) than recorded counts as damaged.
  auto result =
      BrotliDecoderDecompress(file.data.size(), reinterpret_cast<const uint8_t*>(file.data.data()),
                              &size, reinterpret_cast<uint8_t*>(out.data()));
  if (result != BROTLI_DECODER_RESULT_SUCCESS || size != file.rawSize) return std::nullopt;
  return out;
}

}  // namespace vornelo::host
