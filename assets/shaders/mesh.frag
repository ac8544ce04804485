in vec4 litColor;
in float fog;

uniform vec3 fogColor;

#ifdef TEXTURED
in vec2 uv;
uniform sampler2D picture;
#endif

out vec4 pixel;

void main() {
    vec3 color = litColor.rgb;
#ifdef TEXTURED
    vec4 texel = texture(picture, uv);
    color *= texel.rgb + (1.0 - texel.a);
#endif
    color = mix(color, fogColor, clamp(fog, 0.0, 1.0));
#ifdef TRANSLUCENT
    pixel = vec4(color * litColor.a, litColor.a);
#else
    pixel = vec4(color, 1.0);
#endif
}
