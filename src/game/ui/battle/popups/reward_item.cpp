/*
 * Fills a reward cell in one of two looks, currency or hero item, and clones itself as a template
 * for a list. CopyFor makes the clone and runs Init on it, leaving the template as it was.
 */
#include "game/ui/battle/popups/reward_item.h"

#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pellowin {

void RewardItem::Fields(FieldList& fields) {
    fields.Add("background", background).Required();
    fields.Add("icon", icon).Required();
    fields.Add("amount", amount).Required();
    fields.Add("itemicon", itemicon).Required();
    fields.Add("backgrounds", backgrounds).Required();
}

void RewardItem::Init(bool isHeroItem, int grade, Sprite image, int count) {
    background->SetActive(!isHeroItem);
    icon->GetObject().SetActive(!isHeroItem);
    amount->GetObject().SetActive(!isHeroItem);
    itemicon->GetObject().SetActive(isHeroItem);
    // Grades count from 1 and the list from 0: grade 3 switches on backgrounds[2] alone. A grade
    // of 0 or one past the list switches on none.
    for (int i = 0; i < std::ssize(backgrounds); ++i) backgrounds[i]->SetActive(isHeroItem && grade == i + 1);
    (isHeroItem ? itemicon : icon)->SetSprite(image);
    amount->SetText(std::to_string(count));
}

Object& RewardItem::CopyFor(const RewardItemData& reward, Object& list) const {
    Object& copy = Instantiate(GetObject(), &list);
    copy.Require<RewardItem>().Init(reward.IsHeroItem, reward.Grade, reward.Image, reward.Count);
    copy.SetLocalScale({});
    copy.SetActive(true);
    return copy;
}

}  // namespace pellowin
