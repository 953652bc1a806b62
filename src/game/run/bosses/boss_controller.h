#pragma once

#include "game/run/enemies/enemy_controller.h"

namespace pellowin {

class IAudioManager;
class IPlayerProfileManager;

enum class BossSound { Enter, Attack, AttackHeavy, Die, Rage };

struct BossSoundData {
    BossSound Key{};
    std::string SoundName;

    void Fields(FieldList& fields);
};

/// The enemy that ends a level: it stops the tower, shrugs off status effects, shows its health on the boss bar, and
/// wins the run by dying.
///
/// Actions, for its clips: `PlaySoundEnter`, `PlaySoundAttack`, `PlaySoundAttackHeavy`, `PlaySoundDie`,
/// `PlaySoundRage`.
class BossController final : public EnemyController {
public:
    void Fields(FieldList& fields) override;
    void Actions(ActionList& actions) override;

    void Setup(const std::vector<TemplateRef>& objects) override;
    void PlaySound(BossSound key) const;

    bool IsBoss() const override { return true; }
    bool CanBeEffected() const override { return false; }
    float Weight() const override { return 1; }
    Object* GetTransform() const override { return targetTransform.Get(); }
    void SetHP(float value) override;
    void Dead() override;

private:
    bool ShouldSnapToGroundOnSetup() const override { return false; }
    void HitEffect() override { TryFlash(); }
    void LandEffect() override {}

    void InitBoss(IPlayerProfileManager& playerProfileManager, IAudioManager* audio);
    void ReportHealth() const;

    Ref<Object> targetTransform;
    std::vector<BossSoundData> BossSounds;
    IAudioManager* audioManager = nullptr;
};

}  // namespace pellowin
