#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "game/combat/popnumbers/pop_number_settings.h"
#include "game/contracts/i_pop_number.h"

namespace pellowin {

/// One number, exactly as `pop_numbers.vert` reads it.
struct PopupGpuData {
    std::array<float, 4> PositionSpawnTime{};
    std::array<float, 4> MotionLifeSize{};  ///< Rise and drift in pixels, 1 / life, glyph height in pixels.
    pellowin::Color Color = kClear;
    std::uint32_t PackedGlyphs = 0;
    std::uint32_t GlyphCount = 0;
    std::uint32_t Active = 0;
    std::uint32_t Flags = 0;
};

/// The damage numbers of a run. A number is no object, only a record in a ring; the shader animates them all in one
/// instanced draw, and when the ring is full the oldest gives way. Nothing here throws: a refusal leaves its reason in
/// `LastFailureReason`.
///
/// Fields: `sortingOrder`, those of `PopNumberSettings`, and
/// - `material`: names the shader.
/// - `glyphAtlas`: the glyphs in a grid of 4 x 4; without one, the material's texture.
/// - `localGlyphAtlas`: a grid of the same size for a language with digits of its own.
/// - `targetCamera`, and `autoFindMainCamera` to take the main camera when there is none.
class GpuPopNumberRenderer final : public Sortable, public IPopNumber {
public:
    static constexpr int GpuDataStride = 64;
    static constexpr int VerticesPerGlyph = 6;

    static bool IsPlatformSupported(const Material* material);

    void Fields(FieldList& fields) override;
    void Validate() override { settings.Validate(); }

    bool Spawn(int value, Vec3 worldPosition, bool critical) override;
    bool Spawn(int value, Vec3 worldPosition, Color color, float sizeMultiplier);
    void Clear();

    bool IsAvailable() const;
    int Capacity() const { return cpuData.empty() ? settings.capacity : static_cast<int>(cpuData.size()); }
    const std::string& LastFailureReason() const { return lastFailureReason; }
    float CurrentTime() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrameEnd() override;
    void OnDisable() override;
    void Draw(DrawList& list, const Camera& camera) override;

    bool EnsureReady();
    bool Initialize();
    void SetStaticProperties();
    void Release();
    Camera* ResolveCamera();
    bool IsInSight(Vec3 position, const Camera& camera);
    Rect RenderBounds(const Camera& camera) const;
    /// From -1 up to, not including, 1.
    float NextDrift();

    PopNumberSettings settings;
    std::optional<Material> material;
    Sprite glyphAtlas;
    Sprite localGlyphAtlas;
    Ref<Camera> targetCamera;
    bool autoFindMainCamera = true;

    std::vector<PopupGpuData> cpuData;  ///< Empty while released.
    std::uint64_t revision = 0;         ///< Of `cpuData`: it is uploaded only when this has moved on.
    Material propertyBlock;
    int nextSlot = 0;
    int initializedSlotCount = 0;
    int slotsToDraw = 0;  ///< In this frame.
    float latestExpiryTime = -kUnlimited;
    bool prewarmPending = false;
    std::uint32_t randomState = 1;
    std::string lastFailureReason;
};

static_assert(sizeof(PopupGpuData) == GpuPopNumberRenderer::GpuDataStride);

}  // namespace pellowin
