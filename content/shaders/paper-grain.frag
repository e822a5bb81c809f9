#version 300 es
// The tooth of poster paper: fine specks over short fibres.
precision highp float;

uniform sampler2D _BlitTexture;
uniform float _Strength;

in vec2 uv;
out vec4 result;

const vec2 Specks = vec2(1280.0, 720.0);
const vec2 Fibres = vec2(240.0, 480.0);

float noise(vec2 cell) {
    vec2 seed = fract(floor(cell) * vec2(0.3183, 0.3679) + 0.137) * 23.0;
    return fract(seed.x * seed.y * (seed.x + seed.y + 7.0)) - 0.5;
}

void main() {
    vec3 color = texelFetch(_BlitTexture, ivec2(uv * vec2(textureSize(_BlitTexture, 0))), 0).rgb;
    float grain = noise(uv * Specks) + 0.45 * noise(uv * Fibres);
    result = vec4(color * (1.0 + grain * _Strength), 1.0);
}
