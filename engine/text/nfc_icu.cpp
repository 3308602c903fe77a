// Native NFC through ICU. The WebAssembly build links nfc_js.cpp instead.
#ifndef __EMSCRIPTEN__
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include "engine/text/text.h"

namespace vornelo::text {

std::string nfc(std::string_view utf8) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(status);
  // ICU replaces invalid UTF-8 itself; our own decoder is run first so both builds agree.
  const std::string clean = fromCodePoints(toCodePoints(utf8));
  if (U_FAILURE(status)) return clean;
  const auto src = icu::UnicodeString::fromUTF8(clean);
  if (n->isNormalized(src, status) && U_SUCCESS(status)) return clean;
  status = U_ZERO_ERROR;
  icu::UnicodeString dst = n->normalize(src, status);
  if (U_FAILURE(status)) return clean;
  std::string out;
  dst.toUTF8String(out);
  return out;
}

}  // namespace vornelo::text
#endif
