/*
 * Spawns damage numbers through a `GpuPopNumberRenderer`, either one at a time for a given amount,
 * or at random as a load test. In the tester, the keys, the action and the steady rate all lead to
 * `SpawnOne`, after a check that there is a renderer. A missing renderer and a rejected spawn are
 * both reported through `Warn`, which limits how often it writes.
 */
#include "game/devtools/testers/pop_number_testers.h"

#include "core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/input.h"
#include "game/combat/popnumbers/gpu_pop_number_renderer.h"

namespace pellowin {
namespace {

// This caps the steady spawning alone. A burst from the key or the action makes as many numbers as
// it is asked for.
constexpr int kMostSpawnsInAFrame = 20;
constexpr double kSecondsBetweenWarnings = 1;

}  // namespace

void PopNumberUsageExample::Fields(FieldList& fields) {
    fields.Add("popNumbers", popNumbers).Required();
    fields.Add("popNumberAnchor", popNumberAnchor);
}

void PopNumberUsageExample::ApplyDamage(int amount, bool critical) {
    const Object& anchor = popNumberAnchor ? *popNumberAnchor : GetObject();
    popNumbers->Spawn(amount, anchor.Position(), critical);
}

void PopNumberSpawnTester::Fields(FieldList& fields) {
    fields.Add("popNumbers", popNumbers);
    fields.Add("spawnCenter", spawnCenter);
    fields.Add("areaSize", areaSize);
    fields.Add("zPosition", zPosition);
    fields.Add("useCameraCenterWhenNoSpawnCenter", useCameraCenterWhenNoSpawnCenter);
    fields.Add("minDamage", minDamage);
    fields.Add("maxDamage", maxDamage);
    fields.Add("criticalChance", criticalChance);
    fields.Add("autoSpawn", autoSpawn);
    fields.Add("spawnsPerSecond", spawnsPerSecond);
    fields.Add("singleSpawnKey", singleSpawnKey);
    fields.Add("burstSpawnKey", burstSpawnKey);
    fields.Add("burstCount", burstCount);
}

void PopNumberSpawnTester::Actions(ActionList& actions) {
    // An argument that does not parse as a whole number gives a burst of `burstCount`, while zero
    // or a negative number spawns nothing.
    actions.Add("SpawnBurst",
                [this](std::string_view count) { SpawnBurst(ParseNumber<int>(count).value_or(burstCount)); });
}

void PopNumberSpawnTester::SpawnBurst(int count) {
    if (!HasRenderer()) return;
    for (int i = 0; i < count; ++i) SpawnOne();
}

void PopNumberSpawnTester::OnCreate() {
    // The search is made once and only if the field was left empty, so a renderer that is added to
    // the scene later is not picked up.
    if (!popNumbers) popNumbers = Scene::Current().Root().GetInChildren<GpuPopNumberRenderer>();
}

void PopNumberSpawnTester::OnUpdate() {
    if (!HasRenderer()) return;
    const Input& input = Shared<Input>();
    if (input.WasKeyPressed(singleSpawnKey)) SpawnOne();
    if (input.WasKeyPressed(burstSpawnKey)) SpawnBurst();
    if (autoSpawn) SpawnSteadily();
}

bool PopNumberSpawnTester::HasRenderer() {
    if (!popNumbers) Warn("No GpuPopNumberRenderer found in the scene.");
    return static_cast<bool>(popNumbers);
}

void PopNumberSpawnTester::SpawnSteadily() {
    // The fraction is carried from frame to frame. At 30 a second and frames of 0.05 seconds, the
    // first frame reaches 1.5, spawns one and keeps 0.5, and the next reaches 2 and spawns two.
    spawnAccumulator += Time::Delta() * spawnsPerSecond;
    const int due = FloorToInt(spawnAccumulator);
    if (due <= 0) return;
    // All that is due is taken off, even beyond the cap, so a long frame leaves no backlog: with
    // 50 due, 20 are spawned and 30 are dropped.
    spawnAccumulator -= static_cast<float>(due);
    SpawnBurst(std::min(due, kMostSpawnsInAFrame));
}

void PopNumberSpawnTester::SpawnOne() {
    Rng& random = Random();
    // The upper end of the range is exclusive, so one is added to let `maxDamage` itself come up.
    // The saturating sum keeps the largest `int` from overflowing.
    const int value = random.Range(minDamage, SaturatingAdd(maxDamage, 1));
    const bool critical = random.Value() < criticalChance;
    // Each axis strays by up to half of `areaSize` from the centre: a width of 4 gives offsets
    // from -2 to 2.
    const Vec2 offset = areaSize * Vec2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
    const Vec3 position{Center() + offset, zPosition};
    if (popNumbers->Spawn(value, position, critical)) return;

    const std::string_view reason = Trim(popNumbers->LastFailureReason());
    Warn(fmt::format("Pop number spawn rejected: {}. Position: ({:.2f}, {:.2f}, {:.2f})",
                     reason.empty() ? "unknown reason" : reason, position.x, position.y, position.z));
}

// The designer's object comes first, then the main camera if that is allowed and there is one, and
// last the tester's own position.
Vec2 PopNumberSpawnTester::Center() const {
    if (spawnCenter) return spawnCenter->Position().XY();
    const Camera* camera = useCameraCenterWhenNoSpawnCenter ? Camera::Main() : nullptr;
    return (camera ? camera->GetObject() : GetObject()).Position().XY();
}

void PopNumberSpawnTester::Warn(std::string_view text) {
    // A text that comes too soon is dropped, whatever it says, so a burst of rejected spawns
    // leaves one line in the log and not hundreds.
    if (Time::RealNow() < nextWarningTime) return;
    nextWarningTime = Time::RealNow() + kSecondsBetweenWarnings;
    Log::Write(LogLevel::Warning, text);
}

}  // namespace pellowin
