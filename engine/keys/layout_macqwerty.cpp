// The Mac Devanagari QWERTY (phonetic) layout table.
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
        "\u0946",               // DEVANAGARI VOWEL SIGN SHORT E
        "\u090e",               // DEVANAGARI LETTER SHORT E
        "\u20b9",               // INDIAN RUPEE SIGN
        "~",
    }},
    {"Digit1", {
        "\u0967",               // DEVANAGARI DIGIT ONE
        "!",
        "1",
        "\u2026",               // HORIZONTAL ELLIPSIS
    }},
    {"Digit2", {
        "\u0968",               // DEVANAGARI DIGIT TWO
        "@",
        "2",
        "\u00a9",               // COPYRIGHT SIGN
    }},
    {"Digit3", {
        "\u0969",               // DEVANAGARI DIGIT THREE
        "#",
        "3",
        "\u00ae",               // REGISTERED SIGN
    }},
    {"Digit4", {
        "\u096a",               // DEVANAGARI DIGIT FOUR
        "$",
        "4",
        "\u2122",               // TRADE MARK SIGN
    }},
    {"Digit5", {
        "\u096b",               // DEVANAGARI DIGIT FIVE
        "%",
        "5",
        "\u2019",               // RIGHT SINGLE QUOTATION MARK
    }},
    {"Digit6", {
        "\u096c",               // DEVANAGARI DIGIT SIX
        "^",
        "6",
        "\u2018",               // LEFT SINGLE QUOTATION MARK
    }},
    {"Digit7", {
        "\u096d",               // DEVANAGARI DIGIT SEVEN
        "&",
        "7",
        "\u2013",               // EN DASH
    }},
    {"Digit8", {
        "\u096e",               // DEVANAGARI DIGIT EIGHT
        "*",
        "8",
        "\u2022",               // BULLET
    }},
    {"Digit9", {
        "\u096f",               // DEVANAGARI DIGIT NINE
        "(",
        "9",
        "",                     // (AltGr+Shift: empty)
    }},
    {"Digit0", {
        "\u0966",               // DEVANAGARI DIGIT ZERO
        ")",
        "0",
        "\u00d7",               // MULTIPLICATION SIGN
    }},
    {"Minus", {
        "-",
        "_",
        "_",
        "\u2212",               // MINUS SIGN
    }},
    {"Equal", {
        "=",
        "+",
        "=",
        "+",
    }},
    {"KeyQ", {
        "\u0945",               // DEVANAGARI VOWEL SIGN CANDRA E
        "\u0949",               // DEVANAGARI VOWEL SIGN CANDRA O
        "\u090d",               // DEVANAGARI LETTER CANDRA E
        "\u0911",               // DEVANAGARI LETTER CANDRA O
    }},
    {"KeyW", {
        "\u0905",               // DEVANAGARI LETTER A
        "\u0906",               // DEVANAGARI LETTER AA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyE", {
        "\u0947",               // DEVANAGARI VOWEL SIGN E
        "\u0948",               // DEVANAGARI VOWEL SIGN AI
        "\u090f",               // DEVANAGARI LETTER E
        "\u0910",               // DEVANAGARI LETTER AI
    }},
    {"KeyR", {
        "\u0930",               // DEVANAGARI LETTER RA
        "\u0943",               // DEVANAGARI VOWEL SIGN VOCALIC R
        "\u090b",               // DEVANAGARI LETTER VOCALIC R
        "\u0931",               // DEVANAGARI LETTER RRA
    }},
    {"KeyT", {
        "\u0924",               // DEVANAGARI LETTER TA
        "\u0925",               // DEVANAGARI LETTER THA
        "\u091f",               // DEVANAGARI LETTER TTA
        "\u0920",               // DEVANAGARI LETTER TTHA
    }},
    {"KeyY", {
        "\u092f",               // DEVANAGARI LETTER YA
        "\u092f\u093c",         // DEVANAGARI LETTER YA + DEVANAGARI SIGN NUKTA
        "\u092f\u093c",         // DEVANAGARI LETTER YA + DEVANAGARI SIGN NUKTA
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyU", {
        "\u0941",               // DEVANAGARI VOWEL SIGN U
        "\u0942",               // DEVANAGARI VOWEL SIGN UU
        "\u0909",               // DEVANAGARI LETTER U
        "\u090a",               // DEVANAGARI LETTER UU
    }},
    {"KeyI", {
        "\u093f",               // DEVANAGARI VOWEL SIGN I
        "\u0940",               // DEVANAGARI VOWEL SIGN II
        "\u0907",               // DEVANAGARI LETTER I
        "\u0908",               // DEVANAGARI LETTER II
    }},
    {"KeyO", {
        "\u094b",               // DEVANAGARI VOWEL SIGN O
        "\u094c",               // DEVANAGARI VOWEL SIGN AU
        "\u0913",               // DEVANAGARI LETTER O
        "\u0914",               // DEVANAGARI LETTER AU
    }},
    {"KeyP", {
        "\u092a",               // DEVANAGARI LETTER PA
        "\u092b",               // DEVANAGARI LETTER PHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"BracketLeft", {
        "\u0970",               // DEVANAGARI ABBREVIATION SIGN
        "[",
        "[",
        "{",
    }},
    {"BracketRight", {
        "\u20b9",               // INDIAN RUPEE SIGN
        "]",
        "]",
        "}",
    }},
    {"Backslash", {
        "\u094a",               // DEVANAGARI VOWEL SIGN SHORT O
        "\u0912",               // DEVANAGARI LETTER SHORT O
        "\\",
        "|",
    }},
    {"KeyA", {
        "\u093e",               // DEVANAGARI VOWEL SIGN AA
        "\u093e",               // DEVANAGARI VOWEL SIGN AA
        "\u0905",               // DEVANAGARI LETTER A
        "\u0906",               // DEVANAGARI LETTER AA
    }},
    {"KeyS", {
        "\u0938",               // DEVANAGARI LETTER SA
        "\u0936",               // DEVANAGARI LETTER SHA
        "\u0936\u094d\u0930",   // DEVANAGARI LETTER SHA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER RA
        "\u0937",               // DEVANAGARI LETTER SSA
    }},
    {"KeyD", {
        "\u0926",               // DEVANAGARI LETTER DA
        "\u0927",               // DEVANAGARI LETTER DHA
        "\u0921",               // DEVANAGARI LETTER DDA
        "\u0922",               // DEVANAGARI LETTER DDHA
    }},
    {"KeyF", {
        "\u094d",               // DEVANAGARI SIGN VIRAMA
        "\u093c",               // DEVANAGARI SIGN NUKTA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyG", {
        "\u0917",               // DEVANAGARI LETTER GA
        "\u0918",               // DEVANAGARI LETTER GHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyH", {
        "\u0939",               // DEVANAGARI LETTER HA
        "\u0903",               // DEVANAGARI SIGN VISARGA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyJ", {
        "\u091c",               // DEVANAGARI LETTER JA
        "\u091d",               // DEVANAGARI LETTER JHA
        "\u091c\u094d\u091e",   // DEVANAGARI LETTER JA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER NYA
        "\u0979",               // DEVANAGARI LETTER ZHA
    }},
    {"KeyK", {
        "\u0915",               // DEVANAGARI LETTER KA
        "\u0916",               // DEVANAGARI LETTER KHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyL", {
        "\u0932",               // DEVANAGARI LETTER LA
        "\u0933",               // DEVANAGARI LETTER LLA
        "\u0934",               // DEVANAGARI LETTER LLLA
        "",                     // (AltGr+Shift: empty)
    }},
    {"Semicolon", {
        ";",
        ":",
        ";",
        ":",
    }},
    {"Quote", {
        "'",
        "\"",
        "\u093d",               // DEVANAGARI SIGN AVAGRAHA
        "\"",
    }},
    {"KeyZ", {
        "\u0919",               // DEVANAGARI LETTER NGA
        "\u0901",               // DEVANAGARI SIGN CANDRABINDU
        "",                     // (AltGr: empty)
        "\u0912",               // DEVANAGARI LETTER SHORT O
    }},
    {"KeyX", {
        "\u0937",               // DEVANAGARI LETTER SSA
        "\u0915\u094d\u0937",   // DEVANAGARI LETTER KA + DEVANAGARI SIGN VIRAMA + DEVANAGARI LETTER SSA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyC", {
        "\u091a",               // DEVANAGARI LETTER CA
        "\u091b",               // DEVANAGARI LETTER CHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyV", {
        "\u0935",               // DEVANAGARI LETTER VA
        "",                     // (Shift: empty)
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyB", {
        "\u092c",               // DEVANAGARI LETTER BA
        "\u092d",               // DEVANAGARI LETTER BHA
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"KeyN", {
        "\u0928",               // DEVANAGARI LETTER NA
        "\u0923",               // DEVANAGARI LETTER NNA
        "\u091e",               // DEVANAGARI LETTER NYA
        "\u0929",               // DEVANAGARI LETTER NNNA
    }},
    {"KeyM", {
        "\u092e",               // DEVANAGARI LETTER MA
        "\u0902",               // DEVANAGARI SIGN ANUSVARA
        "\u0901",               // DEVANAGARI SIGN CANDRABINDU
        "\u0950",               // DEVANAGARI OM
    }},
    {"Comma", {
        ",",
        "<",
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
    {"Period", {
        "\u0964",               // DEVANAGARI DANDA
        ">",
        ".",
        "\u0965",               // DEVANAGARI DOUBLE DANDA
    }},
    {"Slash", {
        "/",
        "?",
        "",                     // (AltGr: empty)
        "",                     // (AltGr+Shift: empty)
    }},
};
// clang-format on

}  // namespace

std::span<const LayoutTable> macqwertyTable() { return TABLE; }

}  // namespace vornelo::keys
