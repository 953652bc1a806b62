/*
 * Wires test buttons to game services, so that one tap makes one fixed call with sample data. The
 * wired testers go through Bind, which waits for the service before it adds the click handler. The
 * audio tester has no button and plays once its service is ready.
 */
#include "game/devtools/testers/service_testers.h"

#include "engine/ui/controls/button.h"
#include "game/contracts/i_ads_manager.h"
#include "game/contracts/i_audio_manager.h"
#include "game/contracts/i_notification_service.h"
#include "game/contracts/i_product_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tutorial_profile.h"
#include "game/frame/bootstrapper.h"

namespace pellowin {
namespace {

constexpr std::int64_t kNotificationDelaySeconds = 10;

/// Once the service is there, each tap on the button hands it to `action`.
template <class Service>
void Bind(Component* tester, Ref<Button> button, std::function<void(Service&)> action) {
    // The lambda's parameter type names the service to wait for. Button and action are copied into
    // the handlers, but the service is held by reference and must outlive the click handler.
    Bootstrapper::OnReadyAddListener(
        tester, [=](Service& service) { button->onClick.Add(tester, [action, &service] { action(service); }); });
}

}  // namespace

void AdsTester::Fields(FieldList& fields) {
    fields.Add("button", button).Required();
}

void AdsTester::OnCreate() {
    // The service type has to be written out, as it cannot be deduced from a lambda.
    Bind<IAdsManager>(this, button, [this](IAdsManager& ads) { ads.ShowRewarded("test", this, {}); });
}

void AudioTester::OnStart() {
    Bootstrapper::OnReadyAddListener(this, [this](IAudioManager& audio) {
        // The choice is read when the service arrives, not when the component starts.
        if (playMusic) {
            audio.PlayMusic("gidesimvar");
        } else {
            audio.PlaySFX("OtmeBulbul");
        }
    });
}

void AnalyticTester::Fields(FieldList& fields) {
    fields.Add("button", button).Required();
}

void ProductTester::Fields(FieldList& fields) {
    fields.Add("button", button).Required();
}

void ProductTester::OnCreate() {
    Bind<IProductService>(this, button, [](IProductService& products) { products.BuyWithAds("Soft Energy"); });
}

void NotifAll::Fields(FieldList& fields) {
    fields.Add("test", test).Required();
}

void NotifAll::OnCreate() {
    Bind<INotificationService>(this, test, [](INotificationService& notifications) {
        notifications.AddNotification("Test", "TestMessage", kNotificationDelaySeconds);
    });
}

void TutorialCompleteTest::Fields(FieldList& fields) {
    fields.Add("test", test).Required();
}

void TutorialCompleteTest::OnCreate() {
    Bind<IPlayerProfileManager>(
        this, test, [](IPlayerProfileManager& profiles) { profiles.Get<TutorialProfile>()->CompleteAll(); });
}

}  // namespace pellowin
