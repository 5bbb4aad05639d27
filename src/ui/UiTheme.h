#pragma once

// The style kit every screen builds with: the palette, the box styles, the
// label, button, tab and close-button factories, the screen background, the
// tap test, the fitting of dialog panels into the safe area, the two
// right-to-left helpers and the currency texts. Static only; factories hand
// back elements the caller places (except `schliessknopf` and `background`,
// which add theirs). Texts are shown as they are handed in.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace engine {
class Button;
class Control;
class HBoxContainer;
class InputEvent;
class Label;
class MarginContainer;
class Node;
class ProgressBar;
class RichTextLabel;
class StyleBox;
class StyleBoxFlat;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

// #rrggbb as a colour, at alpha `alpha`.
constexpr engine::Color hex_farbe(std::uint32_t rgb, float alpha = 1.0f) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f,
            alpha};
}

class UiTheme final {
public:
    UiTheme() = delete;

    // --- palette -------------------------------------------------------------
    static constexpr engine::Color DEEP = hex_farbe(0x08283f);
    static constexpr engine::Color MID = hex_farbe(0x0e4a63);
    static constexpr engine::Color SURFACE = hex_farbe(0x12628a);
    static constexpr engine::Color BRASS = hex_farbe(0xffcc4d);
    static constexpr engine::Color FOAM = hex_farbe(0xdff4ff);
    static constexpr engine::Color MUTED = hex_farbe(0x8fb4c8);

    static constexpr engine::Color GESPERRT = hex_farbe(0x3a4750);
    static constexpr engine::Color GESPERRT_SCHRIFT = hex_farbe(0x7a8996);
    static constexpr engine::Color SCHATTEN{0.02f, 0.09f, 0.14f, 0.75f};
    static constexpr engine::Color REITER_FUELLUNG{0.05f, 0.16f, 0.24f, 0.92f};
    static constexpr engine::Color REITER_SCHRIFT = hex_farbe(0xf2dca0);
    static constexpr engine::Color REITER_RAND = hex_farbe(0xc9974a);
    static constexpr engine::Color REITER_RAND_AKTIV = hex_farbe(0x8a5a1e);
    static constexpr engine::Color PILLE_SCHATTEN{0.0f, 0.0f, 0.0f, 0.25f};
    static constexpr engine::Color BALKEN_FUELLUNG = hex_farbe(0xffcc4d);
    static constexpr engine::Color BALKEN_KANTE = hex_farbe(0xc98a12);
    static constexpr engine::Color BALKEN_GRUND{0.02f, 0.1f, 0.16f, 0.85f};
    static constexpr engine::Color WAEHRUNG_FARBE = hex_farbe(0xffe9a8);

    // The luminance above which a button's text turns dark.
    static constexpr float HELL_AB = 0.45f;
    static constexpr double SCHLIESS_DURCHMESSER = 96.0;
    static constexpr int SCHLIESS_ORDNUNG = 5;

    // --- tap test, fitting, small copies ---------------------------------------
    static constexpr double TIPP_WEG = 24.0;
    static constexpr double FENSTER_RAND = 16.0;
    static constexpr double SYMBOL_KLEIN_BIS = 180.0;
    static constexpr const char* VOLL_BREIT = "voll_breit";
    static constexpr const char* VORSCHAU = "vorschau";
    struct WaehrungBild {
        const char* art;
        const char* bild;
    };
    // Currency -> packaged picture name.
    static constexpr std::array<WaehrungBild, 2> WAEHRUNG_BILD = {
        {{"muschel", "ui_muschel"}, {"prisma", "ui_prisma_muschel"}}};

    // --- box styles -------------------------------------------------------------
    static std::shared_ptr<engine::StyleBoxFlat> panel(engine::Color color = MID, int radius = 14,
                                                       bool chunky = false);
    static std::shared_ptr<engine::StyleBoxFlat> pill(engine::Color color, int radius = 28,
                                                      bool pressed = false);
    static engine::ProgressBar* balken(engine::ProgressBar* bar);
    static std::shared_ptr<engine::StyleBoxFlat> balken_fuellung();
    static std::shared_ptr<engine::StyleBoxFlat> balken_grund();

    // --- labels -------------------------------------------------------------------
    static std::unique_ptr<engine::Label> title(const std::string& text, int font_size = 62);
    static void _shadow(engine::Label& label, int font_size);
    static std::unique_ptr<engine::Label> body(const std::string& text, engine::Color color = MUTED,
                                               int font_size = 40);
    static std::unique_ptr<engine::Label> paragraph(const std::string& text,
                                                    engine::Color color = MUTED,
                                                    int font_size = 40);

    // --- buttons ------------------------------------------------------------------
    static std::unique_ptr<engine::Button> button(const std::string& text, bool primary = false,
                                                  std::optional<engine::Color> base_color = {},
                                                  const std::string& skin = "");
    static void schalter_aussehen(engine::Button& b, bool an);
    static std::unique_ptr<engine::Button> round_button(const std::string& text, double diameter,
                                                        bool primary = false);
    static std::unique_ptr<engine::Button> reiter(const std::string& text, bool aktiv);
    static void reiter_stil(engine::Button& b, bool aktiv);
    static engine::Button* schliessknopf(engine::Control& eltern, std::function<void()> aktion);
    // Connects a button that leads to another screen: one press, one scene
    // change. While a change asked for this frame is still on its way (a
    // double press, another way out of the same screen) the press does nothing.
    static void szenenknopf(engine::Button& knopf, std::function<void()> aktion);
    static bool szenenwechsel_unterwegs(const engine::Node& node);
    // The head row of a small window: a gap as wide as the close button, the
    // title centred in the free width, and a round close button of 52 that
    // shows "ui_schliessen" as its face where it is packaged, else "×". The
    // title is named "titel" and the button "schliessen".
    static constexpr double KOPF_KNOPF = 52.0;
    static std::unique_ptr<engine::HBoxContainer> fensterkopf(const std::string& titel,
                                                              int font_size,
                                                              std::function<void()> aktion);

    // --- layout -------------------------------------------------------------------
    static engine::Control* background(engine::Control& node, engine::Color top = SURFACE,
                                       engine::Color bottom = DEEP);
    static void versetzen(engine::Control& c, engine::Vec2 versatz);
    // The column of a full-screen page: a margin over the whole page that
    // keeps `seitlich` beyond the safe area at its start and end, `oben` and
    // `unten` beyond it at the top and bottom, holding a column named
    // "spalte" with `abstand` between its rows. Neither takes presses.
    static engine::VBoxContainer* seitenspalte(engine::Control& seite, int seitlich, int oben,
                                               int unten, int abstand);
    // Takes every child out at once; they are freed at the end of the frame,
    // since the press that asked for a rebuild may run inside one of them.
    static void leeren(engine::Node& eltern);

    // --- tap test and panel fitting -------------------------------------------
    static bool ist_tipp(const engine::InputEvent& e);
    static void passe_ein(engine::Control* eltern, engine::Control* panel,
                          engine::Control* rolle = nullptr);
    static void zentriere(engine::Control* eltern, engine::Control* panel);
    static void haelt_im_bild(engine::Control* eltern, engine::Control* panel,
                              engine::Control* rolle = nullptr);
    static void haelt_mittig(engine::Control* eltern, engine::Control* panel);

    // --- direction, small copies, currencies ----------------------------------
    static bool rtl();
    static void raender(engine::MarginContainer& rand, int anfang, int ende);
    static std::string symbol_pfad(const std::string& pfad, double groesse);
    // "assets/ki/ui_muschel.png" for "muschel"; empty for an unknown kind.
    static std::string waehrung_pfad(const std::string& art);
    static std::string waehrung_zeichen(const std::string& art);
    static void muschel_preis(engine::Button& knopf, const std::string& text);
    static std::string mit_waehrungsbildern(const std::string& text, int groesse);
    static std::unique_ptr<engine::RichTextLabel> body_mit_waehrung(const std::string& text,
                                                                    engine::Color color = MUTED,
                                                                    int font_size = 40);
    static std::unique_ptr<engine::HBoxContainer> waehrung(const std::string& art,
                                                           std::int64_t wert, int groesse = 32,
                                                           engine::Color farbe = WAEHRUNG_FARBE);

    // The skin box of a skin name, or null when its picture is missing.
    static std::shared_ptr<engine::StyleBox> skin(const std::string& name);
    // Tests start a run afresh: the skin cache and the press point.
    static void zuruecksetzen();

private:
    static void pillen_aussehen(engine::Button& b, engine::Color base, engine::Color schrift);
    static void skin_aussehen(engine::Button& b, const std::shared_ptr<engine::StyleBox>& box);
};

}  // namespace glimmaro
