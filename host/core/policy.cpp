#include "host/core/policy.h"

namespace vornelo::host {

std::string pagePolicy(std::span<const std::string_view> globalHashes,
                       std::span<const std::string_view> pageHashes) {
  std::string scripts = "'self'";
  for (auto h : globalHashes) (scripts += " '") += std::string(h) += "'";
  for (auto h : pageHashes) (scripts += " ") += h;
  scripts += " 'wasm-unsafe-eval'";
  return "default-src 'self'; script-src " + scripts +
         "; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; font-src 'self' data:; "
         "connect-src 'self'; object-src 'none'; base-uri 'self'; form-action 'none'; "
         "frame-ancestors 'none'";
}

}  // namespace vornelo::host
