/*
 * Holds two GLSL pairs: one shades meshes in colour, the other writes depth alone. The strings
 * have no #version line and test LIT, SHADOWS and SHADOW_GRID, so those must be put in front
 * before compiling. SHADOWS has to match in both stages, because vShadow passes from one to the
 * other. The lit path squares colours, adds ambient and sun, applies Shoulder and takes the square
 * root; fog is mixed in after that because its colour is already a display value. Shoulder turns
 * 1.0 into 0.75 + 0.25 * 0.25 / 0.5 = 0.875.
 */
#include "engine/render/MeshShaders.h"

namespace engine::shaders {

// The model matrix arrives as four column attributes. The cofactor matrix is the determinant times
// the inverse transpose, and the sign factor keeps normals pointing outward when a model is
// mirrored. With scale (2, 1, 1) the cofactors are (1, 2, 2), so normal (1, 1, 0) becomes (1, 2,
// 0), still perpendicular to the stretched surface. vNormal is not unit length, so it is
// normalised before the bias and again in the fragment shader. vShadow is used without a divide by
// w, so uShadowMatrix must be affine and map the lit region to 0..1 on each axis.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
uniform vec4 uUvTransform;  // scale xy, offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec2 vUv;
#ifdef SHADOWS
uniform mat4 uShadowMatrix;
uniform float uNormalBias;
out vec3 vShadow;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // Cofactors: the inverse transpose up to scale, right under non-uniform scale.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vNormal = cofactor * aNormal * sign(dot(m[0], cofactor[0]));
    vWorld = world.xyz;
    vColor = aColor;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#ifdef SHADOWS
    // Pushed out along the normal by about a texel, so surfaces do not shadow themselves.
    vShadow = (uShadowMatrix * vec4(world.xyz + normalize(vNormal) * uNormalBias, 1.0)).xyz;
#endif
    gl_Position = uViewProjection * world;
}
)";

// Colours arrive as display values and are squared into (roughly) linear light, lit
// there, given a soft shoulder so the sun never burns to white, and turned back.
const char* const kMeshFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;   // display colour; a: 1 on, 0 off
uniform vec2 uFogRange;   // start, 1 / (end - start)
#ifdef LIT
uniform vec3 uSunDirection;  // toward the sun
uniform vec3 uSunColor;      // linear, times intensity
uniform vec3 uSkyColor;      // linear ambient from above
uniform vec3 uGroundColor;   // linear ambient from below
uniform float uShadowStrength;
uniform vec3 uShadowTint;    // linear
#endif
#ifdef SHADOWS
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uShadowParams;  // texel size in uv, softness in texels, fade start, 1 / fade length
in vec3 vShadow;

float SunVisibility() {
    if (vShadow.x <= 0.0 || vShadow.y <= 0.0 || vShadow.x >= 1.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0)
        return 1.0;
    // A grid of filtered taps one step apart (SHADOW_GRID a side): each tap is a 2 x 2
    // comparison blended by the hardware, so the sum is a smooth ramp.
    vec2 step = vec2(uShadowParams.x * uShadowParams.y);
    const float first = -0.5 * float(SHADOW_GRID - 1);
    float sum = 0.0;
    for (int y = 0; y < SHADOW_GRID; ++y)
        for (int x = 0; x < SHADOW_GRID; ++x)
            sum += texture(uShadowMap, vShadow + vec3((vec2(x, y) + first) * step, 0.0));
    float visibility = sum / float(SHADOW_GRID * SHADOW_GRID);
    float fade = clamp((distance(vWorld, uCameraPosition) - uShadowParams.z) * uShadowParams.w, 0.0, 1.0);
    return mix(visibility, 1.0, fade);
}
#endif

vec3 Shoulder(vec3 c) {
    // Identity below the knee, then an easy roll toward 1 (smooth where they meet).
    const float knee = 0.75;
    const float room = 1.0 - knee;
    vec3 over = max(c - knee, 0.0);
    return min(c, vec3(knee)) + room * over / (over + room);
}

out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
#ifdef LIT
    vec3 albedo = base.rgb * base.rgb;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    // Slightly wrapped light: the terminator is soft, as on felt or painted wood.
    float facing = clamp((dot(n, uSunDirection) + 0.15) / 1.15, 0.0, 1.0);
    float shade = 0.0;
#ifdef SHADOWS
    shade = (1.0 - SunVisibility()) * uShadowStrength;
#endif
    float sun = facing * (1.0 - shade);
    vec3 ambient = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    // A faint sky-coloured rim rounds the silhouettes off, as on lacquered toys.
    vec3 toEye = normalize(uCameraPosition - vWorld);
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float rim = edge * edge * edge * 0.35;
    vec3 color = albedo * (ambient * (1.0 + rim) + uSunColor * sun);
    color = color * mix(vec3(1.0), uShadowTint, shade * facing) + uEmission * uEmission;
    color = sqrt(Shoulder(color));
#else
    vec3 color = base.rgb + uEmission;
#endif
    // Smooth at both ends, so the fog has no visible starting line.
    float fog = smoothstep(0.0, 1.0, (distance(vWorld, uCameraPosition) - uFogRange.x) * uFogRange.y) * uFogColor.a;
    fragColor = vec4(mix(color, uFogColor.rgb, fog), base.a);
}
)";

// Uses the same locations as kMeshVertex for position (0) and model columns (4 to 7), so one
// vertex layout can feed both; keep the numbers in step. Normals, colours and uvs are not read.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
uniform mat4 uViewProjection;
void main() {
    gl_Position = uViewProjection * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// GL ES needs a fragment stage to link a program, even when only the depth value is wanted. No
// texture is sampled, so see-through texels still write depth.
const char* const kDepthFragment = R"(
precision mediump float;
void main() {}
)";

}  // namespace engine::shaders
