/*
 * Flips a state and keeps it in step with an optional group, which remembers the toggle that is
 * on. Taps and setters meet in one switching routine that updates the objects shown, the group and
 * then the listeners.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/scene/scene.h"

namespace pellowin {

void Toggle::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("isOn", isOn);
    fields.Add("group", group);
    fields.Add("whenOn", whenOn);
    fields.Add("whenOff", whenOff);
    fields.Add("onValueChanged", calls);
}

void Toggle::OnPointerClick(const Pointer&) {
    if (!IsUsable()) return;
    Shared<ControlEvents>().OnTapped.Invoke(*this);
    SetIsOn(!isOn);
}

void Toggle::OnCreate() {
    // The first toggle created as on claims the group; later ones that were also on go off,
    // without a report.
    if (isOn && group && !group->current) group->current = this;
    if (group) isOn = group->current.Get() == this;
    ShowState();
}

void Toggle::Switch(bool value, bool notify) {
    // The group's current toggle cannot be switched off directly.
    const bool isPinned = group && !group->allowSwitchOff && group->current.Get() == this;
    if (isOn == value || (isOn && isPinned)) return;
    isOn = value;
    ShowState();
    if (group && isOn) {
        // The group already points to this toggle when the previous one is switched off, so that
        // one is no longer pinned and does not clear the new entry.
        if (Toggle* previous = std::exchange(group->current, this).Get()) previous->Switch(false, notify);
    } else if (group && group->current.Get() == this) {
        group->current = nullptr;
    }
    if (notify) Report(value);
}

void Toggle::Report(bool value) {
    for (DesignerCall& call : calls) {
        call.with = value ? "true" : "false";
        call.Invoke();
    }
    onValueChanged.Invoke(value);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
}

}  // namespace pellowin
