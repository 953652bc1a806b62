#pragma once

#include "engine/scene/object.h"

namespace pellowin {

/// Hides its object in some variants of the app. The one that is built here answers to two of the flags.
class DisableObjectBaseOnBuild final : public Component {
public:
    void Fields(FieldList& fields) override {
        fields.Add("DisableForBazar", DisableForBazar);
        fields.Add("DisableForMykey", DisableForMykey);
        fields.Add("DisableForGooglePlay", DisableForGooglePlay);
        fields.Add("DisableForRelease", DisableForRelease);
        fields.Add("DisableForDebug", DisableForDebug);
    }

private:
    void OnCreate() override {
        if (DisableForRelease || DisableForMykey) GetObject().SetActive(false);
    }

    bool DisableForBazar = false;
    bool DisableForMykey = false;
    bool DisableForGooglePlay = false;
    bool DisableForRelease = false;
    bool DisableForDebug = false;
};

}  // namespace pellowin
