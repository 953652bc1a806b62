/*
 * Draws pop-up numbers as instanced glyphs from a ring of records in cpuData. Spawn fills one
 * record and does not touch it again until its slot is reused or cleared; the shader gets the
 * current time to set against the stored spawn time. OnFrameEnd prepares the values of the frame
 * and slotsToDraw, which Draw then uses. Initialize has to succeed first: cpuData stays empty
 * until then and is emptied again by Release, and the readiness checks build on that.
 */
#include "game/combat/popnumbers/gpu_pop_number_renderer.h"

#include <algorithm>

#include "core/enum_names.h"
#include "core/log.h"
#include "engine/render/camera.h"
#include "engine/render/device_limits.h"
#include "engine/scene/scene.h"
#include "engine/text/text_locale.h"
#include "platform/app_lifecycle.h"
#include "platform/device.h"

namespace pellowin {
namespace {

constexpr float kAtlasCellsPerSide = 4;
// A share of one atlas cell. Staying under one half keeps insets from opposite sides from meeting.
constexpr float kLargestUvInset = 0.49f;
constexpr float kSmallestSizeMultiplier = 0.01f;
constexpr std::uint32_t kSeedMultiplier = 747796405;
constexpr std::uint32_t kSeedOffset = 1403630843;

/// Empty when numbers can be drawn.
std::string UnsupportedReason(const Material* material, bool hasAtlas) {
    const DeviceLimits& limits = Shared<DeviceLimits>();
    const GraphicsReport& graphics = *Shared<Device>().graphics;
    if (!material) return "no material is assigned";
    if (material->shader.empty()) return "the material has no shader";
    if (!hasAtlas) return "no glyph atlas is assigned";
    if (limits.unsupportedShaders.contains(material->shader)) return "the assigned shader is unsupported";
    if (!graphics.instancing) return "GPU instancing is unsupported";
    if (!graphics.computeBuffers) return "structured-buffer/compute-class features are unsupported";
    if (graphics.shaderLevel < kComputeShaderLevel) {
        return fmt::format("shader level {} is below 45", graphics.shaderLevel);
    }
    if (!graphics.vertexShadersReadBuffers) return "vertex shaders cannot read a structured buffer";
    if (graphics.api != GraphicsApi::OpenGLES3 && graphics.api != GraphicsApi::Vulkan) {
        return fmt::format("Android graphics API {} is not enabled for this renderer", NameOf(graphics.api));
    }
    return {};
}

}  // namespace

bool GpuPopNumberRenderer::IsPlatformSupported(const Material* material) {
    // Passes true for the atlas, as the question here is only about the device and the material.
    return UnsupportedReason(material, true).empty();
}

void GpuPopNumberRenderer::Fields(FieldList& fields) {
    Sortable::Fields(fields);
    fields.Add("material", material);
    fields.Add("glyphAtlas", glyphAtlas);
    fields.Add("localGlyphAtlas", localGlyphAtlas);
    fields.Add("targetCamera", targetCamera);
    fields.Add("autoFindMainCamera", autoFindMainCamera);
    settings.Fields(fields);
}

bool GpuPopNumberRenderer::Spawn(int value, Vec3 worldPosition, bool critical) {
    return critical ? Spawn(value, worldPosition, settings.criticalColor, settings.criticalSizeMultiplier)
                    : Spawn(value, worldPosition, settings.normalColor, 1);
}

bool GpuPopNumberRenderer::Spawn(int value, Vec3 worldPosition, Color color, float sizeMultiplier) {
    // EnsureReady has already left the reason in lastFailureReason.
    if (!EnsureReady()) return false;
    const Camera* camera = ResolveCamera();
    if (!camera) {
        lastFailureReason = "no target camera is assigned and no main camera was found";
        return false;
    }
    if (!IsInSight(worldPosition, *camera)) return false;

    const PackedNumber number(value, settings);
    const float now = CurrentTime();
    // The floor protects the reciprocal stored below; a life of 2 s is stored as 0.5.
    const Seconds life = std::max(settings.lifetime, PopNumberSettings::kShortestLifetime);
    // Once the ring is full this replaces the oldest number, even one that is still showing.
    cpuData[static_cast<std::size_t>(nextSlot)] = {
        .PositionSpawnTime = {worldPosition.x, worldPosition.y, worldPosition.z, now},
        .MotionLifeSize = {settings.risePixels, settings.horizontalDriftPixels * NextDrift(), 1 / life,
                           settings.glyphHeightPixels * std::max(sizeMultiplier, kSmallestSizeMultiplier)},
        .Color = color,
        .PackedGlyphs = number.Glyphs(),
        .GlyphCount = number.Count(),
        .Active = 1};
    // Has to change whenever cpuData does, since Draw passes it along with the bytes.
    ++revision;
    // With a capacity of 4 the slots go 0, 1, 2, 3 and then 0 again, while initializedSlotCount
    // stays at 4.
    nextSlot = (nextSlot + 1) % Capacity();
    initializedSlotCount = std::min(initializedSlotCount + 1, Capacity());
    // An earlier number may outlast this one if the lifetime setting was shortened in between.
    latestExpiryTime = std::max(latestExpiryTime, now + life);
    lastFailureReason.clear();
    return true;
}

void GpuPopNumberRenderer::Clear() {
    std::ranges::fill(cpuData, PopupGpuData{});
    ++revision;
    nextSlot = 0;
    initializedSlotCount = 0;
    // Lies before any current time, so no number counts as alive until the next Spawn.
    latestExpiryTime = -kUnlimited;
}

bool GpuPopNumberRenderer::IsAvailable() const {
    // Tests the copy that Initialize made, which is filled in only once cpuData has been sized.
    return !cpuData.empty() && IsPlatformSupported(&propertyBlock);
}

float GpuPopNumberRenderer::CurrentTime() const {
    // Spawn times, the latest expiry and the shader's time all come from here, so that they
    // compare on one clock.
    return static_cast<float>(settings.useUnscaledTime ? Time::RealNow() : Time::Now());
}

void GpuPopNumberRenderer::OnCreate() {
    Sortable::OnCreate();
    Shared<AppLifecycle>().OnPause.Add(this, [this](bool paused) {
        // An available renderer is left alone, because Initialize would clear the numbers still
        // showing.
        if (!paused && IsRunning() && !IsAvailable()) Initialize();
    });
}

void GpuPopNumberRenderer::OnEnable() {
    Sortable::OnEnable();
    Initialize();
}

void GpuPopNumberRenderer::OnFrameEnd() {
    // Reset first, so that each early return below leaves no instances to draw.
    slotsToDraw = 0;
    const Camera* camera = EnsureReady() ? ResolveCamera() : nullptr;
    if (!camera || !camera->IsRunning()) return;
    // The latest expiry stands for all slots, which saves a search through the records.
    const bool anyAlive = initializedSlotCount > 0 && CurrentTime() <= latestExpiryTime;
    if (!anyAlive && !prewarmPending) return;

    const Vec2 pixels = camera->PixelRect().Size();
    // A side under 2 pixels counts as 1, which keeps its reciprocal finite for an empty view.
    const Vec2 size{pixels.x < 2 ? 1 : pixels.x, pixels.y < 2 ? 1 : pixels.y};
    const bool hasLocalDigits = localGlyphAtlas && Shared<TextLocale>().Current().convertDigits;
    // Chosen every frame, so a change of language also reaches numbers already on screen.
    propertyBlock.texture = hasLocalDigits ? localGlyphAtlas : glyphAtlas;
    propertyBlock.SetFloat("_DamageCurrentTime", CurrentTime());
    propertyBlock.SetVector("_DamageViewport", {size.x, size.y, 1 / size.x, 1 / size.y});
    // A prewarm may come before the first number; it then draws the one blank record left by
    // Clear.
    slotsToDraw = std::max(initializedSlotCount, 1);
    prewarmPending = false;
}

void GpuPopNumberRenderer::OnDisable() {
    Sortable::OnDisable();
    Release();
}

void GpuPopNumberRenderer::Draw(DrawList& list, const Camera& camera) {
    if (&camera != targetCamera.Get() || !RenderBounds(camera).Overlaps(camera.WorldView())) return;
    // An instance is a glyph place, not a number: 3 slots give 3 * MaxGlyphs instances, however
    // few digits each number has.
    list.AddInstanced({.material = &propertyBlock,
                       .buffer = {"_DamagePopups", std::as_bytes(std::span(cpuData)), revision},
                       .verticesPerInstance = VerticesPerGlyph,
                       .instanceCount = slotsToDraw * static_cast<int>(PackedNumber::MaxGlyphs)});
}

// A failed attempt is repeated only on enabling or resuming; one that the device later let down is repeated here.
bool GpuPopNumberRenderer::EnsureReady() {
    if (!IsRunning()) {
        lastFailureReason = "the renderer or its object is disabled";
        return false;
    }
    return IsAvailable() || (!cpuData.empty() && Initialize());
}

bool GpuPopNumberRenderer::Initialize() {
    // Released first, so that a failure below leaves cpuData empty and the renderer unavailable.
    Release();
    ResolveCamera();
    if (!glyphAtlas && material) glyphAtlas = material->texture;
    lastFailureReason = UnsupportedReason(material ? &*material : nullptr, static_cast<bool>(glyphAtlas));
    if (!lastFailureReason.empty()) {
        if (settings.logUnsupportedReason) Log::Info("GPU pop numbers disabled: {}.", lastFailureReason);
        return false;
    }

    cpuData.resize(static_cast<std::size_t>(settings.capacity));
    Clear();
    SetStaticProperties();
    prewarmPending = settings.prewarmOnEnable;
    // The unsigned arithmetic may wrap. A state of 0 is raised to 1, because the shifts and XORs
    // in NextDrift would never leave 0.
    randomState = std::max(static_cast<std::uint32_t>(Serial()) * kSeedMultiplier - kSeedOffset, 1u);
    return true;
}

void GpuPopNumberRenderer::SetStaticProperties() {
    const auto inset = [this](float side) {
        // Padding in pixels becomes a share of a cell: 8 pixels on a side of 1024 give 4 * 8 /
        // 1024 = 0.03125, the same as 8 / 256.
        return Clamp(kAtlasCellsPerSide * settings.atlasPaddingPixels / side, 0.0f, kLargestUvInset);
    };
    // A copy, so that the values set here do not reach the assigned material. It comes first
    // because it replaces the whole block.
    propertyBlock = *material;
    propertyBlock.texture = glyphAtlas;
    propertyBlock.SetFloat("_GlyphAspect", settings.glyphAspect);
    propertyBlock.SetFloat("_MaskFromRed", settings.maskIsInRedChannel ? 1 : 0);
    propertyBlock.SetFloat("_FadeStart", settings.fadeStartNormalized);
    propertyBlock.SetVector("_GlyphUvInset", {inset(glyphAtlas->bakedSize.x), inset(glyphAtlas->bakedSize.y)});
    propertyBlock.SetVector("_ScaleAnimation", {settings.startScale, settings.peakScale, settings.popEndNormalized,
                                                settings.settleEndNormalized});
}

void GpuPopNumberRenderer::Release() {
    // Assigning a new vector gives the memory back, where clear() would keep it reserved.
    cpuData = std::vector<PopupGpuData>();
    slotsToDraw = 0;
}

Camera* GpuPopNumberRenderer::ResolveCamera() {
    // A camera found here is kept while it exists, and Draw serves that camera alone.
    if (!targetCamera && autoFindMainCamera) targetCamera = Camera::Main();
    return targetCamera.Get();
}

bool GpuPopNumberRenderer::IsInSight(Vec3 position, const Camera& camera) {
    const auto refuse = [&](const std::string& why) {
        lastFailureReason =
            fmt::format("spawn position ({:.2f}, {:.2f}, {:.2f}) is {}", position.x, position.y, position.z, why);
        return false;
    };
    const Object& eye = camera.GetObject();
    // A limit of 0 or less switches the distance check off.
    if (settings.maxDistanceFromCamera > 0 && Distance(eye.Position(), position) > settings.maxDistanceFromCamera) {
        return refuse("farther than maxDistanceFromCamera from " + eye.Name());
    }
    if (!settings.cullOffscreenAtSpawn) return true;

    const Vec3 point = camera.WorldToViewportPoint(position);
    // Comes before the viewport test, since a point behind the camera can still project into the
    // viewport.
    if (point.z <= 0) return refuse("behind camera " + eye.Name());
    const Vec2 margin{settings.viewportMargin, settings.viewportMargin};
    // A margin of 0.1 accepts coordinates from -0.1 to 1.1. Otherwise refuse records the reason
    // and returns the false.
    return Rect{-margin, Vec2{1, 1} + margin}.Contains(point.XY()) ||
           refuse(fmt::format("outside camera {} viewport ({:.2f}, {:.2f}, {:.2f})", eye.Name(), point.x, point.y,
                              point.z));
}

Rect GpuPopNumberRenderer::RenderBounds(const Camera& camera) const {
    const WorldBox box = settings.boundsFollowCamera
                             ? WorldBox{camera.GetObject().Position(), settings.cameraRelativeBoundsSize}
                             : settings.fixedWorldBounds;
    return Rect::Around(box.center.XY(), box.size.XY());
}

float GpuPopNumberRenderer::NextDrift() {
    // A xorshift step, which never turns a state other than 0 into 0.
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    // The low 24 bits fit a float exactly and give a share from 0 up to but not including 1, then
    // stretched to -1 up to 1: 0xC00000 gives 0.75 and so 0.5.
    return static_cast<float>(randomState & 0xFFFFFF) * 0x1p-24f * 2 - 1;
}

}  // namespace pellowin
