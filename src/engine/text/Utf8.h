#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// UTF-8 to code points and back. Broken sequences become U+FFFD, one per
// bad byte, so text from outside never stops shaping.
class Utf8 final {
public:
    // `byte_offsets`, when given, receives the byte offset of each code point
    // in `text` plus one final entry holding text.size().
    static std::u32string decode(std::string_view text, std::vector<int>* byte_offsets = nullptr);
    static std::string encode(std::u32string_view text);
};

}  // namespace engine
