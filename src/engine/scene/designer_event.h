#pragma once

#include <string>
#include <vector>

#include "core/fields.h"
#include "core/signal.h"

namespace pellowin {

class Object;

/// A call that a designer writes in a template: `{target: Sparks, call: Play}`, with an optional text `with`.
/// It goes to the first of the target's components that lists the action. Every object also answers `Activate`,
/// `Deactivate` and `Destroy`. Without a `target` it goes to the object that holds the call.
struct DesignerCall {
    Ref<Object> target;
    std::string call;
    std::string with;

    void Fields(FieldList& fields);
    void Read(const DataNode& node, FieldReader& reader);
    void Invoke() const;
};

/// Runs (or only looks for) an action of an object or its components. False when none has it.
bool CallAction(Object& target, std::string_view action, std::string_view argument = {}, bool run = true);

/// An event that designers bind in a template, as a list of calls, and that code can listen to as well.
class DesignerEvent {
public:
    void Fields(FieldList& fields) { fields.Add("calls", calls); }
    void Read(const DataNode& node, FieldReader& reader) { Field::Of(calls).Read(node, reader); }

    DesignerEvent() = default;
    /// A copy has the designer's calls and none of the listeners.
    DesignerEvent(const DesignerEvent& other) : calls(other.calls) {}
    DesignerEvent& operator=(const DesignerEvent& other);

    /// As `Signal::Add`.
    template <class Who, class Listener>
    void Add(Who owner, Listener listener) {
        listeners.Add(owner, std::move(listener));
    }
    void Remove(Owner owner) { listeners.Remove(owner); }
    /// The designer's calls stay.
    void Clear() { listeners.Clear(); }

    /// The designer's calls, then the listeners.
    void Invoke() const;

private:
    std::vector<DesignerCall> calls;
    Signal<> listeners;
};

}  // namespace pellowin
