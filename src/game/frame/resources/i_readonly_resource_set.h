#pragma once

#include <algorithm>

#include "engine/assets/assets.h"
#include "game/frame/resources/resources_address.h"

namespace pellowin {

/// A view of one set of the catalogue, whose content is of type `T`.
///
/// A load answers inside the call when its content is loaded already or nothing matches, and otherwise on a later
/// frame, unless its owner is gone by then. Content that is absent, broken or of another type is null, or is left out
/// of a list, and the set reports it once. So null from an entry that `FirstOrDefault` finds means that the content is
/// at fault, and null from none that what asked for it is.
template <class T>
class IReadonlyResourceSet {
public:
    using Entries = std::vector<const ResourcesAddress*>;
    /// In the order of the entries.
    using Dictionary = std::vector<std::pair<const ResourcesAddress*, T*>>;
    using OnFindOne = std::function<void(T*)>;
    using OnFindAll = std::function<void(const std::vector<T*>&)>;
    using OnFindDictionary = std::function<void(const Dictionary&)>;

    IReadonlyResourceSet(const ResourcesSet& set) : set(set) {}

    void LoadFirstOrDefault(Owner owner, const ResourcePredicate& predicate, OnFindOne onFind) const {
        Load(owner, set, First(predicate), AsOne(std::move(onFind)));
    }
    void LoadWhere(Owner owner, const ResourcePredicate& predicate, OnFindAll onFind) const {
        Load(owner, set, Where(predicate), AsList(std::move(onFind)));
    }
    void LoadWhereDictionary(Owner owner, const ResourcePredicate& predicate, OnFindDictionary onFind) const {
        Load(owner, set, Where(predicate), std::move(onFind));
    }

    /// For routines to await. They spend a frame on each entry that is not loaded yet.
    Routine ILoadFirstOrDefault(const ResourcePredicate& predicate, OnFindOne onFind) const {
        return LoadInTurn(&set, First(predicate), AsOne(std::move(onFind)));
    }
    Routine ILoadWhere(const ResourcePredicate& predicate, OnFindAll onFind) const {
        return LoadInTurn(&set, Where(predicate), AsList(std::move(onFind)));
    }

    /// These two load inside the call. For a purchase, whose payment and goods must not be split over frames.
    T* LoadNow(const ResourcePredicate& predicate) const {
        const ResourcesAddress* entry = FirstOrDefault(predicate);
        return entry ? LoadNow(*entry) : nullptr;
    }
    T* LoadNow(const ResourcesAddress& entry) const { return Content(set, entry); }
    Dictionary LoadAllNow(const ResourcePredicate& predicate) const {
        Dictionary found;
        for (const ResourcesAddress* entry : Where(predicate)) Collect(set, entry, found);
        return found;
    }

    /// These two load nothing.
    const ResourcesAddress* FirstOrDefault(const ResourcePredicate& predicate) const {
        return set.FirstOrDefault(predicate);
    }
    Entries Where(const ResourcePredicate& predicate) const { return set.Where(predicate); }

private:
    Entries First(const ResourcePredicate& predicate) const {
        const ResourcesAddress* entry = FirstOrDefault(predicate);
        return entry ? Entries{entry} : Entries{};
    }

    static bool IsLoaded(const ResourcesAddress* entry) {
        return Shared<Assets>().IsLoaded(kShelfOf<T>, entry->Address);
    }

    static T* Content(const ResourcesSet& set, const ResourcesAddress& entry) {
        try {
            return &Shared<Assets>().Load<T>(entry.Address);
        } catch (const DataError& mistake) {
            set.ReportUnloadable(entry, mistake.what());
            return nullptr;
        }
    }

    static void Collect(const ResourcesSet& set, const ResourcesAddress* entry, Dictionary& found) {
        if (T* content = Content(set, *entry)) found.emplace_back(entry, content);
    }

    static void Load(Owner owner, const ResourcesSet& set, Entries entries, OnFindDictionary onFind) {
        const bool isAllLoaded = std::ranges::all_of(entries, IsLoaded);
        const auto answer = [&set, entries = std::move(entries), onFind = std::move(onFind)] {
            Dictionary found;
            for (const ResourcesAddress* entry : entries) Collect(set, entry, found);
            if (onFind) onFind(found);
        };
        if (isAllLoaded) {
            answer();
        } else {
            StartRoutine(owner, OnNextFrame(answer));
        }
    }

    static Routine OnNextFrame(std::function<void()> action) {
        co_await NextFrame();
        action();
    }

    static Routine LoadInTurn(const ResourcesSet* set, Entries entries, OnFindDictionary onFind) {
        Dictionary found;
        for (const ResourcesAddress* entry : entries) {
            if (!IsLoaded(entry)) co_await NextFrame();
            Collect(*set, entry, found);
        }
        onFind(found);
    }

    static OnFindDictionary AsOne(OnFindOne onFind) {
        return [onFind = std::move(onFind)](const Dictionary& found) {
            if (onFind) onFind(found.empty() ? nullptr : found.front().second);
        };
    }

    static OnFindDictionary AsList(OnFindAll onFind) {
        return [onFind = std::move(onFind)](const Dictionary& found) {
            std::vector<T*> contents;
            for (const auto& [entry, content] : found) contents.push_back(content);
            if (onFind) onFind(contents);
        };
    }

    const ResourcesSet& set;
};

}  // namespace pellowin
