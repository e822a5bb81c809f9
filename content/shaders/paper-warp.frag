#version 300 es
// Lets the ink wander a hair's breadth, as it does on paper that is not quite flat.
precision highp float;

uniform sampler2D _BlitTexture;
uniform float _TexSize;       // Ripples across the picture.
uniform float _Magnitude;     // The largest shift, as a share of the picture.
uniform float _UnscaledTime;

in vec2 uv;
out vec4 result;

const float DriftSpeed = 0.04;

// A rounded wave between -1 and 1, much cheaper than a sine on a software renderer.
vec2 wave(vec2 phase) {
    vec2 ramp = 2.0 * fract(phase) - 1.0;
    return 4.0 * ramp * (1.0 - abs(ramp));
}

void main() {
    vec2 phase = (uv.yx + 0.37 * uv) * _TexSize * vec2(0.56, 1.0) + _UnscaledTime * DriftSpeed;
    result = texture(_BlitTexture, uv + wave(phase) * _Magnitude);
}
