// The glow of hot metal, which shows as much of its sprite as there is heat.
uniform float _Alpha1; // From 0, cold, to 1.

void main() {
    oColor = Painted(SampleSprite(SpriteUv()) * _Alpha1);
}
