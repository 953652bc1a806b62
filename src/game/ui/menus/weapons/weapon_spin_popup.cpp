/*
 * Reveals the weapons offered for a level by spinning icons in a row of slots. Show wires the
 * leave button and registers OnReady, which checks the offer and starts Reveal; that slides the
 * parts in and then starts one Spin for each slot, ending on the offered weapon. The outcome is
 * fixed before anything moves, so the spinning is only for show. Leave can cut in at any stage.
 */
#include "game/ui/menus/weapons/weapon_spin_popup.h"

#include "core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/profiles/i_player_profile_manager.h"
#include "game/data/profiles/tower_structure_profile.h"
#include "game/frame/bootstrapper.h"
#include "game/frame/events/i_event_bus.h"

namespace pellowin {
namespace {

// Slot 0 starts at once, slot 1 after 0.2 seconds and slot 2 after 0.4.
constexpr Seconds kSlotStagger = 0.2f;

/// Moves the part away at once, and answers its way back.
Tween SlideIn(Object& part, float fromOffset, Seconds duration) {
    RectTransform& rect = RectTransform::Of(part);
    // Read before the part is moved, since this is where the tween must bring it back to.
    const Vec2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition(place + Vec2{0, fromOffset});
    return Tweens::AnchoredMoveTo(rect, place, duration).SetEase(Ease::OutCubic);
}

}  // namespace

void WeaponSpinPopup::Fields(FieldList& fields) {
    fields.Add("allIcons", allIcons).Required();
    fields.Add("slots", slots).Required();
    fields.Add("leaveButton", leaveButton).Required();
    fields.Add("topPart", topPart).Required();
    fields.Add("middlePart", middlePart).Required();
    fields.Add("bottomPart", bottomPart).Required();
    fields.Add("offscreenOffset", offscreenOffset);
    fields.Add("slideDuration", slideDuration);
    fields.Add("middlePopDuration", middlePopDuration);
    fields.Add("spinDuration", spinDuration);
    fields.Add("startInterval", startInterval);
    fields.Add("endInterval", endInterval);
}

void WeaponSpinPopup::Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters) {
    Popup::Show(std::move(onDone), std::move(onClosed), parameters);
    leaveButton->onClick.Add(this, &WeaponSpinPopup::Leave);
    Bootstrapper::OnReadyAddListener(this, &WeaponSpinPopup::OnReady);
}

void WeaponSpinPopup::OnReady(IPlayerProfileManager& profiles, IEventBus& bus) {
    // Kept for the spins, which publish from routines that run on after this call.
    eventBus = &bus;
    // Picks only the icons that flash past, never the weapons on offer.
    visualRandom = Rng(static_cast<std::uint64_t>(Time::Frame()));
    const std::vector<WeaponName>& offer = profiles.Get<TowerStructureProfile>()->WeaponForThisLevel;
    // Reveal reads one weapon per slot by index, so a shorter offer would be read past its end.
    // Surplus weapons are ignored.
    if (offer.size() < slots.size()) return Log::Error("Not enough weapons!");
    StartRoutine(Reveal(offer));
}

// The offer is taken by value because the routine outlives its caller, and the profile's list
// might change while it waits.
Routine WeaponSpinPopup::Reveal(std::vector<WeaponName> offer) {
    // Shrunk to nothing first, or the middle would be in view while the other parts are still
    // sliding in.
    middlePart->SetLocalScale({});
    co_await Tweens::Sequence(this)
        .Append(SlideIn(*topPart, offscreenOffset, slideDuration))
        .Join(SlideIn(*bottomPart, -offscreenOffset, slideDuration))
        .Append(Tweens::ScaleTo(*middlePart, Vec3::Uniform(1), middlePopDuration).SetEase(Ease::OutBack))
        .SetRealTime();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // Started without being awaited, so the slots spin side by side and not one after another.
        StartRoutine(Spin(slots[i], offer[i], static_cast<float>(i) * kSlotStagger));
    }
}

Routine WeaponSpinPopup::Spin(Ref<Image> slot, WeaponName weapon, Seconds delay) {
    co_await WaitRealSeconds(delay);
    eventBus->Publish(BusKeys::WeaponWheel);
    for (Seconds elapsed = 0; elapsed < spinDuration;) {
        slot->SetSprite(RandomIconOtherThan(slot->GetSprite()));
        const float progress = elapsed / spinDuration;
        // Squaring keeps the spin fast early on and slows it late: halfway through, 0.5 becomes
        // 0.25, so the interval has gone only a quarter of the way to endInterval. startInterval
        // must be above zero, or elapsed would never leave 0.
        const Seconds interval = Lerp(startInterval, endInterval, progress * progress);
        co_await WaitRealSeconds(interval);
        elapsed += interval;
    }
    // The icons are looked up by the enum's numeric value, so allIcons must follow its order. A
    // weapon beyond the list gets an empty sprite and a disabled image.
    const auto index = static_cast<std::size_t>(weapon);
    slot->SetSprite(index < allIcons.size() ? allIcons[index] : Sprite());
    slot->SetEnabled(index < allIcons.size());
}

// Leaves out the icon on show so that each step is a visible change; if no other exists, the same
// one is returned.
Sprite WeaponSpinPopup::RandomIconOtherThan(Sprite previous) {
    std::vector<Sprite> others = allIcons;
    std::erase(others, previous);
    return others.empty() ? previous : others[visualRandom.Range(0, static_cast<int>(others.size()))];
}

void WeaponSpinPopup::Leave() {
    // Routines and tweens are stopped before the result is reported, so none of them goes on
    // changing a popup that is closing.
    StopAllRoutines();
    Tweens::Kill(this);
    Done(Ref<Object>(&GetObject()));
    Close();
}

}  // namespace pellowin
