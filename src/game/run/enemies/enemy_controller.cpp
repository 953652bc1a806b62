/*
 * Carries a pooled enemy through its lives. References are cached once per body, the run state is
 * wiped on spawn and again on return, and `Init` then reads the stats once the services are ready.
 * Damage comes in through `SetHP` and `OnDamage`, and `Dead` closes the life with prize, event and
 * animation. The animator is optional throughout, whereas the rigidbody and the model's
 * `Animation` are used unchecked.
 */
#include "game/run/enemies/enemy_controller.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/coins/coin_burst.h"
#include "game/combat/flashes/damage_flash.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_tower.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/frame/resources/i_resource_manager.h"
#include "game/run/enemies/enemy_parameters.h"

namespace pellowin {
namespace {

// Health drops up to this size pop no number.
constexpr float kLeastShownDrop = 0.02f;
/// What the state machine is told of a dead enemy's health, however it died.
constexpr float kDeadHp = -1;

}  // namespace

// The name is required because `FindItem` searches by it. The prefab may stay unset, to be filled
// in through `SetPrefab`.
void EnemyPrefab::Fields(FieldList& fields) {
    fields.Add("Name", Name).Required();
    fields.Add("Prefab", Prefab);
}

void EnemyController::Fields(FieldList& fields) {
    Damageable::Fields(fields);
    fields.Add("EnemyName", EnemyName);
    fields.Add("shouldAimFirst", shouldAimFirst);
    fields.Add("spawnSoundKey", spawnSoundKey);
    fields.Add("attackSoundKey", attackSoundKey);
    fields.Add("anim", anim);
    fields.Add("shadowObject", shadowObject);
    fields.Add("positionToSpawn", positionToSpawn);
    fields.Add("groundImpactParticle", groundImpactParticle);
    fields.Add("Items", Items);
    // Holds until `SetLane` replaces it. The layers of the contact probe have no field and come
    // from `SetLane` alone.
    fields.Add("groundLayer", groundLayer);
    fields.Add("groundCheckExtra", groundCheckExtra);
    fields.Add("forwardCheckDistance", contactProbe.forwardCheckDistance);
    fields.Add("RaycastHeight", contactProbe.RaycastHeight);
    floatingDamage.AddFields(fields);
}

void EnemyController::OnBeforeSpawnedFromPool() {
    CacheReferences();
    ResetRunState();
}

void EnemyController::OnBeforeActivatedFromPool() {
    if (!anim) return;
    anim->Rebind();
    anim->Update(0);
}

// Wiping the state here as well replaces `life`, so whatever was tied to the old one lapses on
// return and not first at the next spawn.
void EnemyController::OnReturnedToPool() {
    UnregisterEnemy();
    spawnOwner = nullptr;
    ResetRunState();
}

void EnemyController::OnDisable() {
    if (service) service->OnIsPlayingChanged.Remove(this);
    floatingDamage.Reset();
}

// Reached from both `OnCreate` and the pool's spawn hook, whichever comes first. `originalScale`
// doubles as the mark that it has run, so it is set last.
void EnemyController::CacheReferences() {
    if (originalScale) return;
    Object& body = GetObject();
    m_rigidbody = body.Get<Rigidbody>();
    m_colider = body.GetInChildren<Collider>(Search::IncludeInactive);
    m_Animation = body.GetInChildren<Animation>(Search::IncludeInactive);
    flashEffect = &body.GetOrAdd<DamageFlash>();
    if (!shadowObject) shadowObject = body.FindChild("Shadow");
    if (anim) anim->updateMode = AnimationUpdateMode::FixedStep;
    m_Animation->updateMode = AnimationUpdateMode::FixedStep;
    // Must be read before any squash, or a deformed scale would become the one that `SettleModel`
    // restores.
    originalScale = m_Animation->GetObject().LocalScale();
}

// Needs `CacheReferences` to have run, since it uses the body, the model and `originalScale`
// without a check.
void EnemyController::ResetRunState() {
    life = std::make_unique<Tracked>();
    isReady = hasDied = false;
    SetLastHitValue(0);
    SetIsLastHitCritical(false);
    timeScale = 1;
    // Landing effects need the timer at 0.1 or more. From -0.1 that takes 0.2 seconds, so a drop
    // right after the spawn makes no burst. The hit timer starts full instead, so the first hit
    // can flash at once.
    landTimer = -kLandCooldown;
    hitTimer = kHitCooldown;
    // Handlers belong to one life. Left in place, they would answer the death of the body's next
    // one.
    OnDead().Clear();
    floatingDamage.Reset();
    ResetWeight();
    SetGrounded(true);

    m_rigidbody->SetType(BodyType::Dynamic);
    m_rigidbody->SetVelocity({});
    m_rigidbody->SetAngularVelocity(0);

    flashEffect->BackToNormal();
    m_Animation->SetEnabled(true);
    m_Animation->SetAllSpeeds(1);
    m_Animation->Play();
    SettleModel();
    ShowShadow(true);

    if (!anim) return;
    anim->SetEnabled(true);
    // A trigger left over from the last life could start the machine before `Init` has read the
    // stats.
    anim->ResetTrigger(EnemyParameters::Inited);
    anim->SetFloat(EnemyParameters::VelocityX, 0);
    EnemyContacts{}.WriteTo(*anim);
}

void EnemyController::SetLane(LayerMask groundMask, LayerMask playerLayer) {
    groundLayer = groundMask;
    contactProbe.layers = playerLayer;
}

void EnemyController::Setup(const std::vector<TemplateRef>& objects) {
    objectToSpawn = objects;
    m_rigidbody->SetType(BodyType::Dynamic);
    timeScale = 1;
    flashEffect->BackToNormal();
    InitWhenReady();
}

// Runs on enable and again from `Setup`, so `Init` has to bear being run twice in one life.
void EnemyController::InitWhenReady() {
    Bootstrapper::Inject(this, service, poolSystem, enemyState, towerDamageble, tower, resourceManager, eventBus,
                         enemyRegistry, checkPointRegistry, floatingDamage.popNumber, enemyEffectService);
    Bootstrapper::OnReadyAddListener(this, &EnemyController::Init);
}

void EnemyController::Init() {
    grounded = true;
    hasDied = false;
    landTimer = -kLandCooldown;
    floatingDamage.Reset();

    state = enemyState->GetEnemyState(EnemyName);
    // The prize is cut to whole coins: 12.9 pays 12.
    killPrize = TruncateToInt(state->GetValue("KillPrize"));
    maxSpeed = state->GetValue("Speed");
    ResetHealth(state->GetValue("Health"), state->GetValue("Defence"));

    if (anim) anim->SetTrigger(EnemyParameters::Inited);
    PublishSound(spawnSoundKey);
    // Kept across the body's lives, as no reset clears it. If nothing was found, the next `Init`
    // asks again.
    if (!coinParticle) {
        resourceManager->Prefabs().LoadFirstOrDefault(this, EntryNamed("CoinUIParticle"),
                                                      [this](Template* found) { coinParticle = found; });
    }
    // Removed first so that a second `Init` in the same life does not subscribe it twice.
    service->OnIsPlayingChanged.Remove(this);
    service->OnIsPlayingChanged.Add(this, &EnemyController::OnIsPlayingChanged);
}

// Goes to the pool without passing through `Dead`, so the end of a run pays no prize.
void EnemyController::OnIsPlayingChanged(bool isPlaying) {
    if (!isPlaying) poolSystem->Destroy(&GetObject());
}

void EnemyController::RegisterEnemy() {
    isReady = true;
    if (enemyRegistry) enemyRegistry->Add(this);
}

// `isReady` and the registry change together. The registry is null until injection, and the pool's
// return hook may call this for an enemy that was not registered.
void EnemyController::UnregisterEnemy() {
    isReady = false;
    if (enemyRegistry) enemyRegistry->Remove(this);
}

// From 10 to 7.5 records a hit of 2.5 and pops it. From 10 to 9.99 the drop is too small, so the
// last hit value stays. Whether a hit was critical is read here and must be set beforehand.
// Listeners are told in each case, healing included.
void EnemyController::SetHP(float value) {
    const float before = std::exchange(hp, value);
    if (anim) anim->SetFloat(EnemyParameters::HP, hp);
    // An enemy already at or below zero shows no further numbers, nor does the first filling of
    // its health.
    if (before > 0 && before - hp > kLeastShownDrop) {
        SetLastHitValue(before - hp);
        floatingDamage.Add(LastHitValue(), IsLastHitCritical(), hp <= 0);
    }
    OnHealthChanged().Invoke();
}

void EnemyController::OnDamage() {
    if (anim) anim->SetFloat(EnemyParameters::HP, hp);
    eventBus->Publish(BusKeys::EnemyDamage);
    HitEffect();
}

// The flag makes repeated calls harmless, so prize, event and burst come once per life.
void EnemyController::Dead() {
    if (std::exchange(hasDied, true)) return;
    // One that falls with its checkpoint still has health, and a hit would call its death off.
    hp = std::min(hp, 0.0f);
    service->AddInGameCoin(killPrize);
    eventBus->Publish(BusKeys::EnemyDeath);
    // A stun must not keep it standing.
    m_Animation->SetEnabled(true);
    if (anim) {
        anim->SetEnabled(true);
        anim->SetFloat(EnemyParameters::HP, kDeadHp);
    }
    SendCoinBurst(coinParticle, Position());
    // Comes last, when the animation is already running again. `EnemyEffectService` drops its
    // effects on this signal without calling `End`, so nothing else would undo what they did to
    // the animation.
    OnDead().Invoke();
}

Vec3 EnemyController::Velocity() const {
    return m_rigidbody->Velocity();
}

void EnemyController::SetGrounded(bool value) {
    grounded = value;
    if (anim) anim->SetBool(EnemyParameters::Grounded, value);
}

// An empty key means no sound, and before injection there is no bus to publish on.
void EnemyController::PublishSound(std::string_view key) const {
    if (eventBus && !key.empty()) eventBus->Publish(BusKey<>{key});
}

TemplateRef EnemyController::TryGetObjectToSpawn(int index) const {
    // With three templates, 0 to 2 give one, while -1 and 3 give an unset reference.
    return index >= 0 && index < std::ssize(objectToSpawn) ? objectToSpawn[index] : TemplateRef();
}

// The pointer leads into `Items`, so do not keep it past a change of that vector.
EnemyPrefab* EnemyController::FindItem(std::string_view name) {
    const auto found = std::ranges::find_if(Items, [&](auto& item) { return EqualsIgnoringCase(item.Name, name); });
    return found == Items.end() ? nullptr : &*found;
}

TemplateRef EnemyController::GetPrefab(std::string_view name) {
    const EnemyPrefab* item = FindItem(name);
    return item ? item->Prefab : TemplateRef();
}

// Fills an existing slot and adds none. `ResetRunState` leaves the slots alone, so the prefab
// carries over into the next life.
void EnemyController::SetPrefab(std::string_view name, TemplateRef prefab) {
    if (EnemyPrefab* item = FindItem(name)) item->Prefab = prefab;
}

void EnemyUtility::SetLayerRecursively(Object& object, int layer) {
    object.SetLayer(layer);
    for (Object* child : object.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace pellowin
