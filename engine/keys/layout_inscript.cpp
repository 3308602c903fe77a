// The InScript (Windows "Hindi Traditional") layout table.
//
// The text of every typing key on its four layers (base, Shift, AltGr, AltGr+Shift), "" where
// a layer types nothing. Every code point outside ASCII carries its Unicode name beside it, so
// a wrong cell shows in review. Combining signs stand alone, without a carrier.
#include "engine/keys/layouts.h"

namespace vornelo::keys {

namespace {

// clang-format off
constexpr LayoutTable TABLE[] = {
    {"Backquote", {
        "\u094a",               // DEVANAGARI VOWEL SIGN SHORT O
        "\u0912",               // DEVANAGARI LETTER SHORT O
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit1", {
        "\u0967",               // DEVANAGARI DIGIT ONE
        "\u090d",               // DEVANAGARI LETTER CANDRA E
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit2", {
        "\u0968",               // DEVANAGARI DIGIT TWO
        "\u0945",               // DEVANAGARI VOWEL SIGN CANDRA E
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit3", {
        "\u0969",               // DEVANAGARI DIGIT THREE
        "\u094d\u0930",         // DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER RA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit4", {
        "\u096a",               // DEVANAGARI DIGIT FOUR
        "\u0930\u094d",         // DEVANAGARI LETTER RA + DEVANAGARI SIGN VIRAMA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit5", {
        "\u096b",               // DEVANAGARI DIGIT FIVE
        "\u091c\u094d\u091e",   // DEVANAGARI LETTER JA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER NYA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit6", {
        "\u096c",               // DEVANAGARI DIGIT SIX
        "\u0924\u094d\u0930",   // DEVANAGARI LETTER TA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER RA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit7", {
        "\u096d",               // DEVANAGARI DIGIT SEVEN
        "\u0915\u094d\u0937",   // DEVANAGARI LETTER KA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER SSA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit8", {
        "\u096e",               // DEVANAGARI DIGIT EIGHT
        "\u0936\u094d\u0930",   // DEVANAGARI LETTER SHA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER RA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit9", {
        "\u096f",               // DEVANAGARI DIGIT NINE
        "(",
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit0", {
        "\u0966",               // DEVANAGARI DIGIT ZERO
        ")",
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Minus", {
        "-",
        "\u0903",               // DEVANAGARI SIGN VISARGA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Equal", {
        "\u0943",               // DEVANAGARI VOWEL SIGN VOCALIC R
        "\u090b",               // DEVANAGARI LETTER VOCALIC R
        "\u0944",               // DEVANAGARI VOWEL SIGN VOCALIC RR
        "\u0960",               // DEVANAGARI LETTER VOCALIC RR
    }},
    {"KeyQ", {
        "\u094c",               // DEVANAGARI VOWEL SIGN AU
        "\u0914",               // DEVANAGARI LETTER AU
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyW", {
        "\u0948",               // DEVANAGARI VOWEL SIGN AI
        "\u0910",               // DEVANAGARI LETTER AI
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyE", {
        "\u093e",               // DEVANAGARI VOWEL SIGN AA
        "\u0906",               // DEVANAGARI LETTER AA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyR", {
        "\u0940",               // DEVANAGARI VOWEL SIGN II
        "\u0908",               // DEVANAGARI LETTER II
        "\u0963",               // DEVANAGARI VOWEL SIGN VOCALIC LL
        "\u0961",               // DEVANAGARI LETTER VOCALIC LL
    }},
    {"KeyT", {
        "\u0942",               // DEVANAGARI VOWEL SIGN UU
        "\u090a",               // DEVANAGARI LETTER UU
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyY", {
        "\u092c",               // DEVANAGARI LETTER BA
        "\u092d",               // DEVANAGARI LETTER BHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyU", {
        "\u0939",               // DEVANAGARI LETTER HA
        "\u0919",               // DEVANAGARI LETTER NGA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyI", {
        "\u0917",               // DEVANAGARI LETTER GA
        "\u0918",               // DEVANAGARI LETTER GHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyO", {
        "\u0926",               // DEVANAGARI LETTER DA
        "\u0927",               // DEVANAGARI LETTER DHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyP", {
        "\u091c",               // DEVANAGARI LETTER JA
        "\u091d",               // DEVANAGARI LETTER JHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"BracketLeft", {
        "\u0921",               // DEVANAGARI LETTER DDA
        "\u0922",               // DEVANAGARI LETTER DDHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"BracketRight", {
        "\u093c",               // DEVANAGARI SIGN NUKTA
        "\u091e",               // DEVANAGARI LETTER NYA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Backslash", {
        "\u0949",               // DEVANAGARI VOWEL SIGN CANDRA O
        "\u0911",               // DEVANAGARI LETTER CANDRA O
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyA", {
        "\u094b",               // DEVANAGARI VOWEL SIGN O
        "\u0913",               // DEVANAGARI LETTER O
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyS", {
        "\u0947",               // DEVANAGARI VOWEL SIGN E
        "\u090f",               // DEVANAGARI LETTER E
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyD", {
        "\u094d",               // DEVANAGARI SIGN VIRAMA
        "\u0905",               // DEVANAGARI LETTER A
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyF", {
        "\u093f",               // DEVANAGARI VOWEL SIGN I
        "\u0907",               // DEVANAGARI LETTER I
        "\u0962",               // DEVANAGARI VOWEL SIGN VOCALIC L
        "\u090c",               // DEVANAGARI LETTER VOCALIC L
    }},
    {"KeyG", {
        "\u0941",               // DEVANAGARI VOWEL SIGN U
        "\u0909",               // DEVANAGARI LETTER U
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyH", {
        "\u092a",               // DEVANAGARI LETTER PA
        "\u092b",               // DEVANAGARI LETTER PHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyJ", {
        "\u0930",               // DEVANAGARI LETTER RA
        "\u0931",               // DEVANAGARI LETTER RRA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyK", {
        "\u0915",               // DEVANAGARI LETTER KA
        "\u0916",               // DEVANAGARI LETTER KHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyL", {
        "\u0924",               // DEVANAGARI LETTER TA
        "\u0925",               // DEVANAGARI LETTER THA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Semicolon", {
        "\u091a",               // DEVANAGARI LETTER CA
        "\u091b",               // DEVANAGARI LETTER CHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Quote", {
        "\u091f",               // DEVANAGARI LETTER TTA
        "\u0920",               // DEVANAGARI LETTER TTHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyZ", {
        "\u0946",               // DEVANAGARI VOWEL SIGN SHORT E
        "\u090e",               // DEVANAGARI LETTER SHORT E
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyX", {
        "\u0902",               // DEVANAGARI SIGN ANUSVARA
        "\u0901",               // DEVANAGARI SIGN CANDRABINDU
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyC", {
        "\u092e",               // DEVANAGARI LETTER MA
        "\u0923",               // DEVANAGARI LETTER NNA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyV", {
        "\u0928",               // DEVANAGARI LETTER NA
        "\u0929",               // DEVANAGARI LETTER NNNA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyB", {
        "\u0935",               // DEVANAGARI LETTER VA
        "\u0934",               // DEVANAGARI LETTER LLLA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyN", {
        "\u0932",               // DEVANAGARI LETTER LA
        "\u0933",               // DEVANAGARI LETTER LLA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyM", {
        "\u0938",               // DEVANAGARI LETTER SA
        "\u0936",               // DEVANAGARI LETTER SHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Comma", {
        ",",
        "\u0937",               // DEVANAGARI LETTER SSA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Period", {
        ".",
        "\u0964",               // DEVANAGARI DANDA
        "\u0965",               // DEVANAGARI DOUBLE DANDA
        "",                     // (AltGr+Shift: empty)
    }},
    {"Slash", {
        "\u092f",               // DEVANAGARI LETTER YA
        "\u092f\u093c",         // DEVANAGARI LETTER YA + DEVANAGARI SIGN NUKTA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
};
// clang-format on

}  // namespace

std::span<const LayoutTable> inscriptTable() { return TABLE; }

}  // namespace vornelo::keys
