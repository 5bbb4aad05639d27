// The PO parser of the translations: any text gives a catalog, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/Log.h"
#include "engine/io/Translations.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::Translations::Catalog catalog = engine::Translations::parse_po(text, "fuzz.po");
    for (const auto& [key, value] : catalog) {
        if (key.empty())
            return 0;
    }
    return 0;
}
