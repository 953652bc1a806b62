#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/balance/reward_item_data.h"

namespace pellowin {

class Image;
class Text;

/// One cell of a reward popup: an amount of a currency, or a hero item on the background of its grade.
class RewardItem final : public Component {
public:
    void Fields(FieldList& fields) override;
    void Init(bool isHeroItem, int grade, Sprite image, int count);
    /// A filled copy of this cell under `list`. It holds its place there, at scale 0 until it is revealed.
    Object& CopyFor(const RewardItemData& reward, Object& list) const;

private:
    Ref<Object> background;
    Ref<Image> icon;
    Ref<Text> amount;
    Ref<Image> itemicon;
    /// From grade 1.
    std::vector<Ref<Object>> backgrounds;
};

}  // namespace pellowin
