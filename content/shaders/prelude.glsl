// Comes before every fragment shader. Colours are premultiplied throughout.
precision highp float;

layout(binding = 0) uniform highp sampler2DArray uPictures;
uniform vec4 uSpriteRegion;
uniform float uSpriteLayer;

in vec2 vTexture;
flat in float vLayer;
in vec4 vTint;  // Its alpha is 0 for additive blending.
in vec4 vFlash; // The light that a flash adds; its alpha is the saturation.
out vec4 oColor;

// Where this fragment is on its sprite: (0, 0) at the bottom left, (1, 1) at the top right.
vec2 SpriteUv() {
    return (vTexture - uSpriteRegion.xy) / uSpriteRegion.zw;
}

vec4 SampleSprite(vec2 uv) {
    return texture(uPictures, vec3(uSpriteRegion.xy + clamp(uv, 0.0, 1.0) * uSpriteRegion.zw, uSpriteLayer));
}

// Applies the paint's saturation, tint, flash and blend mode. A flash spares the ink, so that outlines stay sharp.
vec4 Painted(vec4 color) {
    float grey = dot(color.rgb, vec3(0.3, 0.59, 0.11));
    color.rgb = mix(vec3(grey), color.rgb, vFlash.a);
    vec3 lit = mix(color.rgb, color.aaa, smoothstep(0.14, 0.45, grey / max(color.a, 0.001)));
    return color * vTint + vec4(vFlash.rgb * lit, 0.0);
}
