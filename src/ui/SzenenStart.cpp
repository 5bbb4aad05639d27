#include "ui/SzenenStart.h"

#include <functional>

#include "content/ContentDB.h"
#include "content/WorldData.h"
#include "core/Registry.h"
#include "core/SceneRouter.h"
#include "engine/core/SceneTree.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "progression/FotoAlbum.h"
#include "progression/StarCalculator.h"
#include "ui/collection/BestenlisteBildschirm.h"
#include "ui/menu/FutterShop.h"
#include "ui/menu/Hauptmenue.h"
#include "ui/menu/MenueEroeffnung.h"
#include "ui/menu/SaisonBildschirm.h"
#include "ui/menu/SettingsDialog.h"
#include "ui/menu/StrandhausBildschirm.h"
#include "ui/menu/WerftBildschirm.h"

namespace glimmaro {

namespace {

struct Eintrag {
    const char* kennung;
    // Takes the value after the colon ("" when none); false when it lacks one it needs.
    std::function<bool(SceneRouter&, const std::string&)> oeffnen;
};

// The full-screen pages lie over the main menu, as the menu lays them: the
// menu arrives at this frame's flush and the page right after it, with a
// way back that reloads the menu.
using Seite = std::function<std::unique_ptr<engine::Node>(SceneRouter::Action zurueck)>;

bool ueber_hauptmenue(SceneRouter& router, Seite seite) {
    router.go_to_main_menu();
    engine::SceneTree* tree = router.tree();
    if (tree == nullptr)
        return true;
    SceneRouter* r = &router;
    tree->call_deferred([tree, r, seite = std::move(seite)] {
        // Calls queued by a deferred call run after the flush's screen change.
        tree->call_deferred([tree, r, seite] {
            engine::Node* menue = tree->current_screen();
            if (!menue)
                return;
            // The page is what was asked for: the menu's opening pop-ups stay away.
            if (auto* hm = dynamic_cast<Hauptmenue*>(menue); hm && hm->eroeffnung())
                hm->eroeffnung()->auslassen();
            menue->add_child(seite([r] { r->go_to_main_menu(); }));
        });
    });
    return true;
}

// A good dive at the first level, made up from its content: three stars,
// two new species, the level's missions done, shells, prism shells, a diver
// level, a season bonus and three photos (with the player's best picture of
// the species where there is one). Nothing of it is booked.
engine::Value gute_tauchfahrt() {
    using engine::Value;
    const auto* db = Registry::get<ContentDB>();
    const auto levels = db ? db->worlds_in_order() : decltype(db->worlds_in_order()){};
    if (levels.empty())
        return Value::object();
    const auto& welt = *levels.front();
    std::vector<std::string> arten;
    for (const auto& zeile : welt.spawn_table)
        if (db->fish(zeile.fish_id) && arten.size() < 3)
            arten.push_back(zeile.fish_id);
    const char* noten[] = {"perfekt", "gold", "silber"};
    Value photos = Value::array();
    std::int64_t punkte = 0;
    for (std::size_t i = 0; i < arten.size(); ++i) {
        const std::int64_t p = 900 - 200 * static_cast<std::int64_t>(i);
        Value eintrag{{"fish_id", arten[i]}, {"variant", ""},       {"grade", noten[i]},
                      {"points", p},         {"first_time", i < 2}, {"framing", 0.95 - 0.1 * i},
                      {"centering", 0.9},    {"pose", 0.96},        {"visibility", 0.9 - 0.1 * i}};
        Value foto{{"entries", Value::array({eintrag})},
                   {"distinct_species", 1},
                   {"bonus", 1.0},
                   {"total_points", p}};
        if (FotoAlbum::hat_art(arten[i]))
            foto["bild"] = FotoAlbum::art_pfad(arten[i]);
        photos.push_back(foto);
        punkte += p;
    }
    Value neu = Value::array();
    for (std::size_t i = 0; i < arten.size() && i < 2; ++i)
        neu.push_back(arten[i]);
    punkte = std::max(punkte, StarCalculator::schwellen(&welt)[2]);
    return Value{{"world_id", welt.id},
                 {"points", punkte},
                 {"stars", 3},
                 {"stars_neu", true},
                 {"stars_lauf", 3},
                 {"shells", punkte / 10},
                 {"prisma", 2},
                 {"photos", photos},
                 {"newly_discovered", neu},
                 {"completed_missions", welt.missions},
                 {"level_neu", 4},
                 {"level_stufen", Value::array({Value{{"level", 4}, {"muscheln", 100}}})},
                 {"bonus_pakete", 1},
                 {"next_goal", StarCalculator::next_goal(&welt, punkte, {})},
                 {"freigeschaltet", true},
                 {"booster", "klein"}};
}

const std::vector<Eintrag>& tabelle() {
    static const std::vector<Eintrag> eintraege = {
        {"main_menu",
         [](SceneRouter& router, const std::string&) {
             router.go_to_main_menu();
             return true;
         }},
        {"world_map",
         [](SceneRouter& router, const std::string&) {
             router.go_to_world_map();
             return true;
         }},
        {"level_map",
         [](SceneRouter& router, const std::string& biom) {
             if (biom.empty())
                 return false;
             router.go_to_level_map(biom);
             return true;
         }},
        {"dive_result",
         [](SceneRouter& router, const std::string&) {
             router.show_dive_result(gute_tauchfahrt());
             return true;
         }},
        {"codex",
         [](SceneRouter& router, const std::string& reiter) {
             router.go_to_codex(reiter.empty() ? "arten" : reiter);
             return true;
         }},
        {"profil",
         [](SceneRouter& router, const std::string&) {
             router.go_to_profil();
             return true;
         }},
        {"strandhaus",
         [](SceneRouter& router, const std::string&) {
             return ueber_hauptmenue(router, [](SceneRouter::Action zurueck) {
                 auto seite = std::make_unique<StrandhausBildschirm>();
                 seite->zurueck = std::move(zurueck);
                 return seite;
             });
         }},
        {"saison",
         [](SceneRouter& router, const std::string&) {
             return ueber_hauptmenue(router, [](SceneRouter::Action zurueck) {
                 auto seite = std::make_unique<SaisonBildschirm>();
                 seite->zurueck = std::move(zurueck);
                 return seite;
             });
         }},
        {"werft",
         [](SceneRouter& router, const std::string&) {
             return ueber_hauptmenue(router, [](SceneRouter::Action zurueck) {
                 auto seite = std::make_unique<WerftBildschirm>();
                 seite->vehicle_id = WerftBildschirm::naechstes_fahrzeug();
                 seite->zurueck = std::move(zurueck);
                 return seite;
             });
         }},
        {"einstellungen",
         [](SceneRouter& router, const std::string&) {
             return ueber_hauptmenue(
                 router, [](SceneRouter::Action) { return std::make_unique<SettingsDialog>(); });
         }},
        {"futtershop",
         [](SceneRouter& router, const std::string&) {
             // A window: it closes by itself and leaves the menu as it was.
             return ueber_hauptmenue(
                 router, [](SceneRouter::Action) { return std::make_unique<FutterShop>(); });
         }},
        {"bestenliste",
         [](SceneRouter& router, const std::string&) {
             // Removes itself when closed, over the menu as it was.
             return ueber_hauptmenue(router, [](SceneRouter::Action) {
                 return std::make_unique<BestenlisteBildschirm>();
             });
         }},
    };
    return eintraege;
}

}  // namespace

bool SzenenStart::oeffnen(SceneRouter& router, const std::string& angabe) {
    const auto doppelpunkt = angabe.find(':');
    const std::string kennung = angabe.substr(0, doppelpunkt);
    const std::string wert =
        doppelpunkt == std::string::npos ? std::string() : angabe.substr(doppelpunkt + 1);
    // The value reaches the screens' lookups and picture names.
    if (!wert.empty() && !engine::is_safe_name(wert)) {
        engine::log_error("--szene: '" + wert + "' is not a valid id.");
        return false;
    }
    for (const Eintrag& eintrag : tabelle()) {
        if (kennung != eintrag.kennung)
            continue;
        if (eintrag.oeffnen(router, wert))
            return true;
        engine::log_error("--szene=" + kennung + " needs a value: --szene=" + kennung + ":ID");
        return false;
    }
    std::string bekannt;
    for (const std::string& k : kennungen())
        bekannt += (bekannt.empty() ? "" : ", ") + k;
    engine::log_error("--szene: unknown screen '" + kennung + "' (known: " + bekannt + ").");
    return false;
}

std::vector<std::string> SzenenStart::kennungen() {
    std::vector<std::string> ids;
    for (const Eintrag& eintrag : tabelle())
        ids.emplace_back(eintrag.kennung);
    return ids;
}

}  // namespace glimmaro
