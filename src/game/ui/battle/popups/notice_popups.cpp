/*
 * Wires the buttons, timing and animation of four small battle popups, which share nothing but
 * their base class. Most of the closing goes through Popup::Close, but the cinematic first plays a
 * clip.
 */
#include "game/ui/battle/popups/notice_popups.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/button.h"
#include "game/contracts/shop_screen_data.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/screens/i_screen_manager.h"

namespace pellowin {

void NoEnergyPopup::Fields(FieldList& fields) {
    fields.Add("shopButton", shopButton).Required();
    fields.Add("leaveButton", leaveButton).Required();
}

void NoEnergyPopup::OnCreate() {
    leaveButton->onClick.Add(this, &Popup::Close);
    // Only the shop button waits for the screen manager. The leave button is wired before, so it
    // works even until then.
    Bootstrapper::OnReadyAddListener(this, [this](IScreenManager& screens) {
        shopButton->onClick.Add(this, [&] {
            screens.ShowScreen("ShopScreen", true, {}, {}, ShopScreenData{ShopPage::TopUp});
            Close();
        });
    });
}

void BossStagePopup::OnDestroy() {
    Popup::OnDestroy();
    Done(&GetObject());
}

void BossCinematic::Fields(FieldList& fields) {
    fields.Add("animator", animator).Required();
}

void BossCinematic::Actions(ActionList& actions) {
    Popup::Actions(actions);
    actions.Add("DestroyObject", [this] { DestroyObject(); });
}

void BossCinematic::Close() {
    // Starts the clip and no more. The popup itself goes when the DestroyObject action calls
    // Popup::Close, past this override.
    animator->Play("BossCenematicEnd");
}

void BlocksPopup::Fields(FieldList& fields) {
    fields.Add("backButton", backButton).Required();
}

void BlocksPopup::OnCreate() {
    backButton->onClick.Add(this, &Popup::Close);
}

}  // namespace pellowin
