#pragma once

#include <deque>

#include "engine/assets/document_shelf.h"
#include "engine/assets/template.h"
#include "platform/content_paths.h"

namespace pellowin {

/// The place of one asset, which references point at before it is loaded.
struct AssetSlot {
    using Fits = bool (*)(const Asset&);

    Shelf shelf;
    std::string path;
    std::unique_ptr<Asset> asset;
    /// What the fields that name it take it for.
    std::vector<Fits> uses;
    bool isLoading = false;
};

/// Loads data assets and templates by path, each once. Reach it as `Shared<Assets>()`.
class Assets {
public:
    explicit Assets(ContentPaths paths);

    const ContentPaths& Paths() const { return paths; }
    DocumentShelf& Documents(Shelf shelf) { return shelves[static_cast<int>(shelf)]; }
    /// Lays another tree of `data/` and `templates/` over the game's own. For tests and tools.
    void AddDirectory(const std::filesystem::path& contentDirectory);

    bool Exists(Shelf shelf, std::string_view path) { return Documents(shelf).Exists(path); }
    bool IsLoaded(Shelf shelf, std::string_view path) const;

    /// Throws `DataError` when it is absent, has a mistake or is no `T`.
    template <class T>
    T& Load(std::string_view path) {
        return static_cast<T&>(Load(SlotOf(kShelfOf<T>, path), IsA<T>));
    }

    /// Null when it is absent or no `T`, and also, after logging it, when it has a mistake.
    template <class T>
    T* TryLoad(std::string_view path) {
        return dynamic_cast<T*>(TryLoad(kShelfOf<T>, path));
    }

    /// Answers as `TryLoad` does: inside the call when it is loaded already, and else on the next frame.
    template <class T>
    void LoadAsync(std::string path, Owner owner, std::function<void(T*)> onDone) {
        StartRoutine(owner, LoadAndAnswer<T>(std::move(path), std::move(onDone)));
    }

    /// Every data asset in a folder that is a `T`, in the order of their paths.
    template <class T>
    std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> all;
        for (const std::string& path : Documents(kShelfOf<T>).List(std::string(folder) + '/')) {
            if (T* asset = dynamic_cast<T*>(&Load(SlotOf(kShelfOf<T>, path)))) all.push_back(asset);
        }
        return all;
    }

    /// Loads every file and answers the mistakes in them, a line each.
    std::vector<std::string> CheckAll();

private:
    friend class AssetLink;

    template <class T>
    static bool IsA(const Asset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }

    template <class T>
    Routine LoadAndAnswer(std::string path, std::function<void(T*)> onDone) {
        if (!IsLoaded(kShelfOf<T>, path)) co_await NextFrame();
        onDone(TryLoad<T>(path));
    }

    AssetSlot& SlotOf(Shelf shelf, std::string_view path);
    AssetSlot& BuildInPlace(Shelf shelf, const DataNode& node);
    static void NoteUse(AssetSlot& slot, AssetSlot::Fits fits);
    Asset& Load(AssetSlot& slot, AssetSlot::Fits fits = nullptr);
    Asset* TryLoad(Shelf shelf, std::string_view path);
    static void Build(AssetSlot& slot, const DataNode& document);

    ContentPaths paths;
    std::array<DocumentShelf, 2> shelves{DocumentShelf("data"), DocumentShelf("templates")};
    std::array<StringMap<AssetSlot>, 2> slots;
    std::deque<AssetSlot> slotsInPlace;
};

/// For routines: `Template& tower = co_await LoadAsset<Template>("Tower");` waits a frame unless it is loaded
/// already, and throws as `Assets::Load` does.
template <class T>
class LoadAsset : public Wait {
public:
    explicit LoadAsset(std::string path) : path(std::move(path)) {}

    bool await_ready() const { return Shared<Assets>().IsLoaded(kShelfOf<T>, path); }
    T& await_resume() const { return Shared<Assets>().Load<T>(path); }

private:
    std::string path;
};

/// Reads the fields of `object` from `node`, whose `type` key it passes over, and validates it.
void ReadTypedFields(Reflected& object, const DataNode& node);

/// Reads a map with a `type` and that type's fields. Throws `DataError`, also when the type is no `Base`.
template <class Base>
std::unique_ptr<Base> ReadTyped(const DataNode& node) {
    const DataNode* type = node.Find("type");
    if (!type) node.Expected("a map with a type");
    std::unique_ptr<Base> object = Shared<TypeRegistry>().Create<Base>(type->Scalar());
    if (!object) type->Expected("the name of a type that belongs here");
    ReadTypedFields(*object, node);
    return object;
}

}  // namespace pellowin
