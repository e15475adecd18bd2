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

const vec3 lumaWeights = vec3(0.2126, 0.7152, 0.0722);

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
    // Eight taps around an ellipse 1.7 times as tall as it is wide.
    int taps = toggle_dreams_filter != 0 ? 8 : 0;
    float s = clamp(dreams / 20.0, 0.0, 1.0);
    float r = 0.002 + 0.012 * s;
    vec4 sum = vec4(0.0);
    vec2 d = vec2(1.0, 0.0); // turned by 45 degrees each tap
    for (int i = 0; i < taps; i++) {
        sum += texture2D(tex, uv + vec2(d.x, 1.7 * d.y) * r);
        d = vec2(d.x - d.y, d.x + d.y) * 0.70710678;
    }
    if (taps > 0) {
        vec4 lifted = max(c, sum * (1.25 / 8.0));
        c = mix(c, lifted, 0.35 + 0.5 * s);
    }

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
