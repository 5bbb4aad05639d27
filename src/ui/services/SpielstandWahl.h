#pragma once

// The save choice: when this device and the cloud hold different saves with
// progress, the player picks the one to keep. Two cards side by side show
// what each save holds; there is no close button, and a tap beside the
// cards does nothing. The opener sets the fields, connects `gewaehlt` and
// adds it above every screen; it removes itself after the choice.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/io/Value.h"
#include "engine/render/CanvasLayer.h"

namespace engine {
class Control;
}  // namespace engine

namespace glimmaro {

class SpielstandWahl final : public engine::CanvasLayer {
public:
    static constexpr int EBENE = 120;
    static constexpr const char* LEVEL_FARBE = "#ffd75e";

    SpielstandWahl();

    // The service named in the texts ("Game Center", ...).
    std::string dienst;
    // Save summary records of this device and of the cloud copy.
    engine::Value hier = engine::Value::object();
    engine::Value fern = engine::Value::object();
    // Unix seconds of each save.
    std::int64_t hier_zeit = 0;
    std::int64_t fern_zeit = 0;

    // True when the cloud copy was chosen.
    engine::Signal<bool> gewaehlt;

    // Local date and time in the interface language's order; "–" for none.
    static std::string datum(std::int64_t unix);
    static std::string datum(std::int64_t unix, int utc_offset_seconds, std::string_view locale);

    engine::Control* panel() const { return panel_; }
    void waehlen(bool wolke);

protected:
    void enter_tree() override;

private:
    void bauen();
    std::unique_ptr<engine::Control> karte(bool wolke);

    engine::Control* panel_ = nullptr;
    bool gebaut_ = false;
    bool gewaehlt_ = false;
};

}  // namespace glimmaro
