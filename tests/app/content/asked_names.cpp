/*
 * Holds the names found in code literals and in data nodes against the texts, sounds, files,
 * catalogue entries and products that the running game offers. Most rules build a small lambda
 * around `Require`, which notes a miss and carries on, so one pass reports many mistakes. They
 * rely on `Run` having filled `nodes` and waited for the game to start. Names in code are found
 * either by the call just before them or by their look, and names that code assembles are listed
 * by hand.
 */
#include "app/content/content_check.h"
#include "core/lists.h"
#include "engine/assets/sprite.h"
#include "game/analytics/reactions/event_listener.h"
#include "game/contracts/i_chest_service.h"
#include "game/contracts/i_product_service.h"
#include "game/data/balance/catalogs.h"
#include "game/data/definitions/hero_item_so.h"
#include "game/data/definitions/level_so.h"
#include "game/data/definitions/tower_perk_so.h"
#include "game/data/definitions/weapon_so.h"
#include "game/device/localization/localization_table.h"
#include "game/frame/screens/popup.h"
#include "game/frame/screens/screen.h"
#include "game/ui/menus/weapons/weapon_texts.h"

namespace pellowin {
namespace {

// An empty text passes, so callers also ask for something that an empty text lacks, an underscore
// or three parts.
bool IsMadeOf(std::string_view text, std::string_view letters) {
    return text.find_first_not_of(letters) == text.npos;
}

/// "BATTLE_PLAY", but not the mere beginning of a key, "TEXT_".
bool LooksLikeATextKey(std::string_view text) {
    // Lower-case letters rule a text out, so "Battle_Play" is no key, while a single capital word
    // such as "BATTLE" fails for want of an underscore.
    return text.find('_') != text.npos && !text.starts_with('_') && !text.ends_with('_') &&
           IsMadeOf(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_");
}

/// "icons/currency/gem".
bool LooksLikeASprite(std::string_view text) {
    // Exactly two slashes are needed. "GeneralPrefabs/AudioManager/AudioManager" has them too, but
    // its capitals keep it from being taken for a sprite.
    return Split(text, '/').size() == 3 && !text.starts_with('/') &&
           IsMadeOf(text, "abcdefghijklmnopqrstuvwxyz0123456789-/");
}

std::string NoSuch(std::string_view kind, std::string_view name) {
    return fmt::format("there is no {} \"{}\"", kind, name);
}

}  // namespace

// A key must have both an English and a Persian text; one of the two is not enough. The same key
// may be asked for twice at one place, which does no harm because `mistakes` is a set.
void ContentCheck::TextKeysExist() {
    LocalizationTable texts;
    texts.AddFolder(Shared<Assets>().Paths().content / "text");
    const auto requireText = [&](std::string_view key, std::string_view place) {
        const bool exists = texts.Find(key, Language::English) && texts.Find(key, Language::Persian);
        Require(exists, place, NoSuch("text", key));
    };

    for (const DataNode* node : nodes) {
        // The `key` of a member whose name ends in "Text" is checked however it looks. This
        // catches a misspelling such as "Plya", which the test by look below would pass over.
        const DataNode* shown = node->key.ends_with("Text") ? node->Find("key") : nullptr;
        if (shown && !shown->text.empty()) requireText(shown->text, PlaceOf(*shown));
        if (LooksLikeATextKey(node->text)) requireText(node->text, PlaceOf(*node));
    }

    for (const CodeLiteral& key : code) {
        // These are written like text keys but name settings, so they would otherwise be reported
        // as missing texts.
        const bool isASettingsName = key.text.starts_with("PELLOWIN_") || key.text == "SOFT_AD_PROGRESS";
        if (key.place.starts_with("game/") && LooksLikeATextKey(key.text) && !isASettingsName) {
            requireText(key.text, key.place);
        }
    }
    // Here the call proves that the literal is a key, so its look does not matter. One that ends
    // in an underscore is only a beginning that code completes, and is left to the assembled keys
    // below.
    for (const CodeLiteral& key : LiteralsAfter({"Localize(", "SetKey(", "SetLoading(", "loadingScreen->SetTitle("})) {
        if (!key.text.empty() && !key.text.ends_with('_')) requireText(key.text, key.place);
    }

    // The keys that code puts together.
    for (const auto& [entry, weapon] : Resources().Weapons().LoadAllNow(AnyEntry())) {
        // Each weapon needs two texts: its name key as it stands, and the same key with "_DISC"
        // added.
        for (const char* ending : {"", "_DISC"})
            requireText(WeaponNameKey(weapon->weaponName) + ending, entry->Address);
    }
    // Asks for "TIME_UNIT_d", "TIME_UNIT_h" and so on. Their beginning ends in an underscore, so
    // the loops above skip it.
    for (const char unit : {'d', 'h', 'm', 's'}) requireText(std::string("TIME_UNIT_") + unit, "text/time");
}

void ContentCheck::SoundsExist() {
    const DataNode& table = Document(Shelf::Templates, "GeneralPrefabs/AudioManager/AudioManager");
    const auto requireSound = [&](std::string_view list, std::string_view id, std::string_view place) {
        const auto isIt = [&](const DataNode& sound) {
            // Every sound in the list must have an `id`, since it is read without a test for null.
            // A sound that has no clips counts as missing.
            return sound.Find("id")->text == id && sound.Find("clips") && !sound.Find("clips")->children.empty();
        };
        // If the table lacks the list, `at(0)` throws. That ends this rule, and `Run` notes the
        // exception as a mistake.
        Require(std::ranges::any_of(MembersNamed(list, table).at(0)->Items(), isIt), place, NoSuch("sound", id));
    };

    const std::vector<std::string_view>& reactions = ServiceOfGame<EventListener>().SoundIds();
    for (const std::string_view id : reactions) requireSound("sfxSounds", id, "EventListener");
    for (const CodeLiteral& id : LiteralsAfter({"PlayMusic("})) requireSound("musicSounds", id.text, id.place);
    // Leads hold no white space, so the second one matches a literal passed as the argument right
    // after a `CreateLoopingSource()` argument.
    for (const CodeLiteral& id : LiteralsAfter({"PlaySFX(", "CreateLoopingSource(),"})) {
        requireSound("sfxSounds", id.text, id.place);
    }

    for (const DataNode* id : MembersNamed("SoundName")) requireSound("sfxSounds", id->text, PlaceOf(*id));
    // An enemy's sounds go over the bus, so they are heard only when the listener knows them.
    for (const char* field : {"spawnSoundKey", "attackSoundKey"}) {
        for (const DataNode* key : MembersNamed(field)) {
            // An empty key means no sound and passes. Any other must be among `reactions`, whose
            // ids were held against "sfxSounds" above, so an enemy's sound is thereby checked for
            // clips as well.
            Require(key->text.empty() || Contains(reactions, key->text), PlaceOf(*key), NoSuch("sound", key->text));
        }
    }
}

void ContentCheck::FilesThatCodeLoadsExist() {
    for (const CodeLiteral& path : code) {
        if (LooksLikeASprite(path.text)) {
            Require(bool(Shared<SpriteCatalog>().Find(path.text)), path.place, NoSuch("sprite", path.text));
        }
        // Cuts the lead before its last `<`, so `Shared<Assets>().Load<Template>(` becomes
        // `Shared<Assets>().Load`. Without a `<` the whole lead remains, and the test for `>(`
        // below turns it away.
        const std::string_view call = std::string_view(path.lead).substr(0, path.lead.rfind('<'));
        if (!path.lead.ends_with(">(") || !(call.ends_with("Load") || call.ends_with("LoadAsset"))) continue;
        const bool isTemplate = path.lead.ends_with("<Template>(");
        Require(Shared<Assets>().Exists(isTemplate ? Shelf::Templates : Shelf::Data, path.text), path.place,
                NoSuch(isTemplate ? "template" : "data file", path.text));
    }
}

void ContentCheck::CatalogueEntriesLoad() {
    // `T` is deduced from the set passed in, and it decides both the shelf to look on and the type
    // to load.
    const auto requireContent = [this]<class T>(const IReadonlyResourceSet<T>& set) {
        for (const ResourcesAddress* entry : set.Where(AnyEntry())) {
            // Noted before loading, so that the entry's name is on record even if `Load` throws
            // and ends the rule.
            Require(Shared<Assets>().Exists(kShelfOf<T>, entry->Address), entry->Name, NoSuch("file", entry->Address));
            Shared<Assets>().Load<T>(entry->Address);
        }
    };
    const IResourceManager& resources = Resources();
    requireContent(resources.HeroItems());
    requireContent(resources.TowerUpgrade());
    requireContent(resources.LevelThumbnail());
    requireContent(resources.Weapons());
    requireContent(resources.WeaponUpgrade());
    requireContent(resources.EvoPerks());
    requireContent(resources.Levels());
    requireContent(resources.Prefabs());
    requireContent(resources.Screens());
    requireContent(resources.Popups());

    for (const auto& [entry, source] : resources.Popups().LoadAllNow(AnyEntry())) {
        Require(source->Root().Get<Popup>(), entry->Address, "its root is no popup");
    }
    // A screen is refreshed by its own name.
    for (const auto& [entry, source] : resources.Screens().LoadAllNow(AnyEntry())) {
        // The root may hold no `Screen`, so the pointer is tested before its name is compared with
        // the entry's.
        const Screen* screen = source->Root().Get<Screen>();
        Require(screen && entry->IsName(screen->Name()), entry->Address, "its root is not the screen " + entry->Name);
    }
}

void ContentCheck::CatalogueHasWhatCodeAsksFor() {
    const IResourceManager& resources = Resources();
    const auto requireEntry = [this](const auto& set, std::string_view kind, const CodeLiteral& name) {
        Require(set.FirstOrDefault(EntryNamed(name.text)), name.place, NoSuch(kind, name.text));
    };

    for (const CodeLiteral& name : LiteralsAfter({"ShowScreen(", "IsCurrentScreen("})) {
        requireEntry(resources.Screens(), "screen", name);
    }
    for (const CodeLiteral& name : LiteralsAfter({"ShowPopup("})) requireEntry(resources.Popups(), "popup", name);
    for (const CodeLiteral& name : code) {
        // The navigation bar's screen names do not follow one of the calls above, so they are told
        // by their file and their ending.
        const bool isATab = name.place.find("navigation_bar") != name.place.npos && name.text.ends_with("Screen");
        if (isATab) requireEntry(resources.Screens(), "screen", name);
    }

    // These names are asked for by hand rather than picked out of the code. Add to the list when
    // code comes to need another template in a way that the loop below does not see.
    for (const char* name : {"Hero", "CoinUIParticle", "StageRewarItem", "SawSparksDefault", "SawSparksShoot"}) {
        requireEntry(resources.Prefabs(), "template", {.text = name, .place = "Resources/Prefabs"});
    }
    // The lead tells which catalogue is searched. "refabs" matches both `Prefabs` and `prefabs`.
    for (const CodeLiteral& name : LiteralsAfter({"EntryNamed("})) {
        if (name.lead.find("HeroItems()") != name.lead.npos) requireEntry(resources.HeroItems(), "hero item", name);
        if (name.lead.find("refabs") != name.lead.npos) requireEntry(resources.Prefabs(), "template", name);
    }
    for (const DataNode* gifts : MembersNamed("SpecificHeroItemNames")) {
        for (const DataNode& name : gifts->Items()) {
            requireEntry(resources.HeroItems(), "hero item", {.text = name.text, .place = PlaceOf(name)});
        }
    }
    // Both the entry with id 0 and its row for level index 0 must exist; the pointer is tested
    // first because the entry may be absent.
    const LevelThumbnailSO* road = resources.LevelThumbnail().LoadNow(EntryWithId(0));
    Require(road && FindRow(road->ThumbnailList, 0, &LevelThumbNailItem::levelIndex), "Resources/LevelThumbnail",
            "there is no thumbnail 0");
}

void ContentCheck::ProductsExist() {
    const auto& chests = Shared<Assets>().Load<ChestCatalog>("IAP/ChestCatalog");
    const auto requireChest = [&](std::string_view id) {
        const ChestRewardData* chest = chests.Get(id);
        const auto canBeDrawn = [](const ChestReward& reward) { return reward.chance > 0; };
        Require(chest, "IAP/ChestCatalog", NoSuch("chest", id));
        // A missing chest was already noted on the line before, so it passes here, which also
        // keeps the null pointer from being read.
        Require(!chest || std::ranges::any_of(chest->rewards, canBeDrawn), id, "nothing can be drawn from it");
    };
    for (const std::string_view id : {ChestIds::kCommon, ChestIds::kRare, ChestIds::kLegendary}) requireChest(id);
    // Those that are found during a run.
    for (const CodeLiteral& id : code) {
        if (id.text.starts_with("Common Chest Level")) requireChest(id.text);
    }

    const auto& products = Shared<Assets>().Load<SoftProductCatalog>("IAP/ProductCatalog");
    for (const std::string_view id : {ProductIds::kDailyEnergy, ProductIds::kDailyGems}) {
        const SoftProduct* product = products.Get(id);
        // A product that exists but asks for no ads or gives nothing is reported in the same words
        // as a missing one.
        Require(product && product->adsRequired > 0 && product->Reward > 0, "IAP/ProductCatalog",
                NoSuch("ad product", id));
    }
}

}  // namespace pellowin
