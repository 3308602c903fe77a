#include "host/core/loopback.h"

#include <algorithm>
#include <string>

namespace vornelo::host {

bool isOwnHost(std::string_view host, int port) {
  return host == "127.0.0.1:" + std::to_string(port);
}

bool rangesWithinCap(std::string_view range) {
  // "bytes=0-1,5-9": one more range per comma.
  return range.empty() ||
         static_cast<std::size_t>(std::count(range.begin(), range.end(), ',')) < kMaxRanges;
}

}  // namespace vornelo::host
