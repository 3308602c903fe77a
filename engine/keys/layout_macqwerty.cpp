#include "engine/keys/layouts.h"

namespace vornelo::keys {

std::span<const LayoutTable> macqwertyTable() { return {}; }

}  // namespace vornelo::keys
