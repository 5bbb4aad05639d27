/*
 * Checks picture names and paths and fetches the matching textures from the shared cache. A path
 * is first split by aus_pfad() into a bare name and a small-copy flag, then takes the same route
 * as a name. Lookups answer false or null instead of failing.
 */
#include "ui/Bilder.h"

#include "core/Registry.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/TextureCache.h"

namespace glimmaro {

namespace {
constexpr std::string_view kOrdner = "assets/ki/";
constexpr std::string_view kVorschau = "vorschau/";
constexpr std::string_view kEndung = ".png";
}  // namespace

engine::TextureCache* Bilder::cache() {
    return Registry::get<engine::TextureCache>(kName);
}

bool Bilder::gibt_es(std::string_view name, bool vorschau) {
    // The name is checked first, so one with separators or dots never reaches the file lookup.
    return engine::is_safe_name(name) && engine::TextureCache::exists(name, vorschau);
}

bool Bilder::inhalt_gibt_es(std::string_view name, std::string_view woher) {
    if (name.empty())
        return false;
    if (!engine::is_safe_name(name)) {
        engine::log_warning(std::string(woher) + ": Bildname abgelehnt: \"" + std::string(name) +
                            "\"");
        return false;
    }
    return engine::TextureCache::exists(name);
}

std::shared_ptr<engine::Texture> Bilder::laden(std::string_view name, bool vorschau) {
    engine::TextureCache* c = cache();
    // Existence is settled before get(), so the cache is not asked for a picture that is not
    // packaged.
    if (!c || !gibt_es(name, vorschau))
        return nullptr;
    return c->get(name, vorschau);
}

std::optional<Bilder::Name> Bilder::aus_pfad(std::string_view pfad) {
    if (!pfad.starts_with(kOrdner) || !pfad.ends_with(kEndung))
        return std::nullopt;
    // "assets/ki/vorschau/ui_x.png" becomes "vorschau/ui_x" here, then "ui_x" with the flag set.
    // Prefix and suffix cannot overlap, since one ends in a slash and the other has none.
    pfad.remove_prefix(kOrdner.size());
    pfad.remove_suffix(kEndung.size());
    Name name;
    if (pfad.starts_with(kVorschau)) {
        name.vorschau = true;
        pfad.remove_prefix(kVorschau.size());
    }
    // Checked after the known folders are removed, so a deeper subfolder still holds a slash and
    // is refused.
    if (!engine::is_safe_name(pfad))
        return std::nullopt;
    name.name = std::string(pfad);
    return name;
}

bool Bilder::pfad_gibt_es(std::string_view pfad) {
    const auto name = aus_pfad(pfad);
    return name && gibt_es(name->name, name->vorschau);
}

bool Bilder::inhaltsname(std::string_view name, std::string_view wer) {
    if (name.empty())
        return false;
    // Judges the spelling only; whether the picture exists is not asked here.
    if (engine::is_safe_name(name))
        return true;
    engine::log_warning("[" + std::string(wer) + "] Bildname '" + std::string(name) +
                        "' abgelehnt: nur a-z, 0-9 und _ sind erlaubt.");
    return false;
}

std::shared_ptr<engine::Texture> Bilder::pfad_laden(std::string_view pfad) {
    const auto name = aus_pfad(pfad);
    return name ? laden(name->name, name->vorschau) : nullptr;
}

}  // namespace glimmaro
