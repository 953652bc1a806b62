#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/scene/scene.h"

namespace pellowin {

/// A tree of objects to make copies of, read from `content/templates/<path>.yaml`:
///
///     extends: Enemies/Base        # optional: start from another template and override what follows
///     position: [0, 1]             # also: name, rotation (degrees about z, or [x, y, z]), scale, tag, layer, active
///     BoxCollider: {size: [1, 2]}  # a capitalised key is a component; a second of one type is `BoxCollider#2`
///     EnemyAimController: remove   # drops what was inherited
///     children:
///       Model: {extends: Rigs/Walker}
///       Model/Body/Head:           # a path overrides an inherited descendant
///         SpriteRenderer: {sprite: zombiecity/enemies/head}
///
/// Maps merge key by key; a list replaces the inherited one. A child without a `layer` has its parent's.
///
/// A reference to an object or component is a name (`Head`), a path (`Model/Body`, `../Icon`) or `.` for its own
/// object. The first name is looked for below the own object, then below each ancestor in turn, shallowest first. So
/// references inside an embedded template keep meaning what they meant.
class Template final : public Asset {
public:
    explicit Template(Object& root) : root(&root) {}

    /// The prototype: read it, never change it. It is outside the scene and no hook runs on it.
    const Object& Root() const { return *root; }

private:
    Ref<Object> root;
};

/// Copies a template or a live object into the scene, as the last child of `parent` with the original's local pose.
/// Unless the copy is inactive, its creation and enable hooks run inside the call.
Object& Instantiate(const Object& original, Object* parent = nullptr);
/// The same, with a world pose that is set before any hook runs.
Object& Instantiate(const Object& original, Vec3 position, const Rotation& rotation = {}, Object* parent = nullptr);

inline Object& Instantiate(const Template& source, Object* parent = nullptr) {
    return Instantiate(source.Root(), parent);
}

inline Object& Instantiate(const Template& source, Vec3 position, const Rotation& rotation = {},
                           Object* parent = nullptr) {
    return Instantiate(source.Root(), position, rotation, parent);
}

}  // namespace pellowin
