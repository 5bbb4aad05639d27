/*
 * Builds a row with a picture and a count for each booster kind, and offers the shared texts and
 * pictures for those kinds. Entering the tree runs auffrischen(), which empties the row and builds
 * it anew from the public settings and the registered GameState, so changed settings or stock show
 * only after another call. Taps leave as signals, either for the whole row or with the name of one
 * kind. The static helpers need no row and fall back to fixed values without a GameState.
 */
#include "ui/BoosterZaehler.h"

#include <cstdio>

#include "core/GameState.h"
#include "core/Registry.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "ui/Bilder.h"
#include "ui/UiTheme.h"

namespace glimmaro {

BoosterZaehler::BoosterZaehler() : engine::HBoxContainer("BoosterZaehler") {}

void BoosterZaehler::enter_tree() {
    engine::HBoxContainer::enter_tree();
    auffrischen();
}

void BoosterZaehler::auffrischen() {
    // The old groups may be the ones whose tap led here.
    UiTheme::leeren(*this);
    set_separation(abstand);
    set_mouse_filter(antippbar ? engine::MouseFilter::Stop : engine::MouseFilter::Pass);
    if (antippbar) {
        set_cursor_shape(engine::CursorShape::PointingHand);
        // Each refresh connects again; without dropping the earlier handler, one tap would emit
        // angetippt once per refresh so far.
        gui_input_received.disconnect_all();
        gui_input_received.connect(this, [this](const engine::InputEvent& e) {
            if (UiTheme::ist_tipp(e))
                angetippt.emit();
        });
    }
    // The cast cuts off: the default size of 58 gives 35.96 and so a font size of 35.
    const int groesse_schrift = schrift > 0 ? schrift : static_cast<int>(0.62 * groesse);
    auto* state = Registry::get<GameState>();
    for (const char* art : GameState::BOOSTER_ARTEN) {
        auto* gruppe = add_child<engine::HBoxContainer>(art);
        gruppe->set_separation(3);
        gruppe->add_child(symbol(art, groesse));
        // Without a registered state the row still appears, with zeros.
        const std::int64_t stand = state ? state->booster(art) : 0;
        auto* zahl =
            gruppe->add_child(UiTheme::body(std::to_string(stand), farbe(art), groesse_schrift));
        zahl->set_name("zahl");
        UiTheme::_shadow(*zahl, groesse_schrift);
        // Half the picture size as a minimum width keeps the groups from shifting while the counts
        // are short; at 58 that is 29.
        zahl->set_custom_minimum_size({0.5 * groesse, 0});
        zahl->set_mouse_filter(engine::MouseFilter::Pass);
        if (!einzeln_antippbar) {
            // Pass instead of Stop, so a tap on a group can still reach the handler of the whole
            // row.
            gruppe->set_mouse_filter(engine::MouseFilter::Pass);
            continue;
        }
        gruppe->set_mouse_filter(engine::MouseFilter::Stop);
        gruppe->set_cursor_shape(engine::CursorShape::PointingHand);
        // The handler runs long after this loop, so it keeps its own string, which is also the
        // type the signal hands out.
        const std::string name = art;
        gruppe->gui_input_received.connect(gruppe, [this, name](const engine::InputEvent& e) {
            if (UiTheme::ist_tipp(e))
                art_angetippt.emit(name);
        });
    }
}

engine::Color BoosterZaehler::farbe(const std::string& art) {
    if (art == GameState::BOOSTER_SUPER)
        return hex_farbe(0xffe9a8);
    if (art == GameState::BOOSTER_PRO)
        return hex_farbe(0xffd75e);
    // An unknown kind is treated like the small one, as in name_key() and symbol().
    return UiTheme::FOAM;
}

std::string BoosterZaehler::name_key(const std::string& art) {
    if (art == GameState::BOOSTER_PRO)
        return "UI_BOOSTER_PRO";
    if (art == GameState::BOOSTER_SUPER)
        return "UI_BOOSTER_SUPER";
    return "UI_BOOSTER_KLEIN";
}

std::unique_ptr<engine::TextureRect> BoosterZaehler::symbol(const std::string& art, double kante) {
    std::string name = BILD;
    bool getoent = false;
    if (art == GameState::BOOSTER_PRO) {
        // A missing special picture is replaced by the small one. Only the pro kind is then tinted
        // to tell it apart; super uses the plain picture as it is.
        name = Bilder::gibt_es(PRO_BILD) ? PRO_BILD : BILD;
        getoent = name == BILD;
    } else if (art == GameState::BOOSTER_SUPER) {
        name = Bilder::gibt_es(SUPER_BILD) ? SUPER_BILD : BILD;
    }
    auto pic = std::make_unique<engine::TextureRect>(nullptr, "symbol");
    pic->set_expand_mode(engine::TextureRect::ExpandMode::IgnoreSize);
    pic->set_stretch_mode(engine::TextureRect::Stretch::KeepAspectCentered);
    pic->set_custom_minimum_size({kante, kante});
    pic->set_mouse_filter(engine::MouseFilter::Ignore);
    // The control is returned without a texture but with its size, so a missing picture leaves a
    // gap and not a shifted layout.
    if (!Bilder::gibt_es(name))
        return pic;
    // The path is chosen for the edge length, which is why the texture is loaded through the path
    // and not by name.
    const std::string pfad = UiTheme::symbol_pfad("assets/ki/" + name + ".png", kante);
    pic->set_texture(Bilder::pfad_laden(pfad));
    pic->set_meta("pfad", pfad);
    if (getoent)
        pic->set_self_modulate(PRO_ERSATZ_TON);
    return pic;
}

std::string BoosterZaehler::staerke(double faktor) {
    const auto* state = Registry::get<GameState>();
    const double super = state ? state->booster_faktor(GameState::BOOSTER_SUPER) : 2.0;
    const double pro = state ? state->booster_faktor(GameState::BOOSTER_PRO) : 1.6;
    // Strongest first, since a super factor would pass the pro test too. The margin of 0.001
    // absorbs rounding: with pro at 1.6, a factor of 1.5995 still counts as PRO.
    if (faktor >= super - 0.001)
        return "SUPER";
    if (faktor >= pro - 0.001)
        return "PRO";
    return "KLEIN";
}

std::string BoosterZaehler::faktor_text(double faktor) {
    return engine::tr("UI_FUTTER_STAERKE_" + staerke(faktor));
}

std::string BoosterZaehler::faktor_kurz(double faktor) {
    return engine::tr("UI_FUTTER_KURZ_" + staerke(faktor));
}

std::string BoosterZaehler::zeit_text(std::int64_t sekunden) {
    // Rounds up, so a running time never reads as 0 min: 1 second gives 1, 61 give 2, and 3541
    // already give 60, shown as "1:00 h". Zero and negative times give "0 min".
    const std::int64_t minuten = sekunden <= 0 ? 0 : (sekunden + 59) / 60;
    char text[32];
    if (minuten >= 60)
        std::snprintf(text, sizeof text, "%lld:%02lld h", static_cast<long long>(minuten / 60),
                      static_cast<long long>(minuten % 60));
    else
        std::snprintf(text, sizeof text, "%lld min", static_cast<long long>(minuten));
    return text;
}

}  // namespace glimmaro
