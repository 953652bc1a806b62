/*
 * Checks levels, enemies, screens and weapon templates against rules of play, largely by searching
 * the parsed documents for members by name. Says, FindObject and ObjectIn do the searching. A
 * missing member counts as a wrong value in Says, while ObjectIn gives up at once when a reference
 * leads nowhere. The nodes are looked at where they lie in their documents, so a node's address
 * tells which one it is.
 */
#include "app/content/content_check.h"
#include "game/data/balance/reward_repository.h"
#include "game/data/definitions/level_so.h"
#include "game/data/profiles/level_profile.h"
#include "game/run/checkpoints/check_point_controller.h"

namespace pellowin {
namespace {

/// Whether the map has that member with that value.
bool Says(const DataNode* map, std::string_view member, std::string_view value) {
    // A null map or a missing member gives false, so callers can pass on the result of Find
    // unchecked.
    const DataNode* found = map ? map->Find(member) : nullptr;
    return found && found->text == value;
}

/// The first object of that name in a template's document, at any depth.
const DataNode* FindObject(const DataNode& object, std::string_view name) {
    const DataNode* children = object.Find("children");
    if (!children) return nullptr;
    // Direct children are tried before any of them is searched, so a near object wins over a
    // deeper one of the same name. Only then does the search go down, child by child.
    if (const DataNode* child = children->Find(name)) return child;
    for (const DataNode& child : children->children) {
        if (const DataNode* found = FindObject(child, name)) return found;
    }
    return nullptr;
}

/// The object that a field of one of `object`'s components refers to.
const DataNode& ObjectIn(const DataNode& object, std::string_view component, std::string_view field) {
    const DataNode* name = object.Find(component) ? object.Find(component)->Find(field) : nullptr;
    // Only the last part of the reference is used: "Panel/Rows/Cell" is searched for as "Cell",
    // wherever it lies below the object.
    const DataNode* found = name ? FindObject(object, Split(name->text, '/').back()) : nullptr;
    // The line after this one relies on Fail not returning, as it dereferences the pointer.
    if (!found) object.Fail(fmt::format("{}.{} names no object below this one", component, field));
    return *found;
}

// The reader takes its fields from a map, so the node is wrapped in one as its only child. The
// field is added under the node's own key, which makes the two match whatever the curve is called.
Curve ReadCurve(const DataNode& node) {
    Curve curve;
    FieldList fields;
    fields.Add(node.key, curve);
    FieldReader reader;
    fields.Read({.kind = DataNode::Kind::Map, .children = {node}}, reader);
    return curve;
}

}  // namespace

// Looks up each level of one cycle, from 0 to kLevelCycle - 1, in the definitions and in both
// kinds of reward.
void ContentCheck::EveryWorldHasALevelAndRewards() {
    const auto& rewards = Shared<Assets>().Load<RewardRepository>("RewardRepository");
    for (int level = 0; level < LevelProfile::kLevelCycle; ++level) {
        const auto isItsEntry = [=](const ResourcesAddress& entry) { return entry.GetInt("Level") == level; };
        const auto isItsRow = [=](const RewardQuery& query) { return query.GetIntValue("Level") == level; };
        const std::string place = fmt::format("level {}", level);
        Require(Resources().Levels().FirstOrDefault(isItsEntry), place, "it has no definition");
        Require(rewards.FirstOrDefaultReward(isItsRow), place, "it has no reward");
        Require(rewards.FirstOrDefaultSkipToBossReward(isItsRow), place, "it has no reward for skipping to its boss");
    }
}

void ContentCheck::LevelsKeepGettingHarder() {
    const DataNode& strengths = Document(Shelf::Data, "EnemyStateRepository");
    for (const char* name :
         {"Health", "Damage", "CheckPoint1HP", "CheckPoint2HP", "CheckPoint3HP", "CheckPoint4HP", "CheckPoint5HP"}) {
        for (const DataNode* node : MembersNamed(name, strengths)) {
            const Curve curve = ReadCurve(*node);
            // Both comparisons are strict, so a curve that stays flat from level 100 on has equal
            // values at 100 and 200 and fails.
            Require(curve.Evaluate(50) < curve.Evaluate(100) && curve.Evaluate(100) < curve.Evaluate(200),
                    PlaceOf(*node), "it must keep rising well past level 50");
        }
    }

    // If the document has no such member, at() throws here instead of leaving an empty list to
    // compare with.
    const std::vector<DataNode>& rows = MembersNamed("enemyStates", strengths).at(0)->Items();
    for (const DataNode* name : MembersNamed("EnemyName")) {
        // Each enemy that is named must have a row with exactly that name, or it would have no
        // strength to look up.
        Require(std::ranges::any_of(rows, [&](const DataNode& row) { return Says(&row, "Name", name->text); }),
                PlaceOf(*name), fmt::format("there is no enemy state \"{}\"", name->text));
    }
}

// Goes through the stages up to the boss's. Each needs its anchor in the Level template, and in
// every level the prefab for that stage must be of the right kind.
void ContentCheck::TheSixthStageIsTheBosses() {
    const auto anchors = MembersNamed("CheckPointSpawner", Document(Shelf::Templates, "Level"));
    for (int stage = 0; stage <= CheckPointController::kBossStage; ++stage) {
        const auto isItsAnchor = [&](const DataNode* anchor) { return Says(anchor, "Stage", std::to_string(stage)); };
        // Counting catches both mistakes: no anchor, and two anchors for the same stage.
        Require(std::ranges::count_if(anchors, isItsAnchor) == 1, "Level",
                fmt::format("stage {} needs one anchor", stage));

        const bool isBossStage = stage == CheckPointController::kBossStage;
        for (const auto& [entry, level] : Resources().Levels().LoadAllNow(AnyEntry())) {
            const std::string& path = level->GetStageData(stage).StagePrefab->AssetPath();
            const DataNode& site = Document(Shelf::Templates, path);
            const DataNode* checkpoint = site.Find("CheckPointController");
            const bool canBeDamaged = Says(checkpoint, "addToEnemyRegistryOnStart", "true");
            const std::size_t bosses = MembersNamed("bossPrefab", site).size();
            if (isBossStage) {
                // The component is asked for by itself because canBeDamaged is also false when
                // there is none. Without that test, a boss stage lacking its controller would
                // pass.
                Require(checkpoint && !canBeDamaged && bosses == 1, path,
                        "a boss stage cannot be damaged and has one boss");
            } else {
                // Here canBeDamaged already implies that the component exists.
                Require(canBeDamaged && bosses == 0, path, "a checkpoint can be damaged and has no boss");
            }
        }
    }
}

void ContentCheck::PartsStartInTheRightMode() {
    const DataNode& shop = Document(Shelf::Templates, "Screens/ShopScreen");
    Require(Says(shop.Find("ShopScreen"), "startPage", "Gear"), PlaceOf(shop), "the shop must start on its Gear page");

    for (const std::string& path : Shared<Assets>().Documents(Shelf::Templates).List("Weapons/")) {
        for (const DataNode* flame : MembersNamed("FlameFrameController", Document(Shelf::Templates, path))) {
            // Templates without a flame controller have nothing to go through and pass.
            Require(Says(flame, "controlMode", "ManualSelectedPart"), path, "the weapon must select its flame's part");
        }
    }
}

void ContentCheck::FloorRowsCanBeDragged() {
    const DataNode& screen = Document(Shelf::Templates, "Screens/BattleScreen");
    const DataNode* floors = FindObject(screen, "Floors");
    // A missing Floors object and one without a layout group both fail here, just as one stacked
    // the wrong way.
    Require(floors && Says(floors->Find("VerticalLayoutGroup"), "reverse", "true"), PlaceOf(screen),
            "the Floors must stack from the bottom up");

    // A drag hides the row's Visual and fades the controls, and must go on all the same.
    const DataNode& visual = ObjectIn(ObjectIn(screen, "BattleScreen", "cellFloor"), "TowerFloorUI", "Visual");
    Require(MembersNamed("TowerBlockDragHandler", visual).empty(), PlaceOf(visual),
            "the drag handle must be outside it");
    const DataNode& fading = ObjectIn(screen, "BattleScreen", "canvasGroup");
    Require(MembersNamed("BlockRemoveButton", fading).empty(), PlaceOf(fading), "the remove target must be outside it");
}

// Every Image must either belong to the shade around the hole or state that it is no raycast
// target. One that leaves raycastTarget out fails as well.
void ContentCheck::TheSpotlightLeavesItsTargetFree() {
    // Only the group with the hole may stop the pointer.
    const DataNode& spotlight = Document(Shelf::Templates, "Ui/Spotlight");
    const auto shade = MembersNamed("Image", ObjectIn(spotlight, "SpotlightController", "canvasGroup"));
    for (const DataNode* image : MembersNamed("Image", spotlight)) {
        // Compares addresses, which works because both lists point into the same document.
        Require(std::ranges::count(shade, image) > 0 || Says(image, "raycastTarget", "false"), PlaceOf(*image),
                "it would stop the pointer inside the spotlight's hole");
    }
}

}  // namespace pellowin
