/*
 * Gathers licence texts from constants and two JSON files and shows them in a scrolling window
 * over a dark veil. Entering the tree triggers bauen() once; it takes the sections from
 * abschnitte(), cuts long texts into pieces with stuecke() and gives each piece a label of its
 * own. A JSON file that is missing or broken becomes an empty object, so its sections drop out
 * while the window still opens. The veil and the button both end in schliessen(), which works once
 * per dialog.
 */
#include "ui/menu/LizenzenDialog.h"

#include <algorithm>

#include "content/ContentDB.h"
#include "core/AudioDirector.h"
#include "core/Registry.h"
#include "engine/gui/BoxContainer.h"
#include "engine/gui/Button.h"
#include "engine/gui/ColorRect.h"
#include "engine/gui/Gui.h"
#include "engine/gui/Label.h"
#include "engine/gui/PanelContainer.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/io/Files.h"
#include "engine/io/JsonReader.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/io/Value.h"
#include "engine/os/InputEvent.h"
#include "engine/text/Font.h"
#include "ui/TouchRolle.h"
#include "ui/UiTheme.h"

namespace glimmaro {

using engine::Value;

namespace {

constexpr std::uintmax_t kMaxDatei = 4 * 1024 * 1024;
constexpr engine::Color kSchleier{0.0f, 0.0f, 0.0f, 0.55f};
constexpr engine::Color kPanel{0.05f, 0.19f, 0.28f, 0.97f};

void ton(const char* name) {
    if (auto* audio = Registry::get<AudioDirector>())
        audio->spiele_ton(name);
}

// A packaged content file as a JSON object; {} (and a log line) otherwise.
Value lesen(const char* datei) {
    // Without a registered ContentDB the file is looked up in the packaged content folder, so the
    // static abschnitte() works before or without the database.
    const auto* db = Registry::get<ContentDB>();
    const auto pfad =
        db ? db->content_dir() / datei : engine::packaged_path(std::string("content/") + datei);
    // A file that isn't there counts as "no sections" and logs nothing; the warning below is kept
    // for a file that exists but gives no text, no valid JSON or a root that is no object.
    if (!engine::file_exists(pfad))
        return Value::object();
    const auto text = engine::read_text_limited(pfad, kMaxDatei);
    auto doc = text ? engine::parse_json(*text) : std::nullopt;
    if (!doc || !doc->is_object()) {
        engine::log_warning("Lizenzen: kein JSON-Objekt: " + pfad.string());
        return Value::object();
    }
    // The value sits inside an optional, so without the explicit move the whole parsed document
    // would be copied on return.
    return std::move(*doc);
}

std::string text_von(const Value& v, std::string_view key) {
    return engine::as_text(engine::member(v, key));
}

// A block per part: its name, then per licence its holders and the licence.
std::string bestandteile_text(const Value& bestandteile) {
    // A part "X" with one entry held by A and B under licence L becomes "X", then the indented
    // lines "© A", "© B" and "L". The empty line stands between parts and not after the last one;
    // stuecke() relies on it as the place to cut.
    std::string aus;
    for (const Value& teil : engine::as_list(bestandteile)) {
        if (!teil.is_object())
            continue;
        if (!aus.empty())
            aus += "\n\n";
        aus += text_von(teil, "name");
        for (const Value& stueck : engine::as_list(engine::member(teil, "teile"))) {
            for (const Value& inhaber : engine::as_list(engine::member(stueck, "inhaber")))
                aus += "\n  \xC2\xA9 " + engine::as_text(inhaber);
            aus += "\n  " + text_von(stueck, "lizenz");
        }
    }
    return aus;
}

// Paragraphs grouped into pieces of about this many characters: each piece
// is a label of its own, so the rows far from the visible part of the long
// list are left out of the frame.
constexpr std::size_t kStueck = 1500;

// Cuts at the first empty line at least kStueck bytes after the start of the piece, so a paragraph
// is never split and a piece may run far longer than kStueck. A text of 4000 bytes with empty
// lines at 1600 and 3300 gives 0 to 1600, 1602 to 3300 and 3302 to 4000. The two newlines at a cut
// belong to neither piece; bauen() puts the gap back as spacing.
std::vector<std::string> stuecke(const std::string& text) {
    std::vector<std::string> aus;
    std::size_t von = 0;
    while (von < text.size()) {
        std::size_t bis = text.find("\n\n", std::min(text.size(), von + kStueck));
        if (bis == std::string::npos)
            bis = text.size();
        aus.push_back(text.substr(von, bis - von));
        von = std::min(text.size(), bis + 2);
    }
    // An empty text still yields one empty piece, so the caller gets at least one label under each
    // heading.
    if (aus.empty())
        aus.emplace_back();
    return aus;
}

std::unique_ptr<engine::Label> zeile(const std::string& text, engine::Color farbe, int groesse) {
    auto label = UiTheme::paragraph(text, farbe, groesse);
    // 960 wide inside the list of 1000; the height of 0 sets no minimum of its own.
    label->set_custom_minimum_size({LizenzenDialog::BREITE - 40, 0});
    label->set_horizontal_alignment(engine::HAlign::Left);
    // Licence texts keep their own direction in every language.
    label->set_layout_direction(engine::LayoutDirection::Ltr);
    return label;
}

}  // namespace

LizenzenDialog::LizenzenDialog() : engine::Control("LizenzenDialog") {
    set_offsets_preset(engine::LayoutPreset::FullRect);
    // The dialog itself lets input pass; the veil added in bauen() is what receives taps beside
    // the panel.
    set_mouse_filter(engine::MouseFilter::Ignore);
}

std::vector<LizenzenDialog::Abschnitt> LizenzenDialog::abschnitte() {
    std::vector<Abschnitt> aus;
    // Added before a file is read, so the list has at least this entry even when both JSON files
    // are missing.
    aus.push_back({ENGINE, ENGINE_LIZENZ});
    const Value teile = lesen(BESTANDTEILE);
    const std::string liste = bestandteile_text(engine::member(teile, "bestandteile"));
    // Without parts the heading is left out too, instead of standing over an empty text.
    if (!liste.empty())
        aus.push_back({std::string(ENGINE) + ": Bestandteile", liste});
    for (const Value& lizenz : engine::as_list(engine::member(teile, "lizenzen"))) {
        if (lizenz.is_object())
            aus.push_back({text_von(lizenz, "id"), text_von(lizenz, "text")});
    }
    const Value datei = lesen(DATEI);
    for (const Value& abschnitt : engine::as_list(engine::member(datei, "abschnitte"))) {
        // An entry without both texts shows what it has.
        if (abschnitt.is_object())
            aus.push_back({text_von(abschnitt, "titel"), text_von(abschnitt, "text")});
    }
    return aus;
}

double LizenzenDialog::rollen_hoehe(double ansicht_hoehe) {
    // The list takes what the view leaves after HOEHE_WENIGER: 1080 gives 850. Below a view height
    // of 490 the minimum takes over, so 400 gives 260 and not 170.
    return std::max(MINDESTHOEHE, ansicht_hoehe - HOEHE_WENIGER);
}

void LizenzenDialog::enter_tree() {
    engine::Control::enter_tree();
    // A node can enter the tree more than once; the flag keeps a second entry from adding another
    // veil and panel.
    if (gebaut_)
        return;
    gebaut_ = true;
    bauen();
}

void LizenzenDialog::bauen() {
    ton("fenster_auf");
    auto* schleier = add_child<engine::ColorRect>(kSchleier, "schleier");
    schleier->set_offsets_preset(engine::LayoutPreset::FullRect);
    // The veil is added before the panel and so lies beneath it.
    schleier->gui_input_received.connect(schleier, [this](const engine::InputEvent& e) {
        if (UiTheme::ist_tipp(e))
            schliessen();
    });

    auto* panel = add_child<engine::PanelContainer>("panel");
    panel->add_theme_stylebox_override("panel", UiTheme::pill(kPanel, 20));
    panel_ = panel;
    auto* spalte = panel->add_child<engine::VBoxContainer>("spalte");
    spalte->set_separation(14);
    auto* titel = spalte->add_child(UiTheme::title(engine::tr("UI_LIZENZEN"), 40));
    titel->set_horizontal_alignment(engine::HAlign::Center);

    auto* rolle = spalte->add_child<TouchRolle>("rolle");
    rolle_ = rolle;
    // With no gui() to ask, a view height of 1080 is assumed, which makes the list 850 high.
    const double hoehe = gui() ? gui()->view_size().y : 1080.0;
    rolle->set_custom_minimum_size({BREITE, rollen_hoehe(hoehe)});
    rolle->set_size_flags_vertical(engine::SizeFlags::ExpandFill);
    auto* inhalt = rolle->add_child<engine::VBoxContainer>("abschnitte");
    inhalt->set_separation(10);
    for (const Abschnitt& a : abschnitte()) {
        inhalt->add_child(zeile(a.titel, UiTheme::FOAM, UEBERSCHRIFT));
        auto* text = inhalt->add_child<engine::VBoxContainer>();
        for (const std::string& stueck : stuecke(a.text))
            text->add_child(zeile(stueck, UiTheme::MUTED, SCHRIFT));
        // Between two pieces the empty line that parted their paragraphs.
        const auto schrift = text->theme_font();
        // One line height at the text size stands in for the empty line that stuecke() cut away.
        // Without a font it is estimated as 1.25 * 24 = 30.
        text->set_separation(
            static_cast<int>(schrift ? schrift->metrics(SCHRIFT).line_height : 1.25 * SCHRIFT));
    }

    auto* zu = spalte->add_child(UiTheme::button(engine::tr("UI_CLOSE"), true));
    zu->set_name("schliessen");
    zu->set_custom_minimum_size({200, 68});
    zu->set_size_flags_horizontal(engine::SizeFlags::ShrinkCenter);
    zu->set_meta("ton", "fenster_zu");
    zu->pressed.connect(zu, [this] { schliessen(); });

    UiTheme::haelt_mittig(this, panel);
}

void LizenzenDialog::schliessen() {
    // A second tap in the same frame finds the flag set and does nothing. It is never reset, so a
    // closed dialog can't be used again and the next opening needs a new one.
    if (zu_)
        return;
    zu_ = true;
    // Hidden at once, but deleted through the queue: this runs inside a signal of the veil or the
    // button, both children of the dialog, which must outlive their own handler.
    hide();
    queue_free();
}

}  // namespace glimmaro
