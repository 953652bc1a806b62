/*
 * Keeps one slot for each path and fills it on first load: the shelf resolves the document,
 * `Build` makes the asset, and the slot then owns it. Fields hold slots rather than assets, so
 * naming an asset does not build it. The types that fields expect gather in `uses`, which
 * `CheckAll` tests once it has tried to load everything.
 */
#include "engine/assets/assets.h"

#include <algorithm>

#include "core/log.h"
#include "engine/assets/template_builder.h"

namespace pellowin {

Assets::Assets(ContentPaths paths) : paths(std::move(paths)) {
    // `this->` matters here: the parameter of the same name has been moved from.
    AddDirectory(this->paths.content);
}

void Assets::AddDirectory(const std::filesystem::path& contentDirectory) {
    for (DocumentShelf& shelf : shelves) shelf.AddDirectory(contentDirectory);
}

bool Assets::IsLoaded(Shelf shelf, std::string_view path) const {
    // Looks without `SlotOf`, so that asking creates no slot.
    const StringMap<AssetSlot>& known = slots[static_cast<int>(shelf)];
    const auto found = known.find(path);
    return found != known.end() && found->second.asset;
}

std::vector<std::string> Assets::CheckAll() {
    std::vector<std::string> mistakes;
    const auto check = [&](const auto& step) {
        try {
            step();
        } catch (const std::exception& mistake) {
            // One broken file can fail many loads, so each message is kept once.
            if (std::ranges::find(mistakes, mistake.what()) == mistakes.end()) mistakes.emplace_back(mistake.what());
        }
    };

    std::vector<AssetSlot*> all;
    for (const Shelf shelf : {Shelf::Data, Shelf::Templates}) {
        check([&] {
            for (const std::string& path : Documents(shelf).List()) all.push_back(&SlotOf(shelf, path));
        });
    }
    for (AssetSlot* slot : all) check([&] { Load(*slot); });
    for (AssetSlot* slot : all) {
        // Walks a copy, because `Load` may build an asset that failed before and so note further
        // uses.
        for (const AssetSlot::Fits use : std::vector(slot->uses)) check([&] { Load(*slot, use); });
    }
    return mistakes;
}

AssetSlot& Assets::SlotOf(Shelf shelf, std::string_view path) {
    StringMap<AssetSlot>& known = slots[static_cast<int>(shelf)];
    if (const auto found = known.find(path); found != known.end()) return found->second;
    return known.emplace(path, AssetSlot{shelf, std::string(path)}).first->second;
}

AssetSlot& Assets::BuildInPlace(Shelf shelf, const DataNode& node) {
    // A deque keeps its elements in place as it grows, so `slot` stays good when `Build` adds
    // nested ones.
    AssetSlot& slot = slotsInPlace.emplace_back(shelf, node.key);
    Build(slot, node);
    return slot;
}

void Assets::NoteUse(AssetSlot& slot, AssetSlot::Fits fits) {
    if (std::ranges::find(slot.uses, fits) == slot.uses.end()) slot.uses.push_back(fits);
}

Asset& Assets::Load(AssetSlot& slot, AssetSlot::Fits fits) {
    if (!slot.asset) {
        const DataNode& document = Documents(slot.shelf).Resolved(slot.path);
        // The flag is cleared only on failure, so that a later try reports the real mistake and
        // not a cycle. After success the asset is set and the flag is no longer read.
        if (std::exchange(slot.isLoading, true)) document.Fail("a cycle: it is needed while it is being loaded");
        try {
            Build(slot, document);
        } catch (const std::exception&) {
            slot.isLoading = false;
            throw;
        }
    }
    if (fits && !fits(*slot.asset)) throw DataError(slot.path + ": it is used as an asset of another type");
    return *slot.asset;
}

Asset* Assets::TryLoad(Shelf shelf, std::string_view path) {
    try {
        // Absence is asked first, so it gives null without a log entry.
        return Exists(shelf, path) ? &Load(SlotOf(shelf, path)) : nullptr;
    } catch (const DataError& mistake) {
        Log::Exception(mistake);
        return nullptr;
    }
}

void Assets::Build(AssetSlot& slot, const DataNode& document) {
    if (slot.shelf == Shelf::Templates) {
        slot.asset = std::make_unique<Template>(BuildPrototype(slot.path.substr(slot.path.rfind('/') + 1), document));
    } else {
        slot.asset = ReadTyped<Asset>(document);
    }
    // Set last, so `AssetPath()` is still empty while the fields are read and validated.
    slot.asset->assetPath = slot.path;
}

void ReadTypedFields(Reflected& object, const DataNode& node) {
    std::string type;
    FieldList fields = FieldsOf(object);
    fields.Add("type", type);
    FieldReader reader;
    fields.Read(node, reader);
    // The object goes in as a `Reflected*`, so the cast back from `void*` must name that same
    // type.
    codec::Validate(node, &object, [](void* erased) { static_cast<Reflected*>(erased)->Validate(); });
}

}  // namespace pellowin
