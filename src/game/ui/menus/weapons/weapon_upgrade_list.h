#pragma once

#include "game/contracts/i_weapon_service.h"
#include "game/ui/menus/scrolling/recycled_rows.h"

namespace pellowin {

class Image;
class IPoolSystem;
class Text;

/// What one level of a weapon gives: bright once it is owned or next, dim before.
class WeaponUpgradeCard final : public Component {
public:
    void Fields(FieldList& fields) override;

    void Init(bool isEnabled, bool isAvailable, int unlockLevel, Sprite icon, std::string_view effectText);

private:
    struct Face {
        Ref<Text> level;
        Ref<Image> icon;
        Ref<Text> effect;

        void Fields(FieldList& fields);
    };

    Ref<Object> enabledObj;
    Ref<Object> availableObj;
    Ref<Object> disabledObj;
    Face enabledFace;
    Face disabledFace;
};

/// Shows what each level of a weapon gives.
class IWeaponUpgradeList {
public:
    virtual void SetData(std::vector<UpgradeEffectData> rows) = 0;

protected:
    ~IWeaponUpgradeList() = default;
};

/// On the recycling list of its object.
class WeaponUpgradeListAdapter final : public RecycledRows<UpgradeEffectData>, public IWeaponUpgradeList {
public:
    void SetData(std::vector<UpgradeEffectData> rows) override { RecycledRows::SetData(std::move(rows)); }

private:
    void Bind(Object& row, int index) override;
};

/// With every card alive, as pooled siblings of the hidden card `cell`. It suits a short list.
class WeaponUpgradeList final : public Component, public IWeaponUpgradeList {
public:
    void Fields(FieldList& fields) override { fields.Add("cell", cell).Required(); }
    void SetData(std::vector<UpgradeEffectData> rows) override;

private:
    void OnCreate() override;

    Ref<Object> cell;
    std::vector<Ref<Object>> cards;
    IPoolSystem* poolSystem = nullptr;
};

}  // namespace pellowin
