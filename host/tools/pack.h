// The pack build step: turns the built user interface (a folder) into the page store compiled
// into the program. Every file is stored Brotli-compressed under its path relative to the folder;
// every script file and every inline script of every page is hashed for the page policy.
//
// A page's inline scripts are hashed as the browser sees them: the raw text between the tags
// after the parser's newline normalisation (CR LF and lone CR become LF), so a document saved
// with Windows line ends still matches its policy.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornelo::host::pack {

// The text of every inline script element (no src attribute) in document order, data blocks
// such as application/ld+json included. Script-like text inside comments is not a script.
std::vector<std::string> inlineScripts(std::string_view html);

// "sha256-" + Base64 of the SHA-256 digest of `text`.
std::string scriptHash(std::string_view text);

std::optional<std::string> brotliCompress(std::string_view data);

struct PackedFile {
  std::string path;  // "/practice.html"
  std::string raw;
  std::string compressed;
  std::vector<std::string> inlineHashes;  // pages only, each "'sha256-…'"
};

struct Packed {
  std::vector<PackedFile> files;          // sorted by path
  std::vector<std::string> globalHashes;  // one per script file, in path order
};

// Reads and packs every regular file under `root`; nullopt (with `error` set) when a file cannot
// be read or compressed.
std::optional<Packed> packFolder(const std::filesystem::path& root, std::string* error);

// C++ source defining `const PageStore& <function>()` in namespace vornelo::host.
std::string emitSource(const Packed& packed, std::string_view function);

}  // namespace vornelo::host::pack
