/*
 * Builds the game's services in a chain of awaited stages and registers them in the shared project
 * context, from which later stages fetch them with Get to pass as arguments. The order of the
 * stages is therefore the order of dependencies: a service can only be made after those it takes.
 * Some services are created by the context, some are components on copied templates, and some are
 * loaded assets that serve directly. The loading screen is a member from ShowLoadingScreen until
 * Finish, and SetLoading may only be called between the two.
 */
#include "app/installer.h"

#include "game/ads/ads_manager.h"
#include "game/analytics/analytics_manager.h"
#include "game/analytics/rateus/rate_us_listener.h"
#include "game/analytics/reactions/event_listener.h"
#include "game/combat/damage_utility.h"
#include "game/contracts/i_follow_camera.h"
#include "game/contracts/i_pop_number.h"
#include "game/contracts/i_tower.h"
#include "game/data/balance/tower_upgrade_data.h"
#include "game/data/profiles/player_profile_manager.h"
#include "game/data/profiles/tower_profile.h"
#include "game/device/audio/audio_manager.h"
#include "game/device/haptics/vibration_manager.h"
#include "game/device/localization/localization_manager.h"
#include "game/device/localization/localize.h"
#include "game/device/notification_service.h"
#include "game/economy/badge_service.h"
#include "game/economy/hero/hero_service.h"
#include "game/economy/in_game_payment_service.h"
#include "game/economy/level_service.h"
#include "game/economy/profile_repair.h"
#include "game/economy/rewards/chest_service.h"
#include "game/economy/rewards/reward_system.h"
#include "game/economy/shop/product_service.h"
#include "game/economy/shop/shop_service.h"
#include "game/economy/tower/tower_service.h"
#include "game/economy/tower/tower_structure_service.h"
#include "game/economy/tower/weapon_service.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/debug_logger.h"
#include "game/frame/events/event_bus.h"
#include "game/frame/events/tick_manager.h"
#include "game/frame/resources/pool_system.h"
#include "game/frame/resources/resource_manager.h"
#include "game/frame/resources/select_weapon_for_level_config.h"
#include "game/frame/screens/loading_screen.h"
#include "game/frame/screens/screen_manager.h"
#include "game/run/aim/weapon_aim_touchpad.h"
#include "game/run/checkpoints/check_point_registry.h"
#include "game/run/effects/enemy_effect_service.h"
#include "game/run/enemies/enemy_state_repository.h"
#include "game/run/game_service.h"
#include "game/run/perks/tower_perk_service.h"
#include "game/run/registries/combat_registries.h"
#include "game/run/scenery/environment_view.h"
#include "game/tutorial/tutorial_manager.h"
#include "platform/device.h"

namespace pellowin {
namespace {

/// The calls of `SetLoading` that fill the bar.
constexpr float kLoadingSteps = 40;
constexpr Seconds kDoneShownFor = 1;

}  // namespace

// Each stage is awaited to its end before the next begins, so a stage can rely on all that was
// registered before it. When moving a service to another stage, check who asks for it with Get.
Routine Installer::Install2() {
    WeaponAimTouchpad::Clear();
    co_await InstallProfiles();
    co_await ShowLoadingScreen();

    SetLoading("Initializing Trusted Time ...");
    trustedTime.StartTrustedTimeInitialization();
    // No later stage begins until this wait is over, so its length adds directly to the loading
    // time.
    co_await trustedTime.WaitForTrustedTimeBootstrapBudget();

    co_await InstallFrame();
    co_await InstallScreens();
    co_await InstallUpgrades();
    co_await InstallRunServices();
    co_await InstallDeviceAndRegistries();
    co_await InstallWorld();
    co_await InstallShopAndTutorial();
    co_await InstallListeners();
    // The overlay comes after the service stages, so it can use what they registered. It makes no
    // call to SetLoading, which keeps the bar the same with and without developer tools.
    if (withDeveloperTools) Instantiate(co_await LoadAsset<Template>("DevTools/CheatOverlay"));
    co_await Finish();
}

// Runs before the loading screen exists, so nothing in here may call SetLoading.
Routine Installer::InstallProfiles() {
    // AddFromTemplate registers the service under its interface but returns the concrete type,
    // which is why Initialize can be chained on. The service is thus already registered when
    // Initialize runs.
    AddFromTemplate<IAnalyticsManager, AnalyticsManager>(
        co_await LoadAsset<Template>("GeneralPrefabs/DataAnalytics/AnalyticsManager"))
        .Initialize();
    context.AddService<IPlayerProfileManager, PlayerProfileManager>();

    LocalizationManager& localization = AddFromTemplate<ILocalizationManager, LocalizationManager>(
        co_await LoadAsset<Template>("GeneralPrefabs/LocalizationManager/LocalizationManager"));
    // The profile manager has to be registered by now, which is why it is added between the
    // analytics and the localization.
    localization.Initialize(Get<IPlayerProfileManager>());
    LocalizationManagerExtensions::Init(localization);
}

Routine Installer::ShowLoadingScreen() {
    // From here on SetLoading has a screen to write to. The object is destroyed again in Finish.
    loadingScreen = &Instantiate(co_await LoadAsset<Template>("Screens/LoadingScreen")).Require<LoadingScreen>();
    loadingScreen->SetVersion(Shared<Device>().app.version);
    loadingScreen->SetValue(0);
    loadingScreen->SetTitle("Starting...");
}

Routine Installer::InstallFrame() {
    // With only one type given, the service type is the interface itself, so the component is
    // looked up on the copied template by its interface.
    AddFromTemplate<IfollowCamera>(co_await LoadAsset<Template>("GameCamera"));
    SetLoading("Loading Camera ...");

    context.AddService<IPoolSystem, PoolSystem>();
    SetLoading("Initializing Pool System ...");

    context.AddService<IEventBus, EventBus>();
    SetLoading("Initializing Event Bus ...");

    context.AddService<INotificationService, NotificationService>();
    SetLoading("Initializing Notification Service ...");

    // The tick manager is a component, so it gets a scene object of its own instead of being
    // created by the context.
    context.AddService<ITickManager>(Scene::Current().Create("TickManager").Add<TickManager>());
    SetLoading("Initializing Tick Manager ...");

    context.AddService<ILogger, DebugLogger>();
    SetLoading("Initializing Logger ...");
}

Routine Installer::InstallScreens() {
    context.AddService<IResourceManager>(co_await LoadAsset<ResourceManager>("ResourceManager"));
    // The repair needs both the profiles and the loaded resources, so this is the earliest place
    // for it. It must stay ahead of the reward, hero, weapon and level services below, which are
    // given the same profile manager.
    RepairProfiles(Get<IPlayerProfileManager>(), Get<IResourceManager>());
    SetLoading("Loading Resource Manager ...");

    // Create makes the object without registering an interface. The screen manager is registered
    // only once CreateScreenManager has finished, so nobody can fetch it from the context half
    // built while that routine is being awaited.
    ScreenManager& screens =
        context.Create<ScreenManager>(Get<IResourceManager>(), Get<ILogger>(), Get<IEventBus>(), Get<ITickManager>());
    co_await screens.CreateScreenManager();
    context.AddService<IScreenManager>(screens);
    SetLoading("Creating Screen Manager ...");

    // The battle screen opens before the payment, reward, tower and tutorial services are
    // registered, so whatever it does on opening must not require them.
    Get<IScreenManager>().ShowScreen("BattleScreen", true);
    SetLoading("Opening Battle Screen ...");
    SetLoading("Loading Player Profile ...");

    context.AddService<IInGamePaymentService, InGamePaymentService>(Get<IPlayerProfileManager>());
    SetLoading("Initializing Payment Service ...");
}

Routine Installer::InstallUpgrades() {
    auto& rewards = co_await LoadAsset<RewardRepository>("RewardRepository");
    context.AddService<IRewardSystem, RewardSystem>(Get<IResourceManager>(), rewards, Get<IPlayerProfileManager>(),
                                                    Get<IEventBus>(), Get<ILogger>());
    SetLoading("Loading Reward System ...");

    // The loaded asset is itself the service here, as with the resource manager. It comes ahead of
    // the structure, hero and weapon services because all three take it.
    context.AddService<ITowerUpgradeData>(co_await LoadAsset<TowerUpgradeData>("TowerUpgradeData"));
    SetLoading("Loading Tower Upgrade Data ...");

    context.AddService<ITowerStructureService, TowerStructureService>(
        Get<IResourceManager>(), Get<IPlayerProfileManager>(), Get<ITowerUpgradeData>(), Get<IScreenManager>(),
        Get<ITickManager>(), Get<IEventBus>(), Get<ILogger>());
    SetLoading("Initializing Tower Structure ...");

    // Besides the upgrade data this takes the payment service, which the end of InstallScreens
    // registers.
    context.AddService<IHeroService, HeroService>(Get<IPlayerProfileManager>(), Get<IResourceManager>(), Get<ILogger>(),
                                                  Get<ITowerUpgradeData>(), Get<IInGamePaymentService>(),
                                                  Get<IEventBus>());
    SetLoading("Initializing Hero Service ...");

    context.AddService<IWeaponService, WeaponService>(Get<IPlayerProfileManager>(), Get<IResourceManager>(),
                                                      Get<ITowerUpgradeData>(), Get<ILogger>(), Get<IEventBus>());
    SetLoading("Initializing Weapon Service ...");
}

Routine Installer::InstallRunServices() {
    auto& chests = co_await LoadAsset<ChestCatalog>("IAP/ChestCatalog");
    // InstallUpgrades has already awaited this same asset, so a plain load is used here instead of
    // another co_await.
    auto& rewards = Shared<Assets>().Load<RewardRepository>("RewardRepository");
    context.AddService<IChestService, ChestService>(Get<IPlayerProfileManager>(), Get<IResourceManager>(),
                                                    Get<IScreenManager>(), chests, Get<IEventBus>(), rewards,
                                                    Get<ILogger>());
    SetLoading("Loading Chest Service ...");

    // The game service below takes this registry as an argument, so it has to come first.
    context.AddService<ICheckPointRegistry, CheckPointRegistry>();
    SetLoading("Initializing Checkpoint Registry ...");

    // This sits in the middle of the chain: it takes the rewards, chests and checkpoints made so
    // far, while the level service and the enemy and tower registries take it in turn. Moving it
    // in either direction breaks one side.
    context.AddService<IGameService, GameService>(Get<IResourceManager>(), Get<IPlayerProfileManager>(),
                                                  Get<IScreenManager>(), Get<IRewardSystem>(), Get<IEventBus>(),
                                                  Get<ITowerUpgradeData>(), Get<IChestService>(), Get<ILogger>(),
                                                  Get<ICheckPointRegistry>(), Get<INotificationService>());
    SetLoading("Initializing Game Service ...");

    auto& offers = co_await LoadAsset<SelectWeaponForLevelConfig>("SelectWeaponForLevelConfig");
    // The offers are initialised before they are registered and before the level service receives
    // them, so neither route leads to an object that is not ready.
    co_await offers.Init(Get<IResourceManager>(), Get<IPlayerProfileManager>());
    context.AddService<ISelectWeaponForLevelConfig>(offers);
    SetLoading("Loading Weapons For Levels ...");

    // This follows the same pattern as the screen manager: create, await the loading, and only
    // then register. Get<ILevelService> would fail to find it during the wait, so nothing that
    // needs it may run before the registration.
    auto& levels = context.Create<LevelService>(Get<IResourceManager>(), Get<IPlayerProfileManager>(),
                                                Get<ITowerUpgradeData>(), Get<IGameService>(), offers);
    co_await levels.ILoadLevel();
    context.AddService<ILevelService>(levels);
    SetLoading("Loading Level Service ...");

    // This comes last in the stage because it takes the level service, which is registered only
    // just above.
    context.AddService<ITowerService, TowerService>(Get<IPlayerProfileManager>(), Get<IResourceManager>(),
                                                    Get<ITowerUpgradeData>(), Get<ILevelService>(), Get<ILogger>(),
                                                    Get<IEventBus>());
    SetLoading("Initializing Tower Service ...");
}

Routine Installer::InstallDeviceAndRegistries() {
    // Init runs on the component after the template has been copied and registered, so code that
    // runs during the copying cannot count on the profile manager being there.
    AddFromTemplate<IAudioManager, AudioManager>(
        co_await LoadAsset<Template>("GeneralPrefabs/AudioManager/AudioManager"))
        .Init(Get<IPlayerProfileManager>());
    SetLoading("Initializing Audio Manager ...");

    context.AddService<IVibrationManager, VibrationManager>(Get<IPlayerProfileManager>());
    SetLoading("Initializing Vibration Manager ...");

    // This registry and the two after it take only the game service, so they could stand in any
    // order among themselves but not before InstallRunServices.
    context.AddService<IEnemyRegistry, EnemyRegistry>(Get<IGameService>());
    SetLoading("Initializing Enemy Registry ...");

    context.AddService<ITowerDamagebleRegistry, TowerDamagebleRegistry>(Get<IGameService>());
    SetLoading("Initializing Tower Damageable Registry ...");

    context.AddService<ITowerWeaponRegistry, TowerWeaponRegistery>(Get<IGameService>());
    SetLoading("Initializing Tower Weapon Registry ...");

    // No service reads it, but a mistake in it should show at start-up.
    co_await LoadAsset<IAPCatalog>("IAP/IAPCatalog");
}

Routine Installer::InstallWorld() {
    // The tower is in the scene and registered before Init hands it the game service and the
    // upgrade data. The same holds for the environment and the ads manager below.
    AddFromTemplate<ITower>(co_await LoadAsset<Template>("Tower")).Init(Get<IGameService>(), Get<ITowerUpgradeData>());
    SetLoading("Loading Tower ...");

    AddFromTemplate<IEnvironmentView, EnvironmentView>(co_await LoadAsset<Template>("Level"))
        .Init(Get<ILevelService>(), Get<IPoolSystem>());
    SetLoading("Loading Environment ...");

    // The product service in the next stage and the badge service after it both take the ads
    // manager, so it has to be made by the end of this stage.
    AddFromTemplate<IAdsManager, AdsManager>(co_await LoadAsset<Template>("GeneralPrefabs/AdsManager/AdsManager"))
        .Init(Get<IEventBus>());
    SetLoading("Initializing Ads Manager ...");
}

Routine Installer::InstallShopAndTutorial() {
    // The product and shop services are both handed this one catalogue, so they work from the same
    // list of products.
    auto& products = co_await LoadAsset<SoftProductCatalog>("IAP/ProductCatalog");
    context.AddService<IProductService, ProductService>(Get<IPlayerProfileManager>(), Get<IAdsManager>(), products);
    SetLoading("Loading Product Service ...");

    // InstallRunServices has already awaited this catalogue for the chest service, hence the plain
    // load.
    auto& chests = Shared<Assets>().Load<ChestCatalog>("IAP/ChestCatalog");
    context.AddService<IShopService, ShopService>(chests, Get<IPlayerProfileManager>(), products);
    SetLoading("Initializing Shop Service ...");

    auto& enemyStates = co_await LoadAsset<EnemyStateRepository>("EnemyStateRepository");
    // Init comes before the registration, so whoever fetches the repository finds it with its
    // profile manager set.
    enemyStates.Init(Get<IPlayerProfileManager>());
    context.AddService<IEnemyStateRepository>(enemyStates);
    SetLoading("Loading Enemy State Repository ...");

    context.AddService<ITowerPerkService, TowerPerkService>(Get<IPlayerProfileManager>());
    SetLoading("Initializing Tower Perks ...");

    // What this takes has been there since InstallScreens, but EventListener in the next stage
    // needs the tutorial manager, so it cannot be made any later than here.
    context.AddService<ITutorialManager, TutorialManager>(Get<IEventBus>(), Get<IPlayerProfileManager>(),
                                                          Get<ITickManager>(), Get<IScreenManager>());
    SetLoading("Initializing Tutorial Manager ...");
}

Routine Installer::InstallListeners() {
    AddFromTemplate<IPopNumber>(co_await LoadAsset<Template>("PopNumbers"));
    SetLoading("Initializing Pop Number ...");

    // The three listeners are created without an interface, so Get cannot find them. This one
    // takes ten services from nearly all the earlier stages, the tutorial manager being the latest
    // of them, and so cannot move further up.
    context.Create<EventListener>(Get<IAudioManager>(), Get<IEventBus>(), Get<IfollowCamera>(),
                                  Get<IAnalyticsManager>(), Get<ITower>(), Get<ICheckPointRegistry>(),
                                  Get<IGameService>(), Get<ITutorialManager>(), Get<IVibrationManager>(),
                                  Get<IPlayerProfileManager>());
    context.Create<RateUsListener>(Get<IEventBus>(), Get<IPlayerProfileManager>(), Get<IScreenManager>());
    context.Create<ScreenManagerEventListener>(Get<IEventBus>());
    SetLoading("Registering Event Listeners ...");

    // Neither this service nor the badge service calls SetLoading, so they leave the bar and its
    // title as they are.
    context.AddService<IEnemyEffectService, EnemyEffectService>(Get<ITickManager>());

    // This draws on the hero, weapon, tower, product and ads services together, which ties it to a
    // place after InstallShopAndTutorial.
    context.AddService<IBadgeService, BadgeService>(Get<IPlayerProfileManager>(), Get<IHeroService>(),
                                                    Get<IWeaponService>(), Get<ITowerService>(), Get<IProductService>(),
                                                    Get<IAdsManager>(), Get<ITickManager>(), Get<ILogger>());

    // DamageUtility is set up by a static call and not through the context, so it is handed the
    // profile and the bus directly. The dereference requires the tower profile to exist by this
    // point.
    DamageUtility::Init(*Get<IPlayerProfileManager>().Get<TowerProfile>(), Get<IEventBus>());
}

Routine Installer::Finish() {
    // The extra step is shown only when BecomeReady returns true. The bar is set to full and the
    // title to "Done" in both cases.
    if (Bootstrapper::BecomeReady()) SetLoading("Finalizing ...");
    loadingScreen->SetValue(1);
    loadingScreen->SetTitle("Done");
    // BecomeReady has been called before this wait, which holds back only the removal of the
    // loading screen and the end of Install2.
    co_await WaitSeconds(kDoneShownFor);
    // SetLoading must not be called after this, since the screen it writes to is gone.
    loadingScreen->GetObject().Destroy();
}

// The count goes up before the division, so the first call shows 1 / 40 = 0.025 and the seventh,
// at the end of InstallFrame, 0.175. The clamp keeps the bar at full if steps are added without
// raising kLoadingSteps. A new call anywhere in the stages shifts the values of those after it.
void Installer::SetLoading(std::string_view title) {
    loadingScreen->SetValue(Clamp01(static_cast<float>(++loadingStep) / kLoadingSteps));
    loadingScreen->SetTitle(title);
}

}  // namespace pellowin
