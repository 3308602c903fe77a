#include "engine/keys/layouts.h"

namespace vornelo::keys {

std::span<const LayoutTable> remingtonTable() { return {}; }

}  // namespace vornelo::keys
