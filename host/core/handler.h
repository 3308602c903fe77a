// The request handler shared by the window's private scheme and the loopback server: an
// address in, the stored bytes with their headers out. It is the only channel between the pages
// and the host.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/page_store.h"

namespace vornelo::host {

struct Response {
  std::string path;  // the store path that answered
  std::string body;
  std::string_view contentType;
  std::string policy;  // empty unless the file is a page
  // Every header to send, Content-Type first; both backends send exactly these.
  std::vector<std::pair<std::string, std::string>> headers() const;
};

// The answer to `address` (the request target: path, maybe query and fragment). Every address
// gets the stored file or the home page; nullopt only when the store lacks even the home page or
// holds a damaged stream.
std::optional<Response> respond(const PageStore& store, std::string_view address);

}  // namespace vornelo::host
