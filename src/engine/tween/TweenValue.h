#pragma once
// A start or end value of a tween, whatever its type, so that one set of operations
// (ChangeEndValue and friends) serves float, Vec2, Vec3, Quat and Color tweens alike.
// Numbers are kept in double so that counters stay exact beyond 16 million.
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

enum class TweenValueKind : uint8_t { Scalar, Vec2, Vec3, Quat, Color };

struct TweenValue {
    TweenValueKind kind = TweenValueKind::Scalar;
    glm::dvec4 data{0};

    TweenValue() = default;
    TweenValue(double value) : data(value, 0, 0, 0) {}
    TweenValue(float value) : data(value, 0, 0, 0) {}
    TweenValue(int value) : data(value, 0, 0, 0) {}
    TweenValue(long long value) : data(static_cast<double>(value), 0, 0, 0) {}
    TweenValue(const Vec2& value) : kind(TweenValueKind::Vec2), data(value, 0, 0) {}
    TweenValue(const Vec3& value) : kind(TweenValueKind::Vec3), data(value, 0) {}
    TweenValue(const Quat& value) : kind(TweenValueKind::Quat), data(value.x, value.y, value.z, value.w) {}
    TweenValue(const Color& value) : kind(TweenValueKind::Color), data(value.r, value.g, value.b, value.a) {}

    double AsScalar() const { return data.x; }
    Vec2 AsVec2() const { return Vec2(data); }
    Vec3 AsVec3() const { return Vec3(data); }
    Quat AsQuat() const {
        return Quat(static_cast<float>(data.w), static_cast<float>(data.x), static_cast<float>(data.y),
                    static_cast<float>(data.z));
    }
    Color AsColor() const {
        return {static_cast<float>(data.x), static_cast<float>(data.y), static_cast<float>(data.z),
                static_cast<float>(data.w)};
    }
};

}  // namespace engine
