// Library post-processing program: every frame of the production is drawn through it.
// Effects are switched per frame by the toggles; all off, it is plain texture x colour.
//
// The multi-sample effects run as loops whose length follows the toggles rather than
// inside if-blocks: a software rasterizer evaluates both sides of a branch for a block
// of pixels, but leaves a loop as soon as no pixel goes on, so an effect that is off
// costs one masked sample instead of all of its samples (three in all, not twelve).
#version 110

uniform sampler2D tex;
uniform sampler2D noise;

// Built with FX_VARIANT defined, the toggles are the constants FX_DISTORT_V .. FX_MOVE
// (0 or 1) and the compiler drops every stage that is off; the program then costs what
// its own effects cost (FX_BRSACO_PLAIN 1: built for saturation and contrast at 1). Built
// as it is, the toggles are uniforms.
#ifdef FX_VARIANT
#define toggle_distort_v FX_DISTORT_V
#define toggle_distort_h FX_DISTORT_H
#define toggle_dreams_filter FX_DREAMS
#define toggle_gamma FX_GAMMA
#define toggle_brsaco FX_BRSACO
#define toggle_move FX_MOVE
#else
uniform int toggle_distort_v;
uniform int toggle_distort_h;
uniform int toggle_dreams_filter;
uniform int toggle_gamma;
uniform int toggle_brsaco;
uniform int toggle_move;
#endif

uniform float time;
uniform float amplitude;
uniform float dreams;
uniform float brightness;
uniform float saturation;
uniform float contrast;
uniform float move_x;
uniform float move_y;

// Built with FX_DREAMS_PASS 1, the program is the pass that writes the mean of the
// dreams taps around each texel centre of the picture `tex` into a texture of tex's
// size; built with FX_DREAMS_IMAGE 1, a program samples that mean, `dreams_image`, once
// instead of taking the taps for every pixel. On a software renderer the taps then cost
// a quarter of what they cost at 1280 x 720. Both sample through clamp-to-edge and fold
// the places back as a mirrored repeat would (the picture's wrap): a software renderer
// filters a mirrored repeat in floating point, several times slower.
#if defined(FX_DREAMS_IMAGE) && FX_DREAMS_IMAGE
uniform sampler2D dreams_image;
#endif

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

// The place a mirrored repeat wrap samples for `uv`, for uv within two widths of 0..1.
vec2 mirrored(vec2 uv)
{
    return 1.0 - abs(1.0 - abs(uv));
}

#if defined(FX_DREAMS_PASS) && FX_DREAMS_PASS
uniform float dreams_width; // the picture's size in texels
uniform float dreams_height;

// The picture's texel `texels` away from the texel centre uv (nearest filtering).
vec4 texelAt(vec2 uv, vec2 texels)
{
    return texture2D(tex, mirrored(uv + texels / vec2(dreams_width, dreams_height)));
}

// The picture `offset` texels away from the texel centre uv along `axis`, linear between
// the two texels around it.
vec4 alongAxis(vec2 uv, vec2 axis, float offset)
{
    float f = floor(offset);
    return mix(texelAt(uv, axis * f), texelAt(uv, axis * (f + 1.0)), offset - f);
}

// The mean of the eight dreams taps (below) at a texel centre of the picture, read
// through nearest filtering, a third of the cost of a filtered read: the four taps on
// the axes are interpolated along their axis as filtering would, the four diagonal ones
// read the texel nearest to them.
void main()
{
    vec2 uv = gl_TexCoord[0].st;
    float s = clamp(dreams / 20.0, 0.0, 1.0);
    float r = 0.002 + 0.012 * s;
    float a = r * dreams_width, b = 1.7 * r * dreams_height; // the ellipse's semi-axes in texels
    vec2 d = floor(vec2(a, b) * 0.70710678 + 0.5);
    vec4 sum = alongAxis(uv, vec2(1.0, 0.0), a) + alongAxis(uv, vec2(1.0, 0.0), -a) +
               alongAxis(uv, vec2(0.0, 1.0), b) + alongAxis(uv, vec2(0.0, 1.0), -b) + texelAt(uv, d) +
               texelAt(uv, -d) + texelAt(uv, vec2(d.x, -d.y)) + texelAt(uv, vec2(-d.x, d.y));
    gl_FragColor = sum * (1.0 / 8.0);
}
#else
// Dreams: the sum of `taps` (8, or 0 for off) samples of the picture around an ellipse
// 1.7 times as tall as it is wide at `uv`, whose size follows the strength s (0..1).
vec4 dreamsSum(vec2 uv, float s, int taps)
{
    float r = 0.002 + 0.012 * s;
    vec4 sum = vec4(0.0);
    vec2 d = vec2(1.0, 0.0); // turned by 45 degrees each tap
    for (int i = 0; i < taps; i++) {
        sum += texture2D(tex, uv + vec2(d.x, 1.7 * d.y) * r);
        d = vec2(d.x - d.y, d.x + d.y) * 0.70710678;
    }
    return sum;
}

void main()
{
    vec2 uv = gl_TexCoord[0].st;
    if (toggle_move != 0)
        uv += vec2(move_x, move_y);

    // Tracking errors: rows pushed sideways by two noise samples (taps 0 and 1), then
    // columns pushed up or down by a third (tap 2).
    int first = toggle_distort_h != 0 ? 0 : 2;
    int last = toggle_distort_v != 0 ? 3 : (toggle_distort_h != 0 ? 2 : 0);
    // One noise sample per turn: the branches below only pick coordinates and results.
    float n = 0.0;
    for (int i = first; i < last; i++) {
        vec2 at = i == 0 ? vec2(time * 0.031, uv.y * 1.7)
                         : (i == 1 ? vec2(uv.y * 0.23, time * 0.011) : vec2(uv.x * 1.7, time * 0.031));
        float v = texture2D(noise, at).r - 0.5;
        if (i == 0)
            n = v;
        else if (i == 1)
            uv.x += (n * 0.03 + v * v * v * 0.4) * amplitude;
        else
            uv.y += v * 0.03 * amplitude;
    }

    vec4 c = texture2D(tex, uv);

    // Dreams: a soft bloom that spreads the highlights; stronger values spread further.
    float s = clamp(dreams / 20.0, 0.0, 1.0);
#if defined(FX_DREAMS_IMAGE) && FX_DREAMS_IMAGE
    if (toggle_dreams_filter != 0) {
        // Without a distortion or move the place stays in 0..1 (the stream's quad, the boxes).
        vec2 at = toggle_distort_v != 0 || toggle_distort_h != 0 || toggle_move != 0 ? mirrored(uv) : uv;
        vec4 lifted = max(c, texture2D(dreams_image, at) * 1.25);
        c = mix(c, lifted, 0.35 + 0.5 * s);
    }
#else
    int taps = toggle_dreams_filter != 0 ? 8 : 0;
    vec4 sum = dreamsSum(uv, s, taps);
    if (taps > 0) {
        vec4 lifted = max(c, sum * (1.25 / 8.0));
        c = mix(c, lifted, 0.35 + 0.5 * s);
    }
#endif

    if (toggle_gamma != 0)
        c.rgb = pow(max(c.rgb, vec3(0.0)), vec3(1.0 / 1.4));

    if (toggle_brsaco != 0) {
#if defined(FX_BRSACO_PLAIN) && FX_BRSACO_PLAIN
        // Built for saturation and contrast at 1: what is left is the brightness scale.
        c.rgb = clamp(c.rgb * brightness, 0.0, 1.0);
#else
        vec3 rgb = c.rgb * brightness;
        float l = dot(rgb, lumaWeights);
        rgb = mix(vec3(l), rgb, saturation);
        rgb = (rgb - 0.5) * contrast + 0.5;
        c.rgb = clamp(rgb, 0.0, 1.0);
#endif
    }

    gl_FragColor = c * gl_Color;
}
#endif
