#pragma once

#include "engine/scene/component.h"
#include "game/data/profiles/tower_block_data.h"

namespace pellowin {

class IEventBus;
class IGameService;
class IPlayerProfileManager;
class ITowerService;
class ITowerStructureService;
class ITowerWeaponRegistry;
class IWeaponService;
class Template;
class TowerBlockLayout;
class TowerStructureProfile;

/// Builds the stack on the tower from the player's profile: a copy of `BlockHolder` for each block with its weapon,
/// and one on top for the hero. Whatever asks for a rebuild gets it at the end of the frame.
class TowerBlockGenerator final : public Component {
public:
    void Fields(FieldList& fields) override;

    void GenerateBlocksRequest() { shouldGenerate = true; }
    bool IsGenerating() const { return static_cast<bool>(rebuild); }
    /// The holders in the order they were built, the hero's last. That of a dead block is gone.
    const std::vector<Ref<Object>>& GetTowerBlocks() const { return Blocks; }

private:
    /// Owns the answers that one rebuild waits for, so that they end with it.
    struct Rebuild : Tracked {
        double startTime = 0;
    };

    void OnCreate() override;
    void OnFrameEnd() override;

    void Init(IPlayerProfileManager& profiles, IGameService& gameService);
    void RemoveHolders();
    void Build(const std::vector<const Template*>& blockTemplates);
    Object& AddHolder();
    void AddBlock(int index, const Template& source);
    void AddWeapon(int index, int level, Object& block);
    void OnBlockSortChanged(const TowerBlockList& sorted);

    Ref<Object> BlockHolder;
    Ref<TowerBlockLayout> blockLayout;

    std::vector<Ref<Object>> Blocks;
    std::vector<std::pair<std::shared_ptr<TowerBlockData>, Ref<Object>>> BlockCollection;
    Ref<Object> HeroBlock;
    std::unique_ptr<Rebuild> rebuild;
    bool shouldGenerate = false;
    std::size_t lastBlockCount = 0;

    TowerStructureProfile* structure = nullptr;
    ITowerService* towerService = nullptr;
    IWeaponService* weaponService = nullptr;
    ITowerStructureService* structureService = nullptr;
    ITowerWeaponRegistry* weaponRegistry = nullptr;
    IEventBus* eventBus = nullptr;
};

}  // namespace pellowin
