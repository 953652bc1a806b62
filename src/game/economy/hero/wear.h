#pragma once

namespace pellowin {

class HeroItemSO;
class HeroProfile;

/// Writes the item's id and kind into its slot. What was there is overwritten, and the inventory is left alone.
void Wear(HeroProfile& hero, const HeroItemSO& item);

}  // namespace pellowin
