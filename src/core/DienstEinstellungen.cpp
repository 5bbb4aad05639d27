/*
 * Gathers the phone system and debug flag from the operating system and the service identifiers
 * from a config file into one value, which other code then fetches through the registry.
 */
#include "core/DienstEinstellungen.h"

#include "core/Registry.h"
#include "engine/io/ConfigFile.h"
#include "engine/io/Files.h"
#include "engine/os/Os.h"

namespace glimmaro {

namespace {

// A missing key reads the same as one left blank: both give an empty string.
std::string text(const engine::ConfigFile& cfg, const char* section, const char* key) {
    return engine::as_text(cfg.get(section, key, ""), "");
}

}  // namespace

DienstEinstellungen DienstEinstellungen::lesen(const engine::Os& os, std::filesystem::path datei) {
    DienstEinstellungen e;
    const std::string name = os.platform_name();
    if (name == "iOS")
        e.system = IOS;
    else if (name == "Android")
        e.system = ANDROID;
    e.debug = os.is_debug_build();

    if (datei.empty())
        datei = engine::packaged_path(kDatei);
    engine::ConfigFile cfg;
    // System and debug flag are already set, so returning early here loses only the identifiers.
    if (!engine::file_exists(datei) || !cfg.load(datei))
        return e;
    e.werbung.app_ios = text(cfg, "werbung", "app_ios");
    e.werbung.app_android = text(cfg, "werbung", "app_android");
    e.werbung.einheit_ios = text(cfg, "werbung", "einheit_ios");
    e.werbung.einheit_android = text(cfg, "werbung", "einheit_android");
    e.werbung.test_einheit_ios = text(cfg, "werbung", "test_einheit_ios");
    e.werbung.test_einheit_android = text(cfg, "werbung", "test_einheit_android");
    e.website = text(cfg, "quingames", "website");
    return e;
}

const DienstEinstellungen& DienstEinstellungen::aktuell() {
    static const DienstEinstellungen desktop;
    // Looked up on each call, so a reference fetched before registration keeps showing the empty
    // desktop values.
    const auto* registered = Registry::get<DienstEinstellungen>();
    return registered ? *registered : desktop;
}

}  // namespace glimmaro
