/*
 * Plays a chest's opening as one tween sequence and then reveals its rewards and buttons. Show
 * reads the parameters, starts the animation and asks for the services; OnReady fills in prices
 * and listeners while the buttons are still hidden. RevealRewards runs when the sequence completes
 * and publishes on the event bus untested, so that has to be injected by then. Every button ends
 * in Close, while saving and answering wait for OnDestroy.
 */
#include "game/ui/battle/popups/chest_reward_popup.h"

#include <array>

#include "engine/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/contracts/i_chest_service.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"
#include "game/ui/battle/popups/reward_item.h"

namespace pellowin {
namespace {

constexpr int kBatch = 10;

struct Squash {
    float scale;
    Seconds duration;
    Ease ease;
};

struct Rattle {
    Degrees strength;
    Seconds duration;
    int vibrato;
};

// Breath, rattles and burst take 0.5, 0.9 and 0.33 seconds, so the lid opens after 1.73. Settling
// and the pause add 0.35 before the rewards.
constexpr std::array<Squash, 2> kBreath{{{1.05f, 0.25f, Ease::OutSine}, {1, 0.25f, Ease::InSine}}};
constexpr std::array<Rattle, 3> kRattles{{{5, 0.2f, 15}, {10, 0.3f, 20}, {18, 0.4f, 25}}};
constexpr std::array<Squash, 2> kBurst{{{0.9f, 0.15f, Ease::InQuad}, {1.4f, 0.18f, Ease::OutBack}}};
constexpr Squash kSettle{1, 0.25f, Ease::OutExpo};
constexpr Seconds kPauseBeforeRewards = 0.1f;
constexpr Seconds kCellInterval = 0.1f;
constexpr Squash kCellPop{1, 0.3f, Ease::OutBack};

Tween Play(Object& object, const Squash& squash) {
    return Tweens::ScaleTo(object, Vec3::Uniform(squash.scale), squash.duration).SetEase(squash.ease);
}

Tween Play(Object& object, const Rattle& rattle) {
    // Turns about z alone, in the plane of the screen. Without a fade each rattle keeps its
    // strength to the end, where the stronger one takes over.
    const Shake shake{.strength = {0, 0, rattle.strength}, .vibrato = rattle.vibrato, .fadeOut = false};
    return Tweens::ShakeRotation(object, rattle.duration, shake).SetEase(Ease::Linear);
}

ChestType TypeOfChest(std::string_view id) {
    if (id == ChestIds::kLegendary) return ChestType::Legendary;
    // An id that is neither legendary nor rare counts as common.
    return id == ChestIds::kRare ? ChestType::Rare : ChestType::Common;
}

std::string InGems(int price) {
    return "<sprite=1> " + std::to_string(price);
}

}  // namespace

void ChestRewardPopUp::Fields(FieldList& fields) {
    fields.Add("cell", cell).Required();
    fields.Add("rewardList", rewardList).Required();
    fields.Add("chestImages", chestImages).Required();
    fields.Add("chestOpenImages", chestOpenImages).Required();
    fields.Add("celebration", celebration).Required();
    fields.Add("buyOneButton", buyOneButton).Required();
    fields.Add("buyOneButtonDisabled", buyOneButtonDisabled).Required();
    fields.Add("buyOnePrice", buyOnePrice).Required();
    fields.Add("buyTenButton", buyTenButton).Required();
    fields.Add("buyTenButtonDisabled", buyTenButtonDisabled).Required();
    fields.Add("buyTenPrice", buyTenPrice).Required();
    fields.Add("tapToContinue", tapToContinue).Required();
}

void ChestRewardPopUp::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    chestId = ParameterAt<std::string>(parameters, 0).value_or("");
    rewards = ParameterAt<RewardCells>(parameters, 1).value_or(RewardCells{});
    const std::optional<int> one = ParameterAt<int>(parameters, 2);
    const std::optional<int> ten = ParameterAt<int>(parameters, 3);
    // Both prices have to be given for the chest to be sold again; if either is missing, neither
    // buy button appears.
    isMidGameChest = !one || !ten;
    onePrice = one.value_or(0);
    tenPrice = ten.value_or(0);
    currentChestType = TypeOfChest(chestId);

    ShowButtons(false);
    // Needs currentChestType, which selects the images, and so comes after it is set.
    PlayChestSequence();
    Bootstrapper::Inject(this, eventBus, chestService, playerProfile);
    Bootstrapper::OnReadyAddListener(this, &ChestRewardPopUp::OnReady);
}

void ChestRewardPopUp::OnReady() {
    eventBus->Publish(BusKeys::PopupShow);
    eventBus->Publish(BusKeys::ChestRewarded);

    // For a chest found in a run the service isn't asked, and the disabled look stays off.
    buyOneButtonDisabled->SetActive(!isMidGameChest && !chestService->CanOpenChest(chestId));
    buyTenButtonDisabled->SetActive(!isMidGameChest && !chestService->CanOpenChest(chestId, kBatch));
    buyOnePrice->SetText(InGems(onePrice));
    buyTenPrice->SetText(InGems(tenPrice));
    buyOneButton->onClick.Add(this, [this] { BuyAgain(1); });
    buyTenButton->onClick.Add(this, [this] { BuyAgain(kBatch); });
    tapToContinue->onClick.Add(this, [this] {
        eventBus->Publish(BusKeys::PopupClosed);
        Close();
    });
}

void ChestRewardPopUp::PlayChestSequence() {
    ShowChest(false);
    // The holder of both images is what moves, so that the open chest settles from the closed one's burst.
    Object& chest = *chestImages.at(static_cast<std::size_t>(currentChestType))->Parent();
    const Tween sequence = Tweens::Sequence(this);
    for (const Squash& squash : kBreath) sequence.Append(Play(chest, squash));
    for (const Rattle& rattle : kRattles) sequence.Append(Play(chest, rattle));
    for (const Squash& squash : kBurst) sequence.Append(Play(chest, squash));
    // The images are swapped at the peak of the burst, at a scale of 1.4, from which the open
    // chest shrinks to 1.
    sequence.AppendCallback([this] { ShowChest(true); })
        .Append(Play(chest, kSettle))
        .AppendInterval(kPauseBeforeRewards)
        .OnComplete([this] { RevealRewards(); });
}

void ChestRewardPopUp::ShowChest(bool isOpen) {
    const auto index = static_cast<std::size_t>(currentChestType);
    // A list with fewer images than there are chest types throws here instead of being read past
    // its end.
    chestImages.at(index)->SetActive(!isOpen);
    chestOpenImages.at(index)->SetActive(isOpen);
    celebration->SetActive(isOpen);
}

void ChestRewardPopUp::RevealRewards() {
    const Tween reveal = Tweens::Sequence(this).SetRealTime();
    for (const RewardItemData& reward : rewards) {
        // The copies are all made now, in the order of the rewards; the sequence just times their
        // pops. The scaling to 1 is visible only if a copy starts at another size.
        Object& copy = cell->CopyFor(reward, *rewardList);
        // The captured copy is itself a reference, so it still names the object after this pass of
        // the loop has ended. The object has to live until its turn comes.
        reveal.AppendCallback([&] {
            eventBus->Publish(BusKeys::RewardItem);
            Play(copy, kCellPop);
        });
        // The sequence doesn't wait for a pop to end: cells start at 0, 0.1 and 0.2 seconds, and
        // each takes 0.3, so they overlap.
        reveal.AppendInterval(kCellInterval);
    }
    // The buttons come up as the reveal starts, so the player needn't wait for the last cell.
    ShowButtons(true);
    // Counts the rows of rewards, not their amounts.
    eventBus->Publish(BusKeys::ChestOpend, currentChestType, static_cast<int>(rewards.size()));
}

void ChestRewardPopUp::ShowButtons(bool isShown) {
    buyOneButton->GetObject().SetActive(isShown && !isMidGameChest);
    buyTenButton->GetObject().SetActive(isShown && !isMidGameChest);
    tapToContinue->GetObject().SetActive(isShown);
}

void ChestRewardPopUp::BuyAgain(int count) {
    // Asked again at the tap, since the answer may have changed after OnReady set the disabled
    // looks.
    if (chestService->CanOpenChest(chestId, count)) {
        chestService->TryOpenMultiple(chestId, count, false);
        eventBus->Publish(BusKeys::PopupClosed);
    } else {
        eventBus->Publish(BusKeys::ShowGemScreen);
    }
    Close();
}

void ChestRewardPopUp::OnDestroy() {
    Popup::OnDestroy();
    // Each way of closing passes through here, so one save covers them all. The profile manager is
    // null if the popup goes before it was injected.
    if (playerProfile) playerProfile->SaveAll();
    // The caller gets its answer after the save.
    Done();
}

}  // namespace pellowin
