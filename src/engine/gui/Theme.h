#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Color.h"

namespace engine {

class Font;
class StyleBox;

// Named looks per control kind: style boxes, colours, fonts, font sizes and
// constants, each keyed by kind ("Button") and name ("normal"), plus a
// default font and size for every kind. A theme set on a control serves it
// and everything below it; the GUI's base theme serves the whole view.
class Theme final {
public:
    void set_stylebox(const std::string& type, const std::string& name,
                      std::shared_ptr<StyleBox> box);
    void set_color(const std::string& type, const std::string& name, Color color);
    void set_font(const std::string& type, const std::string& name, std::shared_ptr<Font> font);
    void set_font_size(const std::string& type, const std::string& name, int size);
    void set_constant(const std::string& type, const std::string& name, int value);

    std::optional<std::shared_ptr<StyleBox>> stylebox(const std::string& type,
                                                      const std::string& name) const;
    std::optional<Color> color(const std::string& type, const std::string& name) const;
    // A kind's font, else the theme's default font.
    std::optional<std::shared_ptr<Font>> font(const std::string& type,
                                              const std::string& name) const;
    std::optional<int> font_size(const std::string& type, const std::string& name) const;
    std::optional<int> constant(const std::string& type, const std::string& name) const;

    const std::shared_ptr<Font>& default_font() const { return default_font_; }
    void set_default_font(std::shared_ptr<Font> font) { default_font_ = std::move(font); }
    int default_font_size() const { return default_font_size_; }
    // 0 leaves sizes to the next theme.
    void set_default_font_size(int size) { default_font_size_ = size; }

    // The engine's own looks for every control kind, used below all themes.
    static std::shared_ptr<Theme> make_default();

private:
    using Key = std::pair<std::string, std::string>;
    std::map<Key, std::shared_ptr<StyleBox>> boxes_;
    std::map<Key, Color> colors_;
    std::map<Key, std::shared_ptr<Font>> fonts_;
    std::map<Key, int> font_sizes_;
    std::map<Key, int> constants_;
    std::shared_ptr<Font> default_font_;
    int default_font_size_ = 0;
};

}  // namespace engine
