#pragma once

// One badge shown large over a dimmed screen: its medal, name and
// description, the won seasons of a crown badge, the earned mark or the
// progress, and buttons to toggle it as a favourite and, when the opener
// asks, to jump to the collection's badges. The opener sets the fields and
// adds it to a screen root; it removes itself when closed.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/gui/Control.h"
#include "engine/io/Value.h"

namespace engine {
class Button;
class Label;
class PanelContainer;
}  // namespace engine

namespace glimmaro {

class ErfolgDetail final : public engine::Control {
public:
    static constexpr int ORDNUNG = 30;
    static constexpr engine::Color SCHLEIER{0.0f, 0.0f, 0.0f, 0.66f};
    static constexpr engine::Color PANEL{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr double BREITE = 980;
    static constexpr double ORDEN = 440;

    ErfolgDetail();

    engine::Value abzeichen = engine::Value::object();
    bool lieblings_knopf = true;
    std::function<void()> zur_sammlung;
    std::string sammlung_text = "UI_BADGE_ALL";

    // After each favourite toggle in the window.
    engine::Signal<> lieblinge_geaendert;

    // A progress bar of `hoehe` px up to "ziel" with "jetzt / ziel" below,
    // as badge tiles and this window show an open badge.
    static std::unique_ptr<engine::Control> fortschritt(const engine::Value& stand, double hoehe,
                                                        int schrift);

    void schliessen();

    // --- for tests -----------------------------------------------------------
    engine::PanelContainer* panel() const { return panel_.get(); }
    engine::Button* lieblings_taste() const { return liebling_.get(); }
    engine::Button* sammlung_taste() const { return sammlung_.get(); }
    engine::Button* schliess_taste() const { return zu_.get(); }
    engine::Label* kronen_zeile() const { return kronen_.get(); }

protected:
    void enter_tree() override;

private:
    void bauen();
    void texte(engine::Control& spalte, bool erreicht, engine::Color farbe);
    void knoepfe(engine::Control& spalte, bool erreicht);
    void liebling_umschalten();
    std::string lieblings_text() const;

    engine::ObjectRef<engine::PanelContainer> panel_;
    engine::ObjectRef<engine::Button> liebling_;
    engine::ObjectRef<engine::Button> sammlung_;
    engine::ObjectRef<engine::Button> zu_;
    engine::ObjectRef<engine::Label> kronen_;
    bool gebaut_ = false;
};

}  // namespace glimmaro
