// UTF-8 text and Unicode normalisation for the engine.
//
// The engine compares Devanagari code point by code point, so every text that enters it is
// decoded once into code points and, where it is compared, normalised to NFC. Natively NFC
// comes from ICU; the WebAssembly build asks the page's String.prototype.normalize, so the
// module does not carry ICU's data.
//
// Invalid UTF-8 never fails: each bad byte decodes to U+FFFD, so outside text cannot crash
// or stall the engine.
#pragma once

#include <string>
#include <string_view>

namespace vornelo::text {

// UTF-8 -> code points. Malformed sequences, surrogates and overlong forms become U+FFFD.
std::u32string toCodePoints(std::string_view utf8);

// Code points -> UTF-8. Values that are not Unicode scalar values become U+FFFD.
std::string fromCodePoints(std::u32string_view cps);

// Appends one code point as UTF-8.
void appendUtf8(std::string& out, char32_t cp);

// Unicode Normalization Form C.
std::string nfc(std::string_view utf8);
std::u32string nfc(std::u32string_view cps);

}  // namespace vornelo::text
