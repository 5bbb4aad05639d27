#include "gameplay/camera/OcclusionSampler.h"

#include <algorithm>

#include "engine/physics/Area2D.h"
#include "engine/physics/PhysicsSpace.h"
#include "gameplay/fish/Fish.h"

namespace glimmaro {
namespace {

// A little more than the shape covers, so that the box test never turns
// away a point the shape counts as inside (its edge included).
engine::Rect2 box_of(const engine::Shape2D::Placed& shape) {
    if (shape.core.empty()) {
        return {};
    }
    engine::Rect2 box(shape.core[0], {});
    for (engine::Vec2 v : shape.core) {
        box = box.expand(v);
    }
    return box.grow(shape.radius + 1e-6);
}

bool inside(const engine::Rect2& box, engine::Vec2 p) {
    return p.x >= box.position.x && p.y >= box.position.y && p.x <= box.position.x + box.size.x &&
           p.y <= box.position.y + box.size.y;
}

bool hides(const OcclusionSampler::Blocker& blocker, engine::Vec2 point) {
    for (std::size_t i = 0; i < blocker.shape_bounds.size(); ++i) {
        if (inside(blocker.shape_bounds[i], point) &&
            engine::Shape2D::contains((*blocker.shapes)[i], point)) {
            return true;
        }
    }
    return false;
}

}  // namespace

engine::Rect2 OcclusionSampler::sample_box(const engine::Rect2& box) {
    return box.grow(-0.1 * std::min(box.size.x, box.size.y));
}

std::vector<OcclusionSampler::Blocker> OcclusionSampler::blockers(const engine::PhysicsSpace& space,
                                                                  const engine::Rect2& region,
                                                                  double above_depth) {
    // Every tagged area of the canvas, uncapped: a crowd of fish must not push
    // out the kelp in front of them. The depth is read before any geometry,
    // since most areas (fish of the framed fish's own layer) can hide nothing;
    // the walk up to the area's canvas comes last.
    const engine::Rect2 wanted = region.abs();
    std::vector<Blocker> out;
    for (const engine::Area2D* area : space.areas_meeting(LAYER_FISH_BODY | LAYER_OCCLUDER)) {
        if (!area->is_monitorable() || area->shape_count() == 0) {
            continue;
        }
        const engine::Value depth = area->get_meta("depth_layer");
        if (!depth.is_number() || depth.get<double>() <= above_depth) {
            continue;
        }
        const engine::Rect2 bounds = area->global_bounds();
        if (!bounds.intersects(wanted, true) || area->canvas_layer() != nullptr) {
            continue;
        }
        Blocker blocker{area, bounds, depth.get<double>(), &area->global_shapes(), {}};
        blocker.shape_bounds.reserve(blocker.shapes->size());
        for (const engine::Shape2D::Placed& shape : *blocker.shapes) {
            blocker.shape_bounds.push_back(box_of(shape));
        }
        out.push_back(std::move(blocker));
    }
    return out;
}

double OcclusionSampler::visibility(const Fish& fish, const engine::PhysicsSpace* space) {
    if (space == nullptr) {
        return 1.0;
    }
    const engine::Rect2 box = fish.world_rect();
    return visibility_among(fish, box, blockers(*space, sample_box(box)));
}

double OcclusionSampler::visibility_among(const Fish& fish, const engine::Rect2& box,
                                          const std::vector<Blocker>& blockers) {
    // Only nearer areas over this fish can hide it; its own never does.
    const engine::Rect2 inner = sample_box(box);
    std::vector<const Blocker*> nearer;
    for (const Blocker& b : blockers) {
        if (b.depth > fish.depth_layer && b.area->link() != &fish &&
            b.bounds.intersects(inner, true)) {
            nearer.push_back(&b);
        }
    }
    if (nearer.empty()) {
        return 1.0;
    }
    int blocked = 0;
    for (int i = 0; i < SAMPLES_X; ++i) {
        for (int j = 0; j < SAMPLES_Y; ++j) {
            const engine::Vec2 point{inner.position.x + inner.size.x * (i + 0.5) / SAMPLES_X,
                                     inner.position.y + inner.size.y * (j + 0.5) / SAMPLES_Y};
            if (std::any_of(nearer.begin(), nearer.end(),
                            [&](const Blocker* b) { return hides(*b, point); })) {
                ++blocked;
            }
        }
    }
    return 1.0 - static_cast<double>(blocked) / (SAMPLES_X * SAMPLES_Y);
}

}  // namespace glimmaro
