/*
 * Loads templates and assets from YAML and checks how references, inheritance, errors and caching
 * behave. Gadget has one field of each kind that a template can fill, and the fixture's Gun
 * template uses several of them to point at its own children. The tests clone or extend Gun, or
 * write faulty variants, then inspect the resulting objects or the reported errors. Data is
 * written before the load that reads it, and the types are registered before both.
 */
#include "engine/scene/designer_event.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Settings final : Asset {
    // Required makes leaving out speed an error, not a silent 0.
    void Fields(FieldList& fields) override { fields.Add("speed", speed).Required(); }

    int speed = 0;
};

// Exists only to be a registered asset of the wrong type.
struct OtherSettings final : Asset {};

class Gadget final : public Component {
public:
    struct Slot {
        // A reference inside a struct inside a list, to show that resolving and remapping reach
        // nested fields.
        Ref<Gadget> peer;

        void Fields(FieldList& fields) { fields.Add("peer", peer); }
    };

    void Fields(FieldList& fields) override {
        // The order matters to the test of mistakes: the message for an unknown key lists the
        // names as they stand here.
        fields.Add("power", power);
        fields.Add("range", range);
        fields.Add("target", target);
        fields.Add("slots", slots);
        fields.Add("shot", shot);
        fields.Add("settings", settings);
        fields.Add("onFire", onFire);
    }
    void Actions(ActionList& actions) override {
        actions.Add("Charge", [this] { ++power; });
    }
    void Validate() override {
        // The loader turns this exception into an error with the file, the line and the
        // component's key.
        if (range < 0) throw std::invalid_argument("the range is negative");
    }

    int power = 0;
    float range = 0;
    Ref<Object> target;
    std::vector<Slot> slots;
    TemplateRef shot;
    AssetRef<Settings> settings;
    DesignerEvent onFire;
    bool hadTargetAtCreation = false;

private:
    // Records the state at the time of the hook, since a later check could not tell whether the
    // target was there early enough.
    void OnCreate() override { hadTargetAtCreation = target && target->IsActive(); }
};

class Templates : public SceneTest {
protected:
    Templates() {
        Types().Add<Gadget>("Gadget");
        Types().Add<Settings>("Settings");
        Types().Add<OtherSettings>("OtherSettings");
        // Muzzle is found by its bare name although it sits a level down, under Barrel. The peer
        // resolves to Barrel's component, the target to an object.
        AddTemplate("Gun", R"(
Gadget: {power: 1, range: 2, target: Muzzle, slots: [{peer: Barrel}], onFire: [{target: Barrel, call: Charge}]}
children:
  Barrel:
    Gadget: {}
    children: {Muzzle: {position: [1, 0]}}
  Strap: {})");
    }

    Assets& assets = Shared<Assets>();
};

TEST_F(Templates, EachCloneRefersToItsOwnPartsBeforeAnyHookRuns) {
    Object& pair = Spawn("children: {Left: {extends: Gun}, Right: {extends: Gun}}");
    // Copied from a live object, not from a template, and before any gun has fired, so its barrel
    // also begins with power 0.
    Object& copy = Instantiate(*pair.FindChild("Right"));

    for (Object* gun : {pair.FindChild("Left"), pair.FindChild("Right"), &copy}) {
        const Gadget& gadget = gun->Require<Gadget>();
        Gadget& barrel = gun->FindChild("Barrel")->Require<Gadget>();
        EXPECT_EQ(gadget.target.Get(), gun->FindChild("Barrel/Muzzle"));
        EXPECT_EQ(gadget.slots.at(0).peer.Get(), &barrel);
        EXPECT_TRUE(gadget.hadTargetAtCreation);
        gadget.onFire.Invoke();
        // Exactly 1 means that each gun charged its own barrel; with a shared one, the counts
        // would differ from this.
        EXPECT_EQ(barrel.power, 1);
    }
}

TEST_F(Templates, ExtendingOverridesOnlyWhatItNames) {
    AddTemplate("Guns", R"(
entries:
  _Big: {extends: Gun, Gadget: {power: 5}}
  Long: {extends: Guns/_Big, children: {Barrel/Muzzle: {position: [3, 0]}, Strap: remove}})");
    Object& gun = Instantiate(assets.Load<Template>("Guns/Long"));

    EXPECT_EQ(gun.Name(), "Long");
    // The 5 comes from _Big and the range of 2 below from Gun, so overriding one field leaves its
    // neighbours alone.
    EXPECT_EQ(gun.Require<Gadget>().power, 5);
    EXPECT_EQ(gun.Require<Gadget>().range, 2);
    EXPECT_EQ(gun.Require<Gadget>().target->Position(), Vec3(3, 0));
    EXPECT_EQ(gun.FindChild("Strap"), nullptr);
    // An entry with a leading underscore can be extended but is not listed.
    EXPECT_THAT(assets.Documents(Shelf::Templates).List("Guns/"), ElementsAre("Guns/Long"));
}

TEST_F(Templates, AMistakeNamesFileLineAndCause) {
    // Closes a circle with the last case, where Bad extends Loop; the cycle is reported in Loop,
    // where it closes.
    AddTemplate("Loop", "children: {Inner: {extends: Bad}}");
    const std::pair<const char*, const char*> cases[] = {
        {"Gadget: {powr: 1}", "Bad.yaml:2: powr: unknown key; expected one of: power, range"},
        {"Gadget: {power: many}", "Bad.yaml:2: power: expected a whole number, found \"many\""},
        {"Gadget: {target: Nobody}", "Bad.yaml:2: target: expected an object of this template, found \"Nobody\""},
        {"Gadget: {shot: Nothing}", "Bad.yaml:2: shot: expected a template's path"},
        {"Gadget: {onFire: [{call: Dance}]}", "Bad.yaml:2: call: expected an action of its target"},
        {"Gadget: {settings: {type: Settings}}", "Bad.yaml:2: settings: missing key speed"},
        {"Gadget: {range: -1}", "Bad.yaml:2: Gadget: the range is negative"},
        {"Gizmo: {}", "Bad.yaml:2: Gizmo: unknown key"},
        {"layer: Attic", "Bad.yaml:2: layer: expected a layer"},
        {"name: again", "Bad.yaml:2: name: this key is written twice"},
        {"scale: [1, 2", "Bad.yaml:"},
        {"extends: Loop", "Loop.yaml:1: extends: a cycle"},
    };
    for (const auto& [line, message] : cases) {
        AddTemplate("Bad", std::string("name: first\n") + line);
        EXPECT_EQ(assets.TryLoad<Template>("Bad"), nullptr);
        // Exactly one error for each load, so one mistake does not drag others along.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(Templates, TheCheckFindsAnAssetUsedAsAnotherType) {
    AddData("Other", "type: OtherSettings");
    AddTemplate("User", "Gadget: {settings: Other}");
    // Other is a valid asset by itself; only its use as Settings by User makes it an error.
    EXPECT_THAT(assets.CheckAll(), testing::Contains("Other: it is used as an asset of another type"));
}

TEST_F(Templates, ALoadAnswersLaterAtFirstAtOnceWhenCachedAndNeverToTheDead) {
    AddData("Fast", "{type: Settings, speed: 9}");
    std::vector<int> answers;
    const auto load = [&](std::string path, Owner owner) {
        // Writes -1 when nothing was found, so that a failed load still leaves a trace.
        assets.LoadAsync<Settings>(path, owner, [&](Settings* found) { answers.push_back(found ? found->speed : -1); });
    };
    load("Fast", Owner::Forever());
    load("Absent", Owner::Forever());
    // The owner dies at the end of this statement, before the answer is due, so no third answer
    // may come.
    load("Fast", std::make_unique<Tracked>().get());
    EXPECT_THAT(answers, ElementsAre());
    RunFrames();
    load("Fast", Owner::Forever());
    // The first two answers came with the frame; the last 9 came during the call, from the cache.
    EXPECT_THAT(answers, ElementsAre(9, -1, 9));
}

TEST_F(Templates, InstantiatingReadsNoFileAgain) {
    const Template& gun = assets.Load<Template>("Gun");
    // The text is now unreadable, so the clone can only come from the template already in memory.
    AddTemplate("Gun", "][");
    EXPECT_EQ(Instantiate(gun).Require<Gadget>().power, 1);
}

}  // namespace
}  // namespace pellowin
