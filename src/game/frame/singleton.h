#pragma once

#include "engine/assets/assets.h"

namespace pellowin {

/// The base of a component of which there is one, made on first use on an object named after its type.
template <class T>
class SingletonComponent : public Component {
public:
    static T& Instance() {
        Ref<T>& instance = Shared<State>().instance;
        if (instance) return *instance;

        // The object waits inactive, so that the component's own `OnCreate` already finds the instance.
        Object& object = Scene::Current().Create({});
        object.SetActive(false);
        instance = &object.Add<T>();
        object.SetName(std::string(Shared<TypeRegistry>().NameOf(*instance)));
        object.SetActive(true);
        return *instance;
    }

private:
    struct State {
        Ref<T> instance;
    };
};

/// The base of a data asset of which there is one, at the path that is its type's name.
template <class T>
class SingletonAsset : public Asset {
public:
    /// Null when there is none.
    static T* Instance() { return Shared<Assets>().TryLoad<T>(Shared<TypeRegistry>().NameOf(T())); }
};

}  // namespace pellowin
