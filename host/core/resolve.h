// Which stored file answers an address. The pages link to addresses without extensions
// ("/practice", "/learn/inscript") while the store holds "/practice.html", and page-data
// requests carry a query; anything that matches nothing is answered with the home page, so a
// stale or mistyped address never shows an error.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vornelo::host {

// Percent-decodes `text`. A "%" not followed by two hex digits is kept as it is.
std::string percentDecode(std::string_view text);

// The store path (with its leading "/") for `address`, trying in order: the address itself,
// + ".html", + "/index.html", and finally "/index.html". `stored` says whether a path is in the
// store. Never fails: the last candidate is returned even when `stored` rejects it.
std::string resolvePath(std::string_view address,
                        const std::function<bool(std::string_view)>& stored);

}  // namespace vornelo::host
