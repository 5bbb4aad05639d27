/*
 * Gates usage events on the consent flag in the save document and cleans their values before they
 * go to the service. start() launches the core component; its callback starts the analytics and
 * crash parts, sets bereit_ and applies the consent for the first time. Until then melden() adds
 * allowed events to the local log but sends nothing. setze_erlaubt() saves the answer before it
 * calls apply_consent(), which reads it back from the save document.
 */
#include "core/Auswertung.h"

#include <array>
#include <string_view>

#include "core/Registry.h"
#include "core/SaveSystem.h"

namespace glimmaro {

namespace {

constexpr std::array<std::string_view, 7> VERBOTEN = {"name", "spitzname",  "profil", "foto",
                                                      "bild", "id_spieler", "email"};

bool is_forbidden(std::string_view key) {
    for (auto word : VERBOTEN) {
        if (word == key)
            return true;
    }
    return false;
}

// Cuts UTF-8 text after `max_chars` code points, never inside one.
std::string cut_characters(const std::string& text, std::size_t max_chars) {
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character; all others begin one. "aü" has three
        // bytes but counts as two.
        if ((byte & 0xC0) != 0x80) {
            if (chars == max_chars)
                return text.substr(0, i);
            ++chars;
        }
    }
    return text;
}

}  // namespace

Auswertung::Auswertung(platform::AnalyticsComponents components)
    : components_(std::move(components)) {}

void Auswertung::start() {
    if (!components_.core)
        return;
    components_.core->start([this](bool success) { on_core_initialized(success); });
}

void Auswertung::on_core_initialized(bool success) {
    if (!success)
        return;
    if (components_.analytics)
        components_.analytics->start();
    if (components_.crash_reports)
        components_.crash_reports->start();
    // Must come before apply_consent(), which returns at once while this is false.
    bereit_ = true;
    apply_consent();
}

void Auswertung::apply_consent() {
    if (!bereit_)
        return;
    const bool ja = erlaubt();
    if (components_.analytics) {
        // Only the analytics entry follows the player's answer; the three ad entries stay denied
        // even after a yes.
        components_.analytics->set_consent({{"analytics_storage", ja ? "granted" : "denied"},
                                            {"ad_storage", "denied"},
                                            {"ad_user_data", "denied"},
                                            {"ad_personalization", "denied"}});
        components_.analytics->set_collection_enabled(ja);
    }
    if (components_.crash_reports)
        components_.crash_reports->set_collection_enabled(ja);
}

void Auswertung::melden(const std::string& ereignis, const engine::Value& werte) {
    if (!erlaubt())
        return;
    const auto cleaned = bereinigen(werte);
    protokoll_.emplace_back(ereignis, cleaned);
    // The 51st event pushes out the oldest.
    if (protokoll_.size() > kProtokoll)
        protokoll_.pop_front();
    if (bereit_ && components_.analytics)
        components_.analytics->log_event(ereignis, cleaned);
}

bool Auswertung::frage_offen() const {
    const engine::Value* doc = SaveSystem::registered_data();
    // A stored "no" is an answer too, so the test is for the member, not its value. Without a save
    // document the question counts as open.
    return !doc || !engine::has_member(*doc, FELD);
}

bool Auswertung::erlaubt() const {
    const engine::Value* doc = SaveSystem::registered_data();
    return doc && engine::as_bool(engine::member(*doc, FELD), false);
}

void Auswertung::setze_erlaubt(bool ja) {
    if (auto* save = Registry::get<SaveSystem>()) {
        save->data()[FELD] = ja;
        save->save_game();
    }
    if (!ja)
        protokoll_.clear();
    apply_consent();
}

platform::AnalyticsValues Auswertung::bereinigen(const engine::Value& werte) {
    platform::AnalyticsValues cleaned;
    for (auto it = engine::as_dict(werte).begin(); it != engine::as_dict(werte).end(); ++it) {
        const std::string& key = it.key();
        if (is_forbidden(key))
            continue;
        const engine::Value& value = it.value();
        if (value.is_boolean()) {
            cleaned[key] = std::int64_t{value.get<bool>() ? 1 : 0};
        } else if (value.is_number_integer()) {
            cleaned[key] = engine::as_int(value);
        } else if (value.is_number_float()) {
            cleaned[key] = value.get<double>();
        } else {
            // Lists, objects and null become JSON text and are cut to the same length as strings.
            const std::string text =
                value.is_string() ? value.get<std::string>() : engine::to_json_text(value, true);
            cleaned[key] = cut_characters(text, kMaxTextLength);
        }
    }
    return cleaned;
}

}  // namespace glimmaro
