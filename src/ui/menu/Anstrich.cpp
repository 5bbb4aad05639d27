/*
 * Reads the paint sets from a JSON file, keeps them in one shared store and answers questions
 * about them from there. Ownership and choice live in the save document instead: the list holds
 * "vehicle/paint" entries, the choice maps a vehicle to one paint id. Buying joins both sides,
 * taking the price from the sets and writing to the save. The material for a paint needs a mask
 * picture, the shared shader and the paint's area values.
 */
#include "ui/menu/Anstrich.h"

#include <filesystem>

#include "content/ContentDB.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/core/Color.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "ui/Bilder.h"

namespace glimmaro {

using engine::Value;

namespace {

std::filesystem::path datei() {
    const auto* db = Registry::get<ContentDB>();
    const std::filesystem::path ordner = db ? db->content_dir() : engine::packaged_path("content");
    return ordner / Anstrich::DATEI;
}

// The paint sets of the run, kept once they were read; a content folder of
// another run (tests) is read afresh.
struct Speicher {
    // The file that fahrzeuge was read from; a different path makes the store stale.
    std::filesystem::path pfad;
    Value fahrzeuge = Value::object();
};

Speicher& speicher() {
    static Speicher s;
    return s;
}

std::string eintrag(const std::string& fahrzeug, const std::string& farb_id) {
    return fahrzeug + "/" + farb_id;
}

std::shared_ptr<engine::Shader> shader() {
    // One compiled shader serves every paint material while any is in use.
    static std::weak_ptr<engine::Shader> geteilt;
    // The weak pointer does not keep the shader alive: once the last material lets go of it, the
    // next call loads it again.
    auto s = geteilt.lock();
    if (!s) {
        s = engine::Shader::load_packaged(Anstrich::SHADER);
        geteilt = s;
    }
    return s;
}

}  // namespace

Value Anstrich::daten() {
    Speicher& s = speicher();
    const std::filesystem::path pfad = datei();
    // An empty set does not count as read, so after a failure the next call tries the file again.
    if (s.pfad == pfad && !s.fahrzeuge.empty())
        return s.fahrzeuge;
    // Path and set are reset before reading, so that an early return leaves an empty set and not
    // the one of the previous folder.
    s.pfad = pfad;
    s.fahrzeuge = Value::object();
    const auto text = engine::read_text(pfad);
    if (!text)
        return s.fahrzeuge;
    const auto gelesen = engine::parse_json(*text);
    if (!gelesen || !gelesen->is_object()) {
        engine::log_warning("[Anstrich] " + pfad.string() + " ist kein JSON-Objekt.");
        return s.fahrzeuge;
    }
    s.fahrzeuge = engine::as_dict(engine::member(*gelesen, "fahrzeuge"));
    return s.fahrzeuge;
}

Value Anstrich::farben(const std::string& fahrzeug) {
    const Value satz = engine::member(daten(), fahrzeug);
    Value aus = Value::array();
    // Entries that are not objects are dropped here, so callers can look up members without
    // checking.
    for (const Value& f : engine::as_list(engine::member(satz, "farben"))) {
        if (f.is_object())
            aus.push_back(f);
    }
    return aus;
}

Value Anstrich::farbe(const std::string& fahrzeug, const std::string& farb_id) {
    if (farb_id.empty())
        return Value::object();
    // With a duplicate id the first entry wins.
    for (const Value& f : farben(fahrzeug)) {
        if (engine::as_text(engine::member(f, "id")) == farb_id)
            return f;
    }
    return Value::object();
}

std::int64_t Anstrich::kosten(const std::string& fahrzeug, const std::string& farb_id) {
    return engine::as_int(engine::member(farbe(fahrzeug, farb_id), "kosten"));
}

Anstrich::Flaeche Anstrich::flaeche(const Value& wert) {
    if (!wert.is_string())
        return {};
    const std::string text = wert.get<std::string>();
    if (text == "gold")
        return {0, 0, 0, 2};
    // A colour that does not read keeps the area as it is.
    const engine::Color kein{0, 0, 0, -1};
    // The fallback's alpha of -1 serves as the mark for unreadable text.
    const engine::Color c = engine::Color::from_hex(text, kein);
    if (c.a < 0)
        return {};
    // The colour's own alpha is dropped, because the fourth number tells the shader the mode and
    // not the opacity.
    return {c.r, c.g, c.b, 1};
}

std::shared_ptr<engine::Material> Anstrich::material(const std::string& fahrzeug,
                                                     const std::string& farb_id) {
    const Value f = farbe(fahrzeug, farb_id);
    if (f.empty())
        return nullptr;
    const std::string maske = MASKE + fahrzeug;
    // A vehicle without a mask ends here, before the shader or a picture is loaded.
    if (!Bilder::inhaltsname(maske, "Anstrich") || !Bilder::gibt_es(maske))
        return nullptr;
    auto s = shader();
    auto bild = Bilder::laden(maske);
    if (!s || !bild)
        return nullptr;
    auto m = std::make_shared<engine::Material>(s);
    m->set_texture("maske", std::move(bild));
    const Value hell = engine::member(engine::member(daten(), fahrzeug), "hell");
    // A missing component counts as 1: a list holding only 0.5 gives (0.5, 1, 1).
    auto teil = [&](std::size_t i) {
        return static_cast<float>(
            engine::as_real(hell.is_array() && hell.size() > i ? hell[i] : Value(), 1.0));
    };
    m->set_vec3("hell", teil(0), teil(1), teil(2));
    // Each letter is both the key in the paint and the end of the uniform's name, such as "a" and
    // "farbe_a". Areas the paint leaves out are set too, with alpha 0.
    for (const char* p = FLAECHEN; *p != '\0'; ++p) {
        const std::string name(1, *p);
        const Flaeche fl = flaeche(engine::member(f, name));
        m->set_vec4("farbe_" + name, fl.r, fl.g, fl.b, fl.a);
    }
    return m;
}

// Without a save document, or with something other than a list in it, the player owns nothing
// beyond the unpainted look.
Value Anstrich::besitz() {
    const Value* doc = SaveSystem::registered_data();
    if (doc == nullptr)
        return Value::array();
    const Value& liste = engine::member(*doc, BESITZ);
    return liste.is_array() ? liste : Value::array();
}

bool Anstrich::hat(const std::string& fahrzeug, const std::string& farb_id) {
    if (farb_id.empty())
        return true;
    const std::string gesucht = eintrag(fahrzeug, farb_id);
    for (const Value& e : besitz()) {
        if (e.is_string() && e.get<std::string>() == gesucht)
            return true;
    }
    return false;
}

std::string Anstrich::gewaehlt(const std::string& fahrzeug) {
    const Value* doc = SaveSystem::registered_data();
    return doc ? engine::as_text(engine::member(engine::member(*doc, WAHL), fahrzeug)) : "";
}

// Does not ask whether the paint is owned; kaufen calls it after adding the entry. Without a save
// system the choice is dropped silently.
void Anstrich::waehlen(const std::string& fahrzeug, const std::string& farb_id) {
    auto* save = Registry::get<SaveSystem>();
    if (save == nullptr)
        return;
    Value& doc = save->data();
    // A missing or wrongly typed member is replaced first, since the assignment by vehicle needs
    // an object.
    if (!doc.contains(WAHL) || !doc[WAHL].is_object())
        doc[WAHL] = Value::object();
    doc[WAHL][fahrzeug] = farb_id;
    save->save_game();
}

bool Anstrich::kaufen(const std::string& fahrzeug, const std::string& farb_id, std::int64_t pro) {
    // An owned paint costs nothing again, and the current choice stays as it is.
    if (hat(fahrzeug, farb_id))
        return true;
    const std::int64_t preis = kosten(fahrzeug, farb_id);
    // Both are looked up before paying: the condition below tests them ahead of deko_bezahlen, so
    // no payment is made when the purchase could not be recorded.
    auto* state = Registry::get<GameState>();
    auto* save = Registry::get<SaveSystem>();
    // Checked before any payment: a price of 0 or less would pay the player.
    if (preis <= 0 || state == nullptr || save == nullptr || !state->deko_bezahlen(preis, pro))
        return false;
    Value& doc = save->data();
    if (!doc.contains(BESITZ) || !doc[BESITZ].is_array())
        doc[BESITZ] = Value::array();
    // Added before waehlen, whose save then writes the new entry and the choice together.
    doc[BESITZ].push_back(eintrag(fahrzeug, farb_id));
    waehlen(fahrzeug, farb_id);
    return true;
}

}  // namespace glimmaro
