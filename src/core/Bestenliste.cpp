#include "core/Bestenliste.h"

#include <chrono>
#include <cstdlib>
#include <utility>

#include "content/ContentDB.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "economy/SaisonPass.h"
#include "engine/core/SceneTree.h"
#include "engine/core/SceneTreeTimer.h"
#include "engine/io/Log.h"

namespace glimmaro {

using engine::Value;

namespace {

std::optional<std::string> process_env(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

double system_unix_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

Value* save_document() {
    auto* save = Registry::get<SaveSystem>();
    return save ? &save->data() : nullptr;
}

void save_now() {
    if (auto* save = Registry::get<SaveSystem>())
        save->save_game();
}

bool debug_test_mode() {
#ifdef GLIMMARO_DEBUG
    const Value* doc = save_document();
    return doc && engine::as_bool(engine::member(*doc, "testmodus"), false);
#else
    return false;
#endif
}

// The crown record with each member of the right kind.
Value crown_record() {
    const Value* doc = save_document();
    Value record = doc ? engine::as_dict(engine::member(*doc, Bestenliste::FELD)) : Value::object();
    if (!engine::member(record, "ausgewertet").is_object())
        record["ausgewertet"] = Value::object();
    if (!engine::member(record, "kronen").is_object())
        record["kronen"] = Value::object();
    if (!engine::member(record, "zu_zeigen").is_array())
        record["zu_zeigen"] = Value::array();
    return record;
}

void store_crown_record(Value record) {
    if (Value* doc = save_document())
        (*doc)[Bestenliste::FELD] = std::move(record);
    save_now();
}

}  // namespace

Bestenliste::Bestenliste() : Bestenliste(Options{}) {}

Bestenliste::Bestenliste(Options options) : options_(std::move(options)) {
    if (!options_.env)
        options_.env = process_env;
    if (!options_.now)
        options_.now = system_unix_seconds;
    if (!options_.testmodus)
        options_.testmodus = debug_test_mode;
    // The desktop has neither Game Center nor Play Games.
    system_ = ATTRAPPE;
}

Bestenliste::~Bestenliste() {
    if (timer_)
        timer_->cancel();
}

void Bestenliste::start(engine::SceneTree& tree) {
    timer_ = tree.create_timer(kAnmeldenNach);
    timer_->timeout.connect([this] { anmelden(); });
}

bool Bestenliste::ist_krone(const std::string& bild) {
    return bild == "profil_krone_gold" || bild == "profil_krone_silber" ||
           bild == "profil_krone_bronze";
}

std::string Bestenliste::krone_fuer(std::int64_t rang) {
    switch (rang) {
        case 1:
            return "profil_krone_gold";
        case 2:
            return "profil_krone_silber";
        case 3:
            return "profil_krone_bronze";
        default:
            return {};
    }
}

std::int64_t Bestenliste::kronen_anzahl(const std::string& bild) {
    const Value* doc = save_document();
    if (!doc)
        return 0;
    const Value& kronen = engine::member(engine::member(*doc, FELD), "kronen");
    return engine::as_int(engine::member(kronen, bild), 0);
}

void Bestenliste::anmelden() {
    if (system_ != ATTRAPPE)
        return;
    if (options_.env(kAttrappeVariable).has_value() || options_.testmodus()) {
        spitzname_ = kAttrappeName;
        set_angemeldet(true);
    }
}

void Bestenliste::anmelden_mit_fenster() {
    if (system_ != ATTRAPPE)
        return;
    spitzname_ = kAttrappeName;
    set_angemeldet(true);
}

void Bestenliste::set_angemeldet(bool angemeldet) {
    const bool newly = angemeldet && !angemeldet_;
    angemeldet_ = angemeldet;
    anmeldung_geaendert.emit(angemeldet);
    if (!newly)
        return;
    name_vorschlagen();
    melden();
    kronen_pruefen();
}

void Bestenliste::name_vorschlagen() {
    Value* doc = save_document();
    if (!doc || spitzname_.empty())
        return;
    Value& profil = (*doc)["profil"];
    if (!profil.is_object())
        return;
    if (!engine::as_text(engine::member(profil, "name")).empty())
        return;
    // Cut by characters, never inside one.
    std::size_t chars = 0, end = 0;
    for (; end < spitzname_.size(); ++end) {
        if ((static_cast<unsigned char>(spitzname_[end]) & 0xC0) != 0x80) {
            if (chars == kNameLaenge)
                break;
            ++chars;
        }
    }
    profil["name"] = spitzname_.substr(0, end);
    save_now();
}

void Bestenliste::melden() {
    if (!angemeldet_)
        return;
    // The stand-alone mode sends nothing; the phone services submit here.
}

std::string Bestenliste::saison_kennung(const Value& saison) const {
    // The stand-alone mode uses the ids of Game Center.
    const std::string key = system_ == "google" ? "google" : "apple";
    return engine::as_text(engine::member(engine::member(saison, "bestenliste"), key));
}

void Bestenliste::kronen_pruefen(std::int64_t jetzt) {
    if (!angemeldet_ || system_ != ATTRAPPE)
        return;
    const auto* content = Registry::get<ContentDB>();
    if (!content)
        return;
    const std::int64_t now = jetzt == -1 ? static_cast<std::int64_t>(options_.now()) : jetzt;
    const auto rang_text = options_.env(kRangVariable);
    const std::int64_t rang =
        rang_text ? std::strtoll(rang_text->c_str(), nullptr, 10) : kRangOhneVariable;
    const Value seasons = content->seasons();
    for (const auto& [key, saison] : seasons.items()) {
        const std::string id = engine::as_text(engine::member(saison, "id"));
        if (id.empty() || SaisonPass::saisonende(saison) > now || saison_kennung(saison).empty())
            continue;
        if (engine::has_member(crown_record()["ausgewertet"], id))
            continue;
        krone_eintragen(id, rang);
    }
}

void Bestenliste::krone_eintragen(const std::string& saison_id, std::int64_t rang) {
    Value record = crown_record();
    if (engine::has_member(record["ausgewertet"], saison_id))
        return;
    record["ausgewertet"][saison_id] = rang;
    const std::string bild = krone_fuer(rang);
    if (!bild.empty()) {
        record["kronen"][bild] = engine::as_int(engine::member(record["kronen"], bild), 0) + 1;
        record["zu_zeigen"].push_back(Value{{"saison", saison_id}, {"rang", rang}});
        if (options_.bild_freischalten)
            options_.bild_freischalten(bild);
    }
    store_crown_record(std::move(record));
    if (!bild.empty())
        krone_vergeben.emit(saison_id, rang);
}

Value Bestenliste::naechste_krone_zeigen() {
    Value record = crown_record();
    Value& queue = record["zu_zeigen"];
    if (queue.empty())
        return Value::object();
    Value first = queue.front();
    queue.erase(queue.begin());
    store_crown_record(std::move(record));
    return first;
}

}  // namespace glimmaro
