// Ripples the left end of a sprite like cloth in the wind, the more the nearer its tip.
uniform float _Phase; // One wave passes from 0 to 1.
uniform float _Reach; // The share of the sprite's width that is loose.
uniform float _Sway;  // How far the tip swings, as a share of the sprite's height.

void main() {
    vec2 uv = SpriteUv();
    float loose = max(1.0 - uv.x / _Reach, 0.0);
    uv.y += _Sway * loose * sqrt(loose) * sin(6.2832 * _Phase - 2.5 * loose);
    oColor = Painted(SampleSprite(uv)) * step(abs(uv.y - 0.5), 0.5);
}
