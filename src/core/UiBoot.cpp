#include "core/UiBoot.h"

#include "core/AppFenster.h"
#include "core/Registry.h"
#include "core/SaveSystem.h"
#include "engine/core/SceneTree.h"
#include "engine/gui/Gui.h"
#include "engine/gui/StyleBoxFlat.h"
#include "engine/gui/Theme.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Translations.h"
#include "engine/os/App.h"
#include "engine/os/Locale.h"
#include "engine/os/Os.h"
#include "engine/text/Font.h"
#include "ui/BeendenFrage.h"
#include "ui/Bilder.h"
#include "ui/InfoFenster.h"
#include "ui/UiTheme.h"

namespace glimmaro {

std::shared_ptr<engine::Font> UiBoot::titelschrift;

UiBoot::UiBoot(Umgebung umgebung) : umgebung_(std::move(umgebung)) {
    gui_ = engine::Gui::of(umgebung_.tree.root());
    if (!gui_) {
        eigene_gui_ = std::make_unique<engine::Gui>(umgebung_.tree);
        gui_ = eigene_gui_.get();
        if (umgebung_.app)
            gui_->follow(umgebung_.app->display());
    }
    texte_ = engine::Translations::active();
    if (!texte_) {
        eigene_texte_ = std::make_unique<engine::Translations>();
        eigene_texte_->set_locale(engine::Locale::system_locale());
        texte_ = eigene_texte_.get();
        engine::Translations::set_active(texte_);
    }
}

UiBoot::~UiBoot() {
    umgebung_.tree.notified.disconnect(verbindung_);
    if (engine::Node* frage = frage_.get()) {
        if (frage->parent())
            frage->parent()->remove_child(frage);
    }
    titelschrift.reset();
    if (eigene_texte_ && engine::Translations::active() == eigene_texte_.get())
        engine::Translations::set_active(nullptr);
}

bool UiBoot::telefon() const {
    return umgebung_.os.is_mobile();
}

void UiBoot::start() {
    if (gestartet_)
        return;
    gestartet_ = true;
    // The game never ends by itself when the player goes back.
    if (umgebung_.app)
        umgebung_.app->set_quit_on_back_request(false);
    verbindung_ = umgebung_.tree.notified.connect([this](engine::AppNotification what) {
        if (what == engine::AppNotification::BackRequest)
            zurueck();
    });
    LeistungsFenster* fenster = umgebung_.fenster;
    if (!fenster && umgebung_.app) {
        eigenes_fenster_ = std::make_unique<AppFenster>(*umgebung_.app);
        fenster = eigenes_fenster_.get();
    }
    if (fenster)
        Leistung::anwenden(*fenster);
    sprache_waehlen();
    schriften_laden();
    gui_->set_texture_loader([](const std::string& pfad) { return Bilder::pfad_laden(pfad); });
    // The locale decides the direction, the one of the command line too.
    gui_->set_layout_direction(engine::LayoutDirection::Locale);
    gui_->set_locale_rtl(texte_->is_rtl());
    speichern_beobachten();
}

void UiBoot::speichern_beobachten() {
    SaveSystem* save = Registry::get<SaveSystem>();
    if (!save)
        return;
    save->write_failed.connect([selbst = std::weak_ptr<UiBoot*>(selbst_)] {
        if (auto lebt = selbst.lock())
            (*lebt)->speichern_unmoeglich();
    });
    // Known at load: the player hears it before a dive is lost.
    if (!save->writable())
        speichern_unmoeglich();
}

void UiBoot::speichern_unmoeglich() {
    if (speicherwarnung_gezeigt_)
        return;
    speicherwarnung_gezeigt_ = true;
    auto fenster = std::make_shared<std::unique_ptr<InfoFenster>>(std::make_unique<InfoFenster>());
    (*fenster)->titel = "UI_SPEICHERN_UNMOEGLICH";
    (*fenster)->text = "UI_SPEICHERN_UNMOEGLICH_TEXT";
    // A save may fail in the middle of a frame: the window enters at its end.
    umgebung_.tree.call_deferred(
        [&tree = umgebung_.tree, fenster] { tree.root()->add_child(std::move(*fenster)); });
}

void UiBoot::sprache_waehlen() {
    // The last option wins; the code is handed on as it is.
    const auto codes = umgebung_.os.option_values(SPRACHE);
    if (!codes.empty())
        texte_->set_locale(codes.back());
}

void UiBoot::schriften_laden() {
    std::shared_ptr<engine::Font> fett = engine::Font::load(engine::packaged_path(FETT));
    if (fett) {
        const auto arabisch = engine::packaged_path(ARABISCH);
        if (engine::file_exists(arabisch))
            fett->add_fallback(arabisch, {{"wght", static_cast<float>(ARABISCH_GEWICHT)}});
        const auto symbole = engine::packaged_path(SYMBOLE);
        if (engine::file_exists(symbole))
            fett->add_fallback(symbole);
        fett->prepare(VORWAERMEN, VORWAERMEN_GROESSE);
        gui_->set_fallback_font(fett);
        auto theme = std::make_shared<engine::Theme>();
        theme->set_default_font(fett);
        theme->set_stylebox("ProgressBar", "fill",
                            std::shared_ptr<engine::StyleBox>(UiTheme::balken_fuellung()));
        theme->set_stylebox("ProgressBar", "background",
                            std::shared_ptr<engine::StyleBox>(UiTheme::balken_grund()));
        gui_->set_theme(theme);
    }
    schrift_ = fett;
    // The title font is the bold font's file: the same font, fallbacks and all.
    if (std::string(EXTRAFETT) != FETT && engine::file_exists(engine::packaged_path(EXTRAFETT)))
        titelschrift = engine::Font::load(engine::packaged_path(EXTRAFETT));
    else
        titelschrift = fett;
}

void UiBoot::zurueck() {
    if (BeendenFrage* offen = frage_.get(); offen && offen->ist_offen()) {
        // One that has not entered the tree yet is dropped when its turn comes.
        offen->schliessen();
        frage_ = nullptr;
        return;
    }
    auto frage = std::make_shared<std::unique_ptr<BeendenFrage>>(
        std::make_unique<BeendenFrage>([this] { beenden(); }));
    frage_ = frage->get();
    // It enters the tree at the end of this frame.
    umgebung_.tree.call_deferred([this, frage] {
        if (*frage && frage->get() == frage_.get())
            umgebung_.tree.root()->add_child(std::move(*frage));
    });
}

void UiBoot::beenden() {
    // A save that fails is logged by the save system; the game ends all the same.
    SaveSystem::save_now();
    if (umgebung_.beenden)
        umgebung_.beenden();
    else
        umgebung_.tree.quit(0);
}

}  // namespace glimmaro
