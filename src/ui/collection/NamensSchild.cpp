/*
 * Builds a name field on a plate and carries its text to and from the save data. The constructor
 * fills the field from gespeichert and only then connects the signals. Typing sets bearbeitet_,
 * and confirming or leaving the field both end in speichern, which writes only if that flag is set
 * and the trimmed text differs from the stored one.
 */
#include "ui/collection/NamensSchild.h"

#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/gui/LineEdit.h"
#include "engine/gui/StyleBoxEmpty.h"
#include "engine/gui/StyleBoxTexture.h"
#include "engine/io/TextLines.h"
#include "engine/io/Translations.h"
#include "ui/Bilder.h"
#include "ui/collection/ProfilAnsicht.h"

namespace glimmaro {

namespace {

std::shared_ptr<engine::StyleBox> schild_stil() {
    std::shared_ptr<engine::StyleBox> box;
    if (auto bild = Bilder::laden(NamensSchild::BILD)) {
        auto holz = std::make_shared<engine::StyleBoxTexture>(std::move(bild));
        holz->set_texture_margin(engine::Side::Left, NamensSchild::RAND);
        holz->set_texture_margin(engine::Side::Right, NamensSchild::RAND);
        box = holz;
    } else {
        box = std::make_shared<engine::StyleBoxEmpty>();
    }
    // Set on whichever box was made, so the field sits in the same place with or without the plate
    // picture.
    box->set_content_margin(engine::Side::Left, NamensSchild::EINZUG);
    box->set_content_margin(engine::Side::Right, NamensSchild::EINZUG);
    box->set_content_margin(engine::Side::Top, NamensSchild::OBEN);
    box->set_content_margin(engine::Side::Bottom, 0);
    return box;
}

}  // namespace

NamensSchild::NamensSchild(double breite) : engine::PanelContainer("name") {
    add_theme_stylebox_override("panel", schild_stil());
    set_custom_minimum_size({breite, HOEHE});
    set_mouse_filter(engine::MouseFilter::Ignore);

    auto* feld = add_child<engine::LineEdit>("feld");
    feld->set_max_length(ProfilAnsicht::NAME_LAENGE);
    feld->set_placeholder(engine::tr("UI_PROFILE_NAME_TIPP"));
    feld->set_alignment(engine::HAlign::Center);
    feld->set_focus_mode(engine::FocusMode::Click);
    // The whole plate below its top inset is the field.
    feld->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    feld->add_theme_color_override("font_color", ProfilAnsicht::HOLZSCHRIFT);
    feld->add_theme_color_override("caret_color", ProfilAnsicht::HOLZSCHRIFT);
    feld->add_theme_color_override("font_placeholder_color",
                                   ProfilAnsicht::HOLZSCHRIFT.with_alpha(0.6f));
    for (const char* zustand : {"normal", "focus"})
        feld->add_theme_stylebox_override(zustand, std::make_shared<engine::StyleBoxEmpty>());
    // A longer stored name shows its first characters; it is not stored cut.
    feld->set_text(gespeichert());
    feld_ = engine::ObjectRef<engine::LineEdit>(feld);
    groesse_anpassen();

    // Connected after set_text above, so filling in the stored name, possibly shortened to the
    // field's maximum, cannot count as an edit and overwrite the full one.
    feld->text_changed.connect(feld, [this](const std::string&) {
        bearbeitet_ = true;
        groesse_anpassen();
    });
    feld->text_submitted.connect(feld, [this](const std::string&) { speichern(); });
    feld->focus_exited.connect(feld, [this] { speichern(); });
}

std::string NamensSchild::gespeichert() {
    const auto* save = Registry::get<SaveSystem>();
    if (!save)
        return {};
    return engine::as_text(engine::member(engine::member(save->data(), "profil"), "name"));
}

void NamensSchild::groesse_anpassen() {
    // An empty field shows the placeholder, which gets the smaller 26 instead of 36; this has to
    // run again after each text change.
    if (engine::LineEdit* feld = feld_.get())
        feld->set_font_size(feld->text().empty() ? SCHRIFT_LEER : SCHRIFT);
}

void NamensSchild::speichern() {
    engine::LineEdit* feld = feld_.get();
    auto* save = Registry::get<SaveSystem>();
    if (!feld || !save || !bearbeitet_)
        return;
    // Cleared before writing, so confirming and then leaving the field stores once. Without a save
    // system the return above keeps the flag set for a later attempt.
    bearbeitet_ = false;
    const std::string name(engine::trim(feld->text()));
    // The comparison uses the trimmed text: " Koi " typed over a stored "Koi" triggers no save.
    if (name == gespeichert())
        return;
    engine::Value& profil = save->data()["profil"];
    // A missing or malformed "profil" is replaced by an empty object, while other entries of an
    // existing one are kept.
    if (!profil.is_object())
        profil = engine::Value::object();
    profil["name"] = name;
    save->save_game();
}

}  // namespace glimmaro
