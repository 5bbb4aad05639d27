/*
 * Writes an image as PNG to one fixed path under the user directory and hands it to the registered
 * share sheet, if there is one.
 */
#include "core/Teilen.h"

#include <filesystem>
#include <system_error>

#include "core/Registry.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "platform/ShareSheet.h"

namespace glimmaro {

namespace {

platform::ShareSheet* blatt() {
    return Registry::get<platform::ShareSheet>(Teilen::kBlatt);
}

// If the absolute path cannot be worked out, the path is used as it is instead of failing.
std::filesystem::path datei() {
    std::error_code fehler;
    const auto pfad = engine::user_path(Teilen::DATEI);
    const auto absolut = std::filesystem::absolute(pfad, fehler);
    return fehler ? pfad : absolut;
}

}  // namespace

Teilen::Ausgang Teilen::bild(const engine::Image& bild, const std::string& titel) {
    const auto pfad = datei();
    std::error_code fehler;
    std::filesystem::create_directories(pfad.parent_path(), fehler);
    if (fehler || !engine::ImageCodec::save_png(bild, pfad)) {
        // No sheet opens on a file that is not there.
        engine::log_warning("[Teilen] Bild nicht schreibbar: " + pfad.string());
        return Ausgang::Fehlgeschlagen;
    }
    platform::ShareSheet* sheet = blatt();
    // Without a sheet the picture still stays on disk, and gespeichert_unter() tells the caller
    // where.
    if (!sheet)
        return Ausgang::Gespeichert;
    sheet->share_image(pfad, titel, titel, TEXT);
    return Ausgang::Geteilt;
}

std::string Teilen::gespeichert_unter() {
    return datei().string();
}

bool Teilen::verfuegbar() {
    return blatt() != nullptr;
}

}  // namespace glimmaro
