/*
 * Puts a question with two buttons on the shared frame and takes exactly one answer. Both buttons
 * lead to `antworten`, which stores the answer, reports it and removes the window.
 */
#include "ui/services/StatistikFrage.h"

#include "core/Auswertung.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/io/Translations.h"
#include "ui/UiTheme.h"

namespace glimmaro {

namespace {

engine::Label* zeile(engine::Control& spalte, const char* name, const char* key,
                     engine::Color farbe, int groesse) {
    auto* label = spalte.add_child(UiTheme::paragraph(engine::tr(key), farbe, groesse));
    label->set_name(name);
    label->set_horizontal_alignment(engine::HAlign::Center);
    // The fixed minimum width gives the paragraph room to wrap in, whatever the length of the
    // translation.
    label->set_custom_minimum_size({620, 0});
    return label;
}

}  // namespace

StatistikFrage::StatistikFrage() : DienstFenster("StatistikFrage", EBENE) {}

void StatistikFrage::bauen() {
    // The veil only stops every press from reaching the screen below.
    const FensterRahmen t = rahmen(FensterRahmen::PANEL, 0.55f);

    auto* titel = t.spalte->add_child(UiTheme::title(engine::tr("UI_STATISTIK_TITEL"), 36));
    titel->set_name("titel");
    titel->set_horizontal_alignment(engine::HAlign::Center);
    zeile(*t.spalte, "text", "UI_STATISTIK_TEXT", UiTheme::FOAM, 24);
    zeile(*t.spalte, "klein", "UI_STATISTIK_KLEIN", UiTheme::MUTED, 20);

    auto* knoepfe = t.spalte->add_child<engine::HBoxContainer>("knoepfe");
    knoepfe->set_alignment(engine::BoxContainer::Alignment::Center);
    knoepfe->set_separation(24);
    // One loop makes both buttons, No first, so they share size and style and differ only in text,
    // name and answer.
    for (const bool ja : {false, true}) {
        auto* knopf = knoepfe->add_child(
            UiTheme::button(engine::tr(ja ? "UI_STATISTIK_JA" : "UI_STATISTIK_NEIN"), true));
        knopf->set_name(ja ? "ja" : "nein");
        knopf->set_custom_minimum_size({240, 66});
        knopf->set_meta("ton", "fenster_zu");
        knopf->pressed.connect(knopf, [this, ja] { antworten(ja); });
    }
}

// Later calls are dropped, so the first answer stands. It is stored before the signal, and
// listeners already find the new setting; without a registered Auswertung it is only reported.
void StatistikFrage::antworten(bool ja) {
    if (beantwortet_)
        return;
    beantwortet_ = true;
    if (auto* auswertung = Registry::get<Auswertung>())
        auswertung->setze_erlaubt(ja);
    entschieden.emit(ja);
    entfernen();
}

}  // namespace glimmaro
