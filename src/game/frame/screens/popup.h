#pragma once

#include <any>

#include "engine/scene/object.h"

namespace pellowin {

using PopupParameters = std::vector<std::any>;
/// Takes a popup's answer, which may be empty.
using PopupCallback = std::function<void(const std::any&)>;

/// The parameter at that position; nothing when there is none or it is not exactly a `T`.
template <class T>
std::optional<T> ParameterAt(const PopupParameters& parameters, std::size_t index) {
    const T* value = index < parameters.size() ? std::any_cast<T>(&parameters[index]) : nullptr;
    return value ? std::optional<T>(*value) : std::nullopt;
}

/// The base of every popup. It sits on the root of a template that the catalogue's `Popups` lists.
class Popup : public Component {
public:
    virtual std::string_view Name() const = 0;

    /// Runs just after its creation hooks. An override calls this first, and then answers through `Done`.
    virtual void Show(PopupCallback onDone, std::function<void()> onClosed, const PopupParameters& parameters);
    /// Another popup is about to replace it.
    virtual void Hide(const std::function<void()>& onDone = {});
    virtual void Close() { GetObject().Destroy(); }

    void Actions(ActionList& actions) override;

protected:
    /// Gives the answer to whoever asked for the popup, if they wanted one and still exist.
    void Done(const std::any& answer = {}) const;
    /// Reports the close, however it came about. An override must call it.
    void OnDestroy() override;

private:
    PopupCallback OnDone;
    std::function<void()> OnClosed;
};

/// Covers the screen while a rewarded ad loads. Whoever showed it closes it.
class LoadingSpinnerPopup final : public Popup {
public:
    std::string_view Name() const override { return "LoadingSpinnerPopup"; }
    void Fields(FieldList& fields) override;

private:
    void OnUpdate() override;

    Ref<Object> spinner;
    /// Of one turn.
    Seconds duration = 1;
};

}  // namespace pellowin
