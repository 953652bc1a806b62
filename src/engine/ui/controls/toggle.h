#pragma once

#include "engine/scene/designer_event.h"
#include "engine/ui/controls/control.h"

namespace pellowin {

class Toggle;

/// Keeps at most one of its toggles on. Unless `allowSwitchOff`, the one that is on goes off only for another.
class ToggleGroup final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("allowSwitchOff", allowSwitchOff); }

private:
    friend class Toggle;

    bool allowSwitchOff = false;
    Ref<Toggle> current;
};

/// A switch that a tap flips. The object `whenOn` is active while it `isOn`, and `whenOff` otherwise.
/// The calls that a template lists under `onValueChanged` are given "true" or "false".
class Toggle final : public Control, public IPointerClickHandler {
public:
    Toggle() : Control(kPressScale) {}

    void Fields(FieldList& fields) override;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Switch(value, true); }
    void SetIsOnWithoutNotify(bool value) { Switch(value, false); }

    void OnPointerClick(const Pointer&) override;

    /// Only for a change. In a group, the toggle that goes off reports first.
    Signal<bool> onValueChanged;

private:
    static constexpr float kPressScale = 0.95f;

    void OnCreate() override;

    void Switch(bool value, bool notify);
    void ShowState();
    void Report(bool value);

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Object> whenOn;
    Ref<Object> whenOff;
    std::vector<DesignerCall> calls;
};

}  // namespace pellowin
