// Instance i is glyph i % 8 of number i / 8; see PopupGpuData for the record.
struct Popup {
    vec4 positionSpawnTime;
    vec4 motionLifeSize;
    vec4 color;
    uint packedGlyphs;
    uint glyphCount;
    uint isActive;
    uint flags;
};

layout(std430, binding = 0) readonly buffer _DamagePopups {
    Popup popups[];
};

uniform mat4x2 uViewToClip;
uniform mat4x2 uCameraToClip;
uniform float _DamageCurrentTime;
uniform vec4 _DamageViewport;
uniform float _GlyphAspect;
uniform vec4 _GlyphUvInset;
uniform vec4 _ScaleAnimation; // Start scale, peak scale, end of the pop, end of the settling.
uniform float _FadeStart;
uniform float _ReferenceWidth; // With the next, the view in which pixel sizes hold as they stand; 0 for any.
uniform float _ReferenceHeight;
uniform float _GlyphAdvance;   // From one glyph to the next, in glyph widths: their outlines overlap.
uniform float _TiltPerPixel;   // Radians for each pixel of drift.

out vec2 vTexture;
flat out float vLayer;
out vec4 vTint;
out vec4 vFlash;

const vec2 kCorners[6] = vec2[](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));

float ScaleAt(float life) {
    float popped = mix(_ScaleAnimation.x, _ScaleAnimation.y, smoothstep(0.0, _ScaleAnimation.z, life));
    return mix(popped, 1.0, smoothstep(_ScaleAnimation.z, _ScaleAnimation.w, life));
}

void main() {
    Popup popup = popups[gl_InstanceID / 8];
    uint slot = uint(gl_InstanceID % 8);
    float life = (_DamageCurrentTime - popup.positionSpawnTime.w) * popup.motionLifeSize.z;
    bool shown = popup.isActive != 0u && slot < popup.glyphCount && life >= 0.0 && life <= 1.0;

    vec2 corner = kCorners[gl_VertexID];
    float column = (float(slot) - float(popup.glyphCount - 1u) * 0.5) * _GlyphAdvance;
    vec2 local = (corner - 0.5 + vec2(column, 0.0)) * vec2(_GlyphAspect, 1.0) * popup.motionLifeSize.w * ScaleAt(life);
    float tilt = -popup.motionLifeSize.y * _TiltPerPixel;
    float travel = 1.0 - (1.0 - life) * (1.0 - life);
    vec2 pixels = mat2(cos(tilt), sin(tilt), -sin(tilt), cos(tilt)) * local + popup.motionLifeSize.yx * travel;
    if (_ReferenceWidth > 0.0) pixels *= min(_DamageViewport.x / _ReferenceWidth, _DamageViewport.y / _ReferenceHeight);

    vec2 anchor = uViewToClip * vec4(popup.positionSpawnTime.xyz, 1.0);
    vec2 offset = uCameraToClip * vec4(2.0 * pixels * _DamageViewport.zw, 0.0, 0.0);
    gl_Position = shown ? vec4(anchor + offset, 0.0, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);

    uint glyph = (popup.packedGlyphs >> (4u * slot)) & 15u;
    vTexture = (vec2(glyph % 4u, 3u - glyph / 4u) + mix(_GlyphUvInset.xy, 1.0 - _GlyphUvInset.xy, corner)) / 4.0;
    vLayer = 0.0;
    vTint = vec4(popup.color.rgb, 1.0) * popup.color.a * (1.0 - smoothstep(_FadeStart, 1.0, life));
    vFlash = vec4(0.0, 0.0, 0.0, 1.0);
}
