/*
 * Holds the GLSL ES sources of the scene's shaders, to be compiled in variants that `#if` switches
 * select. `common` has to stand before any piece that uses its `View` block, `saturate` or
 * `skyGradient`. GLSL ES does not take an undefined name in `#if` for 0, so the switches have to
 * be defined as 0 or 1, and alike in both stages, or a fragment input may lack its output and the
 * program fail to link. Surface and sky colours are display values, roughly the root of light:
 * they are squared for lighting, and `toDisplay` takes the root again.
 */
#include "platform/drawing/ShaderSources.h"

namespace platform::glsl {

// With only `mat4` and `vec4` members, std140 adds no padding: two matrices of 64 bytes and nine
// vectors of 16 make 272, and the buffer has to follow this order exactly. `skyGradient` weighs
// the horizon by the fourth power of the lowness: about 6 % at a height of 0.5, and all of it at 0
// or below, where the sky thus has the very colour that haze fades surfaces to.
const std::string_view common = R"(
layout(std140) uniform View {
    mat4 worldToClip;
    mat4 worldToShadow;  // x and y from -1 to 1 across the far cascade, z from 0 to 1 away from the sun
    vec4 nearCascade;    // xy: offset, z: scale from the far cascade's coordinates to the near one's
    vec4 eye;
    vec4 towardsSun;     // w: how dark its shadows are
    vec4 sunLight;
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 zenith;         // display value
    vec4 horizon;        // display value, and the colour of the haze; w: the haze's density, squared
};

float saturate(float x) {
    return clamp(x, 0.0, 1.0);
}

vec3 skyGradient(float height) {
    float lowness = 1.0 - saturate(height);
    lowness *= lowness;
    return mix(zenith.rgb, horizon.rgb, lowness * lowness);
}
)";

// `placement` takes the locations 4 to 6. With the vector on the left, the position is dotted with
// each row: (2, 0, 0, 1) and the row (1, 0, 0, 5) give x = 7, so w has to be 1 for the offset to
// count. A normal needs the inverse scale: dividing by the squared scale before the matrix scales
// it once leaves just that. Under a scale of 2 along x, (1, 1, 0) becomes (0.5, 1, 0). The floor
// of 1e-12 avoids a division by zero for an axis scaled to nothing. The fragment shader restores
// the length.
const std::string_view surfaceVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 placement; // the rows of the instance's matrix

uniform vec4 tint;
uniform vec4 tiling; // xy: scale, zw: offset

out vec3 fromEye;
out vec4 surfaceColor;
#if LIT
out vec3 surfaceNormal;
#endif
#if COLOR_MAP || EMISSION_MAP
out vec2 surfaceUv;
#endif

void main() {
    vec3 world = position * placement;
    gl_Position = worldToClip * vec4(world, 1.0);
    fromEye = world - eye.xyz;
    surfaceColor = color * tint;
#if LIT
    mat3 axes = mat3(placement);
    vec3 squaredScale = axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2];
    surfaceNormal = (normal / max(squaredScale, 1e-12)) * axes;
#endif
#if COLOR_MAP || EMISSION_MAP
    surfaceUv = uv * tiling.xy + tiling.zw;
#endif
}
)";

// The near cascade fills the left half of the shadow map and the far one the right: x from -1 to 1
// becomes 0 to 0.5, or 0.5 to 1. Stopping at 0.98 leaves a margin, which keeps samples from
// straying into the other half. A lamp's light ends at its range, where `left` is 0; at half the
// range 0.75^2 / 2.5 = 0.225 remains, before cone and angle. At a distance of 1 / density, haze
// leaves a clarity of 1 / 2.5 = 0.4. A blended pixel leaves here multiplied by its opacity, and a
// `finish.z` of 0 makes its alpha 0.
const std::string_view surfaceFragment = R"(
in vec3 fromEye;
in vec4 surfaceColor;
#if LIT
in vec3 surfaceNormal;
#endif
#if COLOR_MAP || EMISSION_MAP
in vec2 surfaceUv;
#endif

uniform sampler2D colorMap;
uniform sampler2D emissionMap;
uniform highp sampler2DShadow shadowMap;
uniform vec4 emission;
uniform vec4 finish; // smoothness, metallic, 1 to hide what is behind or 0 to add to it, waves per metre
uniform vec4 waves;
#if LIT || SMOKE
// For each: position and 1 / range squared; the cone's axis and offset, scaled to its soft edge; colour.
uniform vec4 lights[3 * MOST_LIGHTS];
// A loop that stops at the lights there are compiles to one pass of its body, where one unrolled for the most lights
// would take a software driver most of a second to compile. Surfaces that no light reaches pay for one pass at most,
// and share the variant instead of compiling one more.
uniform int lightCount;
#endif

out vec4 pixel;

#if SHADOWED
// The two cascades lie side by side in one map, so choosing between them costs no second look-up.
float sunVisibility(vec3 world, vec3 n) {
    vec3 far = (worldToShadow * vec4(world, 1.0)).xyz;
    vec2 near = far.xy * nearCascade.z + nearCascade.xy;
    bool isNear = max(abs(near.x), abs(near.y)) < 0.98;

    // Looking the map up a little above the surface keeps the surface from shading itself.
    vec3 lift = mat3(worldToShadow) * n * (isNear ? NEAR_LIFT : FAR_LIFT);
    vec2 place = isNear ? near + lift.xy * nearCascade.z : far.xy + lift.xy;
    vec3 lookup = vec3(place * vec2(0.25, 0.5) + vec2(isNear ? 0.25 : 0.75, 0.5), far.z + lift.z);

    vec3 texel = vec3(0.5 / SHADOW_SIZE, 1.0 / SHADOW_SIZE, 0.0);
#if SHADOW_TAPS == 4
    float lit = 0.25 * (texture(shadowMap, lookup + texel * vec3(0.7, 0.3, 0.0)) +
                        texture(shadowMap, lookup + texel * vec3(-0.3, 0.7, 0.0)) +
                        texture(shadowMap, lookup + texel * vec3(-0.7, -0.3, 0.0)) +
                        texture(shadowMap, lookup + texel * vec3(0.3, -0.7, 0.0)));
#else
    float lit = 0.5 * (texture(shadowMap, lookup + texel * vec3(0.45, 0.3, 0.0)) +
                       texture(shadowMap, lookup + texel * vec3(-0.45, -0.3, 0.0)));
#endif
    float fade = saturate((0.98 - max(abs(far.x), abs(far.y))) * 6.0);
    return 1.0 - (1.0 - lit) * fade * towardsSun.w;
}
#endif

#if LIT || SMOKE
vec3 localLight(vec3 world, vec3 n, vec4 place, vec4 cone, vec4 color) {
    vec3 towards = place.xyz - world;
    float squaredDistance = dot(towards, towards) + 1e-4;
    towards *= inversesqrt(squaredDistance);
    float reached = squaredDistance * place.w;
    float left = max(1.0 - reached, 0.0);
    float inCone = saturate(dot(towards, cone.xyz) + cone.w);
    // Wrapped a little: asphalt is rough, and throws back light that only grazes it.
    float facing = max(dot(n, towards) * 0.7 + 0.3, 0.0);
    return color.rgb * (left * left * inCone * inCone * facing / (1.0 + 6.0 * reached));
}
#endif

#if WATER
vec3 rippledNormal(vec2 place, float squaredDistance) {
    const vec4 alongX = vec4(0.9, -0.5, 1.7, -2.9);
    const vec4 alongZ = vec4(0.4, 1.3, -1.5, -1.1);
    vec4 slopes = sin(6.2831853 * ((place.x * alongX + place.y * alongZ) * finish.w + waves));
    // Far ripples are finer than a pixel, and would only sparkle.
    float steepness = 0.035 / (1.0 + squaredDistance * finish.w * finish.w * 0.02);
    return normalize(vec3(dot(slopes, alongX) * steepness, 1.0, dot(slopes, alongZ) * steepness));
}
#endif

// Bright light rolls off towards white. The brightest channel holds the others back, or amber lamps would be yellow.
vec3 toDisplay(vec3 light) {
    const float exposure = 1.3;
    vec3 exposed = light * exposure;
    vec3 squared = exposed * exposed;
    float peak = max(squared.r, max(squared.g, squared.b));
    return sqrt(exposed * inversesqrt(1.0 + mix(squared, vec3(peak), 0.15)));
}

void main() {
    float squaredDistance = dot(fromEye, fromEye);
    vec4 surface = surfaceColor;
#if COLOR_MAP
    surface *= texture(colorMap, surfaceUv);
#endif
    float opacity = surface.a;

#if LIT
    vec3 world = fromEye + eye.xyz;
#if WATER
    vec3 n = rippledNormal(world.xz, squaredDistance);
#else
    vec3 n = surfaceNormal * (inversesqrt(dot(surfaceNormal, surfaceNormal) + 1e-30) * (gl_FrontFacing ? 1.0 : -1.0));
#endif
    vec3 albedo = surface.rgb * surface.rgb;

    float sunward = dot(n, towardsSun.xyz);
    float sunlit = 1.0;
#if SHADOWED
    sunlit = sunVisibility(world, n);
#endif
    vec3 incoming = mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
    incoming += sunLight.rgb * (max(sunward, 0.0) * sunlit);
    for (int i = 0; i < 3 * lightCount; i += 3)
        incoming += localLight(world, n, lights[i], lights[i + 1], lights[i + 2]);
    vec3 light = albedo * incoming;

#if GLOSSY
#if BLENDED
    float smoothness = finish.x;
    float metallic = finish.y;
#else
    float smoothness = finish.x * surface.a;
    float metallic = finish.y * surface.a;
#endif
    vec3 view = fromEye * inversesqrt(squaredDistance);
    vec3 mirrored = reflect(view, n);
#if WATER
    mirrored.y = abs(mirrored.y) + 0.05;
#endif
    float grazing = 1.0 - abs(dot(view, n));
    grazing *= grazing;
    float polish = smoothness * smoothness;
    float fresnel = polish * (0.06 + 0.55 * grazing * grazing);
    vec3 reflectance = mix(vec3(fresnel), max(albedo, fresnel), metallic);

    vec3 sky = skyGradient(mirrored.y);
    float aboveHorizon = saturate(mirrored.y * (1.0 + 14.0 * polish * polish) + 0.5);
    vec3 surroundings = mix(ambientGround.rgb, sky * sky, aboveHorizon);
    float tightness = 4.0 + 900.0 * polish * polish * polish;
    float spread = 1.0 + (1.0 - dot(mirrored, towardsSun.xyz)) * tightness;
    surroundings += sunLight.rgb * (sunlit * saturate(sunward * 8.0) * (1.0 + 0.08 * tightness) / (spread * spread));

    vec3 reflection = surroundings * reflectance;
    light *= (1.0 - fresnel) * (1.0 - 0.6 * metallic);
#if BLENDED
    // Glass reflects as much as paint does, however clear it is.
    float covered = opacity + (1.0 - opacity) * saturate(fresnel + reflection.g) * saturate(opacity * 10.0);
    light = (light * opacity + reflection) / max(covered, 1e-3);
    opacity = covered;
#else
    light += reflection;
#endif
#endif

#if EMISSION_MAP
    vec3 glow = texture(emissionMap, surfaceUv).rgb;
    light += emission.rgb * glow * glow;
#else
    light += emission.rgb;
#endif
    vec3 shown = toDisplay(light);
#elif SMOKE
    // A cloud scatters what reaches it from every side, so it takes the sky and the sun whichever way it faces, and
    // each lamp as if it faced the lamp. In the shade of a roof only the sky's share is left.
    vec3 world = fromEye + eye.xyz;
    float sunlit = 1.0;
#if SHADOWED
    sunlit = sunVisibility(world, towardsSun.xyz);
#endif
    vec3 incoming = (ambientSky.rgb + ambientEquator.rgb + sunLight.rgb * sunlit) * 0.5;
    for (int i = 0; i < 3 * lightCount; i += 3) {
        vec3 towardsLamp = normalize(lights[i].xyz - world + vec3(0.0, 1e-4, 0.0));
        incoming += localLight(world, towardsLamp, lights[i], lights[i + 1], lights[i + 2]);
    }
    vec3 shown = surface.rgb * sqrt(min(incoming, vec3(1.0)));
#else
    vec3 shown = surface.rgb;
#endif

    float depthOfHaze = squaredDistance * horizon.w;
    float clarity = 1.0 / (1.0 + depthOfHaze * (1.0 + 0.5 * depthOfHaze));
#if BLENDED
    pixel = vec4(mix(horizon.rgb * finish.z, shown, clarity), finish.z) * saturate(opacity);
#else
    pixel = vec4(mix(horizon.rgb, shown, clarity), 1.0);
#endif
}
)";

// The attributes have the same locations as in `surfaceVertex`, so the same vertex arrays can
// serve both. Nothing here reads the `View` block, which is set only after the shadows are drawn.
const std::string_view casterVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 4) in mat3x4 placement;

uniform mat4 worldToCascade;

void main() {
    gl_Position = worldToCascade * vec4(position * placement, 1.0);
}
)";

// Depth is written without the shader's help, but OpenGL ES links no program that lacks a fragment
// stage. As no texture is read, whole triangles cast shadows, however clear the colour map is.
const std::string_view casterFragment = R"(
void main() {}
)";

// One triangle covers the screen without any vertex data: its corners are (-1, -1), (3, -1) and
// (-1, 3), and its long edge passes through (1, 1). With z equal to w it lies at depth 1, so
// `GL_LEQUAL` lets it show only where the cleared depth is left. The ray is not normalized here,
// as that would bend its interpolation across the screen.
const std::string_view skyVertex = R"(
uniform mat3 screenToRay;

out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    ray = screenToRay * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const std::string_view skyFragment = R"(
in vec3 ray;

uniform vec4 disc; // rgb: the colour of the sun or moon; w: the strength of the glow around it
uniform float stars;

out vec4 pixel;

vec3 scatter(vec3 cell) {
    cell = fract(cell * vec3(0.1173, 0.1319, 0.1087));
    cell += dot(cell, cell.yzx + 27.61);
    return fract((cell.xxy + cell.yzz) * cell.zyx);
}

// Space is cut into cells, each with one star, which shows where the sky's sphere passes close by.
float starlight(vec3 direction) {
    vec3 place = direction * 70.0;
    vec3 chance = scatter(floor(place));
    vec3 offset = fract(place) - (0.2 + 0.6 * chance);
    return saturate(1.0 - dot(offset, offset) * 50.0) * (0.25 + chance.x * chance.y);
}

void main() {
    vec3 direction = normalize(ray);
    vec3 shown = skyGradient(direction.y);

    // Everything fades at the horizon, where the sky has to match the haze on the ground.
    float risen = saturate(direction.y * 8.0);
    float offCenter = 1.0 - dot(direction, towardsSun.xyz);
    float glow = disc.w * (0.35 / (1.0 + offCenter * 25.0) + 0.6 / (1.0 + offCenter * 900.0));
    shown += (1.0 - shown) * disc.rgb * (saturate(glow + saturate((0.00024 - offCenter) * 20000.0)) * risen);
#if STARS
    shown += starlight(direction) * stars * risen;
#endif

    // Half a level of noise hides the steps of so slow a gradient.
    float grain = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    pixel = vec4(shown + grain / 255.0, 1.0);
}
)";

} // namespace platform::glsl
