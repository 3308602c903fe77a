// The page store: every file of the user interface, Brotli-compressed and compiled into the
// program by the pack build step (host/tools/pack), with the two script-hash lists the page
// policy is built from.
//
// Invariants (guaranteed by pack): `files` and `pageScripts` are sorted by path; every path
// begins with "/"; `data` is one complete Brotli stream whose output is `rawSize` bytes.
// The store is constant data: safe to read from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vornelo::host {

struct StoredFile {
  std::string_view path;  // "/practice.html"
  std::string_view data;  // Brotli stream
  std::size_t rawSize;
};

// The inline scripts of one page, in document order, each written "'sha256-…'".
struct PageScripts {
  std::string_view path;
  std::span<const std::string_view> hashes;
};

struct PageStore {
  std::span<const StoredFile> files;
  // One per stored script file, each written "sha256-…" (without quotes).
  std::span<const std::string_view> globalScriptHashes;
  std::span<const PageScripts> pageScripts;

  // The file stored under exactly `path` (with its leading "/"), or nullptr.
  const StoredFile* find(std::string_view path) const;
  // The inline-script hashes of the page at `path`; empty for anything that is not a page.
  std::span<const std::string_view> pageHashes(std::string_view path) const;
};

// The file's bytes, or nullopt when the stream is damaged (never for a store pack wrote).
std::optional<std::string> decompress(const StoredFile& file);

// The store of the user interface, generated at build time from ui/dist.
const PageStore& pageStore();

}  // namespace vornelo::host
