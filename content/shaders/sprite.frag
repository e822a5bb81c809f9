#version 300 es
// The plain drawing of a texture. Texture and tint are both premultiplied.
precision highp float;

uniform sampler2D _BlitTexture;

in vec2 uv;
flat in vec4 tint;
out vec4 result;

void main() {
    result = texture(_BlitTexture, uv) * tint;
}
