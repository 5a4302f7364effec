#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/drawing/Frustum.h"
#include "platform/drawing/GlProgram.h"

#include <string>

namespace platform {

struct View;

/// The sun's shadows, in two cascades: a fine one around the player's car and a coarse one for the street ahead.
/// Both move in whole texels, so that the edges of shadows do not crawl when the camera does.
class ShadowMap {
public:
    struct Cascade {
        /// Whether something inside the box could leave a mark on this cascade.
        bool Catches(const host::Bounds& box) const {
            return box.extents.SqrMagnitude() >= smallestCaster * smallestCaster && volume.Touches(box);
        }

        host::Matrix4 worldToClip;
        Frustum volume;
        float smallestCaster = 0.0f; // m of radius
        DrawList casters;
    };

    ShadowMap();

    /// The constants with which the surface shader reads this map.
    std::string ShaderDefinitions() const;

    /// Lays the cascades over what the view looks at, and empties their lists.
    void Aim(const View& view, const host::Vector3& towardsSun);

    std::span<Cascade> Cascades() { return cascades; }

    /// Draws the casters, and leaves its own framebuffer bound.
    void Draw();

    void Bind(int unit) const;

    // As the `View` block describes them.
    host::Matrix4 WorldToShadow() const;
    host::Vector4 NearCascade() const;

private:
    int size; // texels along each side of a cascade
    int taps; // look-ups for each pixel
    std::array<Cascade, 2> cascades;
    GlObject depths{GlKind::Texture};
    GlObject framebuffer{GlKind::Framebuffer};
    GlProgram program;
    int worldToCascade;
};

} // namespace platform
