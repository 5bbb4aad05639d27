#pragma once

// The leaderboards: diver level, season points and missions done, each
// worldwide or among friends, with the player's own standing and, on a tap
// on a row, that player's card. A full-screen page that its opener lays
// over itself; it removes itself when closed. It reaches the service only
// through the leaderboard facade and shows the sign-in offer while nobody
// is signed in.
//
// Also the short number texts that the profile uses.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/ObjectRef.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"
#include "ui/UiTheme.h"

namespace engine {
class Button;
class Label;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class SpielerKarte;
class TouchRolle;

class BestenlisteBildschirm final : public engine::Control {
public:
    // The lists in tab order, with their tab labels and the unit behind a
    // value (the diver level shows a level text instead).
    struct Reiter {
        const char* liste;
        const char* text;
        const char* einheit;
    };
    static constexpr std::array<Reiter, 3> REITER = {
        {{"taucherlevel", "UI_BL_TAUCHERLEVEL", ""},
         {"saison", "UI_BL_SAISON", "UI_BL_EINHEIT_PUNKTE"},
         {"auftraege", "UI_BL_AUFTRAEGE", "UI_BL_EINHEIT_AUFTRAEGE"}}};
    // Medal discs of ranks 1, 2 and 3.
    static constexpr std::array<engine::Color, 3> MEDAILLE = {
        hex_farbe(0xffcc4d), hex_farbe(0xd6dee3), hex_farbe(0xd9894a)};
    static constexpr double ZEILE_HOEHE = 74.0;
    static constexpr int ORDNUNG = 40;
    static constexpr double SPALTE_HOECHSTENS = 1180;
    static constexpr const char* HINTERGRUND = "welt_hochsee_hintergrund";
    // Other players' names come from outside: at most this many characters.
    static constexpr std::size_t NAME_HOECHSTENS = 40;

    BestenlisteBildschirm();
    ~BestenlisteBildschirm() override;

    // 12.345 -> "12 Tsd.", 1.250.000 -> "1,2 Mio.": cut, never rounded up.
    static std::string kurz(std::int64_t n);
    // A list's value with its unit; the diver level as a level text.
    static std::string wert_text(const std::string& liste, std::int64_t wert);
    // Lifetime points as "Level 12 · 40 %".
    static std::string level_text(std::int64_t punkte);
    // The whole number with its digits grouped in threes.
    static std::string _zahl(std::int64_t n);
    // An entry's name as plain text of one line, bounded; "?" when empty.
    static std::string anzeige_name(const engine::Value& eintrag);

    void schliessen();

    // --- what the screen shows, for tests -----------------------------------
    const std::string& liste() const { return liste_; }
    const std::string& bereich() const { return bereich_; }
    engine::Button* listen_reiter(const std::string& liste) const;
    engine::Button* bereich_reiter(const std::string& bereich) const;
    engine::Control* eigenes() const { return eigenes_.get(); }
    engine::Label* eigener_text() const { return eigener_text_.get(); }
    engine::Label* eigener_wert() const { return eigener_wert_.get(); }
    TouchRolle* rolle() const { return rolle_.get(); }
    // The column inside the scroll list: rows, notes or the sign-in offer.
    engine::VBoxContainer* inhalt() const { return inhalt_.get(); }
    engine::Label* fuss() const { return fuss_.get(); }
    SpielerKarte* karte() const { return karte_.get(); }
    // The rows shown, top to bottom.
    std::vector<engine::Control*> zeilen() const;

protected:
    void enter_tree() override;

private:
    void bauen();
    void hintergrund();
    void spalte_fuellen(engine::Control& spalte);
    void kopf(engine::Control& spalte);
    void listen_reihe(engine::Control& spalte);
    void eigenes_bauen(engine::Control& spalte);
    void spalte_anpassen();

    void neu_laden();
    void leeren();
    void anmelde_hinweis();
    void reiter_druck(bool ist_liste, const std::string& kennung);
    void reiter_stile();
    void beantworten(const std::string& liste, const std::string& bereich,
                     const engine::Value& eintraege, const engine::Value& eigener);
    void eigenes_zeigen(const engine::Value& eigener);
    engine::Control* zeile(const engine::Value& eintrag);
    void zeige_zeile(engine::Control* zeile);
    void karte_zeigen(const engine::Value& eintrag);

    std::string liste_ = REITER[0].liste;
    std::string bereich_;
    // The list and scope of the one answer the screen waits for; none while
    // it shows the sign-in offer or an answer.
    std::optional<std::pair<std::string, std::string>> erwartet_;

    engine::ObjectRef<engine::Control> spalte_;
    std::map<std::string, engine::ObjectRef<engine::Button>> listen_reiter_;
    std::map<std::string, engine::ObjectRef<engine::Button>> bereich_reiter_;
    engine::ObjectRef<engine::Control> eigenes_;
    engine::ObjectRef<engine::Label> eigener_text_;
    engine::ObjectRef<engine::Label> eigener_wert_;
    engine::ObjectRef<TouchRolle> rolle_;
    engine::ObjectRef<engine::VBoxContainer> inhalt_;
    engine::ObjectRef<engine::Label> fuss_;
    engine::ObjectRef<SpielerKarte> karte_;
    bool gebaut_ = false;
};

}  // namespace glimmaro
