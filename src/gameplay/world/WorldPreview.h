#pragma once

#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vec2.h"

namespace engine {
class Camera2D;
}

namespace glimmaro {

class ContentDB;
class Diver;
class DiveWorld;

// A debug view of a level's world without fish: the layers, scenery, water
// effects, modifiers and colour grade, with the diver to swim through it and
// a camera that follows with the layers' parallax.
class WorldPreview : public engine::Node {
public:
    static constexpr double kCameraSpeed = 6.0;
    static constexpr engine::Vec2 kCameraOffset{0, 70};

    // Null when the content holds no such level.
    static std::unique_ptr<WorldPreview> create(const ContentDB& content,
                                                const std::string& world_id,
                                                std::uint64_t dive_seed);

    DiveWorld* world() const { return world_; }
    Diver* diver() const { return diver_; }
    engine::Camera2D* camera() const { return camera_; }

protected:
    void process(double delta) override;

private:
    WorldPreview() : Node("WorldPreview") {}

    DiveWorld* world_ = nullptr;
    Diver* diver_ = nullptr;
    engine::Camera2D* camera_ = nullptr;
};

}  // namespace glimmaro
