in vec3 direction;

uniform vec3 top;
uniform vec3 horizon;
uniform float steepness;

out vec4 pixel;

void main() {
    float low = 1.0 - clamp(normalize(direction).y * steepness, 0.0, 1.0);
    pixel = vec4(mix(top, horizon, low * low), 1.0);
}
