// Horizontal distortion on its own: rows of the image pushed sideways by the noise image.
#version 110

uniform sampler2D tex;
uniform sampler2D noise;
uniform float time;
uniform float amplitude;

void main()
{
    vec2 uv = gl_TexCoord[0].st;
    float n = texture2D(noise, vec2(time * 0.031, uv.y * 1.7)).r - 0.5;
    uv.x += n * 0.03 * amplitude;
    gl_FragColor = texture2D(tex, uv) * gl_Color;
}
