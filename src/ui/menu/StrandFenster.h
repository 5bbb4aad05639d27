#pragma once

// The window frame of the beach-house page: a dim over the whole page, and
// on it a centred card headed by a title and a small close button. The
// build window and both catalogues fill its column. A tap on the dim or
// the close button closes it without changing anything else.

#include <string>

#include "engine/gui/Control.h"

namespace engine {
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace glimmaro {

class StrandFenster final : public engine::Control {
public:
    static constexpr engine::Color SCHLEIER{0.02f, 0.1f, 0.16f, 0.86f};
    static constexpr engine::Color KARTE{0.05f, 0.19f, 0.28f, 0.97f};
    static constexpr double KOPF_KNOPF = 56.0;
    static constexpr int TITEL_GROESSE = 30;

    // Built at once, so the opener can fill `inhalt` before adding it.
    explicit StrandFenster(const std::string& titel);

    // The card's column below the header: the window's content goes here.
    engine::VBoxContainer* inhalt() const { return inhalt_; }
    engine::PanelContainer* karte() const { return karte_; }
    engine::Label* titel() const { return titel_; }
    // Hidden at once, freed at the end of the frame; repeated calls do nothing.
    void schliessen();
    bool offen() const { return is_inside_tree() && !is_queued_for_deletion(); }

protected:
    void enter_tree() override;

private:
    void _fenster_kopf(engine::VBoxContainer& spalte, const std::string& titel);
    void zu_mit_ton();

    engine::PanelContainer* karte_ = nullptr;
    engine::VBoxContainer* inhalt_ = nullptr;
    engine::Label* titel_ = nullptr;
    bool eingepasst_ = false;
};

}  // namespace glimmaro
