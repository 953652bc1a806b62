#pragma once

#include <vector>

#include "core/signal.h"
#include "engine/scene/object.h"

namespace pellowin {

class IEventBus;
class RecyclingList;

/// What every `RecycledRows` does, whatever its rows hold.
class RecycledRowsBase : public Component {
public:
    /// After `SetData`.
    Signal<> OnItemsSet;

protected:
    /// With a `tickStep` above 0, scrolling publishes "TowerScroll" each time it has gone that share of the whole way.
    explicit RecycledRowsBase(float tickStep) : tickStep(tickStep) {}

    RecyclingList& List() const;
    void ResetItems(std::size_t count);
    /// The child of that name, which a row's pattern must have.
    static Object& FaceOf(const Object& row, std::string_view name);

private:
    virtual void Bind(Object& row, int index) = 0;

    void OnCreate() override;
    void Tick(float normalizedPosition);

    float tickStep;
    IEventBus* eventBus = nullptr;
    int lastCenteredIndex = -1;
};

/// The records behind the recycling list of its object. A subclass says how a row shows one.
template <class Row>
class RecycledRows : public RecycledRowsBase {
public:
    void SetData(std::vector<Row> rows) {
        SetItems(std::move(rows));
        OnItemsSet.Invoke();
    }

    void SetItems(std::vector<Row> rows) {
        Data = std::move(rows);
        ResetItems(Data.size());
    }

    void AddItemsAt(std::size_t index, const std::vector<Row>& rows) {
        Data.insert(At(index), rows.begin(), rows.end());
        ResetItems(Data.size());
    }

    void RemoveItemsFrom(std::size_t index, std::size_t count) {
        Data.erase(At(index), At(index + count));
        ResetItems(Data.size());
    }

protected:
    explicit RecycledRows(float tickStep = 0) : RecycledRowsBase(tickStep) {}

    std::vector<Row> Data;

private:
    auto At(std::size_t index) { return index < Data.size() ? Data.begin() + index : Data.end(); }
};

}  // namespace pellowin
