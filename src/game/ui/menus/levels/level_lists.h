#pragma once

#include <map>
#include <vector>

#include "engine/assets/template.h"
#include "game/ui/menus/scrolling/recycled_rows.h"

namespace pellowin {

class IPoolSystem;
class LevelScreen;
class LevelThumbnail;

/// A list of the level road's rows.
class IlevelItemList {
public:
    struct LevelItemData {
        TemplateRef cell;
        bool isComplete = false;
        bool isLocked = false;
        std::string name;
        float difficulty = 0;
        int levelIndex = 0;
    };
    using Rows = std::vector<LevelItemData>;

protected:
    ~IlevelItemList() = default;
};

/// The level road on the recycling list of its object: only the rows in view exist.
class LevelScreenListAdapter final : public RecycledRows<IlevelItemList::LevelItemData>, public IlevelItemList {
public:
    LevelScreenListAdapter() : RecycledRows(kTickStep) {}

    /// What a tap on any row does.
    void Init(std::function<void()> newOnClick) { onClick = std::move(newOnClick); }

    /// Puts that level's row at the top of the view, if it has one.
    void ScrollToLevel(int levelIndex);
    /// Once the list has scrolled into place. Nothing plays unless the completed level is in view.
    void PlayUnlockSequence(int completedLevel, int unlockedLevel);

private:
    static constexpr float kTickStep = 0.0025f;

    void Bind(Object& row, int position) override;
    Routine UnlockSequence(int completedLevel, int unlockedLevel);
    /// -1 when it has no row.
    int PositionOf(int levelIndex) const;
    LevelThumbnail* ThumbnailInView(int levelIndex) const;

    std::function<void()> onClick;
};

/// The same road with every row alive, each made from its own template. It suits a short list.
class levelItemList final : public Component, public IlevelItemList {
public:
    void Fields(FieldList& fields) override;

    void SetData(const Rows& rows);
    void PlayUnlockSequence(int completedLevel, int unlockedLevel);

private:
    void OnCreate() override;
    LevelThumbnail* ThumbnailOf(int levelIndex) const;

    Ref<LevelScreen> levelScreen;
    /// The rows become its siblings.
    Ref<Object> cell;
    std::map<int, Ref<LevelThumbnail>> thumbnails;
    IPoolSystem* poolsystem = nullptr;
};

}  // namespace pellowin
