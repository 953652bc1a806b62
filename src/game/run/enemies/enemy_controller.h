#pragma once

#include "engine/animation/tween.h"
#include "game/combat/damageable.h"
#include "game/contracts/run_registries.h"
#include "game/frame/resources/i_pool_system.h"
#include "game/run/enemies/contact_probe.h"
#include "game/run/enemies/floating_damage.h"
#include "game/run/enemies/i_enemy_state_repository.h"

namespace pellowin {

class Animation;
class Animator;
class DamageFlash;
class IEnemyEffectService;
class IEventBus;
class IGameService;
class IResourceManager;
class ITower;

/// A named template that an enemy's modules may spawn, such as "GreenExplosion".
struct EnemyPrefab {
    std::string Name;
    TemplateRef Prefab;

    void Fields(FieldList& fields);
};

/// The body of a pooled enemy: its health, its prize, and the probes whose findings steer its state machine. What it
/// does is up to the modules of that machine, which also make it a target and, once it is dead, put it away.
///
/// Its template needs a `Rigidbody`, a collider and an `Animation`, whose object is the model that gets squashed.
class EnemyController : public Damageable, public IWeight, public IPoolable {
public:
    static constexpr float kDefaultWeight = 0.35f;

    void Fields(FieldList& fields) override;

    /// Starts a life at full health. `objects` are the templates that its modules may fire.
    virtual void Setup(const std::vector<TemplateRef>& objects);
    /// What its ground probe and its contact probes hit: the layers of its lane.
    void SetLane(LayerMask groundMask, LayerMask playerLayer);
    Ref<Component> SpawnOwner() const { return spawnOwner; }
    void SetSpawnOwner(Ref<Component> checkpoint) { spawnOwner = checkpoint; }
    /// Ends when the enemy goes back to the pool. Tie to it whatever must not reach the body's next life.
    Owner Life() const { return life.get(); }
    /// Makes it a target.
    void RegisterEnemy();
    void UnregisterEnemy();

    Team GetTeam() const override { return Team::Enemy; }
    bool CanBeEffected() const override { return true; }
    bool ShouldAimFirst() const override { return shouldAimFirst; }
    void SetHP(float value) override;
    void OnDamage() override;
    /// Pays the prize, once a life.
    void Dead() override;
    Vec3 Velocity() const override;

    float Weight() const override { return weight; }
    void SetWeight(float value) { weight = value; }
    void ResetWeight() { weight = kDefaultWeight; }
    /// The pace of its movement and of its modules' timers.
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float value) { timeScale = value; }
    bool Grounded() const { return grounded; }
    void SetGrounded(bool value);

    /// Unset for an index that it has nothing at.
    TemplateRef TryGetObjectToSpawn(int index) const;
    TemplateRef GetObjectToSpawn(int index) const { return objectToSpawn.at(index); }
    /// What the slot of that name, in any letter case, holds. Unset when there is no such slot.
    TemplateRef GetPrefab(std::string_view name);
    void SetPrefab(std::string_view name, TemplateRef prefab);
    void PublishAttackSound() const { PublishSound(attackSoundKey); }

    /// Null for an enemy without a state machine.
    Animator* Anim() const { return anim.Get(); }
    Animation& GetAnimation() const { return *m_Animation; }
    DamageFlash& FlashEffect() const { return *flashEffect; }
    Rigidbody& RigidBody() const { return *m_rigidbody; }
    Object* PositionToSpawn() const { return positionToSpawn.Get(); }

    // These are null until it has been activated after start-up.
    const EnemyStateSnapshot* State() const { return state ? &*state : nullptr; }
    IPoolSystem* GetPoolSystem() const { return poolSystem; }
    IGameService* GetGameService() const { return service; }
    IEventBus* GetEventBus() const { return eventBus; }
    IEnemyRegistry* GetEnemyRegistry() const { return enemyRegistry; }
    ITowerDamagebleRegistry* GetTowerDamagebleRegistry() const { return towerDamageble; }
    ICheckPointRegistry* GetCheckPointRegistry() const { return checkPointRegistry; }
    IEnemyEffectService* GetEnemyEffectService() const { return enemyEffectService; }

protected:
    /// False while the last flash is too recent for another.
    bool TryFlash();

private:
    static constexpr Seconds kLandCooldown = 0.1f;
    static constexpr Seconds kHitCooldown = 0.3f;

    virtual bool ShouldSnapToGroundOnSetup() const { return true; }
    virtual void HitEffect();
    virtual void LandEffect();

    void OnCreate() override { CacheReferences(); }
    void OnEnable() override { InitWhenReady(); }
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnDisable() override;
    void OnBeforeSpawnedFromPool() override;
    void OnBeforeActivatedFromPool() override;
    void OnReturnedToPool() override;

    void CacheReferences();
    void ResetRunState();
    void InitWhenReady();
    void Init();
    void OnIsPlayingChanged(bool isPlaying);
    void PublishSound(std::string_view key) const;
    EnemyPrefab* FindItem(std::string_view name);

    void SnapToGround();
    void ProbeContacts(const Rect& bounds);
    void ProbeGround(const Rect& bounds);
    void ShowShadow(bool isShown);
    void SettleModel();
    Tween Squash(Vec3 factors);

    std::string EnemyName;
    bool shouldAimFirst = false;
    std::string spawnSoundKey;
    std::string attackSoundKey;
    Ref<Object> shadowObject;
    Ref<Object> positionToSpawn;
    TemplateRef groundImpactParticle;
    std::vector<EnemyPrefab> Items;
    /// How far below the collider the ground probe starts, and how far it then reaches.
    float groundCheckExtra = 0;
    LayerMask groundLayer;
    ContactProbe contactProbe;
    FloatingDamage floatingDamage{*this};

    Ref<Animator> anim;
    Ref<Animation> m_Animation;
    Ref<Collider> m_colider;
    Ref<Rigidbody> m_rigidbody;
    Ref<DamageFlash> flashEffect;
    std::optional<Vec3> originalScale;

    IGameService* service = nullptr;
    IPoolSystem* poolSystem = nullptr;
    IEnemyStateRepository* enemyState = nullptr;
    ITowerDamagebleRegistry* towerDamageble = nullptr;
    ITower* tower = nullptr;
    IResourceManager* resourceManager = nullptr;
    IEventBus* eventBus = nullptr;
    IEnemyRegistry* enemyRegistry = nullptr;
    ICheckPointRegistry* checkPointRegistry = nullptr;
    IEnemyEffectService* enemyEffectService = nullptr;
    const Template* coinParticle = nullptr;

    std::unique_ptr<Tracked> life = std::make_unique<Tracked>();
    Ref<Component> spawnOwner;
    std::vector<TemplateRef> objectToSpawn;
    std::optional<EnemyStateSnapshot> state;
    float maxSpeed = 0;
    int killPrize = 0;
    float timeScale = 1;
    float weight = kDefaultWeight;
    Seconds landTimer = -kLandCooldown;
    Seconds hitTimer = kHitCooldown;
    Tween landing;
    bool hasDied = false;
    bool grounded = true;
};

namespace EnemyUtility {

void SetLayerRecursively(Object& object, int layer);

}  // namespace EnemyUtility
}  // namespace pellowin
