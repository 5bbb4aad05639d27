/*
 * Decides from a small save record whether the window is due, updates that record, and builds the
 * window. `faellig` only reads the record, while `gezeigt` and `video_gesehen` go through
 * `hinweis_record`, which creates it on demand. The record holds `mal` (showings so far),
 * `zuletzt` (dive count at the last showing) and `video` (which ends the hint). The button and a
 * tap beside the panel both end in `schliessen`.
 */
#include "ui/services/VideoHinweis.h"

#include "core/GameState.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "economy/AdService.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/TextureRect.h"
#include "engine/io/Translations.h"
#include "progression/Ganzzahl.h"
#include "ui/BoosterZaehler.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Value;

namespace {

std::int64_t tauchgaenge() {
    const auto* state = Registry::get<GameState>();
    return state ? state->tauchgaenge() : 0;
}

Value* hinweis_record() {
    auto* save = Registry::get<SaveSystem>();
    if (!save)
        return nullptr;
    // This is a reference into the save data, so what callers write through the returned pointer
    // lands there without copying back. An entry that is not an object is replaced by an empty
    // one, so keys can be assigned at once.
    Value& record = save->data()[VideoHinweis::SPEICHER];
    if (!record.is_object())
        record = Value::object();
    return &record;
}

}  // namespace

VideoHinweis::VideoHinweis() : DienstFenster("VideoHinweis", EBENE) {}

bool VideoHinweis::faellig(const AdService* dienst) {
    if (!dienst || !AdService::werbung_erlaubt() || AdService::verbleibend_heute() <= 0)
        return false;
    const auto* save = Registry::get<SaveSystem>();
    const Value record =
        save ? engine::as_dict(engine::member(save->data(), SPEICHER)) : Value::object();
    if (engine::as_bool(engine::member(record, "video"), false))
        return false;
    const std::int64_t dives = tauchgaenge();
    // Without an earlier showing `zuletzt` means nothing, so only the first threshold counts: 0
    // dives is too early, 1 is enough.
    if (engine::as_int(engine::member(record, "mal"), 0) <= 0)
        return dives >= ERSTER_AB;
    // Shown last at dive 3, the hint stays away at dive 7 (4 < 5) and is due at dive 8.
    return dives - engine::as_int(engine::member(record, "zuletzt"), 0) >= ABSTAND;
}

void VideoHinweis::gezeigt() {
    // A negative stored count is raised to 0 before one is added.
    Value* record = hinweis_record();
    if (!record)
        return;
    (*record)["mal"] = Ganzzahl::summe(
        std::max<std::int64_t>(0, engine::as_int(engine::member(*record, "mal"), 0)), 1);
    (*record)["zuletzt"] = tauchgaenge();
    // No null check is needed: a record exists only when the save system was found.
    Registry::get<SaveSystem>()->save_game();
}

void VideoHinweis::video_gesehen() {
    if (Value* record = hinweis_record())
        (*record)["video"] = true;
}

void VideoHinweis::bauen() {
    const FensterRahmen t = rahmen(FensterRahmen::PANEL, 0.5f);
    // Silently: only the button plays its sound.
    t.tipp_daneben([this] { schliessen(); });
    t.spalte->set_custom_minimum_size({640, 0});

    auto* titel = t.spalte->add_child(UiTheme::title(engine::tr("UI_VIDEOHINWEIS_TITEL"), 36));
    titel->set_name("titel");
    titel->set_horizontal_alignment(engine::HAlign::Center);

    auto* bilder = t.spalte->add_child<engine::HBoxContainer>("bilder");
    bilder->set_alignment(engine::BoxContainer::Alignment::Center);
    bilder->set_separation(18);
    bilder->add_child(BoosterZaehler::symbol(GameState::BOOSTER_KLEIN, 84));
    bilder->add_child(BoosterZaehler::symbol(GameState::BOOSTER_PRO, 96));

    // The count is the rules' own, with or without a service set: the text
    // that names it is chosen by the same count.
    const std::string text =
        AdService::ein_video()
            ? engine::tr("UI_VIDEOHINWEIS_TEXT_1")
            : engine::tr("UI_VIDEOHINWEIS_TEXT", {{"videos", AdService::videos_je_booster()}});
    auto* zeile = t.spalte->add_child(UiTheme::paragraph(text, UiTheme::FOAM, 26));
    zeile->set_name("text");
    zeile->set_horizontal_alignment(engine::HAlign::Center);

    auto* ok = t.spalte->add_child(UiTheme::button(engine::tr("UI_VIDEOHINWEIS_OK"), true));
    ok->set_name("ok");
    ok->set_custom_minimum_size({240, 66});
    ok->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    ok->set_meta("ton", "fenster_zu");
    ok->pressed.connect(ok, [this] { schliessen(); });
}

void VideoHinweis::schliessen() {
    if (zu_ || !is_inside_tree())
        return;
    // Set before the signal goes out, so a listener or a second tap that calls this again stops at
    // the guard and `geschlossen` is emitted once.
    zu_ = true;
    geschlossen.emit();
    entfernen();
}

}  // namespace glimmaro
