#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Easing.h"
#include "engine/core/Tweener.h"
#include "engine/core/Vec2.h"

namespace engine {

inline double tween_lerp(double a, double b, double t) {
    return a + (b - a) * t;
}
inline Vec2 tween_lerp(Vec2 a, Vec2 b, double t) {
    return a.lerp(b, t);
}
inline Color tween_lerp(const Color& a, const Color& b, double t) {
    return a.lerp(b, static_cast<float>(t));
}
inline double tween_add(double a, double b) {
    return a + b;
}
inline Vec2 tween_add(Vec2 a, Vec2 b) {
    return a + b;
}
inline Color tween_add(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}

template <class T>
concept Tweenable =
    std::is_same_v<T, double> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

// Moves a value from a start to an end along an easing curve, writing every
// step through a setter. A property track reads its start through a getter
// when its step begins; a method track has a fixed start.
template <Tweenable T>
class PropertyTweener final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTweener(Getter getter, Setter setter, T from, bool has_from, T to, double duration,
                    Trans trans, Ease ease)
        : getter_(std::move(getter)),
          setter_(std::move(setter)),
          from_(from),
          has_from_(has_from),
          to_(to),
          duration_(duration),
          trans_(trans),
          ease_(ease) {}

    PropertyTweener& set_trans(Trans trans) {
        trans_ = trans;
        return *this;
    }
    PropertyTweener& set_ease(Ease ease) {
        ease_ = ease;
        return *this;
    }
    // Starts from `value` instead of the current one.
    PropertyTweener& from(T value) {
        from_ = value;
        has_from_ = true;
        return *this;
    }
    // The end is start + `to` (read afresh on every loop).
    PropertyTweener& as_relative() {
        relative_ = true;
        return *this;
    }
    PropertyTweener& set_delay(double seconds) {
        delay_ = seconds;
        return *this;
    }

protected:
    void start() override {
        Tweener::start();
        start_ = has_from_ || !getter_ ? from_ : getter_();
        end_ = relative_ ? tween_add(start_, to_) : to_;
    }

    double advance(double delta) override {
        elapsed_ += delta;
        double t = elapsed_ - delay_;
        if (t < 0.0) {
            return -1.0;
        }
        if (duration_ <= 0.0 || t >= duration_) {
            setter_(end_);
            return t - std::max(duration_, 0.0);
        }
        setter_(tween_lerp(start_, end_, ease(t / duration_, trans_, ease_)));
        return -1.0;
    }

private:
    Getter getter_;
    Setter setter_;
    T from_;
    bool has_from_;
    T to_;
    double duration_;
    Trans trans_;
    Ease ease_;
    bool relative_ = false;
    T start_{};
    T end_{};
};

}  // namespace engine
