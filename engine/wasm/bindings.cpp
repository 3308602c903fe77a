// The engine as the pages see it: the only file that knows JavaScript exists.
//
// Records cross as value objects and lists as arrays, so the pages never call .delete() on
// them; long-lived engine objects (a typing session) are classes whose owner in ui/src/engine
// deletes them. Each area of the engine has its own EMSCRIPTEN_BINDINGS block below.
#include <emscripten/bind.h>

#include <string>

#include "engine/text/text.h"

using namespace emscripten;

namespace {

std::string engineVersion() { return "0.1.0"; }

}  // namespace

EMSCRIPTEN_BINDINGS(text) {
  function("engineVersion", &engineVersion);
  function("nfc", +[](const std::string& s) { return vornelo::text::nfc(s); });
}
