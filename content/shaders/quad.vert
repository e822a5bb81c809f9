#version 300 es
// Every sprite, glyph and full-screen pass goes through this: positions arrive ready for the screen.

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;

out vec2 uv;
flat out vec4 tint;

void main() {
    uv = texturePoint;
    tint = color;
    gl_Position = vec4(position, 0.0, 1.0);
}
