// Another player's card, as it arrives with a leaderboard row: any number
// or tag text unpacks to a card of known ids, or to none, and what unpacks
// packs again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "core/Profilkarte.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "support/TestPaths.h"

namespace {

const glimmaro::Profilkarte::Tabelle& tabelle() {
    static const glimmaro::Profilkarte::Tabelle t = [] {
        engine::DataRoots::set_packaged(glimmaro::test::source_dir());
        return glimmaro::Profilkarte::Tabelle::laden();
    }();
    return t;
}

void pruefen(std::int64_t zahl) {
    using glimmaro::Profilkarte;
    const engine::Value karte = Profilkarte::entpacken(zahl, tabelle());
    if (karte.empty())
        return;
    const std::int64_t wieder = Profilkarte::packen(karte, tabelle());
    if (wieder < 0 || Profilkarte::als_text(wieder).size() != Profilkarte::TEXT_LAENGE)
        std::abort();
    Profilkarte::entpacken(wieder, tabelle());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    std::int64_t zahl = 0;
    std::memcpy(&zahl, data, std::min(size, sizeof zahl));
    pruefen(zahl);
    pruefen(glimmaro::Profilkarte::aus_text(
        std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
