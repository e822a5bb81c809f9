#version 300 es
// Shades the corners towards the plum of the ink.
precision highp float;

uniform sampler2D _BlitTexture;
uniform vec4 _BlitScaleBias;
uniform float _Intensity;

in vec2 uv;
out vec4 result;

const vec3 CornerTint = vec3(0.76, 0.68, 0.76);

void main() {
    vec2 point = uv * _BlitScaleBias.xy + _BlitScaleBias.zw;
    vec3 color = texelFetch(_BlitTexture, ivec2(point * vec2(textureSize(_BlitTexture, 0))), 0).rgb;
    float cornerness = 2.0 * dot(uv - 0.5, uv - 0.5);
    result = vec4(color * mix(vec3(1.0), CornerTint, cornerness * cornerness * _Intensity), 1.0);
}
