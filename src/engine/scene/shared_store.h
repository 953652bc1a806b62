#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace pellowin {

/// At most one value of each type, destroyed in the reverse order of their creation.
class SharedStore {
public:
    SharedStore() = default;
    ~SharedStore() { Clear(); }
    SharedStore(const SharedStore&) = delete;
    SharedStore& operator=(const SharedStore&) = delete;

    template <class T>
    T* Find() const {
        const std::size_t index = IndexOf<T>();
        return index < values.size() ? static_cast<T*>(values[index]) : nullptr;
    }

    /// Makes it on first use if it can be made from nothing; otherwise it must have been provided.
    template <class T>
    T& Get() {
        if (T* value = Find<T>()) return *value;
        if constexpr (std::is_default_constructible_v<T>) return Emplace<T>();
        ThrowNotProvided(typeid(T));
    }

    template <class T, class... Args>
    T& Emplace(Args&&... args) {
        const auto value = std::make_shared<T>(std::forward<Args>(args)...);
        Put(IndexOf<T>(), value.get(), value);
        return *value;
    }

    /// Offers something that another owns, and keeps for longer than this store lives.
    template <class T>
    void Provide(T& value) {
        Put(IndexOf<T>(), &value, nullptr);
    }

    void Clear();

private:
    struct Entry {
        std::size_t index;
        std::shared_ptr<void> owned;
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }

    static std::size_t NextIndex();
    [[noreturn]] static void ThrowNotProvided(const std::type_info& type);
    void Put(std::size_t index, void* value, std::shared_ptr<void> owned);

    std::vector<void*> values;
    std::vector<Entry> entries;
};

}  // namespace pellowin
