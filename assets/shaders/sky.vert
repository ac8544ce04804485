// A strip at the far end of the view, from `bottom` to the top of the viewport.

uniform float bottom;
uniform mat3 clipToDirection;

out vec3 direction;

void main() {
    vec2 corner = vec2((gl_VertexID & 1) == 0 ? -1.0 : 1.0, gl_VertexID < 2 ? bottom : 1.0);
    direction = clipToDirection * vec3(corner, 1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
}
