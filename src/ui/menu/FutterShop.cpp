/*
 * Shows the food stock, a row of free ways to more food and a notice about the backup. The frame
 * is built once; its content is thrown away and built anew by _fuellen, after a video that paid
 * and after the exchange has closed. The stock row and the free row are kept in shared lists which
 * are emptied and refilled in place, so a holder of the same list reaches the new rows after a
 * rebuild. The tour gets its targets from these lists.
 */
#include "ui/menu/FutterShop.h"

#include "core/AudioDirector.h"
#include "core/Bestenliste.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "economy/AdService.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "ui/BoosterZaehler.h"
#include "ui/EinsteigerTour.h"
#include "ui/UiTheme.h"
#include "ui/maps/BoosterTausch.h"
#include "ui/services/VideoAngebot.h"

namespace glimmaro {

FutterShop::FutterShop() : DienstFenster("FutterShop", EBENE) {}

// An empty result means that there is no leaderboard service or that its system is neither of the
// two known ones; _sicherung then adds no notice. Being signed in decides between the two texts.
std::string FutterShop::sicherung_text() {
    const auto* liste = Registry::get<Bestenliste>();
    if (!liste)
        return {};
    std::string dienst;
    if (liste->system() == Bestenliste::APPLE)
        dienst = "Game Center";
    else if (liste->system() == Bestenliste::GOOGLE)
        dienst = engine::tr("UI_DIENST_GOOGLE");
    else
        return {};
    return engine::tr(liste->angemeldet() ? "UI_SHOP_SICHERUNG" : "UI_SHOP_SICHERUNG_AUS",
                      {{"dienst", dienst}});
}

void FutterShop::bauen() {
    const FensterRahmen t = rahmen(PANEL, 0.55f, 10);
    t.innen(30, 18, 20);
    t.schleier->gui_input_received.connect(t.schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });
    // Kept for the later rebuilds, which replace the column's children but not the column.
    spalte_ = t.spalte;
    _fuellen();
    // The wait is TOUR_NACH = 3 frames. The window may have begun to close in the meantime, which
    // _tour_zeigen checks for itself.
    if (engine::SceneTree* tree = get_tree())
        tree->after_frames(
            TOUR_NACH, [this] { _tour_zeigen(); }, this);
}

void FutterShop::_fuellen() {
    // The reference is weak, so a rebuild that arrives after the column has gone ends here.
    engine::VBoxContainer* spalte = spalte_.get();
    if (!spalte)
        return;
    UiTheme::leeren(*spalte);
    // The vectors are emptied, not replaced by new ones: other holders of the shared pointers
    // would otherwise keep looking at the old lists.
    lager_->clear();
    gratis_->clear();
    _kopf(*spalte);
    _gratis(*spalte);
    _sicherung(*spalte);
    auto* zu = spalte->add_child(UiTheme::button(engine::tr("UI_CLOSE"), true));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 60});
    zu->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    zu->pressed.connect(zu, [this] { schliessen(); });
}

void FutterShop::_kopf(engine::VBoxContainer& spalte) {
    auto* kopf = spalte.add_child<engine::HBoxContainer>("kopf");
    kopf->set_alignment(engine::BoxContainer::Alignment::Center);
    kopf->set_separation(30);
    kopf->add_child(UiTheme::title(engine::tr("UI_SHOP_TITEL"), 40))->set_name("titel");

    auto* lager = kopf->add_child<engine::HBoxContainer>("lager");
    lager->set_separation(18);
    lager->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    auto* state = Registry::get<GameState>();
    for (const char* art : GameState::BOOSTER_ARTEN) {
        auto* sorte = lager->add_child<engine::HBoxContainer>(art);
        sorte->set_separation(4);
        sorte->add_child(BoosterZaehler::symbol(art, 54));
        // Read at build time; a later change of the stock shows after the next _fuellen. Without a
        // game state it is 0.
        const std::int64_t stand = state ? state->booster(art) : 0;
        auto* zahl = sorte->add_child(
            UiTheme::body(std::to_string(stand) + "×", BoosterZaehler::farbe(art), 26));
        zahl->set_name("zahl");
        zahl->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    }
    // One entry is enough, as _fuellen has cleared the list before; lager() reads the first one.
    lager_->push_back(lager);
}

void FutterShop::_gratis(engine::VBoxContainer& spalte) {
    auto* reihe = spalte.add_child<engine::HBoxContainer>("gratis");
    reihe->set_alignment(engine::BoxContainer::Alignment::Center);
    reihe->set_separation(26);
    auto* label = reihe->add_child(UiTheme::body(engine::tr("UI_SHOP_GRATIS"), UiTheme::MUTED, 24));
    label->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);

    // The offer has to be created before it can be asked whether it has anything to show. If it
    // has not, it never enters the row and is destroyed at the end of this method.
    auto angebot = std::make_unique<VideoAngebot>(AdService::ORT_MENUE, 20, false);
    zeigt_video_ = angebot->bietet_an();
    // Reset first, so that a rebuild without an offer leaves null and not a reference to the
    // previous row's offer.
    angebot_ = nullptr;
    if (zeigt_video_) {
        angebot->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
        // The rebuild clears the column and with it the offer that is sending this signal, so it
        // is deferred until the signal has been handled. A video that paid 0 food changes nothing
        // and causes no rebuild.
        angebot->belohnt.connect(this, [this](std::int64_t futter) {
            if (futter > 0 && get_tree())
                get_tree()->call_deferred(this, [this] { _fuellen(); });
        });
        angebot_ = reihe->add_child(std::move(angebot));
    }

    auto* tausch =
        reihe->add_child(UiTheme::button(engine::tr("UI_TAUSCH_TITEL"), false, UiTheme::BRASS));
    tausch->set_name("tauschen");
    tausch->set_custom_minimum_size({280, 64});
    tausch->set_font_size(24);
    tausch->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);
    tausch->pressed.connect(tausch, [this] { _tauschen(); });
    gratis_->push_back(reihe);
}

// Comes last before the close button and leaves no gap when there is nothing to say.
void FutterShop::_sicherung(engine::VBoxContainer& spalte) {
    const std::string text = sicherung_text();
    if (text.empty())
        return;
    auto* hinweis = spalte.add_child(UiTheme::paragraph(text, UiTheme::MUTED, 20));
    hinweis->set_name("sicherung");
    hinweis->set_horizontal_alignment(engine::HAlign::Center);
    hinweis->set_custom_minimum_size({900, 0});
}

void FutterShop::_tauschen() {
    if (geht_zu())
        return;
    // The exchange becomes a child of the shop, which stays in place beneath it; its end rebuilds
    // the content so that the exchanged food shows in the stock.
    auto tausch = std::make_unique<BoosterTausch>();
    tausch->geschlossen.connect(this, [this] { _fuellen(); });
    add_child(std::move(tausch));
}

void FutterShop::_tour_zeigen() {
    // Runs some frames after the build, when the shop may be closing or already out of the tree.
    if (geht_zu() || !is_inside_tree())
        return;
    // Three steps: a centred greeting, the stock, the free row. The last text depends on
    // `zeigt_video_`, which _gratis has set during the build, so the tour does not speak of a
    // video that is not offered.
    std::vector<EinsteigerTour::Schritt> schritte(3);
    schritte[0].text = "UI_TOUR_SHOP_NEU";
    schritte[0].mitte = true;
    schritte[1].text = "UI_TOUR_SHOP_LAGER";
    schritte[1].auf = EinsteigerTour::feld(lager_);
    schritte[2].text = zeigt_video_ ? "UI_TOUR_SHOP_GRATIS" : "UI_TOUR_SHOP_TAUSCH";
    schritte[2].auf = EinsteigerTour::feld(gratis_);
    tour_ = EinsteigerTour::zeige(*this, TOUR, std::move(schritte));
}

void FutterShop::schliessen() {
    zumachen(geschlossen);
}

// Null both when no row has been built and when the referenced row has gone; gratis() works the
// same way.
engine::Control* FutterShop::lager() const {
    return lager_->empty() ? nullptr : (*lager_)[0].get();
}

engine::Control* FutterShop::gratis() const {
    return gratis_->empty() ? nullptr : (*gratis_)[0].get();
}

}  // namespace glimmaro
