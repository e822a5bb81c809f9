#version 300 es
// One half of a Gaussian blur, from side to side.
precision highp float;

uniform sampler2D _BlitTexture;
uniform float _Radius;  // As a share of the picture's height.

in vec2 uv;
out vec4 result;

void main() {
    vec2 size = vec2(textureSize(_BlitTexture, 0));
    vec2 reach = _Radius * vec2(size.y / size.x, 0.0);
    vec4 sum = vec4(0.0);
    for (float offset = -1.0; offset <= 1.0; offset += 0.125) {
        sum += exp(-3.0 * offset * offset) * vec4(texture(_BlitTexture, uv + offset * reach).rgb, 1.0);
    }
    result = sum / sum.a;
}
