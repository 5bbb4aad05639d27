#pragma once

// The rewarded-video offer a screen places in its own layout: the small-food
// picture, a button that plays one video, a thanks text, and a line below
// for the explanation, the progress and failures. Built only where a video
// is possible; the screen asks `bietet_an` and otherwise drops it. The
// video's credit is booked by its service; this widget only shows it and
// sets a won food aside for the next dive.

#include <cstdint>
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/gui/BoxContainer.h"

namespace engine {
class Button;
class HBoxContainer;
class Label;
}  // namespace engine

namespace glimmaro {

class AdService;

class VideoAngebot final : public engine::VBoxContainer {
public:
    explicit VideoAngebot(std::string ort = "auswertung", int schrift = 22, bool erklaerung = true);

    bool bietet_an() const { return bietet_an_; }
    // After every credited video: 1 when a small food was added.
    engine::Signal<std::int64_t> belohnt;

    AdService* dienst() const { return dienst_.get(); }
    engine::Button* knopf() const { return knopf_.get(); }
    engine::Label* dank() const { return dank_.get(); }
    engine::Label* zeile() const { return zeile_.get(); }
    engine::HBoxContainer* reihe() const { return reihe_.get(); }

protected:
    void enter_tree() override;

private:
    void bauen(int schrift, bool erklaerung);
    // The offer is reported once it is really on screen.
    void angebot_melden();
    std::string knopf_text() const;
    void getippt();
    void gutgeschrieben(std::int64_t booster);
    void abgebrochen(const std::string& grund);
    void auffrischen();

    std::string ort_;
    bool bietet_an_ = false;
    bool gemeldet_ = false;
    engine::ObjectRef<AdService> dienst_;
    engine::ObjectRef<engine::HBoxContainer> reihe_;
    engine::ObjectRef<engine::Button> knopf_;
    engine::ObjectRef<engine::Label> dank_;
    engine::ObjectRef<engine::Label> zeile_;
};

}  // namespace glimmaro
