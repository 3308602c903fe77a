// NFC in the WebAssembly build: the page's own String.prototype.normalize, so the module
// carries no Unicode data tables of its own.
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include <cstdlib>

#include "engine/text/text.h"

// clang-format off
EM_JS(char*, vornelo_js_nfc, (const char* s), {
  const out = UTF8ToString(s).normalize("NFC");
  const n = lengthBytesUTF8(out) + 1;
  const p = _malloc(n);
  stringToUTF8(out, p, n);
  return p;
});
// clang-format on

namespace vornelo::text {

std::string nfc(std::string_view utf8) {
  const std::string clean = fromCodePoints(toCodePoints(utf8));
  // Pure ASCII is already NFC; most English text never crosses into JavaScript.
  bool ascii = true;
  for (unsigned char c : clean) ascii = ascii && c < 0x80 && c != 0;
  if (ascii) return clean;
  // An embedded NUL would cut the C string short; keep such text as it is.
  if (clean.find('\0') != std::string::npos) return clean;
  char* p = vornelo_js_nfc(clean.c_str());
  std::string out(p);
  std::free(p);
  return out;
}

}  // namespace vornelo::text
#endif
