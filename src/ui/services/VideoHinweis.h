#pragma once

// The one-off window over the main menu that tells the player that videos
// earn food, and the bookkeeping of when it is due (save key
// "videohinweis"): after the first dive, then every few dives, until the
// player has watched a video.

#include <cstdint>

#include "engine/core/ObjectRef.h"
#include "engine/core/Signal.h"
#include "ui/services/DienstFenster.h"

namespace glimmaro {

class AdService;

class VideoHinweis final : public DienstFenster {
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

    static bool faellig(const AdService* dienst);
    // Records a showing and saves.
    static void gezeigt();
    // A video was credited: the hint is never due again. Does not save.
    static void video_gesehen();

protected:
    void bauen() override;

private:
    bool zu_ = false;
};

}  // namespace glimmaro
