// One cell of a sheet of flames that point to the right; frames count in reading order. The quad is twice as high as
// a cell, which leaves the tail room to bend.
uniform float _CurrentFrame;
uniform float _FlameColumns;
uniform float _FlameRows;
uniform float _Phase;      // 1 start, 2 loop, 3 end: the end is cooler.
uniform float _ObjectFade; // 0 is invisible.
uniform float _BendAmount; // Positive while the nozzle turns up, so that the tail hangs below it.
uniform float _Blue;       // 1 turns the reds to blues, for a hotter flame.

void main() {
    vec2 uv = SpriteUv();
    uv.y = uv.y * 2.0 - 0.5 + clamp(_BendAmount, -0.5, 0.5) * uv.x * uv.x;
    float inside = step(0.0, uv.y) * step(uv.y, 1.0);

    vec2 grid = max(vec2(_FlameColumns, _FlameRows), 1.0);
    float row = floor((_CurrentFrame + 0.5) / grid.x);
    vec2 cell = vec2(_CurrentFrame - row * grid.x, grid.y - 1.0 - row);
    vec4 color = SampleSprite((cell + uv) / grid);

    color.g *= _Phase > 2.5 ? 0.85 : 1.0;
    color.rgb = mix(color.rgb, color.bgr, _Blue);
    oColor = Painted(color * inside * _ObjectFade);
}
