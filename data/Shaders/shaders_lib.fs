// Library post-processing program: every frame of the production is drawn through it.
// Effects are switched per frame by the toggles; all off, it is plain texture x colour.
#version 110

uniform sampler2D tex;
uniform sampler2D noise;

uniform int toggle_distort_v;
uniform int toggle_distort_h;
uniform int toggle_dreams_filter;
uniform int toggle_gamma;
uniform int toggle_brsaco;
uniform int toggle_move;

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

    // Tracking errors: rows (or columns) pushed sideways by the noise image.
    if (toggle_distort_h != 0) {
        float n = texture2D(noise, vec2(time * 0.031, uv.y * 1.7)).r - 0.5;
        float tear = texture2D(noise, vec2(uv.y * 0.23, time * 0.011)).r - 0.5;
        uv.x += (n * 0.03 + tear * tear * tear * 0.4) * amplitude;
    }
    if (toggle_distort_v != 0) {
        float n = texture2D(noise, vec2(uv.x * 1.7, time * 0.031)).r - 0.5;
        uv.y += n * 0.03 * amplitude;
    }

    vec4 c = texture2D(tex, uv);

    // Dreams: a soft bloom that spreads the highlights; stronger values spread further.
    if (toggle_dreams_filter != 0) {
        float s = clamp(dreams / 20.0, 0.0, 1.0);
        float r = 0.002 + 0.012 * s;
        vec4 sum = texture2D(tex, uv + vec2(r, 0.0)) + texture2D(tex, uv - vec2(r, 0.0))
                 + texture2D(tex, uv + vec2(0.0, r * 1.7)) + texture2D(tex, uv - vec2(0.0, r * 1.7))
                 + texture2D(tex, uv + vec2(r, r * 1.7) * 0.7) + texture2D(tex, uv - vec2(r, r * 1.7) * 0.7)
                 + texture2D(tex, uv + vec2(r, -r * 1.7) * 0.7) + texture2D(tex, uv - vec2(r, -r * 1.7) * 0.7);
        vec4 bloom = sum / 8.0;
        vec4 lifted = max(c, bloom * 1.25);
        c = mix(c, lifted, 0.35 + 0.5 * s);
    }

    if (toggle_gamma != 0)
        c.rgb = pow(max(c.rgb, vec3(0.0)), vec3(1.0 / 1.4));

    if (toggle_brsaco != 0) {
        vec3 rgb = c.rgb * brightness;
        float l = dot(rgb, lumaWeights);
        rgb = mix(vec3(l), rgb, saturation);
        rgb = (rgb - 0.5) * contrast + 0.5;
        c.rgb = clamp(rgb, 0.0, 1.0);
    }

    gl_FragColor = c * gl_Color;
}
