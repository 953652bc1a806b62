#pragma once

// The collaborators that the economy's services hold by reference.

namespace pellowin {

class IAdsManager;
class IEventBus;
class IGameService;
class IHeroService;
class IInGamePaymentService;
class ILevelService;
class ILogger;
class IProductService;
class IResourceManager;
class IScreenManager;
class ISelectWeaponForLevelConfig;
class ITickManager;
class ITowerService;
class ITowerUpgradeData;
class IWeaponService;

}  // namespace pellowin
