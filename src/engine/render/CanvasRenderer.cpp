#include "engine/render/CanvasRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneTree.h"
#include "engine/image/ImageCodec.h"
#include "engine/io/Log.h"
#include "engine/os/Display.h"
#include "engine/render/Camera2D.h"
#include "engine/render/CanvasItem.h"
#include "engine/render/GlContext.h"
#include "engine/render/Viewport.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {

// GL drivers that rasterise on the CPU, by the names they give themselves.
bool is_software_renderer(const std::string& name) {
    for (const char* kind : {"llvmpipe", "softpipe", "swrast", "SwiftShader", "Software"}) {
        if (name.find(kind) != std::string::npos) {
            return true;
        }
    }
    return false;
}

int whole_pixels(double v) {
    return std::max(1, static_cast<int>(std::lround(v)));
}

bool fit_target(std::unique_ptr<RenderTarget>& target, int w, int h, int samples) {
    if (!target || target->is_window() || target->samples() != samples) {
        target = RenderTarget::create(w, h, samples);
        if (!target && samples > 0) {
            target = RenderTarget::create(w, h, 0);
        }
    } else if (target->width() != w || target->height() != h) {
        target->resize(w, h);
    }
    return target != nullptr;
}

}  // namespace

std::unique_ptr<CanvasRenderer> CanvasRenderer::create() {
    auto renderer = Renderer::create();
    if (!renderer) {
        return nullptr;
    }
    std::unique_ptr<CanvasRenderer> out(new CanvasRenderer());
    out->renderer_ = std::move(renderer);
    GLint sample_buffers = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sample_buffers);
    out->window_multisampled_ = sample_buffers > 0;
    out->software_ = is_software_renderer(GlContext::renderer_name());
    return out;
}

void CanvasRenderer::set_samples(int samples) {
    if (samples > 0 && software_) {
        log_info("CanvasRenderer: no multisampling on a software renderer; edges stay smooth");
        samples = 0;
    }
    samples_ = std::max(0, samples);
}

CanvasRenderer::~CanvasRenderer() = default;

void CanvasRenderer::render_frame(SceneTree& tree, const Display& display) {
    ViewScale view = display.view();
    for (Node* node : tree.get_nodes_in_group(Camera2D::kGroup)) {
        auto* camera = dynamic_cast<Camera2D*>(node);
        if (camera != nullptr && Viewport::of(*camera) == nullptr) {
            camera->set_view_size(view.view_size());
        }
    }
    bool base = display.content_scale_mode() == ContentScaleMode::ScaledBase;
    Vec2 size = base ? view.view_size() : view.window_size();
    frame_scale_ = base ? 1.0 : view.scale();
    int w = whole_pixels(size.x);
    int h = whole_pixels(size.y);
    if (!fit_frame(w, h)) {
        log_error("CanvasRenderer: no frame picture");
        return;
    }
    renderer_->begin_frame();
    // Software GL clears a new atlas page as it makes it (~1 ms a MB). Made
    // in the second frame, it falls to a starting screen rather than to the
    // first frame of whichever screen first packs a picture.
    if (++frames_drawn_ == 2) {
        atlas_.make_page();
    }
    if (tree.current_screen() != shown_screen_.get()) {
        // The last screen's pictures are gone; its room in the atlas goes too.
        shown_screen_ = tree.current_screen();
        atlas_.empty_at_next_frame();
    }
    draw_items(CanvasOrder::collect_tree(tree), *frame_, frame_scale_, clear_);
    if (frame_->is_window()) {
        return;
    }
    int ww = whole_pixels(view.window_size().x);
    int wh = whole_pixels(view.window_size().y);
    renderer_->present(*frame_, ww, wh, PixelRect{0, 0, ww, wh});  // resolves the frame too
}

bool CanvasRenderer::fit_frame(int width, int height) {
    // A frame the window shows as it is, unsampled, is drawn straight into
    // the window: no picture to fill and copy. It stays readable until the
    // App swaps it just before the next frame.
    GlContext::PixelSize window = GlContext::current_drawable();
    bool direct =
        samples_ == 0 && !window_multisampled_ && window.width == width && window.height == height;
    if (!direct) {
        return fit_target(frame_, width, height, samples_);
    }
    if (!frame_ || !frame_->is_window()) {
        frame_ = RenderTarget::window(width, height);
    } else {
        frame_->resize(width, height);
    }
    return frame_ != nullptr;
}

void CanvasRenderer::draw_items(const std::vector<CanvasDrawItem>& items, RenderTarget& target,
                                double scale, const Color& clear) {
    atlas_.begin_frame();
    build_batch(items, {static_cast<double>(target.width()), static_cast<double>(target.height())},
                scale, clear);
    // The atlas copies above use framebuffers of their own: bind the target after.
    target.bind();
    const Color& c = batch_.clear_color();
    target.clear(c.r, c.g, c.b, c.a);
    renderer_->draw(batch_, target, scale);
}

TextureAtlas::Place CanvasRenderer::place_of(const DrawCommand& command, bool packed) {
    const Texture* texture = command.texture.get();
    if (texture == nullptr && command.atlas != nullptr) {
        return glyphs_.place(*command.atlas, command.atlas_page, packed ? &atlas_ : nullptr);
    }
    // Plain white tinted is the tint: drawn as plain colour, it samples nothing.
    if (texture == nullptr || (packed && texture->opaque_white())) {
        return {};
    }
    // A material's shader reads the item's own picture coordinates.
    return packed ? atlas_.place(*texture) : TextureAtlas::Place{texture};
}

PixelRect CanvasRenderer::pixel_rect(const Rect2& r) const {
    // Whole pixels the rectangle touches; an empty cut clips everything away.
    Rect2 a = r.abs();
    int x0 = static_cast<int>(std::floor(a.position.x));
    int y0 = static_cast<int>(std::floor(a.position.y));
    int x1 = static_cast<int>(std::ceil(a.end().x));
    int y1 = static_cast<int>(std::ceil(a.end().y));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

void CanvasRenderer::build_batch(const std::vector<CanvasDrawItem>& items, const Vec2& target_size,
                                 double scale, const Color& clear) {
    batch_.begin(target_size, clear);
    Transform2D to_pixels = Transform2D::scaling({scale, scale});
    Rect2 whole{{}, target_size};
    auto list_of = [](CanvasItem& item, const Transform2D& xform) -> const DrawList& {
        return item.draw_list(std::sqrt(std::fabs(xform.determinant())));
    };
    // All lists first: making one may add glyphs to a page that an earlier
    // item already drew from, which would then be uploaded again.
    for (const CanvasDrawItem& entry : items) {
        list_of(*entry.item, to_pixels * entry.transform);
    }
    std::uint64_t key = 0;
    for (const CanvasDrawItem& entry : items) {
        ++key;
        const Transform2D xform = to_pixels * entry.transform;
        const DrawList& list = list_of(*entry.item, xform);
        if (list.empty() || entry.modulate.a <= 0.0f) {
            continue;
        }
        std::optional<PixelRect> clip;
        if (entry.clip) {
            Rect2 cut = to_pixels.xform(*entry.clip).intersection(whole);
            // An item wholly outside its clip (a row far down a long list) sends nothing.
            if (!xform.xform(list.bounds()).intersects(cut, true)) {
                continue;
            }
            clip = pixel_rect(cut);
        }
        const Material* material = entry.item->material().get();
        batch_.set_state(material, clip, key);
        for (const DrawCommand& command : list.commands()) {
            batch_.append(list, command, place_of(command, material == nullptr), xform,
                          entry.modulate);
        }
    }
}

Image CanvasRenderer::render_to_image(Node& root, int width, int height, const Color& clear) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    auto target = RenderTarget::create(width, height, 0);
    if (!target) {
        return {};
    }
    draw_items(CanvasOrder::collect(root), *target, 1.0, clear);
    return target->read_all();
}

Image CanvasRenderer::render_viewport(Viewport& viewport) {
    auto target =
        RenderTarget::create(whole_pixels(viewport.size().x), whole_pixels(viewport.size().y), 0);
    if (!target) {
        return {};
    }
    draw_items(CanvasOrder::collect_viewport(viewport), *target, 1.0, viewport.background());
    return target->read_all();
}

Image CanvasRenderer::capture_region(const Rect2& view_rect) const {
    if (!frame_) {
        return {};
    }
    PixelRect r = pixel_rect(Transform2D::scaling({frame_scale_, frame_scale_}).xform(view_rect));
    return frame_->read_pixels(r.x, r.y, r.w, r.h);
}

std::unique_ptr<AsyncReadback> CanvasRenderer::start_readback(const Rect2& view_rect,
                                                              int min_frames, int max_width) const {
    if (!frame_) {
        return nullptr;
    }
    PixelRect r = pixel_rect(Transform2D::scaling({frame_scale_, frame_scale_}).xform(view_rect));
    if (max_width <= 0 || r.w <= max_width) {
        return AsyncReadback::start(*frame_, r.x, r.y, r.w, r.h, min_frames);
    }
    const int h = std::max(1, static_cast<int>(std::lround(double(r.h) * max_width / r.w)));
    return AsyncReadback::start_scaled(*frame_, r.x, r.y, r.w, r.h, max_width, h, min_frames);
}

bool CanvasRenderer::write_screenshot(const std::string& path) {
    if (!frame_) {
        log_warning("CanvasRenderer: no frame drawn yet for a screenshot");
        return false;
    }
    Image picture = frame_->read_all();
    // The window shows the frame opaque, and so does the file.
    for (size_t i = 3; i < picture.pixels().size(); i += 4) {
        picture.pixels()[i] = 255;
    }
    return ImageCodec::save_png(picture, path);
}

}  // namespace engine
