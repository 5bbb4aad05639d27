// The cloud copy: any record the game service hands back is read, judged
// and summarised for the save choice without a crash, and one that passes
// the checks migrates to a save document the game state can read.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/SaveSystem.h"
#include "core/Sicherung.h"
#include "engine/io/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glimmaro::Sicherung;
    engine::LogCapture quiet;
    const engine::Value fern =
        Sicherung::lesen(std::string_view(reinterpret_cast<const char*>(data), size));
    const engine::Value lokal = glimmaro::SaveSystem::default_data();
    Sicherung::entscheiden(lokal, fern);
    Sicherung::neuer_als_wir(fern);
    Sicherung::wolke(fern);
    const engine::Value& daten = engine::member(fern, "daten");
    Sicherung::fingerabdruck(daten);
    Sicherung::leer(daten);
    if (!Sicherung::daten_brauchbar(fern))
        return 0;
    Sicherung::zusammenfassung(daten);
    const auto migriert = glimmaro::SaveSystem::migrate_at(daten, 1'700'000'000.0);
    if (!migriert || !migriert->is_object())
        std::abort();
    Sicherung::zusammenfassung(*migriert);
    Sicherung::packen(*migriert, 1'700'000'000.0);
    return 0;
}
