#pragma once

namespace pellowin {

enum class ShopPage { Gear, TopUp, Gems };

/// The data with which "ShopScreen" is opened on one of its pages.
struct ShopScreenData {
    ShopPage Page = ShopPage::Gear;
};

}  // namespace pellowin
