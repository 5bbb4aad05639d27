#pragma once

// The one-off window over the main menu that tells the player that videos
// earn food, and the bookkeeping of when it is due (save key
// "videohinweis"): after the first dive, then every few dives, until the
// player has watched a video.

#include <cstdint>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class Control;
}  // namespace engine

namespace glimmaro {

class AdService;

class VideoHinweis final : public engine::CanvasLayer {
public:
    static constexpr int EBENE = 60;
    static constexpr const char* SPEICHER = "videohinweis";
    static constexpr std::int64_t ERSTER_AB = 1;
    static constexpr std::int64_t ABSTAND = 5;

    VideoHinweis();

    // Set by the opener before adding the window; asked for the videos per food.
    engine::ObjectRef<AdService> dienst;
    // Once, when the window closes.
    engine::Signal<> geschlossen;

    void schliessen();
    engine::Control* panel() const { return panel_; }

    static bool faellig(const AdService* dienst);
    // Records a showing and saves.
    static void gezeigt();
    // A video was credited: the hint is never due again. Does not save.
    static void video_gesehen();

protected:
    void enter_tree() override;

private:
    void bauen();

    engine::Control* panel_ = nullptr;
    bool gebaut_ = false;
    bool zu_ = false;
};

}  // namespace glimmaro
