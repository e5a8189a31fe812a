#!/usr/bin/env python3
"""Fails when an include runs against the house's layering (docs/architecture.md).

- engine/ never includes game/ or app/; game/ never includes app/.
- Inside engine/ and game/, a folder includes only itself and the folders listed before it in
  the order below. The few upward includes that the game's rules make necessary (a listener
  of a static event declared on a class of a higher subsystem) are listed in ALLOWED_UPWARD,
  each with its reason; any other upward include fails.

Usage: scripts/check-layers [ROOT]   (ROOT defaults to the repository)
       scripts/check-layers --self-test  (plants bad includes in a scratch tree, expects failures)
"""
import os
import re
import sys
import tempfile

ENGINE_ORDER = ["core", "physics", "ui", "tween", "render", "platform", "audio", "testing"]

GAME_ORDER = [
    "utilities", "stats", "persistence", "content", "widgets", "arena", "flow", "audio", "player",
    "enemies", "drops", "characters", "weapons", "waves", "levelup", "menu", "ads", "shop",
    "feedback", "runs", "scenes",
]

# (including file, included header): why the include runs upward.
ALLOWED_UPWARD = {
    ("game/flow/GameManager.cpp", "game/player/Player.h"):
        "at the end of a wave the game asks Player::instance whether a level is left to spend",
    ("game/player/PlayerHealth.cpp", "game/enemies/Enemy.h"):
        "life steal listens to Enemy::onDamageTaken",
    ("game/player/PlayerLevel.cpp", "game/drops/Candy.h"):
        "experience listens to Candy::onCollected",
    ("game/player/PlayerObjects.cpp", "game/drops/CurrencyManager.h"):
        "recycling a carried object pays into the wallet",
    ("game/player/Player.cpp", "game/characters/CharacterSelectionManager.h"):
        "the player's picture follows CharacterSelectionManager::onCharacterSelected",
    ("game/player/PlayerStatsManager.cpp", "game/characters/CharacterSelectionManager.h"):
        "the character's stats follow CharacterSelectionManager::onCharacterSelected",
    ("game/audio/AudioManager.cpp", "game/menu/SettingsManager.h"):
        "the sound state follows SettingsManager::onSFXStateChanged and onMusicStateChanged",
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """(tree, folder) of a repository path such as game/player/Player.h."""
    parts = path.split("/")
    if parts[0] in ("engine", "game") and len(parts) > 2:
        return parts[0], parts[1]
    return parts[0], None


def problems_in(root):
    problems = []
    order = {"engine": ENGINE_ORDER, "game": GAME_ORDER}
    for tree in ("engine", "game", "app"):
        for folder, _, files in os.walk(os.path.join(root, tree)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.relpath(os.path.join(folder, name), root)
                with open(os.path.join(root, path), encoding="utf-8") as f:
                    text = f.read()
                for included in INCLUDE.findall(text):
                    problem = judge(path, included, order)
                    if problem:
                        problems.append(f"{path}: includes {included}: {problem}")
    return problems


def judge(path, included, order):
    src_tree, src_folder = layer_of(path)
    dst_tree, dst_folder = layer_of(included)
    if dst_tree not in ("engine", "game", "app"):
        return None
    if src_tree == "engine" and dst_tree in ("game", "app"):
        return "the engine never includes the game or the executable"
    if src_tree == "game" and dst_tree == "app":
        return "the game never includes the executable"
    if src_tree != dst_tree or src_folder == dst_folder:
        return None
    folders = order[src_tree]
    for folder in (src_folder, dst_folder):
        if folder not in folders:
            return f"folder {src_tree}/{folder}/ has no place in the layer order (scripts/check_layers.py)"
    if folders.index(dst_folder) < folders.index(src_folder):
        return None
    if (path, included) in ALLOWED_UPWARD:
        return None
    return f"{src_folder}/ sits below {dst_folder}/ in the layer order"


def self_test():
    """The check must catch each kind of bad include, and pass a tree without one."""
    planted = {
        "game/stats/Stat.h": '#include "game/scenes/MainScene.h"',
        "engine/core/Scene.h": '#include "game/flow/GameManager.h"',
        "engine/ui/Canvas.h": '#include "engine/render/Renderer.h"',
        "game/flow/UIManager.cpp": '#include "app/App.h"',
        "game/newfolder/Thing.h": '#include "game/stats/Stat.h"',
    }
    clean = {
        "game/scenes/MainScene.cpp": '#include "game/stats/Stat.h"',
        "game/player/Player.cpp": '#include "game/characters/CharacterSelectionManager.h"',
        "app/App.cpp": '#include "game/scenes/MainScene.h"',
    }
    with tempfile.TemporaryDirectory() as root:
        for files in (clean, planted):
            for path, line in files.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                    f.write(line + "\n")
            if files is clean and problems_in(root):
                print("check-layers self-test: a clean tree was refused:", problems_in(root))
                return 1
        found = {p.split(":")[0] for p in problems_in(root)}
        missed = sorted(set(planted) - found)
        if missed or found - set(planted):
            print("check-layers self-test: missed", missed, "or refused", sorted(found - set(planted)))
            return 1
    print(f"check-layers self-test: all {len(planted)} planted includes caught")
    return 0


def main():
    if sys.argv[1:] == ["--self-test"]:
        return self_test()
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    problems = problems_in(root)
    for p in problems:
        print(p)
    if problems:
        print(f"check-layers: {len(problems)} include(s) against the layer order")
        return 1
    print("check-layers: every include follows the layer order")
    return 0


if __name__ == "__main__":
    sys.exit(main())
