/*
 * Builds a throwaway content folder that passes the validator, so that a test can spoil one thing
 * and know where a problem line comes from. The constructor fills the folder, points the engine's
 * resource root at it and drops the library loaded before; the destructor undoes this. The entry
 * builders supply the fields a kind of file shares, and WriteValidTree adds the rest and keeps the
 * references between files whole. The root and the library belong to the whole process, so two
 * trees must not be alive at once: the first one destroyed would take the root from the other.
 */
#include "tests/game/content/ContentTree.h"

#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/content/ContentLibrary.h"
#include "game/content/ResourcesManager.h"
#include "game/stats/Stat.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The process number keeps test programs running side by side apart, and the counter does so for
// trees within one run: the first ends in -0, the next in -1. Process numbers come round again, so
// a folder left under the same name is cleared first.
fs::path FreshFolder() {
    static std::atomic<int> counter{0};
    fs::path folder = fs::temp_directory_path() /
                      ("candy-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

json CharacterEntry(const std::string& name, int price) {
    json c = {{"Name", name}, {"Sprite", "Characters/" + name}, {"PurchasePrice", price}};
    for (const char* stat :
         {"attack", "attackSpeed", "criticalChance", "criticalPercent", "moveSpeed", "maxHealth", "range",
          "healthRecoverySpeed", "armor", "luck", "dodge", "lifeSteal"}) {
        c[stat] = 0;
    }
    // A negative stat in the valid tree holds the check to accepting one.
    c["armor"] = -10;
    return c;
}

// Holds what both weapon templates share. The caller still adds hitBox for a MeleeWeapon or bullet
// for a RangeWeapon. Both weapons of the tree get the sound Swing from here, so spoiling that one
// file gives a problem at each.
json WeaponEntry(const std::string& name, const std::string& prefab) {
    return {{"Name", name},
            {"Sprite", "Weapons/" + name},
            {"PurchasePrice", 10},
            {"RecyclePrice", 4},
            {"AttackSound", "Swing"},
            {"Prefab", prefab},
            {"aimLerp", 8},
            {"size", 1},
            {"attack", 10},
            {"attackSpeed", 1.5},
            {"criticalChance", 5},
            {"criticalPercent", 1.5},
            {"range", 3}};
}

// The name must equal the name of the file the entry goes to, because waves refer to enemies by
// file. The two colours cover both accepted forms, with and without alpha.
json EnemyEntry(const std::string& name, const std::string& prefab) {
    return {{"Name", name},
            {"Prefab", prefab},
            {"Sprite", "Enemies/" + name},
            {"size", 1},
            {"maxHealth", 10},
            {"colliderRadius", 0.5},
            {"playerDetectionRadius", 1},
            {"moveSpeed", 2},
            {"damage", 1},
            {"attackFrequency", 1},
            {"particleColors", {"#FF0000", "#FFFFFF80"}}};
}

}  // namespace

// An empty variable counts as unset. The fallback climbs three folders from the one this source
// file is in.
fs::path ContentTree::ShippedContent() {
    if (const char* env = std::getenv("CANDY_HORDE_CONTENT"); env && *env) return env;
    return fs::path(__FILE__).parent_path() / "../../../content";
}

ContentTree::ContentTree() : root_(FreshFolder()) {
    engine::Log::SetConsoleEnabled(false);
    WriteValidTree();
    engine::Resources::SetRoot(root_);
    // Comes after the root is set, so that a library loaded from an earlier root is not served for
    // this tree.
    ContentLibrary::Reset();
}

ContentTree::~ContentTree() {
    ContentLibrary::Reset();
    engine::Resources::ResetRoot();
    // The error_code form reports a failed removal without throwing; an exception leaving a
    // destructor would end the test program.
    std::error_code ec;
    fs::remove_all(root_, ec);
}

void ContentTree::WriteValidTree() const {
    // Hero must cost 0: its file sorts first, and the first character is unlocked from the start.
    Write(hero, CharacterEntry("Hero", 0));
    Write(rogue, CharacterEntry("Rogue", 30));

    json stick = WeaponEntry("Stick", "MeleeWeapon");
    stick["hitBox"] = {{"width", 0.5}, {"height", 1.2}, {"offset", 0.8}};
    // At least one weapon must be a starter, or the whole weapons folder is reported.
    stick["starter"] = true;
    // The local json named stick hides the path of the same name, hence the qualified name.
    Write(ContentTree::stick, stick);
    json pea = WeaponEntry("Pea Shooter", "RangeWeapon");
    // The bullet moves 10 x 0.02 = 0.2 per physics step, below its radius plus the smallest enemy
    // radius, 0.1 + 0.5 = 0.6. Raising the speed or shrinking the enemies can break this rule.
    pea["bullet"] = {{"sprite", "Bullets/Pea"}, {"moveSpeed", 10}, {"radius", 0.1}};
    Write(peaShooter, pea);

    Write(gem, {{"Name", "Gem"},
                {"Icon", "Objects/Gem"},
                {"Price", 12},
                {"RecyclePrice", 5},
                {"Rarity", 3},
                {"statDatas", {{{"stat", "Armor"}, {"value", 5}}, {{"stat", "Luck"}, {"value", -2}}}}});

    Write(blob, EnemyEntry("Blob", "MeleeEnemy"));
    json zoomby = EnemyEntry("Zoomby", "Zoomby");
    // The same rule against the player: 6 x 0.02 = 0.12 per step, below 0.3 + 0.4 = 0.7.
    zoomby["bullet"] = {{"sprite", "Bullets/Spit"}, {"moveSpeed", 6}, {"angularSpeed", 90}, {"radius", 0.3}};
    zoomby["maxIdleDuration"] = 2;
    zoomby["attackShots"] = 8;
    zoomby["attackShotInterval"] = 0.2;
    Write(boss, zoomby);

    json icons = json::array();
    for (const Stat stat : kAllStats) {
        icons.push_back({{"stat", ToString(stat)}, {"icon", "Icons/Stats/" + ToString(stat)}});
        AddSprite("Icons/Stats/" + ToString(stat));
    }
    Write(statIcons, {{"StatIcons", icons}});
    // Four colours cover rarities 0 to 3, so the Gem's rarity of 3 is the highest allowed.
    Write(palette, {{"LevelColors", {"#101010", "#202020", "#303030", "#404040"}},
                    {"LevelOutlineColors", {"#111111", "#222222", "#333333", "#444444"}}});
    // tStartEnd is in percent of the wave: with 20 s, 0 to 50 is the first 10 s and 90 to 100 is
    // from 18 s to 20 s.
    Write(waves, {{"waveDuration", 20},
                  {"waves",
                   {{{"name", "First"},
                     {"segments", {{{"tStartEnd", {0, 50}}, {"spawnFrequency", 1}, {"prefab", "Blob"}}}}},
                    {{"name", "Boss"},
                     {"segments",
                      {{{"tStartEnd", {90, 100}},
                        {"spawnFrequency", 1},
                        {"prefab", "Zoomby"},
                        {"spawnOnce", true}}}}}}}});
    Write(player, {{"baseMaxHealth", 10}, {"baseMoveSpeed", 2}, {"colliderRadius", 0.4}});

    // The weapon templates' state machines: an idle pose and an attack (the swing ends on StopAttack).
    WriteText("Animations/Weapons/Templates/MeleeWeapon.json",
              R"({"states": [{"name": "Idle"}, {"name": "Attack", "next": "Idle", "clip": {"name": "Swing",)"
              R"( "length": 1, "events": [{"time": 1, "function": "StopAttack"}]}}]})");
    WriteText(
        "Animations/Weapons/Templates/RangeWeapon.json",
        R"({"states": [{"name": "Idle"}, {"name": "Attack", "next": "Idle", "clip": {"name": "Recoil", "length": 0.1}}]})");
    WriteText("Sounds/Swing.json", R"({"wave": "square", "frequency": 440, "duration": 0.05})");
    for (const char* sprite :
         {"Characters/Hero", "Characters/Rogue", "Weapons/Stick", "Weapons/Pea Shooter", "Bullets/Pea",
          "Objects/Gem", "Enemies/Blob", "Enemies/Zoomby", "Bullets/Spit", "Ads/Banner", "Ads/Full"}) {
        AddSprite(sprite);
    }
    const auto creative = [](const char* background) {
        return nlohmann::json{
            {"name", "Hero"},
            {"background", background},
            {"title", "Play the Hero!"},
            {"titleBox", {10, 10, 100, 20}},
            {"url", "https://example.com/hero"},
            {"pictures", {{{"sprite", "Characters/Hero"}, {"center", {50, 50}}, {"height", 40}}}}};
    };
    Write(ads, {{"isTestAds", true},
                {"androidBannerAdID", "a/1"},
                {"androidInterstitialAdID", "a/2"},
                {"androidRewardedAdID", "a/3"},
                {"iosBannerAdID", "i/1"},
                {"iosInterstitialAdID", "i/2"},
                {"iosRewardedAdID", "i/3"},
                {"mode", "serve"},
                {"loadSeconds", 0.5},
                {"rewardSeconds", 5},
                {"rewardType", "Reroll"},
                {"rewardAmount", 1},
                {"paidValueMicros", 1000},
                {"currencyCode", "USD"},
                {"banners", {creative("Ads/Banner")}},
                {"fullScreen", {creative("Ads/Full")}}});
}

// parse throws on text that is not JSON, so a test reads a file before it spoils it.
json ContentTree::Read(const std::string& relativePath) const {
    std::ifstream in(root_ / relativePath);
    return json::parse(in);
}

// A json object holds a key once, so a file with a key written twice has to go through WriteText.
void ContentTree::Write(const std::string& relativePath, const json& value) const {
    WriteText(relativePath, value.dump(2));
}

// Replaces the whole file. The stream is a temporary, so the file is closed, and its text on disk
// for the next reader, when the statement ends.
void ContentTree::WriteText(const std::string& relativePath, const std::string& text) const {
    const fs::path path = root_ / relativePath;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

void ContentTree::Remove(const std::string& relativePath) const { fs::remove(root_ / relativePath); }

void ContentTree::AddSprite(const std::string& name) const {
    WriteText("Sprites/" + name + ".svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\"/>");
}
