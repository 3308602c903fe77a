// The content security policy a page is served with. Scripts run only from the origin or when
// their text hashes to a listed value: every stored script file and the page's own inline
// scripts. The engine is WebAssembly, so 'wasm-unsafe-eval' is the one addition; nothing else
// (no 'unsafe-inline', no 'unsafe-eval') is ever allowed for scripts.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vornelo::host {

// `globalHashes` are written "sha256-…" (quoted here), `pageHashes` "'sha256-…'" (as they are).
std::string pagePolicy(std::span<const std::string_view> globalHashes,
                       std::span<const std::string_view> pageHashes);

}  // namespace vornelo::host
