/*
 * Resolves designer calls by name: each component offers its actions to an `ActionList`, which
 * takes the first match and ignores the rest.
 */
#include "engine/scene/designer_event.h"

#include "engine/scene/object.h"

namespace pellowin {

bool CallAction(Object& target, std::string_view action, std::string_view argument, bool run) {
    ActionList actions(run ? ActionList::Mode::Run : ActionList::Mode::Find, action, argument);
    // Indexed, with the size read anew each time, because a running action may add components.
    for (std::size_t i = 0; i < target.Components().size() && !actions.WasFound(); ++i) {
        target.Components()[i]->Actions(actions);
    }
    // Offered last, so a component that lists its own "Destroy" takes precedence.
    actions.Add("Activate", [&] { target.SetActive(true); });
    actions.Add("Deactivate", [&] { target.SetActive(false); });
    actions.Add("Destroy", [&] { target.Destroy(); });
    return actions.WasFound();
}

void DesignerCall::Fields(FieldList& fields) {
    fields.Add("target", target);
    fields.Add("call", call).Required();
    fields.Add("with", with);
}

void DesignerCall::Read(const DataNode& node, FieldReader& reader) {
    // Sets the default target first; a `target` in the node then replaces it.
    Field::Of(target).Read(DataNode::Word("."), reader);
    FieldsOf(*this).Read(node, reader);
    if (!target || !CallAction(*target, call, with, false)) node.Find("call")->Expected("an action of its target");
}

void DesignerCall::Invoke() const {
    if (target) CallAction(*target, call, with);
}

DesignerEvent& DesignerEvent::operator=(const DesignerEvent& other) {
    // The listeners already on this event stay.
    calls = other.calls;
    return *this;
}

void DesignerEvent::Invoke() const {
    for (const DesignerCall& call : calls) call.Invoke();
    listeners.Invoke();
}

}  // namespace pellowin
