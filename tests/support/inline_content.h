#pragma once

#include <string>

#include "engine/assets/assets.h"

// Designer files that are written in a test. They last as long as the current scene.

namespace pellowin {

inline void AddTemplate(std::string path, std::string yaml) {
    Shared<Assets>().Documents(Shelf::Templates).AddText(std::move(path), std::move(yaml));
}

inline void AddData(std::string path, std::string yaml) {
    Shared<Assets>().Documents(Shelf::Data).AddText(std::move(path), std::move(yaml));
}

/// Adds a template under a path of its own, and answers that path.
inline std::string AddUnnamedTemplate(std::string yaml) {
    struct Unnamed {
        int count = 0;
    };
    std::string path = "Spawned" + std::to_string(++Shared<Unnamed>().count);
    AddTemplate(path, std::move(yaml));
    return path;
}

/// Makes an object from the text of a template.
inline Object& Spawn(std::string yaml, Object* parent = nullptr) {
    return Instantiate(Shared<Assets>().Load<Template>(AddUnnamedTemplate(std::move(yaml))), parent);
}

}  // namespace pellowin
