#include "engine/keys/layouts.h"

namespace vornelo::keys {

std::span<const LayoutTable> inscriptTable() { return {}; }

}  // namespace vornelo::keys
