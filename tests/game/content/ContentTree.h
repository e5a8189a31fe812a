#pragma once
// A small, valid content tree in a temporary folder, made the content store's root while the
// object lives. Tests break one file at a time and look at what the validator says.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

class ContentTree {
public:
    ContentTree();
    ~ContentTree();
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    const std::filesystem::path& root() const { return root_; }
    // The game's own content folder (CANDY_HORDE_CONTENT, else the one in the source tree).
    static std::filesystem::path ShippedContent();

    nlohmann::json Read(const std::string& relativePath) const;
    void Write(const std::string& relativePath, const nlohmann::json& value) const;
    void WriteText(const std::string& relativePath, const std::string& text) const;
    void Remove(const std::string& relativePath) const;
    // A blank 16 x 16 sprite file content/Sprites/<name>.svg, a picture the check can draw.
    void AddSprite(const std::string& name) const;

    // The files of the tree.
    static inline const std::string hero = "Data/Characters/1 Hero.json";
    static inline const std::string rogue = "Data/Characters/2 Rogue.json";
    static inline const std::string stick = "Data/Weapons/Stick.json";
    static inline const std::string peaShooter = "Data/Weapons/Pea Shooter.json";
    static inline const std::string gem = "Data/Objects/Gem.json";
    static inline const std::string blob = "Data/Enemies/Blob.json";
    static inline const std::string boss = "Data/Enemies/Zoomby.json";
    static inline const std::string statIcons = "Data/Stat Icons.json";
    static inline const std::string palette = "Data/Palette.json";
    static inline const std::string waves = "Data/Waves.json";
    static inline const std::string player = "Data/Player.json";
    static inline const std::string ads = "Ads/Ads.json";

private:
    void WriteValidTree() const;

    std::filesystem::path root_;
};
