/*
 * Builds a detached tree of objects from a template's document and resolves the references between
 * them. PrototypeBuilder first creates every object and attaches every component, then reads the
 * components' fields, then validates them. While fields are read, ComponentReader turns each
 * written path into an object or component of the finished tree. If a step throws, the half-built
 * tree is destroyed and the error goes on to the caller.
 */
#include "engine/assets/template_builder.h"

#include <cctype>

#include "engine/assets/layers.h"
#include "engine/scene/scene.h"

namespace pellowin {
namespace {

/// The shallowest object of that name in the tree, its root last.
Object* FindShallowest(Object& scope, std::string_view name) {
    // A breadth-first search: children are queued level by level, so the first match is the
    // shallowest, and among equals the earliest in the queue.
    std::vector<Object*> queue(scope.Children().begin(), scope.Children().end());
    // Counts by index because the insertion below may reallocate the queue, which would invalidate
    // iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (queue[i]->Name() == name) return queue[i];
        queue.insert(queue.end(), queue[i]->Children().begin(), queue[i]->Children().end());
    }
    return scope.Name() == name ? &scope : nullptr;
}

Object* FindNearest(Object& from, std::string_view name) {
    // Each wider scope takes in the whole subtree of the next ancestor, and that ancestor's own
    // name is compared last.
    for (Object* scope = &from; scope; scope = scope->Parent()) {
        if (Object* found = FindShallowest(*scope, name)) return found;
    }
    return nullptr;
}

Object* FollowPath(Object& from, std::string_view path) {
    Object* at = &from;
    bool isFirstStep = true;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            at = at->Parent();
        } else if (step != ".") {
            // Only the first step searches the tree. Later ones must be direct children, so
            // `Model/Body` finds the nearest Model and then its child Body, and `../Icon` looks
            // only among the parent's children.
            at = isFirstStep ? FindNearest(*at, step) : at->FindChild(step);
        }
        // Also ends a path that climbs above the root, where Parent gives null.
        if (!at) break;
        isFirstStep = false;
    }
    return at;
}

/// Reads the fields of one object's components.
class ComponentReader final : public FieldReader {
public:
    explicit ComponentReader(Object& object) : object(object) {}

    Tracked& FindLink(const DataNode& path, Fits fits) override {
        Object* target = FollowPath(object, path.Scalar("an object's name or path"));
        if (!target) path.Expected("an object of this template");
        // The object itself is tried before its components, of which the first that fits wins.
        if (fits(*target)) return *target;
        for (const auto& component : target->Components()) {
            if (fits(*component)) return *component;
        }
        path.Expected("an object with the kind of component that this field needs");
    }

private:
    Object& object;
};

/// Makes the whole tree first and reads the components' fields afterwards, so that references may point anywhere.
class PrototypeBuilder {
public:
    void Build(Object& root, const DataNode& document) {
        Shape(root, document);
        for (const auto& [component, node] : components) ReadFields(*component, *node);
        // Validation waits until all fields are read, so a component may look at others that come
        // later in the document.
        for (const auto& [component, node] : components) {
            // The pointer was erased as a Component*, so it must be cast back to exactly that
            // type.
            codec::Validate(*node, component, [](void* erased) { static_cast<Component*>(erased)->Validate(); });
        }
    }

private:
    void Shape(Object& object, const DataNode& node) {
        for (const DataNode& member : node.Members()) {
            // The cast is needed because std::isupper is undefined for negative char values, which
            // bytes outside ASCII may have.
            if (std::isupper(static_cast<unsigned char>(member.key[0]))) {
                AddComponent(object, member);
            } else if (member.key != "children") {
                SetProperty(object, member);
            }
        }
        // Children come after all other members, so they inherit the object's layer even where
        // `layer` is written below `children`.
        const DataNode* children = node.Find("children");
        if (!children) return;
        for (const DataNode& childNode : children->Members()) {
            Object& child = Scene::Current().Create(childNode.key, &object);
            // Set before Shape, so that a `layer` of the child's own replaces it.
            child.SetLayer(object.Layer());
            Shape(child, childNode);
        }
    }

    static void SetProperty(Object& object, const DataNode& member) {
        if (member.key == "name") {
            object.SetName(member.Scalar());
        } else if (member.key == "position") {
            object.SetLocalPosition(ReadAs<Vec3>(member));
        } else if (member.key == "rotation") {
            object.SetLocalRotation(member.IsList() ? Rotation::FromEuler(ReadAs<Vec3>(member))
                                                    : Rotation::AboutZ(ReadAs<float>(member)));
        } else if (member.key == "scale") {
            // Two numbers leave z unscaled: [2, 3] becomes (2, 3, 1).
            const bool isFlat = member.children.size() == 2;
            object.SetLocalScale(isFlat ? Vec3(ReadAs<Vec2>(member), 1) : ReadAs<Vec3>(member));
        } else if (member.key == "tag") {
            object.SetTag(Layers::Current().ReadTag(member));
        } else if (member.key == "layer") {
            object.SetLayer(Layers::Current().ReadLayer(member));
        } else if (member.key == "active") {
            object.SetActive(ReadAs<bool>(member));
        } else {
            member.Fail(
                "unknown key; expected a component or one of: extends, name, position, rotation, scale, tag, layer, "
                "active, children");
        }
    }

    void AddComponent(Object& object, const DataNode& node) {
        // `BoxCollider#2` creates a BoxCollider; without a `#`, find gives npos and the whole key
        // is taken.
        auto component = Shared<TypeRegistry>().Create<Component>(node.key.substr(0, node.key.find('#')));
        if (!component) node.Fail("unknown key; expected the name of a component type");
        // Keeps a pointer to the node, so the document must outlive the builder.
        components.emplace_back(&object.Attach(std::move(component)), &node);
    }

    static void ReadFields(Component& component, const DataNode& node) {
        // Starts from the component's present state, so that a document without `enabled` leaves
        // it as it was.
        bool enabled = component.IsEnabled();
        FieldList fields = FieldsOf(component);
        fields.Add("enabled", enabled);
        ComponentReader reader(component.GetObject());
        fields.Read(node, reader);
        component.SetEnabled(enabled);
    }

    std::vector<std::pair<Component*, const DataNode*>> components;
};

}  // namespace

Object& BuildPrototype(std::string name, const DataNode& document) {
    Object& root = Scene::Current().CreateDetached(std::move(name));
    try {
        PrototypeBuilder().Build(root, document);
    } catch (const std::exception&) {
        root.Destroy();
        throw;
    }
    return root;
}

}  // namespace pellowin
