/*
 * Runs the economy's services on real profiles, with fakes for screens, ads and levels, over a
 * save on disk. Boot sets up the app from a disk snapshot: it ends the old scene, opens the
 * preferences, registers types and data, and only then builds Economy, whose members load what was
 * registered. A restart puts a new Economy behind game, so references into the old one must not be
 * used after KillAndRestart or UseData.
 */
#pragma once

#include "app/type_list.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_level_service.h"
#include "game/data/balance/tower_upgrade_data.h"
#include "game/data/profiles/player_profile_manager.h"
#include "game/economy/badge_service.h"
#include "game/economy/hero/hero_service.h"
#include "game/economy/in_game_payment_service.h"
#include "game/economy/rewards/chest_service.h"
#include "game/economy/rewards/reward_system.h"
#include "game/economy/shop/product_service.h"
#include "game/economy/shop/shop_service.h"
#include "game/economy/tower/tower_service.h"
#include "game/economy/tower/tower_structure_service.h"
#include "game/economy/tower/weapon_service.h"
#include "game/frame/events/event_bus.h"
#include "game/frame/events/tick_manager.h"
#include "game/frame/i_logger.h"
#include "game/frame/resources/resource_manager.h"
#include "game/frame/screens/i_screen_manager.h"
#include "support/disk_snapshot.h"
#include "support/trusted_time_test.h"

namespace pellowin {

/// Remembers the popup that was asked for, and shows nothing.
struct FakeScreens final : IScreenManager {
    void ShowPopup(std::string_view name, Owner, PopupCallback onDone, PopupParameters given) override {
        // A blocked request is dropped whole: its callback is neither kept nor called.
        if (isBlocked) return;
        popup = name;
        // Kept and not called, so a test plays the player's choice by calling answer itself.
        // Closing the popup clears its name but leaves the callback and the parameters.
        answer = std::move(onDone);
        parameters = std::move(given);
    }
    void CloseCurrentPopup() override { popup.clear(); }
    bool IsCurrentPopup(std::string_view name) const override { return popup == name; }
    bool IsEnyPopupActive() const override { return !popup.empty(); }
    bool BlockShowingPopup() const override { return isBlocked; }
    void SetBlockShowingPopup(bool block) override { isBlocked = block; }

    Object& ScreenCanvas() const override { return Scene::Current().Root(); }
    void ShowScreen(std::string_view, bool, Owner, std::function<void()>, std::any) override {}
    void RefreshCurrentScreen(Owner, std::function<void()>) override {}
    Screen* CurrentScreen() const override { return nullptr; }
    bool IsCurrentScreen(std::string_view) const override { return false; }
    void ShowSpotLight(Object&, Vec3, bool, bool) override {}
    void HideSpotLight() override {}
    bool IsSpotLightEnabled() const override { return false; }

    std::string popup;
    PopupCallback answer;
    PopupParameters parameters;
    bool isBlocked = false;
};

/// Every ad is watched to its end at once.
struct FakeAds final : IAdsManager {
    bool HasRewarded() const override { return isLoaded; }
    bool HasInterstitial() const override { return false; }
    // Calls back before it returns, even while isLoaded is false. A service therefore sees the
    // reward inside its own call.
    void ShowRewarded(std::string_view, Owner, Callback onRewarded, Callback) override { onRewarded(); }
    int RerollCount() const override { return 0; }

    bool isLoaded = false;
};

// Stands for having no level at all: CurrentLevel is null, and a reroll is dropped without an
// answer.
struct NoLevel final : ILevelService {
    void UnlockLevel() override {}
    const LevelSO* CurrentLevel() const override { return nullptr; }
    float GetlevelDifficulty(int) const override { return 1; }
    void RerollWeapons(Reply<>) override {}
};

struct ErrorLogger final : ILogger {
    void LogExeption(const std::exception& exception) override { Log::Exception(exception); }
};

/// The economy's services over the game's own data, without screens or a run.
struct Economy {
    // Members are built in the order of declaration, and the services take references to those
    // above them. Moving store, bus or the catalogues below a service would hand it an object that
    // does not exist yet; badges needs four other services and so comes last.
    PlayerProfileManager store;
    PlayerProfiles player{store};
    FakeScreens screens;
    FakeAds ads;
    NoLevel levels;
    ErrorLogger logger;
    EventBus bus;
    // Lives in the scene and is only referred to here, so a current scene must exist before an
    // Economy is built.
    TickManager& ticks = Scene::Current().Create("TickManager").Add<TickManager>();

    Assets& assets = Shared<Assets>();
    ResourceManager& resources = assets.Load<ResourceManager>("ResourceManager");
    TowerUpgradeData& balance = assets.Load<TowerUpgradeData>("TowerUpgradeData");
    RewardRepository& repository = assets.Load<RewardRepository>("RewardRepository");
    ChestCatalog& chestCatalog = assets.Load<ChestCatalog>("IAP/ChestCatalog");
    SoftProductCatalog& productCatalog = assets.Load<SoftProductCatalog>("IAP/ProductCatalog");

    InGamePaymentService payment{store};
    RewardSystem rewards{resources, repository, store, bus, logger};
    TowerStructureService workshop{resources, store, balance, screens, ticks, bus, logger};
    HeroService hero{store, resources, logger, balance, payment, bus};
    WeaponService weapons{store, resources, balance, logger, bus};
    TowerService tower{store, resources, balance, levels, logger, bus};
    ChestService chests{store, resources, screens, chestCatalog, bus, repository, logger};
    ProductService products{store, ads, productCatalog};
    ShopService shop{chestCatalog, store, productCatalog};
    BadgeService badges{store, hero, weapons, tower, products, ads, ticks, logger};
};

/// An `Economy` whose saves go to a real file, so that a test can kill the app and see what is left.
class EconomyTest : public TrustedTimeTest {
protected:
    EconomyTest() { Boot(std::make_unique<DiskSnapshot>()); }
    // The preferences are open on the file that disk provides, so they are closed here, before the
    // members of this class are destroyed.
    ~EconomyTest() override { Stop(); }

    /// Starts the app again without giving it the chance to save. The time is not trusted until `Sync`.
    void KillAndRestart() { Boot(std::make_unique<DiskSnapshot>(disk->file)); }

    /// Replaces one of the game's data files from now on.
    void UseData(std::string path, std::string yaml) {
        // Kept for later boots too, since each one registers its data from the start. The restart
        // is needed because the current Economy already holds the assets it loaded.
        overrides[std::move(path)] = std::move(yaml);
        KillAndRestart();
    }

    // Stores the answer in target, which must outlive the call that replies. With several
    // arguments they are assigned in turn, so the last one stays.
    template <class... Args>
    static Reply<Args...> Into(auto& target) {
        return {Owner::Forever(), [&target](Args... answer) { ((target = answer), ...); }};
    }
    static Reply<> Counting(int& answers) {
        return {Owner::Forever(), [&answers] { ++answers; }};
    }

    // Puts a block straight into the profile, without payment or a save. The reference is to the
    // block itself, which the list shares, and a restart ends its use.
    TowerBlockData& GiveBlock(int level = 0, WeaponName weapon = WeaponName::Empty, int weaponLevel = 0) {
        const TowerBlockData block{.Level = level, .WeaponData = {.WeaponName = weapon, .Level = weaponLevel}};
        return *game->player.structure.Blocks.emplace_back(std::make_shared<TowerBlockData>(block));
    }
    int ItemId(std::string_view name) const { return game->resources.HeroItems().Where(EntryNamed(name)).at(0)->ID; }

    Economy* game = nullptr;

private:
    void Stop() {
        // The scene goes first, so that whatever it still does while closing finds the preferences
        // open.
        scene.reset();
        device.preferences.reset();
    }

    void Boot(std::unique_ptr<DiskSnapshot> snapshot) {
        // The caller has made the new snapshot by now, so what the old app writes while it closes
        // does not count as saved.
        Stop();
        disk = std::move(snapshot);
        device.preferences = disk->Open();
        Restart();
        AddAllTypes(Types());
        // Laid over the data just registered and before Economy is built, as its members load
        // their assets while they are constructed.
        for (const auto& [path, yaml] : overrides) AddData(path, yaml);
        game = &Shared<Economy>();
    }

    std::unique_ptr<DiskSnapshot> disk;
    std::map<std::string, std::string> overrides;
};

}  // namespace pellowin
