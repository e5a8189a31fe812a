/*
 * Builds a small showcase scene entirely in code, with its sounds synthesised from the JSON texts
 * below. Register hands Build to the scene manager, and Build makes the event system, then the
 * world with camera, sprites and music, then the canvas with its texts and button. The two halves
 * meet in the button's listener, which plays a chime and sets off a particle burst placed in the
 * world.
 */
#include "app/DemoScene.h"

#include "app/DemoSpinner.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/SoundSynth.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Scene;
using engine::Vector2;
using engine::Vector3;

namespace {

// A bright two-note chime: a square blip an octave over a sine body.
constexpr const char* kChime = R"({
  "volume": 0.6,
  "layers": [
    { "wave": "sine", "frequency": 660, "frequencyEnd": 990, "duration": 0.25,
      "envelope": { "attack": 0.005, "decay": 0.08, "sustain": 0.4, "release": 0.12 } },
    { "wave": "square", "frequency": 1320, "duration": 0.12, "volume": 0.3, "duty": 0.25,
      "arpeggio": { "semitones": [0, 7], "rate": 24 } }
  ]
})";

// Eight bars of a bouncy loop: lead, bass and a soft kick.
constexpr const char* kTune = R"({
  "tempo": 128, "stepsPerBeat": 2, "volume": 0.35,
  "instruments": {
    "lead": { "wave": "square", "frequency": 440, "duty": 0.25, "volume": 0.5,
              "vibrato": { "depth": 0.15, "rate": 6 },
              "envelope": { "attack": 0.01, "decay": 0.08, "sustain": 0.5, "release": 0.06 } },
    "bass": { "wave": "triangle", "frequency": 110,
              "envelope": { "attack": 0.005, "decay": 0.1, "sustain": 0.7, "release": 0.05 } },
    "kick": { "fixedPitch": true, "wave": "sine", "frequency": 160, "frequencyEnd": 45, "duration": 0.14,
              "envelope": { "attack": 0.001, "decay": 0.1, "sustain": 0.2, "release": 0.03 } }
  },
  "channels": [
    { "instrument": "lead", "volume": 0.7,
      "notes": ["E5 G5 A5:2 G5 E5 D5:2", "C5 D5 E5 G5 E5:4", "E5 G5 A5:2 C6 A5 G5:2", "E5 D5 C5 D5 C5:4"] },
    { "instrument": "bass",
      "notes": ["C3:2 C3:2 G2:2 G2:2", "A2:2 A2:2 F2:2 G2:2", "C3:2 C3:2 G2:2 G2:2", "F2:2 G2:2 C3:4"] },
    { "instrument": "kick", "volume": 0.8, "notes": "x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2 x:2" }
  ]
})";

std::shared_ptr<engine::AudioClip> Synthesise(bool music, const char* json, const char* name) {
    std::string error;
    // Music and single sounds have different JSON layouts, so the flag must match the text that is
    // passed in.
    auto clip = music ? engine::MusicSequencer::FromJsonText(json, name, error)
                      : engine::SoundSynth::FromJsonText(json, name, error);
    // A failed sound is logged and the null clip is returned, so the rest of the scene is still
    // built.
    if (!clip) engine::Log::Error("Demo sound " + error);
    return clip;
}

GameObject& AddSprite(Scene& scene, const char* name, const char* sprite, Vector3 position, float scale) {
    GameObject& object = scene.CreateGameObject(name);
    object.transform().SetPosition(position);
    // Only width and height are scaled; depth stays at 1.
    object.transform().SetLocalScale(Vector3(scale, scale, 1.f));
    object.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    return object;
}

RectTransform& AddRect(Scene& scene, const char* name, RectTransform& parent, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    GameObject& object = scene.CreateGameObjectWith<RectTransform>(name, &parent);
    // The cast holds because the object was created with a RectTransform in the line above.
    auto& rect = static_cast<RectTransform&>(object.transform());
    // Both anchors are the same point, so the rectangle keeps the given size and only its place
    // follows the parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

engine::Text& AddText(Scene& scene, const char* name, RectTransform& parent, Vector2 anchor, Vector2 position,
                      Vector2 size, const std::string& words, float fontSize) {
    RectTransform& rect = AddRect(scene, name, parent, anchor, position, size);
    auto& text = rect.gameObject().AddComponent<engine::Text>();
    text.text = words;
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    // The words take no pointer hits, so the label lying over the button does not catch the click
    // meant for it.
    text.raycastTarget = false;
    return text;
}

}  // namespace

void DemoScene::Register(engine::SceneManager& scenes) {
    // Nothing is created yet: the manager gets the function to call when this scene is loaded.
    scenes.Register(kBuildIndex, kName, &DemoScene::Build);
}

void DemoScene::Build(Scene& scene) {
    // The event system first, so it reads the pointer before anything else each frame.
    scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();
    BuildWorld(scene);
    BuildInterface(scene);
}

void DemoScene::BuildWorld(Scene& scene) {
    GameObject& cameraObject = scene.CreateGameObject("Main Camera");
    cameraObject.tag = "MainCamera";
    // The sprites lie at z = 0, so the camera stands back from them along z.
    cameraObject.transform().SetPosition(Vector3(0.f, 0.f, -10.f));
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    // This is half the visible height, so the view runs from y = -5 to y = 5, and the floor is
    // placed to match.
    camera.orthographicSize = 5.f;
    camera.backgroundColor = Color::FromBytes(46, 30, 58);

    // A strip of floor along the bottom; the tiles overlap by a hair so no seam shows.
    const Vector2 tile = engine::SpriteLibrary::WorldSize("Arena/Floor Tile");
    // Eleven tiles, centred on x = 0. A tile 2 units wide would be placed every 1.96 units,
    // overlapping its neighbour by 0.04. The lower edge sits at y = -5.05, just under the bottom
    // of the view.
    for (int i = -5; i <= 5; ++i) {
        AddSprite(scene, "Floor", "Arena/Floor Tile",
                  Vector3(i * tile.x * 0.98f, -5.05f + tile.y * 0.5f, 0.f), 1.f);
    }
    // AddSprite returns the new object, so the spinner can be added and adjusted in the same
    // statement. The hero's turning speed is set to 0, while the grunt below keeps the spinner's
    // defaults.
    AddSprite(scene, "Hero", "Characters/Gummy Knight", Vector3(-4.f, -0.5f, 0.f), 1.f)
        .AddComponent<DemoSpinner>()
        .degreesPerSecond = 0.f;
    AddSprite(scene, "Grunt", "Enemies/Gumdrop Grunt", Vector3(3.f, 0.5f, 0.f), 1.f)
        .AddComponent<DemoSpinner>();
    AddSprite(scene, "Zip", "Enemies/Jelly Zip", Vector3(5.f, -1.f, 0.f), 1.f)
        .AddComponent<DemoSpinner>()
        .bobSpeed = 3.f;
    AddSprite(scene, "Candy", "Drops/Candy", Vector3(0.f, -1.5f, 0.f), 2.5f)
        .AddComponent<DemoSpinner>()
        .degreesPerSecond = 90.f;

    GameObject& music = scene.CreateGameObject("Music");
    auto& tune = music.AddComponent<engine::AudioSource>();
    tune.clip = Synthesise(true, kTune, "demo tune");
    // The tune is eight bars long and has to repeat for as long as the scene is shown.
    tune.loop = true;
    tune.volume = 0.5f;
}

void DemoScene::BuildInterface(Scene& scene) {
    // The canvas needs a RectTransform from the start, because the texts and the button are laid
    // out inside it as their parent.
    GameObject& canvasObject = scene.CreateGameObjectWith<RectTransform>("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& root = static_cast<RectTransform&>(canvasObject.transform());

    // Anchored to the middle of the top edge, where a negative y moves down: the title sits 90
    // below the edge and the subtitle 180.
    AddText(scene, "Title", root, {0.5f, 1.f}, {0.f, -90.f}, {1400.f, 120.f}, "Candy Horde", 96.f).bold =
        true;
    AddText(scene, "Subtitle", root, {0.5f, 1.f}, {0.f, -180.f}, {1400.f, 60.f},
            "Engine demo: sprites, text, a button, particles and synthesised sound", 36.f);

    // The burst sits in the world, just above the candy.
    GameObject& burstObject = scene.CreateGameObject("Burst");
    burstObject.transform().SetPosition(Vector3(0.f, -0.5f, 0.f));
    auto& burst = burstObject.AddComponent<engine::ParticleSystem>();
    // Stays quiet when the scene starts; the button's listener sets it off.
    burst.playOnEnable = false;
    burst.burstCount = 40;
    burst.duration = 0.f;
    burst.startSpeed = {2.f, 5.f};
    burst.startLifetime = {0.6f, 1.2f};
    burst.startSize = {0.12f, 0.28f};
    // A particle shot straight up at 5 loses 4 per second and would peak after 1.25 s, beyond the
    // longest lifetime of 1.2 s. One starting at 2 peaks after 0.5 s and is already falling when
    // it ends.
    burst.gravity = {0.f, -4.f};
    burst.startColor = Color::FromBytes(255, 120, 200);
    // The last value is an alpha of 0, so the particles fade out while they turn from pink to
    // yellow.
    burst.endColor = Color::FromBytes(255, 230, 120, 0);
    burst.endSizeFactor = 0.3f;

    // Anchored to the middle of the bottom edge, 170 above it. The image, the button and its sound
    // all go on this one object.
    RectTransform& buttonRect = AddRect(scene, kButtonName, root, {0.5f, 0.f}, {0.f, 170.f}, {420.f, 120.f});
    auto& image = buttonRect.gameObject().AddComponent<engine::Image>();
    image.color = Color::FromBytes(236, 72, 153);
    image.cornerRadius = 28.f;
    auto& button = buttonRect.gameObject().AddComponent<engine::Button>();
    auto& chime = buttonRect.gameObject().AddComponent<engine::AudioSource>();
    chime.clip = Synthesise(false, kChime, "demo chime");
    // Otherwise the chime would sound as soon as the scene starts instead of on a click.
    chime.playOnAwake = false;
    AddText(scene, "Label", buttonRect, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 110.f}, "Click me", 48.f).color =
        Color::white();

    // The listener runs after this function has returned, so it keeps its own copies of these
    // references and not the local variables. Each one is checked at the click, since the object
    // behind it may be gone by then.
    engine::Ref<engine::ParticleSystem> burstRef(&burst);
    engine::Ref<engine::AudioSource> chimeRef(&chime);
    button.onClick.AddAuthoredListener([burstRef, chimeRef] {
        engine::Log::Info("Demo button clicked");
        if (auto* b = burstRef.get()) b->Play();
        if (auto* c = chimeRef.get()) c->Play();
    });
}
