/*
 * Times one physics step of a world where loose boxes, drawn down and to the left by slanted
 * gravity, rest in the corner of a static floor and wall. The world is built and settled before
 * the timed loop, so neither costs anything in the result.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

namespace {

constexpr float kStep = 0.02f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr int kSettlingSteps = 500;
constexpr int kBoxesPerColumn = 10;

void AddBox(b2World& world, b2BodyType type, b2Vec2 center, b2Vec2 halfSize) {
    b2BodyDef body;
    body.type = type;
    body.position = center;
    body.fixedRotation = true;
    b2PolygonShape shape;
    shape.SetAsBox(halfSize.x, halfSize.y);
    world.CreateBody(&body)->CreateFixture(&shape, 1);
}

/// The floor that a run is measured against: one Box2D step of N boxes piled against a wall, and nothing else.
void BareBodies(benchmark::State& state) {
    b2World world({-5, -10});
    // Box2D skips sleeping bodies, so a settled pile would otherwise cost next to nothing to step.
    world.SetAllowSleeping(false);
    AddBox(world, b2_staticBody, {0, -1}, {1000, 1});
    AddBox(world, b2_staticBody, {-1, 0}, {1, 1000});
    for (int i = 0; i < state.range(0); ++i) {
        // A column of ten fills from the bottom up before the next begins: i = 23 gives column 2,
        // row 3, centred at (2.8, 3.9). Boxes are 1 wide and stand 1.1 apart, so none overlap at
        // the start.
        const int column = i / kBoxesPerColumn;
        const int row = i % kBoxesPerColumn;
        AddBox(world, b2_dynamicBody, {0.6f + 1.1f * column, 0.6f + 1.1f * row}, {0.5f, 0.5f});
    }

    for (int i = 0; i < kSettlingSteps; ++i) world.Step(kStep, kVelocityIterations, kPositionIterations);
    for (auto _ : state) world.Step(kStep, kVelocityIterations, kPositionIterations);
    state.counters["contacts"] = world.GetContactCount();
}

BENCHMARK(BareBodies)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
