/*
 * Rebuilds the tower's stack of blocks from the profile. Events only set a flag, and OnFrameEnd
 * turns the requests of a frame into one rebuild. That runs through callbacks: the stats are
 * refreshed, the old holders are removed, the templates are fetched, and Build then makes the
 * blocks and the hero's holder and announces the result. Weapons are asked for block by block and
 * are not waited for. While `rebuild` is set, no other rebuild starts.
 */
#include "game/run/tower/tower_block_generator.h"

#include "engine/assets/template.h"
#include "game/contracts/i_game_service.h"
#include "game/contracts/i_startup_animation.h"
#include "game/contracts/i_tower_service.h"
#include "game/contracts/i_tower_structure_service.h"
#include "game/contracts/i_weapon_service.h"
#include "game/contracts/run_registries.h"
#include "game/data/definitions/weapon_so.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/run/tower/tower_block_controller.h"
#include "game/run/tower/tower_block_layout.h"

namespace pellowin {
namespace {

/// A service that fails reports it and never answers. Answers take a frame, so a rebuild this old is given up.
constexpr Seconds kLongestRebuild = 1;

}  // namespace

void TowerBlockGenerator::Fields(FieldList& fields) {
    fields.Add("BlockHolder", BlockHolder).Required();
    fields.Add("blockLayout", blockLayout).Required();
}

void TowerBlockGenerator::OnCreate() {
    Bootstrapper::Inject(this, towerService, weaponService, structureService, weaponRegistry, eventBus);
    Bootstrapper::OnReadyAddListener(this, &TowerBlockGenerator::Init);
}

void TowerBlockGenerator::Init(IPlayerProfileManager& profiles, IGameService& gameService) {
    structure = profiles.Get<TowerStructureProfile>();
    structure->OnTowerVisualChanged.Add(this, &TowerBlockGenerator::GenerateBlocksRequest);
    gameService.OnCreateTowerAgain.Add(this, &TowerBlockGenerator::GenerateBlocksRequest);
    gameService.OnIsPlayingChanged.Add(this, [this](bool) { GenerateBlocksRequest(); });
    structureService->OnBlockSortChanged.Add(this, &TowerBlockGenerator::OnBlockSortChanged);
}

void TowerBlockGenerator::OnFrameEnd() {
    // Without this, one lost answer would block rebuilding for good, since the next line waits for
    // `rebuild` to clear.
    if (rebuild && Time::RealNow() - rebuild->startTime > kLongestRebuild) rebuild.reset();
    // While a rebuild runs, the first test ends the condition and the flag stays set, so a request
    // made meanwhile starts a new rebuild afterwards.
    if (rebuild || !std::exchange(shouldGenerate, false)) return;
    rebuild = std::make_unique<Rebuild>();
    rebuild->startTime = Time::RealNow();
    const auto build = [this] {
        // The old blocks stay in place until the stats have arrived.
        RemoveHolders();
        towerService->GetBlockObject({this, &TowerBlockGenerator::Build});
    };
    structureService->RefreshTowerStats({rebuild.get(), build});
}

void TowerBlockGenerator::RemoveHolders() {
    for (const Ref<Object>& holder : std::exchange(Blocks, {})) {
        // The holder is already gone if its block has died, since the block's Dead destroys it.
        if (!holder) continue;
        // Switched off at once: the old perks must stop counting before the new ones start.
        holder->SetActive(false);
        holder->Destroy();
    }
    BlockCollection.clear();
}

void TowerBlockGenerator::Build(const std::vector<const Template*>& blockTemplates) {
    // Templates are matched to the profile's Blocks by index, so both must have the same order.
    for (int index = 0; index < std::ssize(blockTemplates); ++index) AddBlock(index, *blockTemplates[index]);
    // Taken before the hero's holder is added, so it counts blocks alone.
    const std::size_t blockCount = Blocks.size();
    HeroBlock = &AddHolder();
    Instantiate(towerService->GetHeroObject(), HeroBlock.Get());
    blockLayout->RefreshLayout();

    // The entrance plays on the last block only if the stack has grown: going from 3 blocks to 4
    // plays it at index 3, while going from 4 to 3 or staying at 4 does not. An old count below
    // the new one also means that there is at least one block to index.
    if (std::exchange(lastBlockCount, blockCount) < blockCount) {
        auto* entrance = Blocks[blockCount - 1]->GetInChildren<IStartupAnimation>(Search::IncludeInactive);
        if (entrance) entrance->Play();
    }
    // Cleared before the event, so that listeners find IsGenerating false.
    rebuild.reset();
    eventBus->Publish(BusKeys::TowerBlocksGenerated);
}

Object& TowerBlockGenerator::AddHolder() {
    Object& holder = Instantiate(*BlockHolder, BlockHolder->Parent());
    Blocks.emplace_back(&holder);
    holder.SetActive(true);
    // Must follow SetActive, because the layout skips inactive children.
    blockLayout->RefreshLayout();
    return holder;
}

void TowerBlockGenerator::AddBlock(int index, const Template& source) {
    const std::shared_ptr<TowerBlockData> record = structure->Blocks.at(index);
    Object& holder = AddHolder();
    // The record is kept beside its holder so that OnBlockSortChanged can find the holder by it.
    BlockCollection.emplace_back(record, &holder);
    Object& block = Instantiate(source, &holder);
    block.Require<TowerBlockController>().Setup(index);
    if (record->WeaponData.WeaponName != WeaponName::Empty) AddWeapon(index, record->WeaponData.Level, block);
}

void TowerBlockGenerator::AddWeapon(int index, int level, Object& block) {
    const auto mount = [=, this, &block](const WeaponSO* definition) {
        // The answer can come when the block is already being destroyed, or bring no definition;
        // no weapon is made then.
        if (!definition || block.IsDestroying()) return;
        IWeapon& weapon = Instantiate(*definition->GetPrefab(level).Prefab, &block).Require<IWeapon>();
        weaponRegistry->Add(&weapon);
        weapon.Setup(index, level, *definition);
    };
    // The block is given as the callback's owner, because the callback holds a reference to it.
    weaponService->GetWeapon(index, {&block, mount});
}

void TowerBlockGenerator::OnBlockSortChanged(const TowerBlockList& sorted) {
    // Moving each holder to the end in turn leaves them in the wanted order: for C, A, B the last
    // three are then C, A, B. The hero's holder goes after them to stay on top. Blocks itself
    // keeps the order of building.
    for (const auto& wanted : sorted) {
        for (const auto& [record, holder] : BlockCollection) {
            if (record == wanted && holder) holder->SetAsLastSibling();
        }
    }
    if (HeroBlock) HeroBlock->SetAsLastSibling();
}

}  // namespace pellowin
