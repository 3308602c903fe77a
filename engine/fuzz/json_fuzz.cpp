// The command line's JSON reader on any bytes: it must never crash or hang, and whatever it
// accepts must be written and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/cli/json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vornelo::cli;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto value = json::parse(text);
  if (!value) return 0;
  const auto again = json::parse(json::write(*value));
  if (!again || json::write(*again) != json::write(*value)) std::abort();
  return 0;
}
