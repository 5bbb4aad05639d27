/*
 * Offers a video for a booster and follows it from the tap to the credit or the break-off.
 * `getippt` locks the button and starts the video through the AdService child, whose two signals
 * lead to `gutgeschrieben` or `abgebrochen`. Unless a booster was earned, `auffrischen` then
 * unlocks the button or withdraws the row.
 */
#include "ui/services/VideoAngebot.h"

#include "core/AudioDirector.h"
#include "core/GameState.h"
#include "core/Registry.h"
#include "economy/AdService.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "ui/BoosterZaehler.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {
constexpr engine::Color kDank = hex_farbe(0xffd75e);
}  // namespace

VideoAngebot::VideoAngebot(std::string ort, int schrift, bool erklaerung)
    : engine::VBoxContainer("VideoAngebot"), ort_(std::move(ort)) {
    set_alignment(Alignment::Center);
    set_separation(6);
    dienst_ = add_child<AdService>();
    // Without a possible offer nothing is built or connected, and `bietet_an_` stays unset, which
    // keeps `angebot_melden` silent.
    if (!AdService::angebot_moeglich(ort_)) {
        hide();
        return;
    }
    bietet_an_ = true;
    bauen(schrift, erklaerung);
    dienst_->video_belohnt.connect(this, [this](std::int64_t b) { gutgeschrieben(b); });
    dienst_->video_abgebrochen.connect(this,
                                       [this](const std::string& grund) { abgebrochen(grund); });
    // A screen may add the offer hidden and show it later.
    visibility_changed.connect(this, [this] { angebot_melden(); });
}

void VideoAngebot::bauen(int schrift, bool erklaerung) {
    auto* reihe = add_child<engine::HBoxContainer>("reihe");
    reihe->set_alignment(Alignment::Center);
    reihe->set_separation(12);
    reihe_ = reihe;
    auto* bild = reihe->add_child(BoosterZaehler::symbol(GameState::BOOSTER_KLEIN, 56));
    bild->set_size_flags_vertical(engine::SizeFlags::ShrinkCenter);

    auto* knopf = reihe->add_child(UiTheme::button(knopf_text(), true));
    knopf->set_name("knopf");
    knopf->set_custom_minimum_size({0, 64});
    knopf->add_theme_font_size_override("font_size", 24);
    knopf->pressed.connect(knopf, [this] { getippt(); });
    knopf_ = knopf;

    auto* dank =
        reihe->add_child(UiTheme::paragraph(engine::tr("UI_VIDEO_ANGEBOT_DANK"), kDank, 24));
    dank->set_name("dank");
    dank->set_custom_minimum_size({260, 0});
    // Stays hidden until a booster is earned, then takes the button's place.
    dank->hide();
    dank_ = dank;

    auto* zeile = add_child(UiTheme::paragraph("", UiTheme::MUTED, schrift));
    zeile->set_name("zeile");
    zeile->set_horizontal_alignment(engine::HAlign::Center);
    if (erklaerung)
        zeile->set_text(engine::tr("UI_VIDEO_ANGEBOT_ERKLAERUNG"));
    else
        zeile->hide();
    zeile_ = zeile;
}

void VideoAngebot::enter_tree() {
    engine::VBoxContainer::enter_tree();
    // Asked once the opener's layout is done.
    if (bietet_an_ && !gemeldet_ && get_tree())
        get_tree()->call_deferred(this, [this] { angebot_melden(); });
}

// Counts the offer as seen at most once, and only when it is really visible. It is tried after
// entering the tree and at each change of visibility; a try that comes too early changes nothing.
void VideoAngebot::angebot_melden() {
    if (gemeldet_ || !bietet_an_ || !dienst_ || !is_inside_tree() || !is_visible_in_tree())
        return;
    gemeldet_ = true;
    dienst_->angebot_gesehen(ort_);
}

std::string VideoAngebot::knopf_text() const {
    // A count such as 0 of 1 would tell the player nothing, so a single video gets its own text.
    if (AdService::videos_je_booster() <= 1)
        return engine::tr("UI_VIDEO_ANGEBOT_1");
    return engine::tr("UI_VIDEO_ANGEBOT", {{"stand", AdService::fortschritt()},
                                           {"von", AdService::videos_je_booster()}});
}

void VideoAngebot::getippt() {
    if (!knopf_ || !dienst_)
        return;
    // Locked until one of the service's signals arrives, so that a second tap cannot ask for
    // another video.
    knopf_->set_disabled(true);
    knopf_->set_text(engine::tr("UI_VIDEO_ANGEBOT_LAEDT"));
    dienst_->zeige_video(ort_);
}

void VideoAngebot::gutgeschrieben(std::int64_t booster) {
    // Any other value means the video counted but the booster is not complete: at 2 of 3, the line
    // shows the progress and the button returns.
    if (booster == 1) {
        if (auto* state = Registry::get<GameState>())
            state->booster_vorgemerkt = GameState::BOOSTER_KLEIN;
        knopf_->hide();
        dank_->show();
        zeile_->hide();
        if (auto* audio = Registry::get<AudioDirector>())
            audio->spiele_ton("muschel");
    } else {
        zeile_->set_text(engine::tr("UI_AD_DANK_NOCH", {{"stand", AdService::fortschritt()},
                                                        {"von", AdService::videos_je_booster()}}));
        zeile_->show();
        auffrischen();
    }
    belohnt.emit(booster);
}

void VideoAngebot::abgebrochen(const std::string& grund) {
    // Comes first because it may hide the row. The message line lies outside the row, so it can
    // still appear; for other reasons the button simply returns.
    auffrischen();
    if (grund == "kein_video" || grund == "fehler" || grund == "keine_einwilligung") {
        zeile_->set_text(engine::tr("UI_AD_NONE"));
        zeile_->show();
    }
}

void VideoAngebot::auffrischen() {
    if (!AdService::angebot_moeglich(ort_)) {
        reihe_->hide();
        return;
    }
    knopf_->set_disabled(false);
    knopf_->set_text(knopf_text());
}

}  // namespace glimmaro
