uniform float _MaskFromRed;

void main() {
    vec4 glyph = SampleSprite(vTexture);
    oColor = mix(glyph, vec4(glyph.r), _MaskFromRed) * vTint;
}
