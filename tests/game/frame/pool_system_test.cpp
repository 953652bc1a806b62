/*
 * Follows objects through the pool: taken, configured, returned, reused, released or destroyed. A
 * component on the templates writes each notice it gets into a shared diary, and the tests read
 * the diary to check the order of the steps. Refs to the objects show whether a later request gave
 * the same object or a new one, and whether an object still exists.
 */
#include "game/frame/resources/pool_system.h"
#include "game/frame/resources/pooled_object_lifetime.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

struct Diary {
    std::string text;
};

class Witness final : public Component, public IPoolable {
    static void Write(std::string_view word) { Shared<Diary>().text += word; }

    void OnCreate() override { Write("create "); }
    void OnBeforeSpawnedFromPool() override { Write("before "); }
    void OnBeforeActivatedFromPool() override { Write("activating "); }
    void OnSpawnedFromPool() override { Write("spawned "); }
    void OnReturnedToPool() override { Write("returned "); }
};

class PoolSystemTest : public SceneTest {
protected:
    PoolSystemTest() {
        Types().Add<Witness>("Witness");
        AddTemplate("Active", "{position: [1, 2], Witness: {}}");
        AddTemplate("Inactive", "{active: false, Witness: {}}");
    }

    // The callback runs on each request, for a new object and a reused one alike, and marks in the
    // diary where configuring falls among the notices.
    Ref<Object> Take(std::string_view path = "Active", Object* parent = nullptr) {
        return pool.Instantiate(TemplateRef(path), parent, [](Object&) { Shared<Diary>().text += "configured "; });
    }
    static std::string Heard() { return std::exchange(Shared<Diary>().text, {}); }

    PoolSystem pool;
};

TEST_F(PoolSystemTest, NoticesComeInOrderAndAnInactiveTemplateStaysInactive) {
    const Ref<Object> object = Take();
    EXPECT_EQ(Heard(), "before activating create spawned configured ");

    pool.Destroy(object.Get());
    // A second return of the same object is ignored: the diary has one "returned", and of the next
    // two requests only the first gets this object.
    pool.Destroy(object.Get());
    EXPECT_FALSE(object->IsActive());
    EXPECT_EQ(Take(), object);
    EXPECT_EQ(Heard(), "returned before activating spawned configured ");
    EXPECT_NE(Take(), object);

    Heard();
    EXPECT_FALSE(Take("Inactive")->IsActive());
    // An object that stays inactive gets neither "create" nor "spawned", though it is still
    // configured.
    EXPECT_EQ(Heard(), "before activating configured ");
}

TEST_F(PoolSystemTest, ReusesTheOldestLivingObjectWhereItWasLeft) {
    Object& parent = Spawn("position: [10, 0]");
    const std::array objects{Take("Active", &parent), Take("Active", &parent), Take("Active", &parent)};
    EXPECT_EQ(objects[0]->Position().x, 11);
    for (const Ref<Object>& object : objects) pool.Destroy(object.Get());

    // Destroyed outright while it waits in the pool, so the next request has to pass over it and
    // take the second.
    objects[0]->Destroy();
    EXPECT_EQ(Take(), objects[1]);
    // 11 is the parent's 10 plus the template's 1. The new request names no parent, yet the object
    // has not gone back to 1.
    EXPECT_EQ(objects[1]->Position().x, 11);
}

TEST_F(PoolSystemTest, DestroysStrangersAndOnClearEvenWhatIsInUse) {
    const Ref<Object> stranger = &Spawn("{}");
    const Ref<Object> inUse = Take();
    Heard();

    pool.Destroy(stranger.Get());
    pool.Clear();
    RunFrames();
    EXPECT_EQ(Heard(), "returned ");
    EXPECT_FALSE(stranger || inUse);
}

TEST_F(PoolSystemTest, ReleasingLetsGoOfWhatWaitsButNotOfWhatIsInUse) {
    const std::array objects{Take(), Take(), Take()};
    pool.Destroy(objects[0].Get());
    pool.Destroy(objects[1].Get());
    pool.ReleaseReturned();
    RunFrames();
    EXPECT_FALSE(objects[0] || objects[1]);

    const Ref<Object> fresh = Take();
    // Both returned objects are gone and the third is still lent out, so the pool has to make a
    // new one.
    EXPECT_TRUE(fresh && fresh != objects[2]);
    pool.Destroy(objects[2].Get());
    EXPECT_EQ(Take(), objects[2]);
}

TEST_F(PoolSystemTest, ALifetimeRestartsAndDoesNotOutliveItsLoan) {
    const Ref<Object> object = Take();
    auto& lifetime = object->Add<PooledObjectLifetime>();
    lifetime.StartLifetime(&pool, 1);
    RunSeconds(0.8);
    // Restarted at 0.8 s, the lifetime ends at 1.8 s: the object is active at 1.6 s and gone by
    // 1.9 s.
    lifetime.StartLifetime(&pool, 1);
    RunSeconds(0.8);
    EXPECT_TRUE(object->IsActive());
    RunSeconds(0.3);
    EXPECT_FALSE(object->IsActive());

    Take();
    lifetime.StartLifetime(&pool, 1);
    // The loan ends before its lifetime does. The rest of that second must not end the next loan
    // of the same object.
    pool.Destroy(object.Get());
    Take();
    RunSeconds(2);
    EXPECT_TRUE(object->IsActive());
}

}  // namespace
}  // namespace pellowin
