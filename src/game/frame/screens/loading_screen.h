#pragma once

#include "engine/scene/component.h"

namespace pellowin {

class Image;
class Text;

/// Covers start-up. Its bar follows the progress at no more than one whole bar a second.
class LoadingScreen final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// From 0 to 1.
    void SetValue(float value);
    /// The English title, which is also the key of its translations.
    void SetTitle(std::string_view title);
    void SetVersion(std::string_view value);

private:
    void OnUpdate() override;

    Ref<Image> fillValue;
    Ref<Text> txtTitle;
    Ref<Text> txtValue;
    Ref<Text> txtGameVersion;
    float targetValue = 0;
};

}  // namespace pellowin
