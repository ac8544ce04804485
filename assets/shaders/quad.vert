layout(location = 0) in vec3 position;
layout(location = 1) in vec2 bitmapPoint;
layout(location = 2) in vec4 color;

uniform mat4 toClip;
uniform bool bottomRowFirst;
uniform float stretch;  // The bitmap's height over its texture's, which may hold only the rows in use.

out vec2 uv;
out vec4 tint;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    uv = bottomRowFirst ? vec2(bitmapPoint.x, 1.0 - bitmapPoint.y)
                        : vec2(bitmapPoint.x, bitmapPoint.y * stretch);
    tint = color;
}
