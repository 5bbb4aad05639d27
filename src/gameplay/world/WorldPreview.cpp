/*
 * Builds a preview of one level's world and keeps its camera and parallax in step with the diver.
 * create assembles the DiveWorld step by step, hangs it and a camera under the preview node and
 * keeps plain pointers to them. process then claims the view if needed, moves the camera to the
 * diver and shifts the layers.
 */
#include "gameplay/world/WorldPreview.h"

#include <cmath>

#include "content/ContentDB.h"
#include "content/WorldData.h"
#include "engine/render/Camera2D.h"
#include "gameplay/diver/Diver.h"
#include "gameplay/world/DiveWorld.h"

namespace glimmaro {

std::unique_ptr<WorldPreview> WorldPreview::create(const ContentDB& content,
                                                   const std::string& world_id,
                                                   std::uint64_t dive_seed) {
    std::shared_ptr<const WorldData> world = content.world(world_id);
    if (!world) {
        return nullptr;
    }
    std::unique_ptr<WorldPreview> preview(new WorldPreview());
    auto made =
        std::make_unique<DiveWorld>(world, content.biome(world->biome), &content, dive_seed);
    // The preview takes over ownership here; w only borrows the world.
    DiveWorld* w = preview->add_child(std::move(made));
    w->build_water();
    w->build_layers();
    w->populate_scenery();
    preview->diver_ = w->build_diver();
    engine::Rect2 water = w->bounds();
    auto* camera = preview->add_child<engine::Camera2D>("Kamera");
    camera->set_position_smoothing_enabled(true);
    camera->set_position_smoothing_speed(kCameraSpeed);
    camera->set_limit_smoothing_enabled(true);
    // The limits are whole numbers cut toward zero, so an edge at -10.7 becomes -10.
    camera->set_limits(static_cast<int>(std::trunc(water.position.x)),
                       static_cast<int>(std::trunc(water.position.y)),
                       static_cast<int>(std::trunc(water.end().x)),
                       static_cast<int>(std::trunc(water.end().y)));
    if (preview->diver_) {
        camera->set_position(preview->diver_->position() + kCameraOffset);
    }
    preview->camera_ = camera;
    w->set_camera(camera);
    w->build_farbfilter();
    w->apply_modifiers(preview->diver_, {});
    preview->world_ = w;
    return preview;
}

void WorldPreview::process(double /*delta*/) {
    if (!camera_ || !world_) {
        return;
    }
    if (!camera_->is_current()) {
        camera_->make_current();
        camera_->reset_smoothing();
    }
    if (diver_) {
        camera_->set_position(diver_->position() + kCameraOffset);
    }
    // The layers follow the centre the camera reports, not the diver, because limits and smoothing
    // can keep the two apart.
    world_->update_parallax(camera_->screen_center());
}

}  // namespace glimmaro
