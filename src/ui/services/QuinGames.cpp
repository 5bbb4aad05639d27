/*
 * Decides when the maker's card is due and builds it. The static half works without a window: it
 * reads the remote values, checks the store link and keeps two times in the save, the first query
 * and the last showing. The other half fills the frame with a head, the game block if its link
 * passes, and a foot. Both halves rely on `spiel_bereit`, so the schedule and the card judge the
 * link alike. After a showing, `gezeigt` has to be called, or `faellig` goes on counting from the
 * older one.
 */
#include "ui/services/QuinGames.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/Auswertung.h"
#include "core/DienstEinstellungen.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "core/RemoteValues.h"
#include "core/SaveSystem.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/Os.h"
#include "engine/render/Texture.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr double kTag = 86400.0;
constexpr std::string_view kHttps = "https://";
constexpr std::string_view kStores[] = {"apps.apple.com", "play.google.com"};

// Numbers whole UTC days, so the schedule counts midnights and not spans of 24 hours: second 86399
// is day 0 and second 86400 is day 1. Rounding down keeps this even before 1970, where -1 falls on
// day -1.
std::int64_t tag(double t) {
    return static_cast<std::int64_t>(std::floor(t / kTag));
}

double jetzt() {
    return GameState::uhr().unix_time();
}

std::string remote_text(const char* key) {
    const auto* remote = Registry::get<RemoteValues>();
    return remote ? remote->text(key, "") : "";
}

std::int64_t remote_int(const char* key, std::int64_t fallback) {
    const auto* remote = Registry::get<RemoteValues>();
    return remote ? remote->integer(key, fallback) : fallback;
}

std::string trimmed(const std::string& text) {
    const auto anfang = text.find_first_not_of(" \t\r\n");
    // Text of nothing but blanks ends here; otherwise both searches find a character. For " ab "
    // they give 1 and 2, hence a length of 2.
    if (anfang == std::string::npos)
        return {};
    const auto ende = text.find_last_not_of(" \t\r\n");
    return text.substr(anfang, ende - anfang + 1);
}

std::string klein(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) {
        // Changes ASCII letters only, so the result does not depend on the system's locale.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    return out;
}

// The packaged picture, or none when it is not packaged or unreadable.
std::shared_ptr<engine::Texture> bild(const char* pfad) {
    const auto datei = engine::packaged_path(pfad);
    if (!engine::file_exists(datei))
        return nullptr;
    const auto image = engine::ImageCodec::load_file(datei);
    return image ? engine::Texture::from_image(*image) : nullptr;
}

engine::TextureRect* bildfeld(engine::Control& eltern, const char* name, const char* pfad,
                              engine::Vec2 groesse) {
    auto* feld = eltern.add_child<engine::TextureRect>(bild(pfad), name);
    // The layout follows `groesse` and not the picture's own size, so a missing picture leaves a
    // gap of the same size instead of shifting its neighbours.
    feld->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    feld->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    feld->set_custom_minimum_size(groesse);
    feld->set_mouse_filter(engine::MouseFilter::Ignore);
    return feld;
}

engine::Label* absatz(engine::Control& eltern, const char* name, const char* key,
                      engine::Color farbe, int groesse) {
    auto* label = eltern.add_child(UiTheme::paragraph(engine::tr(key), farbe, groesse));
    label->set_name(name);
    label->set_horizontal_alignment(engine::HAlign::Center);
    return label;
}

// The schedule in the save document, made a record when it is not; null
// without a save.
Value* aufzeichnung() {
    auto* save = Registry::get<SaveSystem>();
    if (!save)
        return nullptr;
    // Taken by reference: what the callers write through the returned pointer lands in the save
    // document itself.
    Value& r = save->data()[QuinGames::FELD];
    if (!r.is_object())
        r = Value::object();
    return &r;
}

}  // namespace

std::shared_ptr<engine::Texture> QuinGames::logo() {
    return bild(LOGO);
}

QuinGames::QuinGames()
    : DienstFenster("QuinGames", EBENE),
      oeffnen([](const std::string& link) { return engine::Os().open_url(link); }) {}

std::string QuinGames::store_link() {
    const bool ios = DienstEinstellungen::aktuell().ios();
    return trimmed(remote_text(ios ? "quingames_link_ios" : "quingames_link_android"));
}

// Checks the prefix, then each character, then the host, which ends at the first '/', '?' or '#'.
// After the prefix, "Play.Google.com/store" gives "play.google.com" and passes, while
// "play.google.com:443" stays whole and matches no store. The prefix itself must be in lower case.
bool QuinGames::link_erlaubt(std::string_view link) {
    if (!link.starts_with(kHttps))
        return false;
    // Blanks, control characters and backslashes are refused anywhere in the link, since link
    // readers disagree on them; some take a backslash for a slash, which would end the host
    // elsewhere than here.
    for (unsigned char c : link)
        if (c <= ' ' || c == 0x7f || c == '\\')
            return false;
    const std::string_view rest = link.substr(kHttps.size());
    const std::string host = klein(rest.substr(0, rest.find_first_of("/?#")));
    // A user part or a port could hide another host behind a store's name.
    return std::find(std::begin(kStores), std::end(kStores), host) != std::end(kStores);
}

bool QuinGames::spiel_bereit() {
    const std::string link = store_link();
    if (link.empty())
        return false;
    if (!link_erlaubt(link)) {
        // The link comes from outside and may be of any length, so the log gets its first 100
        // bytes at most.
        engine::log_warning("[QuinGames] Store-Link verworfen: " + link.substr(0, 100));
        return false;
    }
    return true;
}

// Works in day numbers. With the fallbacks 3 and 4, a first query on day 100 makes the card due
// from day 103; shown that day, it is due again from day 107.
bool QuinGames::faellig() {
    if (!spiel_bereit() || remote_int("quingames_karte_an", 0) != 1)
        return false;
    const double nun = jetzt();
    Value* r = aufzeichnung();
    if (!r)
        return false;
    // The count starts at the first query that finds both a usable link and the switch on, because
    // the checks above return before anything is written.
    double erster = engine::as_real(engine::member(*r, "erster"), 0.0);
    if (erster <= 0.0) {
        // Written by the next save.
        erster = nun;
        (*r)["erster"] = nun;
    }
    if (tag(nun) - tag(erster) < remote_int("quingames_karte_ab_tag", 3))
        return false;
    const double zuletzt = engine::as_real(engine::member(*r, "zuletzt"), 0.0);
    // No showing is recorded yet, so there is no gap to wait for.
    if (zuletzt <= 0.0)
        return true;
    // The lower bound of 1 keeps the card to one showing per day even if the remote value is 0 or
    // negative. A clock set back gives a negative difference, and the card waits until the days
    // catch up.
    return tag(nun) - tag(zuletzt) >=
           std::max<std::int64_t>(1, remote_int("quingames_karte_abstand_tage", 4));
}

// Starts the gap that `faellig` measures. The save made here also writes out a first-query time
// that was so far held in memory only.
void QuinGames::gezeigt() {
    Value* r = aufzeichnung();
    if (!r)
        return;
    (*r)["zuletzt"] = jetzt();
    // Needs no null check: `aufzeichnung` returns a record only when the SaveSystem is registered.
    Registry::get<SaveSystem>()->save_game();
}

std::string QuinGames::website() {
    const std::string adresse = trimmed(DienstEinstellungen::aktuell().website);
    // Anything but a web address with the https prefix becomes "", which the callers take as
    // having no site.
    return adresse.starts_with(kHttps) && engine::Os::is_web_url(adresse) ? adresse : "";
}

void QuinGames::bauen() {
    const FensterRahmen t = rahmen(PANEL, 0.55f);
    t.stil->set_border_width_all(3);
    t.stil->border_color = RAND;
    t.tipp_daneben([this] { schliessen(); });

    // Asked once for the whole build, so that the game block and the look of the close button in
    // the foot agree.
    const bool mit_spiel = spiel_bereit();
    kopf(*t.spalte);
    if (mit_spiel)
        spiel(*t.spalte);
    fuss(*t.spalte, mit_spiel);
}

void QuinGames::kopf(engine::VBoxContainer& spalte) {
    auto* reihe = spalte.add_child<engine::HBoxContainer>("kopf");
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    reihe->set_separation(14);
    bildfeld(*reihe, "logo", LOGO, {62, 70});
    auto* titel = reihe->add_child(UiTheme::title(engine::tr("UI_QUINGAMES_VON"), 34));
    titel->set_name("titel");
    titel->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);

    absatz(spalte, "studio", "UI_QUINGAMES_STUDIO", UiTheme::MUTED, 24)
        ->set_custom_minimum_size({720, 0});
}

void QuinGames::spiel(engine::VBoxContainer& spalte) {
    auto* linie = spalte.add_child<engine::ColorRect>(hex_farbe(0xe5306b, 0.5f), "linie");
    linie->set_custom_minimum_size({0, 2});
    linie->set_mouse_filter(engine::MouseFilter::Ignore);

    auto* reihe = spalte.add_child<engine::HBoxContainer>("spiel");
    reihe->set_separation(20);
    bildfeld(*reihe, "spiel_logo", SPIEL_LOGO, {320, 183});
    auto* rechts = reihe->add_child<engine::VBoxContainer>("werbung");
    rechts->set_separation(10);
    rechts->set_size_flags_horizontal(engine::SizeFlags::ExpandFill);
    rechts->set_alignment(engine::BoxContainer::Alignment::Center);
    absatz(*rechts, "mehr", "UI_QUINGAMES_MEHR", UiTheme::FOAM, 26);
    absatz(*rechts, "text", "UI_QUINGAMES_BR_TEXT", UiTheme::FOAM, 24);
    auto* store = rechts->add_child(UiTheme::button(engine::tr("UI_QUINGAMES_STORE"), true));
    store->set_name("store");
    store->set_custom_minimum_size({280, 60});
    store->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    // The press is reported before the link is checked, so it counts even when nothing opens.
    // `oeffnen` can be replaced from outside and is tested because calling an empty std::function
    // throws.
    store->pressed.connect(store, [this] {
        if (auto* auswertung = Registry::get<Auswertung>())
            auswertung->melden("quingames_store");
        // Asked again: the remote values may have changed while the card was up.
        if (spiel_bereit() && oeffnen)
            oeffnen(store_link());
    });
}

void QuinGames::fuss(engine::VBoxContainer& spalte, bool mit_spiel) {
    auto* reihe = spalte.add_child<engine::HBoxContainer>("fuss");
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    reihe->set_separation(20);
    // Without an address there is nothing for the button to open.
    if (!website().empty()) {
        auto* web = reihe->add_child(UiTheme::button(engine::tr("UI_QUINGAMES_WEBSITE")));
        web->set_name("website");
        web->set_custom_minimum_size({220, 60});
        web->pressed.connect(web, [this] {
            const std::string adresse = website();
            if (!adresse.empty() && oeffnen)
                oeffnen(adresse);
        });
    }
    // The flag goes to the close button only when there is no store button, which otherwise
    // carries it.
    auto* zu = reihe->add_child(UiTheme::button(engine::tr("UI_CLOSE"), !mit_spiel));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 60});
    // `schliessen` plays nothing itself, so the sound's name is left on the button.
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu, [this] { schliessen(); });
}

// Leaves without a signal. A second press before the window is freed does nothing, since
// `entfernen` then returns false.
void QuinGames::schliessen() {
    entfernen();
}

}  // namespace glimmaro
