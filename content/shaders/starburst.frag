// A four-pointed flare with fainter diagonals. It fills the image's rectangle and needs no sprite.
uniform float _SpikeLength; // 1 reaches the edge.
uniform float _CoreIntensity;
uniform float _GlowIntensity;

float Spikes(vec2 p, float reach) {
    p = abs(p);
    float taper = max(1.0 - max(p.x, p.y) / max(reach, 0.001), 0.0);
    return clamp((0.16 * reach * taper * taper - min(p.x, p.y)) * 60.0, 0.0, 1.0);
}

void main() {
    vec2 p = SpriteUv() * 2.0 - 1.0;
    float falloff = max(1.0 - length(p), 0.0);
    float spikes = max(Spikes(p, _SpikeLength), 0.7 * Spikes(vec2(p.x + p.y, p.x - p.y) * 0.7071, 0.6 * _SpikeLength));
    float light = spikes + _CoreIntensity * smoothstep(0.7, 0.95, falloff) + _GlowIntensity * falloff * falloff;
    oColor = Painted(vec4(min(light, 1.0)));
}
