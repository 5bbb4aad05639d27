#include "core/GameStartup.h"

#include <memory>
#include <string>

#include "content/ContentDB.h"
#include "core/Auswertung.h"
#include "core/Bestenliste.h"
#include "core/DienstEinstellungen.h"
#include "core/EventBus.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SafeArea.h"
#include "core/SaveSystem.h"
#include "core/SceneRouter.h"
#include "core/Sicherung.h"
#include "core/UiBoot.h"
#include "economy/WerbeSdk.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/io/Log.h"
#include "engine/os/Os.h"
#include "engine/render/TextureCache.h"
#include "platform/AnalyticsService.h"
#include "platform/GameServices.h"
#include "progression/FotoAlbum.h"
#include "ui/Bilder.h"
#include "ui/ErfolgOrden.h"
#include "ui/SzenenStart.h"
#include "ui/UiTheme.h"
#include "ui/menu/Ladebildschirm.h"

namespace glimmaro {

namespace {

// A phone in landscape with a notch on the left and a home bar below, so
// the phone layouts can be tried on the desktop.
SafeAreaReading fake_phone_reading() {
    SafeAreaReading reading;
    reading.phone = true;
    reading.screen_pixels = {2400.0, 1080.0};
    reading.safe_pixels = engine::Rect2{{132.0, 0.0}, {2400.0 - 132.0 - 48.0, 1080.0 - 63.0}};
    // The shorter side keeps its 1080 view units.
    reading.visible_view = {2400.0, 1080.0};
    return reading;
}

// Every pressable control of the interface is a Button.
engine::Signal<>* button_press(engine::Node* node) {
    auto* button = dynamic_cast<engine::Button*>(node);
    return button ? &button->pressed : nullptr;
}

void report_problems(const char* who, const std::vector<std::string>& problems) {
    for (const auto& problem : problems)
        engine::log_warning(std::string("[") + who + "] " + problem);
}

void start_remote_and_content(const engine::Os& os) {
    RemoteValues::Options remote_options;
    const auto address = os.env(RemoteValues::kAddressVariable);
    remote_options.address = RemoteValues::checked_address(address.value_or(""));
    auto* remote = Registry::set(std::make_unique<RemoteValues>(std::move(remote_options)));
    report_problems(RemoteValues::kName, remote->load_errors());

    auto* content = Registry::set(std::make_unique<ContentDB>(remote));
    report_problems(ContentDB::kName, content->load_errors());
    content->reloaded.connect([] {
        if (auto* db = Registry::get<ContentDB>())
            report_problems(ContentDB::kName, db->load_errors());
    });
}

void start_services(const GameStartup::Services& s) {
    s.mixer.add_bus("Musik");
    s.mixer.add_bus("Effekte");
    auto* audio = Registry::set(std::make_unique<AudioDirector>(s.mixer, s.os.muted()));
    audio->start(&s.tree, s.press_signal ? s.press_signal : button_press);

    // Null on the desktop: the leaderboards run stand-alone, nothing goes out.
    auto game_services = s.game_services ? s.game_services : platform::device_game_services();
    Bestenliste::Options leaderboard;
    leaderboard.dienst = game_services;
    leaderboard.env = [&os = s.os](const std::string& name) { return os.env(name); };
    leaderboard.testmodus = [] {
        const auto* state = Registry::get<GameState>();
        return state && state->testmodus();
    };
    leaderboard.bild_freischalten = [](const std::string& bild) {
        if (auto* state = Registry::get<GameState>())
            state->profilbild_freischalten(bild);
    };
    Registry::set(std::make_unique<Bestenliste>(std::move(leaderboard)))->start(s.tree);
    // After the leaderboards, whose sign-in it follows; off on the desktop.
    Sicherung::Options backup;
    backup.dienst = game_services;
    Registry::set(std::make_unique<Sicherung>(std::move(backup)))->start(s.tree);

    const bool log_analytics =
        s.os.is_debug_build() && s.os.has_option(GameStartup::kAuswertungZeigen);
    Registry::set(std::make_unique<Auswertung>(platform::desktop_analytics(log_analytics)))
        ->start();

    const auto* dienste =
        Registry::set(std::make_unique<DienstEinstellungen>(DienstEinstellungen::lesen(s.os)));
    // The desktop has no advertising service: the wrapper stays off and a
    // video request is credited at once.
    WerbeSdk::Umgebung werbung;
    werbung.tree = &s.tree;
    werbung.mixer = &s.mixer;
    werbung.app_id = dienste->android() ? dienste->werbung.app_android : dienste->werbung.app_ios;
    Registry::set(std::make_unique<WerbeSdk>(std::move(werbung)))->start();

    const bool fake_phone = s.os.is_debug_build() && s.os.has_option(GameStartup::kTelefonRaender);
    auto* safe_area = Registry::set(std::make_unique<SafeArea>(s.os.is_mobile() || fake_phone));
    if (fake_phone)
        safe_area->messen(fake_phone_reading());
    Registry::set(std::make_unique<UiBoot>(UiBoot::Umgebung{s.tree, s.os, s.app, nullptr, {}}))
        ->start();
}

// The loading screen, which hands over to the main menu; debug builds may
// start on any screen instead ("--szene=world_map").
void open_first_screen(const engine::Os& os, engine::SceneTree& tree, SceneRouter& router) {
    const auto szene = os.option(SzenenStart::kOption);
    if (os.is_debug_build() && szene && SzenenStart::oeffnen(router, *szene)) {
        if (auto* bilder = Bilder::cache())
            bilder->release_preloaded();
        return;
    }
    tree.change_screen(std::make_unique<Ladebildschirm>(router));
}

}  // namespace

void GameStartup::prepare() {
    if (Bilder::cache() == nullptr)
        Ladebildschirm::vorab_laden(
            *Registry::set(Bilder::kName, std::make_unique<engine::TextureCache>()));
}

bool GameStartup::start(const Services& s) {
    // The loading screen's pictures decode on workers while the rest starts.
    prepare();
    // The save comes first: every later singleton may read it.
    auto* save = Registry::set(std::make_unique<SaveSystem>());
    save->load_game();
    // Remote values before content: their overrides apply to the first load.
    start_remote_and_content(s.os);
    Registry::set(std::make_unique<EventBus>());
    // After content and the bus: it recomputes every saved level's stars.
    auto* state = Registry::set(std::make_unique<GameState>());
    state->start();
    // Photo files are written by its workers; frame() books their results.
    Registry::set(std::make_unique<FotoAlbum>());
    state->set_bestenliste_melden([] {
        if (auto* leaderboard = Registry::get<Bestenliste>())
            leaderboard->melden();
    });
    start_services(s);
    auto* router = Registry::set(std::make_unique<SceneRouter>(&s.tree));
    router->bind_current_world_id(
        []() -> std::string& { return Registry::get<GameState>()->current_world_id; });
    open_first_screen(s.os, s.tree, *router);
    return Registry::get<SaveSystem>() && Registry::get<ContentDB>() &&
           Registry::get<SceneRouter>();
}

void GameStartup::frame(double delta) {
    if (auto* remote = Registry::get<RemoteValues>())
        remote->poll();
    if (auto* audio = Registry::get<AudioDirector>())
        audio->tick(delta);
    if (auto* album = Registry::get<FotoAlbum>())
        album->poll();
    // Background picture loads of every screen are taken in here.
    if (auto* bilder = Bilder::cache())
        bilder->poll();
    ErfolgOrden::abfragen();
}

void GameStartup::stop() {
    for (const char* name :
         {UiBoot::kName, Bilder::kName, SceneRouter::kName, SafeArea::kName, WerbeSdk::kName,
          DienstEinstellungen::kName, Auswertung::kName, Sicherung::kName, Bestenliste::kName,
          AudioDirector::kName, FotoAlbum::kName, GameState::kName, EventBus::kName,
          ContentDB::kName, RemoteValues::kName, SaveSystem::kName}) {
        Registry::reset(name);
    }
    // The kit's button skins are pictures of the cache just let go; a game
    // started again (a new window or GL context) loads them anew.
    UiTheme::zuruecksetzen();
}

}  // namespace glimmaro
