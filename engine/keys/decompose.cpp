#include "engine/keys/decompose.h"

namespace vornelo::keys {

KeySeq encode(LayoutId, std::string_view) { return {}; }

Progress progress(LayoutId, std::string_view, const State&) { return {}; }

}  // namespace vornelo::keys
