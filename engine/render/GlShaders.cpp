/*
 * Holds the renderer's GLSL as C strings, written mostly as plain code that a macro turns into
 * text. A full source is Header, then optionally kCheap, then one of the stages, and RB_CHEAP
 * switches the branches inside the lit and sky shaders. Lit surfaces take their transform and
 * material from vertex attributes, pass the material on as flat values and are shaded in the
 * fragment stage. The sky and the lit surfaces share one SkyColor function, which also supplies
 * reflections and fog. The remaining pairs draw shadow depth, a full-screen copy, effects and the
 * UI.
 */
#include "engine/render/GlShaders.h"

namespace rb::glsl {

// GLSL wants #version ahead of everything but blanks and comments, so this text goes first. ES has
// no default precision for sampler2DShadow, nor for float in fragment shaders, hence the extra
// statements.
const char* Header(bool es) {
    return es ? "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp "
                "sampler2DShadow;\n"
              : "#version 330 core\n";
}

// Variadic because the commas in GLSL would otherwise split the text into several arguments.
// Comments vanish and line breaks turn into spaces, so a stringized block is one long line; a
// directive such as #ifdef therefore has to sit between blocks as its own literal with \n on both
// sides.
#define RB_GLSL(...) #__VA_ARGS__

// Sky colour for a view direction, shared by the sky and the fog of lit surfaces so that far
// objects melt into the horizon exactly. The sun's glow takes powers 16 and 400 by squaring
// (400 = 256 + 128 + 16), far cheaper than pow on a software rasteriser; the cheap variant
// shapes the gradient with a square root instead of two powers.
#define RB_SKY_FUNCTION                                                                           \
    "uniform vec3 uSkyTop;\nuniform vec3 uSkyHorizon;\nuniform vec3 uSkyBottom;\n"                \
    "uniform vec3 uSunDirection;\nuniform vec3 uSunColor;\n"                                      \
    "vec3 SkyColor(vec3 dir) {\n"                                                                 \
    "    float y = dir.y;\n"                                                                      \
    "#ifdef RB_CHEAP\n"                                                                           \
    "    vec3 c = mix(uSkyHorizon, y > 0.0 ? uSkyTop : uSkyBottom,\n"                             \
    "                 sqrt(smoothstep(0.0, 1.0, abs(y))));\n"                                     \
    "#else\n"                                                                                     \
    "    vec3 c = y > 0.0 ? mix(uSkyHorizon, uSkyTop, pow(smoothstep(0.0, 1.0, y), 0.55))\n"      \
    "                     : mix(uSkyHorizon, uSkyBottom, pow(smoothstep(0.0, 1.0, -y), 0.45));\n" \
    "#endif\n"                                                                                    \
    "    float s = max(dot(dir, uSunDirection), 0.0);\n"                                          \
    "    s *= s; s *= s; s *= s; s *= s;\n"                                                       \
    "    float s16 = s;\n"                                                                        \
    "    s *= s; s *= s; s *= s;\n"                                                               \
    "    float s128 = s;\n"                                                                       \
    "    s *= s;\n"                                                                               \
    "    c += uSunColor * (s * s128 * s16 * 0.55 + s16 * 0.10);\n"                                \
    "    return c;\n"                                                                             \
    "}\n"

const char* const kCheap = "#define RB_CHEAP 1\n";

// A mat4 does not fit one attribute, so the model matrix arrives as four columns at locations 3 to
// 6. kShadowVertex reads the same locations, so both can draw from one vertex layout.
const char* const kLitVertex =
    RB_GLSL(layout(location = 0) in vec3 aPosition; layout(location = 1) in vec3 aNormal;
            layout(location = 2) in vec2 aUv; layout(location = 3) in vec4 iModel0;
            layout(location = 4) in vec4 iModel1; layout(location = 5) in vec4 iModel2;
            layout(location = 6) in vec4 iModel3; layout(location = 7) in vec4 iColorA;
            layout(location = 8) in vec4 iColorB; layout(location = 9) in vec4 iEmission;
            layout(location = 10) in vec4 iParams; layout(location = 11) in vec4 iUvTransform;
            uniform mat4 uViewProjection; out vec3 vWorldPos; out vec3 vNormal; out vec2 vUv;
            out vec3 vObjPos; flat out vec4 vColorA; flat out vec4 vColorB; flat out vec4 vEmission;
            flat out vec4 vParams; void main() {
                mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
                vec4 world = model * vec4(aPosition, 1.0);
                // Inverse transpose of rotation * scale without a matrix inverse: divide by scale
                // squared.
                vec3 s2 = vec3(dot(model[0].xyz, model[0].xyz), dot(model[1].xyz, model[1].xyz),
                               dot(model[2].xyz, model[2].xyz));
                // With a scale of 2 along x, s2.x is 4: the normal's x is divided by 4 and
                // multiplied by 2 again in the matrix, which leaves the 1/2 an inverse transpose
                // would give. The floor of 1e-12 avoids a division by zero on an axis scaled to
                // nothing. The length is not 1 here; the fragment stage normalises.
                vNormal = mat3(model) * (aNormal / max(s2, vec3(1e-12)));
                vWorldPos = world.xyz;
                vUv = aUv * iUvTransform.zw + iUvTransform.xy;
                // The position before the model matrix, so that procedural patterns turn and scale
                // with the object.
                vObjPos = aPosition;
                vColorA = iColorA;
                vColorB = iColorB;
                vEmission = iEmission;
                vParams = iParams;
                gl_Position = uViewProjection * world;
            });

const char* const kLitFragment = RB_SKY_FUNCTION RB_GLSL(
    in vec3 vWorldPos; in vec3 vNormal; in vec2 vUv; in vec3 vObjPos; flat in vec4 vColorA;
    flat in vec4 vColorB; flat in vec4 vEmission; flat in vec4 vParams;
    uniform vec3 uCameraPosition; uniform vec3 uLightDirection; uniform vec3 uLightColor;
    uniform vec3 uAmbientSky; uniform vec3 uAmbientGround; uniform sampler2D uTexture;
    uniform sampler2DShadow uShadowMap; uniform mat4 uShadowViewProjection; uniform int uShadows;
    uniform int uShadowKernel; uniform float uShadowStrength; uniform float uShadowRadius;
    uniform float uShadowNormalOffset; uniform float uFogStart; uniform float uFogEnd;
    uniform float uFogAmount; uniform float uGlow; out vec4 fragColor;

    const float PI = 3.14159265;

    ) "\n#ifndef RB_CHEAP\n" RB_GLSL(
    vec3 ToLinear(vec3 c) { return pow(max(c, vec3(0.0)), vec3(2.2)); } vec3 ToSrgb(vec3 c) {
        // Negative input is clamped because pow is undefined for a negative base.
        return pow(max(c, vec3(0.0)), vec3(1.0 / 2.2));
    }) "\n#else\n" RB_GLSL(
    // Gamma 2 instead of 2.2: a square and a square root in place of six powers a pixel.
    vec3 ToLinear(vec3 c) { return max(c, vec3(0.0)) * max(c, vec3(0.0)); } vec3 ToSrgb(vec3 c) {
        return sqrt(max(c, vec3(0.0)));
    }) "\n#endif\n" RB_GLSL(
    // Soft shoulder instead of a hard clip, so bright pastel faces keep their shading (the
    // cheap variant's curve is rational: the same slope and ceiling without an exponential).
    vec3 Shoulder(vec3 c) {
        // Values up to 0.78 pass unchanged and the excess is squeezed into the remaining 0.22, so
        // the result approaches 1 without passing it. An input of 1.0 has an excess of 0.22 and
        // becomes 0.89 in the cheap variant, about 0.92 in the full one.
        vec3 over = max(c - 0.78, vec3(0.0));
        ) "\n#ifdef RB_CHEAP\n" RB_GLSL(return min(c, vec3(0.78)) + over / (1.0 + over / 0.22);
        ) "\n#else\n" RB_GLSL(return min(c, vec3(0.78)) + 0.22 * (1.0 - exp(-over / 0.22));
        ) "\n#endif\n" RB_GLSL(
    }

    float Hash(vec3 p) {
        // A repeatable pseudo-random value from 0 to 1 for a lattice point, made without a texture
        // or integer operations.
        p = fract(p * 0.3183099 + 0.1);
        p *= 17.0;
        return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
    } float Noise(vec3 x) {
        vec3 i = floor(x);
        vec3 f = fract(x);
        // Smooth weights with zero slope at both ends, so the blend of the eight corner values
        // shows no creases at cell borders.
        f = f * f * (3.0 - 2.0 * f);
        return mix(mix(mix(Hash(i), Hash(i + vec3(1, 0, 0)), f.x),
                       mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
                   mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                       mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y),
                   f.z);
    } float Fbm(vec3 p) {
        // Four octaves weighted 0.5, 0.25, 0.125 and 0.0625, so the sum lies between 0 and 0.9375.
        float sum = 0.0;
        float amp = 0.5;
        for (int i = 0; i < 4; ++i) {
            sum += amp * Noise(p);
            // The factor just off 2 and the shift keep the lattices of the octaves from lining up.
            p = p * 2.03 + vec3(1.7, 9.2, 3.1);
            amp *= 0.5;
        }
        return sum;
    }
    // 0 or 1 in alternate halves of each unit of t, antialiased over one pixel.
    float Square(float t) {
        // The change of t across one pixel, kept above zero because it is a divisor.
        float w = max(fwidth(t), 1e-4);
        // Gives 1 around whole values of t and 0 around the halves: t = 0 yields 0.25 / w + 0.5,
        // clamped to 1, while t = 0.5 yields 0. The edges at 0.25 and 0.75 come out as exactly
        // 0.5.
        return clamp((abs(fract(t) - 0.5) - 0.25) / w + 0.5, 0.0, 1.0);
    }

    // Share of secondColor at this point for the procedural patterns.
    float PatternMix(int pattern, float scale) {
        // The pattern numbers are the values of MaterialPattern; change both together. Solid,
        // Metallic and Glowing have no branch here and get 0, the plain first colour.
        if (pattern == 1) {
            float w = max(fwidth(vObjPos.y), 1e-4);
            return 1.0 - smoothstep(-w, w, vObjPos.y);
        }
        // The shift of 0.25 puts a stripe edge on the object's equator, y = 0.
        if (pattern == 2) return Square(vObjPos.y * 5.0 * scale + 0.25);
        if (pattern == 3) {
            float a = Square(vUv.x * 8.0 * scale);
            float b = Square(vUv.y * 4.0 * scale);
            // An exclusive or that also works on antialiased values: 1 and 0 give 1, 1 and 1 give
            // 1 + 1 - 2 = 0.
            return a + b - 2.0 * a * b;
        }) "\n#ifndef RB_CHEAP\n" RB_GLSL(
        // The cheap variant leaves out the dots and the marble: software rasterisers run every
        // branch of a shader for every pixel, so these two would cost all surfaces.
        if (pattern == 4) {
        // Rows of dots spaced evenly over the sphere of directions around the object's centre.
        vec3 d = normalize(vObjPos + vec3(1e-6));
        // A scale of 1 gives floor(5.5) = 5 rows; there are at least 2.
        float rows = max(floor(5.0 * scale + 0.5), 2.0);
        // The angle from the +y pole, 0 to PI. The clamp matters because rounding can push d.y
        // just past 1, where acos is undefined.
        float lat = acos(clamp(d.y, -1.0, 1.0));
        // The min keeps the -y pole, where lat / PI * rows equals rows, in the last row.
        float row = min(floor(lat / PI * rows), rows - 1.0);
        float centreLat = (row + 0.5) / rows * PI;
        // Dots per row follow the circumference of its ring. With 5 rows the middle one gets
        // floor(10 * 1 + 0.5) = 10 dots and the first, at sin(0.1 * PI) = 0.31, gets 3. The count
        // is whole, so the row closes without a cut dot where atan wraps.
        float count = max(floor(2.0 * rows * sin(centreLat) + 0.5), 1.0);
        // The longitude as a fraction of a full turn; 0.37 per row staggers the dots of
        // neighbouring rows.
        float lon = atan(d.z, d.x) / (2.0 * PI) + 0.5 + row * 0.37;
        float cell = fract(lon * count) - 0.5;
        float dLat = lat - centreLat;
        // Converts the offset within the cell to arc length at this latitude, so that dots stay
        // round near the poles.
        float dLon = cell / count * 2.0 * PI * sin(lat);
        float dist = sqrt(dLat * dLat + dLon * dLon);
        float radius = 0.3 * PI / rows;
        // The pixel size comes from the direction, which is continuous, and not from dist or lon,
        // whose jumps at cell borders and at the atan seam would draw visible lines.
        float aa = max(length(fwidth(d)), 1e-4);
        return 1.0 - smoothstep(radius - aa, radius + aa, dist);
        }
        if (pattern == 5) {
        vec3 p = vObjPos * 3.0 * scale;
        float n = Fbm(p);
        // Slanted sine bands bent by the noise; veins lie where the sine crosses zero.
        float v = sin((p.x + p.y * 0.6 + p.z * 0.3) * 2.2 + n * 6.0);
        float veins = 1.0 - smoothstep(0.0, 0.55, abs(v));
        // The noise term can take this slightly below 0, which main clamps.
        return veins * veins * 0.75 + (n - 0.5) * 0.25;
        }) "\n#endif\n" RB_GLSL(
        return 0.0;
    }

    ) "\n#ifdef RB_CHEAP\n" RB_GLSL(
    // Shadows of spheres (the ball), worked out exactly instead of from a shadow map: a point
    // is shaded where the light's ray through it passes within a sphere's radius, with a soft
    // edge that widens with the distance behind the sphere.
    uniform int uSphereCount; uniform vec4 uSpheres[4];
    float ShadowVisibility(vec3 n) {
        float visible = 1.0;
        // A fixed count unrolls, so that every sphere is read without indexing.
        for (int i = 0; i < 4; ++i) {
            // uLightDirection points the way the light travels and has to be of unit length, so
            // behind is the distance past the sphere's centre along the ray and miss the distance
            // from the ray through that centre.
            vec3 d = vWorldPos - uSpheres[i].xyz;
            float behind = dot(d, uLightDirection);
            float r = uSpheres[i].w;
            // For r = 1 and a point 5 behind, soft is 0.15 + 0.15 = 0.3, so the edge runs from a
            // miss of 0.7 to 1.3.
            float soft = r * 0.15 + max(behind, 0.0) * 0.03;
            float miss = length(d - behind * uLightDirection);
            // Zero for points on the lit side of the sphere and for slots from uSphereCount on,
            // which turns the mix below into 1.
            float shaded = step(0.0, behind) * float(i < uSphereCount);
            // The darkest sphere wins, so overlapping shadows do not add up.
            visible = min(visible, mix(1.0, smoothstep(r - soft, r + soft, miss), shaded));
        }
        return visible;
    }) "\n#else\n" RB_GLSL(
    float ShadowVisibility(vec3 n) {
        if (uShadows == 0) return 1.0;
        // The lookup point is moved off the surface along its normal to keep the surface from
        // shadowing itself.
        vec4 s = uShadowViewProjection * vec4(vWorldPos + n * uShadowNormalOffset, 1.0);
        // From clip space to the 0 to 1 range of the shadow map's coordinates and depth.
        vec3 c = s.xyz / s.w * 0.5 + 0.5;
        // Outside the shadowed area (most of a wide view on the cheaper qualities) no tap is taken.
        vec2 edge = abs(c.xy * 2.0 - 1.0);
        // Rises from 0 to 1 over the outer fifth of the map and is 1 at once beyond its far plane.
        float outside = max(smoothstep(0.8, 1.0, max(edge.x, edge.y)), step(1.0, c.z));
        if (outside >= 1.0) return 1.0;
        // A (2k+1)^2 kernel of hardware-filtered taps; k = 0 is one bilinear 2x2 tap.
        float sum = 0.0;
        // A kernel of 1 makes 9 taps, 2 makes 25. The level is given explicitly because the early
        // return above makes control flow differ between neighbouring pixels, which leaves
        // implicit derivatives undefined. The 0.0004 taken off the depth is a further guard
        // against self-shadowing.
        for (int y = -uShadowKernel; y <= uShadowKernel; ++y)
            for (int x = -uShadowKernel; x <= uShadowKernel; ++x)
                sum += textureLod(
                    uShadowMap, vec3(c.xy + vec2(float(x), float(y)) * uShadowRadius, c.z - 0.0004),
                    0.0);
        float taps = float((2 * uShadowKernel + 1) * (2 * uShadowKernel + 1));
        // Fade out towards the border of the shadowed area instead of cutting off.
        return mix(sum / taps, 1.0, outside);
    }) "\n#endif\n" RB_GLSL(

    void main() {
        // vParams holds pattern, pattern scale, gloss and flags. Adding 0.5 before truncating
        // rounds, so a float slightly below a whole number still selects the right value.
        int pattern = int(vParams.x + 0.5);
        int flags = int(vParams.w + 0.5);
        float gloss = clamp(vParams.z, 0.0, 1.0);
        vec3 n = normalize(vNormal);
        // Back faces are lit as if they faced the viewer.
        if (!gl_FrontFacing) n = -n;
        vec3 toEye = uCameraPosition - vWorldPos;
        float dist = length(toEye);
        vec3 v = toEye / max(dist, 1e-5);
        vec3 l = -uLightDirection;

        vec4 surface = mix(vColorA, vColorB, clamp(PatternMix(pattern, vParams.y), 0.0, 1.0));
        // Flag bit 1 multiplies by the texture, alpha included; bit 2 below makes the surface
        // receive shadows.
        if ((flags & 1) != 0) surface *= texture(uTexture, vUv);
        vec3 albedo = ToLinear(surface.rgb);

        float ndl = dot(n, l);
        float visibility = (flags & 2) == 0 ? 1.0 : ShadowVisibility(n);
        // Full shadow leaves 1 - uShadowStrength of the direct light.
        float direct = mix(1.0 - uShadowStrength, 1.0, visibility);
        // Light wraps past the terminator: ndl = -0.3 gives 0, 0 gives 0.23 and 1 gives 1.
        float diffuse = clamp((ndl + 0.3) / 1.3, 0.0, 1.0);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 h = normalize(l + v);
        float rim = 1.0 - max(dot(n, v), 0.0);
        rim *= rim;
        float fresnel = rim * rim;
        // One power serves both highlights: metallic surfaces take a sharper one.
        float power = pattern == 6 ? 220.0 : mix(8.0, 160.0, gloss * gloss);
        float spot = pow(max(dot(n, h), 0.0), power) * visibility;

        vec3 color;
        if (pattern == 6) {
            // SkyColor returns display values, so it is made linear for lighting here; the fog in
            // main's last lines mixes it unconverted because outColor is already in display space.
            vec3 env = ToLinear(SkyColor(reflect(-v, n)));
            vec3 tint = mix(albedo, vec3(1.0), fresnel * 0.6);
            // Over half of the reflection ignores shadow, so metal never turns black in the shade.
            color = tint * env * (0.55 + 0.45 * direct) +
                    albedo * uLightColor * diffuse * direct * 0.25;
            color += uLightColor * spot * 1.2;
        } else {
            // The step removes highlights from faces turned away from the light, which the wrapped
            // diffuse term still reaches.
            color = albedo * (uLightColor * diffuse * direct + ambient * 0.62) +
                    uLightColor * (spot * gloss * 0.55 * step(0.0, ndl));
            color += ToLinear(uSkyHorizon) * fresnel * 0.18 * (0.6 + 0.4 * n.y);
        }
        // Replaces the lit colour, so glowing surfaces ignore light and shadow; emission is added
        // afterwards for every pattern.
        if (pattern == 7) color = albedo * uGlow + ToLinear(vColorB.rgb) * fresnel * 1.4;
        color += ToLinear(vEmission.rgb) * vEmission.a;

        vec3 outColor = ToSrgb(Shoulder(color));
        float fog = uFogAmount * smoothstep(uFogStart, uFogEnd, dist);
        // -v is the view direction to this point, so full fog gives just the colour the sky shader
        // computes for that pixel.
        outColor = mix(outColor, SkyColor(-v), fog);
        fragColor = vec4(outColor, surface.a);
    });

const char* const kShadowVertex =
    RB_GLSL(layout(location = 0) in vec3 aPosition; layout(location = 3) in vec4 iModel0;
            layout(location = 4) in vec4 iModel1; layout(location = 5) in vec4 iModel2;
            layout(location = 6) in vec4 iModel3; uniform mat4 uViewProjection; void main() {
                mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
                gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
            });

// Writes no colour; the pass produces depth alone.
const char* const kShadowFragment = RB_GLSL(void main(){});

const char* const kSkyVertex = RB_GLSL(out vec2 vNdc; void main() {
    // Vertices 0, 1 and 2 become (-1,-1), (3,-1) and (-1,3), a single triangle that covers the
    // screen without any vertex buffer.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    // With z equal to w the sky lands at depth 1, the far plane. Over a depth buffer cleared to 1,
    // the depth test has to let equal values pass.
    gl_Position = vec4(p, 1.0, 1.0);
});

const char* const kSkyFragment =
    RB_SKY_FUNCTION RB_GLSL(in vec2 vNdc; uniform mat4 uInverseViewProjection;
                            uniform vec3 uCameraPosition; out vec4 fragColor; void main() {
                                // Takes the pixel back to a world point on the far plane; the
                                // division by w undoes the perspective.
                                vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
                                vec3 dir = normalize(far.xyz / far.w - uCameraPosition);
                                fragColor = vec4(SkyColor(dir), 1.0);
                            });

const char* const kCopyVertex = RB_GLSL(out vec2 vUv; void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    // Runs from 0 to 2 across the triangle, and so from 0 to 1 across its visible part.
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
});

const char* const kCopyFragment =
    RB_GLSL(in vec2 vUv; uniform sampler2D uTexture; out vec4 fragColor;
            void main() { fragColor = texture(uTexture, vUv); });

const char* const kEffectVertex = RB_GLSL(
    layout(location = 0) in vec3 aPosition; layout(location = 1) in vec2 aUv;
    layout(location = 2) in float aShape; layout(location = 3) in vec4 aColor;
    uniform mat4 uViewProjection; out vec2 vUv; out float vShape; out vec4 vColor; void main() {
        vUv = aUv;
        vShape = aShape;
        vColor = aColor;
        gl_Position = uViewProjection * vec4(aPosition, 1.0);
    });

const char* const kEffectFragment =
    RB_GLSL(in vec2 vUv; in float vShape; in vec4 vColor; out vec4 fragColor; void main() {
        // aShape selects the look: up to 1.5 a beam, about 2 a soft disc, about 3 a bubble, above
        // that a star. For a beam the value itself is also the glow, 0 for a flat colour to 1 for
        // a white core.
        if (vShape < 1.5) {
            // A beam: soft edges across its width and a core that runs towards white with glow.
            float d = abs(vUv.y * 2.0 - 1.0);
            float body = 1.0 - smoothstep(0.45, 1.0, d);
            float core = 1.0 - smoothstep(0.0, 0.4, d);
            vec3 c = mix(vColor.rgb, vec3(1.0), core * vShape);
            fragColor = vec4(c, vColor.a * max(body, core));
        } else if (vShape < 2.5) {
            vec2 q = vUv * 2.0 - 1.0;
            float d2 = dot(q, q);
            // Alpha falls with the square of this: 1 at the centre, 0.25 where d2 is 0.5, and 0
            // from the circle outwards, so the quad's corners stay invisible.
            float a = clamp(1.0 - d2, 0.0, 1.0);
            fragColor = vec4(vColor.rgb * (1.0 + 0.2 * a), vColor.a * a * a);
        } else if (vShape < 3.5) {
            // A bubble: a thin film inside, a bright rim and a white glint at the upper left.
            vec2 q = vUv * 2.0 - 1.0;
            float d = length(q);
            // One ramp up and one down leave a ring that is brightest at about 0.87 of the radius.
            float rim = smoothstep(0.62, 0.86, d) * (1.0 - smoothstep(0.88, 1.0, d));
            float film = 0.3 * (1.0 - smoothstep(0.9, 1.0, d));
            float glint = 1.0 - smoothstep(0.0, 0.24, length(q - vec2(-0.36, 0.36)));
            vec3 c = mix(vColor.rgb, vec3(1.0), max(glint, 0.35 * rim));
            fragColor = vec4(c, vColor.a * max(max(rim, film), glint));
        } else {
            // A star: four tapering rays around a white-hot core.
            vec2 q = abs(vUv * 2.0 - 1.0);
            // The half-width of each ray, 0.3 at the centre and shrinking to 0 at the tip. Taking
            // abs first folds all four quadrants into one.
            float wx = 0.3 * (1.0 - q.x), wy = 0.3 * (1.0 - q.y);
            float rays = max((1.0 - smoothstep(0.3 * wx, wx, q.y)) * (1.0 - q.x * q.x),
                             (1.0 - smoothstep(0.3 * wy, wy, q.x)) * (1.0 - q.y * q.y));
            float core = 1.0 - smoothstep(0.1, 0.42, length(q));
            vec3 c = mix(vColor.rgb, vec3(1.0), 0.5 * core * core);
            fragColor = vec4(c, vColor.a * clamp(max(rays, core), 0.0, 1.0));
        }
    });

const char* const kUiVertex =
    RB_GLSL(layout(location = 0) in vec2 aPosition; layout(location = 1) in vec2 aUv;
            layout(location = 2) in vec2 aLocal; layout(location = 3) in vec2 aHalfSize;
            layout(location = 4) in vec4 aClip; layout(location = 5) in vec4 aColor;
            layout(location = 6) in float aRadius; layout(location = 7) in float aAlphaTexture;
            uniform vec2 uScreenSize; out vec2 vPosition; out vec2 vUv; out vec2 vLocal;
            flat out vec2 vHalfSize; flat out vec4 vClip; out vec4 vColor; flat out float vRadius;
            flat out float vAlphaTexture; void main() {
                vPosition = aPosition;
                vUv = aUv;
                vLocal = aLocal;
                vHalfSize = aHalfSize;
                vClip = aClip;
                vColor = aColor;
                vRadius = aRadius;
                vAlphaTexture = aAlphaTexture;
                // Pixels from the top left become clip space, with y flipped: on a screen 800
                // wide, x = 200 maps to -0.5, and y = 0 maps to 1, the top.
                gl_Position = vec4(aPosition.x / uScreenSize.x * 2.0 - 1.0,
                                   1.0 - aPosition.y / uScreenSize.y * 2.0, 0.0, 1.0);
            });

const char* const kUiFragment =
    RB_GLSL(in vec2 vPosition; in vec2 vUv; in vec2 vLocal; flat in vec2 vHalfSize;
            flat in vec4 vClip; in vec4 vColor; flat in float vRadius; flat in float vAlphaTexture;
            uniform sampler2D uTexture; out vec4 fragColor; void main() {
                // A clip rectangle (left, top, right, bottom) without positive width and height
                // means no clipping.
                if (vClip.z > vClip.x && vClip.w > vClip.y &&
                    (vPosition.x < vClip.x || vPosition.y < vClip.y || vPosition.x > vClip.z ||
                     vPosition.y > vClip.w))
                    discard;
                vec4 t = texture(uTexture, vUv);
                // An alpha texture supplies coverage in its red channel and leaves the colour
                // alone; other textures multiply the colour.
                vec4 c = vAlphaTexture > 0.5 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
                if (vRadius > 0.0) {
                    // Signed distance to a rounded box, negative inside. For a half size of (50,
                    // 20) and radius 8, the edge point (50, 0) gives q = (8, -12) and d = 8 - 8 =
                    // 0, while the corner (50, 20) gives q = (8, 8) and d = 3.3, outside.
                    vec2 q = abs(vLocal) - (vHalfSize - vRadius);
                    float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - vRadius;
                    float aa = max(fwidth(d), 1e-3) * 0.7;
                    c.a *= 1.0 - smoothstep(-aa, aa, d);
                }
                // Invisible pixels are dropped, so they write nothing to any buffer.
                if (c.a <= 0.0) discard;
                fragColor = c;
            });

#undef RB_SKY_FUNCTION
#undef RB_GLSL

}  // namespace rb::glsl
