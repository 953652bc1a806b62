/*
 * Drives the physics world through spawned objects and checks resting, casts, overlaps, triggers,
 * interpolation and determinism. Shapes come from short YAML texts, with positions and sizes
 * chosen so that the expected distances can be worked out by hand. ContactLog turns contact
 * callbacks into lines of text, which Take hands over and clears. Most changes are made through
 * the scene object and must reach the body or collider behind it.
 */
#include "engine/physics/physics.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;

/// Notes the contacts of its object, and may act on them.
class ContactLog final : public Component {
public:
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    // May be left empty; when set, it runs inside the physics callback, so it can disturb the very
    // contact being reported.
    std::function<void(Collider&)> onContact;

private:
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override { Note("hit", collision.other); }

    void Note(const std::string& what, Collider& other) {
        // Noted before the callback runs, so the line is there even if the callback switches the
        // other object off.
        lines.push_back(what + ' ' + other.GetObject().Name());
        if (onContact) onContact(other);
    }

    std::vector<std::string> lines;
};

class PhysicsTest : public SceneTest {
protected:
    PhysicsTest() { AddPhysicsTypes(Types()); }

    Object& SpawnFloor(const std::string& layer) {
        // Four units high around y = -2, which puts the surface at y = 0.
        return Spawn("{name: Floor, layer: " + layer + ", position: [0, -2], BoxCollider: {size: [200, 4]}}");
    }
};

TEST_F(PhysicsTest, BodiesRestOnlyOnLayersTheyMeetAndKeepTheirDepth) {
    SpawnFloor("Ground1");
    // Each of the three shapes reaches one unit below its body. The circle gets there through its
    // child's scale of 2, so all must rest at y = 1.
    for (const std::string collider : {"BoxCollider: {size: [1, 2]}", "CapsuleCollider: {size: [1, 2]}",
                                       "children: {Foot: {scale: [2, 2, 1], CircleCollider: {}}}"}) {
        Object& enemy =
            Spawn("{layer: Enemy1, position: [0, 3, -2], Rigidbody: {freezeRotation: true}, " + collider + "}");
        ContactLog& log = enemy.Add<ContactLog>();
        RunSeconds(2);
        EXPECT_NEAR(enemy.Position().y, 1, 0.03f) << collider;
        EXPECT_EQ(enemy.Position().z, -2);
        // One hit and no more: a body at rest must not lose and regain its contact. The log sits
        // on the body's object even when the collider is on a child.
        EXPECT_THAT(log.Take(), ElementsAre("hit Floor"));

        // The layer is changed on the collider's own object, which for the third shape is the
        // child. The body must then drop through the floor it was resting on.
        enemy.GetInChildren<Collider>()->GetObject().SetLayer(Layers::Current().IndexOf("Enemy2"));
        RunSeconds(1);
        EXPECT_LT(enemy.Position().y, -2) << collider;
        enemy.Destroy();
    }
}

TEST_F(PhysicsTest, CastsAnswerNearestFirstAndHitFromInside) {
    Spawn("{name: Far, position: [10, 0], BoxCollider: {size: [2, 2]}}");
    Spawn("{name: Round, position: [6, 0], CapsuleCollider: {size: [2, 4]}}");
    Spawn("{name: Zone, position: [3, 0], CircleCollider: {radius: 1, isTrigger: true}}");
    Spawn("{name: Turned, layer: Boss, position: [0, 5], rotation: 45, BoxCollider: {size: [2, 2]}}");
    // Leaves out triggers, so Zone is hit only by casts with another filter.
    const ContactFilter solid = ContactFilter::Solid(LayerMask::All());
    // An empty name means that no hit is expected. The first ray has a direction of length 3 but
    // must still report 2, so distances are in world units. The ray down from (6, 9) meets the top
    // of Round at y = 2 after 7. The turned box reaches down by half its diagonal, the square root
    // of 2. A direction of zero hits nothing, even from inside Far.
    const struct {
        Vec2 origin, direction;
        float distance;
        ContactFilter filter;
        std::string name;
        float expected;
    } rays[] = {
        {{0, 0}, {3, 0}, kUnlimited, {}, "Zone", 2},
        {{0, 0}, {1, 0}, 20, solid, "Round", 5},
        {{0, 0}, {1, 0}, 4.9f, solid, "", 0},
        {{6, 9}, {0, -1}, 20, solid, "Round", 7},
        {{10, 0}, {1, 0}, 0.1f, {}, "Far", 0},
        {{20, 0}, {-1, 0}, 20, {}, "Far", 9},
        {{0, 0}, {0, 1}, 20, {}, "Turned", 5 - std::sqrt(2.0f)},
        {{0, 0}, {0, 1}, 20, LayerMask::Of({"Default"}), "", 0},
        {{10, 0}, {0, 0}, 20, {}, "", 0},
    };
    for (const auto& ray : rays) {
        const auto hit = Physics::Raycast(ray.origin, ray.direction, ray.distance, ray.filter);
        EXPECT_EQ(hit ? hit->collider->GetObject().Name() : "", ray.name);
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, ray.expected, 0.01f) << ray.name;
        EXPECT_LT(Distance(hit->point, ray.origin + ray.direction.Normalized() * ray.expected), 0.01f) << ray.name;
    }

    std::vector<int> distances;
    // The thin box spans y from 0.5 to 4.5. It starts inside the lower corner of Turned, then
    // meets the sides of Round at 5 and Far at 9; Zone is in its way but is a trigger.
    for (const CastHit& hit : Physics::CastAll(Shape::Box({0, 2.5f}, {0.001f, 4}), {1, 0}, 15, solid)) {
        distances.push_back(RoundToInt(hit.distance));
    }
    EXPECT_THAT(distances, ElementsAre(0, 5, 9));
}

TEST_F(PhysicsTest, AFullOverlapBufferHoldsTheNearest) {
    for (const char* x : {"4", "-1", "9", "3", "2"})
        Spawn(fmt::format("{{name: '{0}', position: [{0}, 0], BoxCollider: {{}}}}", x));
    const auto names = [](const auto& colliders) {
        std::string joined;
        for (const Collider* collider : colliders) joined += collider->GetObject().Name();
        return joined;
    };
    std::array<Collider*, 3> buffer;
    // The circle touches the boxes at -1, 2, 3 and 4, but there is room for three, so the farthest
    // drops out. Read the result as -1, 2, 3.
    EXPECT_EQ(names(Physics::Overlap(Shape::Circle({}, 5), {}, buffer)), "-123");
    // Turned by 90 degrees, the capsule covers x from 3.9 to 8.9 and touches the boxes at 4 and 9.
    // Upright it would touch none.
    EXPECT_EQ(names(Physics::OverlapAll(Shape::Capsule({6.4f, 0}, {1, 5}, 90))), "49");
}

TEST_F(PhysicsTest, AMovedOrScaledTriggerReportsEveryStep) {
    Object& zone = Spawn("{name: Zone, position: [5, 0], BoxCollider: {isTrigger: true}}");
    Object& cart = Spawn("{Rigidbody: {type: Kinematic}, children: {Block: {BoxCollider: {}}}}");
    ContactLog& zoneLog = zone.Add<ContactLog>();
    ContactLog& cartLog = cart.Add<ContactLog>();
    RunFrames();
    // The zone now spans 0 to 10 and reaches the block without either object having moved.
    zone.SetLocalScale({10, 1, 1});
    RunFrames(2);
    zone.SetPosition({20, 0});
    RunFrames(2);
    // Four frames since the scaling bring four reports. The zone hears of the child that carries
    // the collider, while the cart hears of its child's contacts through its body.
    EXPECT_THAT(zoneLog.Take(), ElementsAre("enter Block", "stay Block", "stay Block", "exit Block"));
    EXPECT_THAT(cartLog.Take(), ElementsAre("enter Zone", "stay Zone", "stay Zone", "exit Zone"));

    // Switches off the whole cart in the middle of the enter report. An exit must still follow,
    // and no stay in between.
    zoneLog.onContact = [](Collider& other) { other.GetObject().Parent()->SetActive(false); };
    cart.SetPosition({20, 0});
    RunFrames(2);
    EXPECT_THAT(zoneLog.Take(), ElementsAre("enter Block", "exit Block"));
}

TEST_F(PhysicsTest, ABodyIsShownBetweenStepsAndFollowsItsObject) {
    Object& shell = Spawn("{Rigidbody: {gravityScale: 0, mass: 2}, CircleCollider: {}}");
    Rigidbody& body = shell.Require<Rigidbody>();
    // 100 over a mass of 2 gives a speed of 50.
    body.AddImpulse({100, 0});
    scene->RunFrame(0.03);
    // One step of 0.02 seconds fits into the frame, so the body is at 1. The 0.01 left over is
    // half a step, and the object is shown halfway, at 0.5.
    EXPECT_NEAR(body.Position().x, 1, 1e-4f);
    EXPECT_NEAR(shell.Position().x, 0.5f, 1e-4f);

    // The object stands at its shown place, behind the body. Scaling and turning it must not pull
    // the body back there, so the next step still ends at 2.
    shell.SetLocalScale({2, 2, 1});
    shell.SetAngle(30);
    scene->RunFrame(0.02);
    EXPECT_NEAR(body.Position().x, 2, 1e-4f);
    EXPECT_NEAR(shell.Require<Collider>().Bounds().Width(), 2, 1e-4f);

    shell.SetPosition({0, 50});
    // No frame runs in between: queries must see a moved or deactivated object at once.
    EXPECT_TRUE(Physics::Raycast({0, 50}, {1, 0}, 0.1f));
    shell.SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 50}, {1, 0}, 0.1f));
}

TEST_F(PhysicsTest, AKinematicBodyPushesWhatIsInItsWayAndCarriesItsChildren) {
    Object& cart = Spawn(
        "{Rigidbody: {type: Kinematic}, children: {Block: {BoxCollider: {}}, "
        "Rider: {position: [0, 5], Rigidbody: {type: Kinematic}, BoxCollider: {}}}}");
    // The strong drag keeps the crate from sliding ahead, so it ends up about one box width in
    // front of the cart.
    Object& crate = Spawn("{position: [2, 0], Rigidbody: {gravityScale: 0, drag: 50}, BoxCollider: {}}");
    Rigidbody& body = cart.Require<Rigidbody>();
    for (int step = 1; step <= 50; ++step) {
        body.MovePosition({step * 0.1f, 0});
        RunFrames();
    }
    RunFrames(5);
    EXPECT_NEAR(cart.Position().x, 5, 1e-3f);
    EXPECT_NEAR(crate.Position().x, 6, 0.2f);
    // The rider has a body of its own and gets no move orders; it must follow its parent all the
    // same.
    EXPECT_NEAR(cart.FindChild("Rider")->Require<Collider>().Bounds().Center().x, 5, 1e-3f);
}

TEST_F(PhysicsTest, APileSettlesTheSameWayTwice) {
    const auto pileUp = [this] {
        // Begins each pile in a new scene, so both draw the same random numbers; the types have to
        // be registered again for it.
        StartScene();
        AddPhysicsTypes(Types());
        SpawnFloor("Ground");
        Object& crate = Spawn("{Rigidbody: {}, BoxCollider: {}}");
        for (int i = 1; i < 30; ++i) Instantiate(crate, {Random().Range(-1.0f, 1.0f), i * 1.1f});
        RunSeconds(3);
        // Positions are copied out, because the next call replaces the scene they come from.
        std::vector<Vec3> places;
        for (const Object* object : scene->Root().Children()) places.push_back(object->Position());
        return places;
    };
    // Compared exactly, without tolerance: the smallest difference in the order of solving would
    // show after three seconds of collisions.
    EXPECT_EQ(pileUp(), pileUp());
}

TEST_F(PhysicsTest, ImpossibleShapesAndBodiesAreMistakes) {
    for (const char* yaml : {"BoxCollider: {size: [0, 1]}", "CircleCollider: {radius: -1}", "Rigidbody: {mass: 0}"}) {
        EXPECT_THROW(Spawn(yaml), DataError) << yaml;
    }
}

}  // namespace
}  // namespace pellowin
