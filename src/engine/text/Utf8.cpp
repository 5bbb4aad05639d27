/*
 * Converts UTF-8 to code points and back, one character at a time. decode checks each sequence in
 * full before accepting it, and can record where each code point began in the bytes. Both
 * directions put U+FFFD in place of surrogates and values above U+10FFFF.
 */
#include "engine/text/Utf8.h"

namespace engine {

std::u32string Utf8::decode(std::string_view text, std::vector<int>* byte_offsets) {
    std::u32string out;
    out.reserve(text.size());
    if (byte_offsets) {
        byte_offsets->clear();
        byte_offsets->reserve(text.size() + 1);
    }
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        // The smallest code point that needs this length, used to refuse overlong forms. The bytes
        // C0 80 decode to 0, which is below 0x80, so each of the two becomes U+FFFD.
        char32_t min = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xe0) == 0xc0) {
            length = 2;
            cp = lead & 0x1f;
            min = 0x80;
        } else if ((lead & 0xf0) == 0xe0) {
            length = 3;
            cp = lead & 0x0f;
            min = 0x800;
        } else if ((lead & 0xf8) == 0xf0) {
            length = 4;
            cp = lead & 0x07;
            min = 0x10000;
        }
        // Length 0 means the byte cannot start a sequence. The bounds test must come before the
        // loop, which reads up to length - 1 bytes ahead.
        bool ok = length > 0 && i + length <= text.size();
        for (int k = 1; ok && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            ok = (next & 0xc0) == 0x80;
            // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
            cp = (cp << 6) | (next & 0x3f);
        }
        ok = ok && cp >= min && cp <= 0x10ffff && (cp < 0xd800 || cp > 0xdfff);
        if (byte_offsets) {
            // Recorded before `i` moves on, so it is the offset of the first byte.
            byte_offsets->push_back(static_cast<int>(i));
        }
        if (ok) {
            out.push_back(cp);
            i += length;
        } else {
            out.push_back(U'\uFFFD');
            // Skips just the lead byte, so a good character after a cut sequence survives: E2 41
            // gives U+FFFD and then "A".
            i += 1;
        }
    }
    if (byte_offsets) {
        byte_offsets->push_back(static_cast<int>(text.size()));
    }
    return out;
}

std::string Utf8::encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        // Replaced before the length is chosen, so the last branch sees nothing above 0x10ffff and
        // four bytes are enough.
        if (cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            cp = U'\uFFFD';
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xc0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xe0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        } else {
            out.push_back(static_cast<char>(0xf0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3f)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3f)));
        }
    }
    return out;
}

}  // namespace engine
