// The keystroke engine and the decomposition on any input: the first byte picks the layout,
// the rest is split at the first zero byte into a target text and a run of keys (each byte
// one of the 189 key tokens). Nothing may crash or read out of bounds, progress must stay
// within its sequence, and on English a typable target must come back from its own keys.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/keys/keys.h"

namespace {

using namespace vornelo;

// Progress works over every position of the target; longer targets only cost time here.
constexpr size_t MAX_TARGET_BYTES = 160;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const auto id = keys::ALL_LAYOUTS[data[0] % keys::ALL_LAYOUTS.size()];
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const size_t cut = rest.find('\0');
  const std::string_view target = rest.substr(0, std::min(cut, MAX_TARGET_BYTES));
  const std::string_view keyBytes =
      cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);

  std::vector<std::string> tokens;
  for (unsigned char b : keyBytes) tokens.push_back(keys::tokenAt(b % keys::TOKEN_COUNT));
  const keys::State state = keys::run(id, tokens);

  const keys::Progress p = keys::progress(id, target, state);
  if (p.next < -1 || p.next > static_cast<int>(p.seq.size())) std::abort();

  const keys::KeySeq seq = keys::encode(id, target);
  const bool typable = std::all_of(seq.begin(), seq.end(), [](const auto& k) { return k; });
  if (id == keys::LayoutId::english && typable) {
    std::vector<std::string> own;
    for (const auto& k : seq) own.push_back(*k);
    if (keys::run(id, own).out != target) std::abort();
  }
  return 0;
}
