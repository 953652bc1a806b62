#pragma once

#include "engine/ui/text.h"

namespace pellowin {

/// A pip that lights up.
class LevelIndicator final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields.Add("off", off);
        fields.Add("on", on).Required();
    }

    void Init(bool isEnabled) { on->SetActive(isEnabled); }

private:
    Ref<Object> off;
    Ref<Object> on;
};

/// A button that bears a level's name.
class LevelChangerButton final : public Component {
public:
    void Fields(FieldList& fields) override { fields.Add("levelName", levelName).Required(); }

    void SetLevelName(std::string_view name) { levelName->SetText(name); }

private:
    Ref<Text> levelName;
};

}  // namespace pellowin
