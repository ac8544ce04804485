// All lighting is done here, once for each vertex, so that a pixel costs almost nothing.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 finish;  // gloss, glow, fog

uniform mat4 world;
uniform mat3 normalToWorld;
uniform mat4 worldToClip;
uniform vec4 eye;  // A point, or with w = 0 the way to a camera without perspective.
uniform vec3 towardsSun;
uniform vec3 sun;
uniform vec3 shade;
uniform vec3 bounce;
uniform float rim;
uniform vec2 fogRange;  // start, 1 / length

out vec4 litColor;
out float fog;

#ifdef TEXTURED
uniform vec4 textureMapping;  // scale, offset
out vec2 uv;
#endif

void main() {
    vec4 point = world * vec4(position, 1.0);
    gl_Position = worldToClip * point;

    vec3 n = normalize(normalToWorld * normal);
    vec3 towardsEye = normalize(eye.xyz - point.xyz * eye.w);
    float sunlight = smoothstep(-0.4, 0.8, dot(n, towardsSun));
    vec3 light = mix(mix(shade, bounce, max(-n.y, 0.0)), sun, sunlight);
    // A colour deepens in the shade, which would otherwise turn the warm ones grey.
    light *= mix(color.rgb * 0.4 + 0.7, vec3(1.0), sunlight);

    // Level ground is always seen at a low angle, and would be all rim.
    float edge = 1.0 - abs(dot(n, towardsEye));
    float sheen = rim * edge * edge * (1.0 - n.y * n.y);
    float highlight = max(dot(n, normalize(towardsSun + towardsEye)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    sheen += finish.x * highlight * highlight * 0.6;

    litColor = vec4(mix(color.rgb * light + sheen * sun, color.rgb, finish.y), color.a);
    // Clamped for each pixel, so that it is right across a plane that reaches the horizon.
    fog = (gl_Position.w - fogRange.x) * fogRange.y * finish.z;

#ifdef TEXTURED
    vec2 laid = position.xz * textureMapping.xy + textureMapping.zw;
    uv = vec2(0.5 + laid.x, 0.5 - laid.y);
#endif
}
