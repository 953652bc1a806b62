/*
 * Adds to the shared enemy behaviour what this fight needs: each health change is passed on to the
 * game service, animation clips can trigger sounds by name, and death ends the game with the
 * reason BossDead. Setup runs the base first and then registers InitBoss, which brings in the
 * audio manager and marks in the record profile that the boss was reached. Sounds asked for before
 * that moment are silent, because the audio pointer is still null.
 */
#include "game/run/bosses/boss_controller.h"

#include "core/lists.h"
#include "game/contracts/i_audio_manager.h"
#include "game/contracts/i_game_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/record_profile.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {

void BossSoundData::Fields(FieldList& fields) {
    fields.Add("Key", Key).Required();
    fields.Add("SoundName", SoundName).Required();
}

void BossController::Fields(FieldList& fields) {
    EnemyController::Fields(fields);
    fields.Add("targetTransform", targetTransform);
    fields.Add("BossSounds", BossSounds);
}

void BossController::Actions(ActionList& actions) {
    actions.Add("PlaySoundEnter", [this] { PlaySound(BossSound::Enter); });
    actions.Add("PlaySoundAttack", [this] { PlaySound(BossSound::Attack); });
    actions.Add("PlaySoundAttackHeavy", [this] { PlaySound(BossSound::AttackHeavy); });
    actions.Add("PlaySoundDie", [this] { PlaySound(BossSound::Die); });
    actions.Add("PlaySoundRage", [this] { PlaySound(BossSound::Rage); });
}

void BossController::Setup(const std::vector<TemplateRef>& objects) {
    EnemyController::Setup(objects);
    Bootstrapper::OnReadyAddListener(this, &BossController::InitBoss);
}

void BossController::InitBoss(IPlayerProfileManager& playerProfileManager, IAudioManager* audio) {
    audioManager = audio;
    playerProfileManager.Get<RecordProfile>()->SetIsReachBoss(true);
    // Gives the game service a first value here instead of waiting for the next SetHP.
    ReportHealth();
}

void BossController::PlaySound(BossSound key) const {
    const BossSoundData* sound = FindRow(BossSounds, key, &BossSoundData::Key);
    // A key without a row in BossSounds is skipped quietly, so a boss need not have all the
    // sounds.
    if (sound && audioManager) audioManager->PlaySFX(sound->SoundName);
}

void BossController::SetHP(float value) {
    // The base must store the value first, because ReportHealth reads HP() back rather than using
    // the argument.
    EnemyController::SetHP(value);
    ReportHealth();
}

void BossController::ReportHealth() const {
    if (IGameService* gameService = GetGameService()) gameService->SetBossHp(HP(), MaxHealth());
}

void BossController::Dead() {
    EnemyController::Dead();
    GetGameService()->GameEnded(EndGameReason::BossDead);
}

}  // namespace pellowin
