/*
 * Provides colour arithmetic on floats and conversion to and from bytes. The operators work on all
 * four channels, opacity included, and do not clamp, so intermediate results may leave the range
 * from 0 to 1. Lerp limits only its factor; ToColor32 is where the channels themselves are
 * limited.
 */
#pragma once

#include "host/math/Vector4.h"

#include <cstdint>

namespace host {

/// Red, green, blue and opacity, nominally from 0 to 1; emission may go higher. A plain value: clear by default, and
/// opaque when made from three numbers.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Only declared here, because Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color clear, black, white, gray, red, green, blue, yellow, cyan, magenta;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Opacity is left out, so this is 0 for opaque black.
    constexpr float MaxComponent() const { return Max(Max(r, g), b); }
};

inline constexpr Color Color::clear{};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f};
// Not the sum of red and green, which would be (1, 1, 0).
inline constexpr Color Color::yellow{1.0f, 0.92156863f, 0.015686275f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f};

constexpr Vector4 ToVector4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

// Adding two opaque colours gives an opacity of 2; WithAlpha can set it again.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}

// Channels may become negative, which LerpUnclamped needs when a channel falls.
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}

// Tints channel by channel: white changes nothing, and clear gives clear.
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}

/// Scales the opacity too.
constexpr Color operator*(const Color& c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a * factor};
}

constexpr Color operator*(float factor, const Color& c) {
    return c * factor;
}

constexpr Color operator/(const Color& c, float divisor) {
    return {c.r / divisor, c.g / divisor, c.b / divisor, c.a / divisor};
}

constexpr Color& operator+=(Color& x, const Color& y) {
    return x = x + y;
}

constexpr Color& operator*=(Color& c, float factor) {
    return c = c * factor;
}

/// Equal to within rounding, not bit for bit.
constexpr bool operator==(const Color& x, const Color& y) {
    return ToVector4(x) == ToVector4(y);
}

// A factor outside 0 to 1 extrapolates: from 0 to 1 at 1.5 gives 1.5.
constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// A colour in one byte for each channel, as pixels and vertices store it. A plain value.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    // Bytes compare exactly, unlike the channels of Color.
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// Dividing by 255 rather than 256 makes a full byte exactly 1.
constexpr Color ToColor(const Color32& c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

constexpr Color32 ToColor32(const Color& c) {
    // Clamping comes first, so that emission of 3 becomes 255 instead of overflowing the byte. The
    // added half is for rounding: 0.5 gives 127.5 + 0.5 = 128. Brightness above 1 is lost on the
    // way back.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(ToInt(Clamp01(channel) * 255.0f + 0.5f)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

} // namespace host
