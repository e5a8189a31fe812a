/*
 * Adds the small effects to a menu that is mostly built already. Only the credits panel is created
 * here; the other steps look up existing children by name and attach a component to them through
 * Dress. A name that is not found costs one error line and that one effect, and the rest of the
 * menu is still set up.
 */
#include "game/menu/MenuBuilder.h"

#include "engine/core/IfAlive.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/menu/BumpyButton.h"
#include "game/menu/CreditsScroller.h"
#include "game/menu/HopOnTap.h"
#include "game/menu/OverlayOnTop.h"
#include "game/menu/ScalenRotate.h"
#include "game/menu/ScrollSnap.h"
#include "game/widgets/MainSceneContext.h"
#include "game/widgets/ScreenFit.h"
#include "game/widgets/UiFactory.h"
#include "game/widgets/UiTheme.h"

using engine::RectTransform;
using engine::Vector2;

namespace {
constexpr Vector2 kCreditsCardSize{1200.f, 900.f};
// The window sits 10 below the card's centre, so its lower edge is 450 - 10 - 260 = 180 above the
// card's bottom. The Back button reaches up to 40 + 120 = 160, which leaves 20 between them.
constexpr Vector2 kCreditsViewSize{1080.f, 520.f};
// Much taller than the window, so the text has to roll: at 70 units per second its 1500 take about
// 21 seconds to pass the top edge.
constexpr float kCreditsTextHeight = 1500.f;
constexpr Vector2 kCloseSize{460.f, 120.f};
}  // namespace

const char* const MenuBuilder::creditsText =
    "CANDY HORDE\n\n"
    "A sweet little arena brawl\n\n\n"
    "GAME DESIGN AND CODE\n"
    "The Candy Horde team\n\n"
    "CHARACTERS\n"
    "Gummy Knight, Lollipop Witch,\n"
    "Choco Brute and Sugar Rush\n"
    "drawn as vector sweets by the team\n\n"
    "MUSIC AND SOUND\n"
    "Played live by the game's own synthesiser\n\n"
    "BUILT WITH\n"
    "SDL2, Box2D, OpenAL, nlohmann-json,\n"
    "spdlog and GoogleTest\n\n"
    "PLAYTESTING\n"
    "Everyone who lost a run to the horde\n"
    "and came back for one more\n\n\n"
    "Thank you for playing!";

void MenuBuilder::Build(MainSceneContext& c) {
    // The credits panel comes first because AddTapEffects reads c.creditsPanel to reach its Back
    // button.
    BuildCreditsPanel(c);
    AddTapEffects(c);
    AddRowSnap(c);
}

void MenuBuilder::BuildCreditsPanel(MainSceneContext& c) {
    engine::GameObject* root = nullptr;
    // Dialog returns the card and hands back the whole panel through root, which is what gets
    // shown and hidden.
    RectTransform& card = c.ui.Dialog("CreditsPanel", *c.canvas, "Credits", kCreditsCardSize, root);
    root->AddComponent<OverlayOnTop>();
    // Its Back button at the bottom centre stays clear of the banner however large the card.
    card.gameObject().GetComponent<ScreenFit>()->bottomClearance = UiTheme::bannerClearance;
    c.creditsPanel = root;

    RectTransform& view = c.ui.Rect("CreditsView", card, {0.5f, 0.5f}, {0.f, -10.f}, kCreditsViewSize);
    // Clips the text to the window; without the mask it would run over the title and the Back
    // button.
    view.gameObject().AddComponent<engine::RectMask2D>();
    // The text hangs from the top of the window and rolls up out of it.
    RectTransform& roll =
        c.ui.Rect("CreditsText", view, {0.5f, 1.f}, {0.f, 0.f}, {kCreditsViewSize.x, kCreditsTextHeight});
    engine::Text& text = c.ui.Label(roll, creditsText, 46.f, engine::TextAnchor::UpperCenter, UiTheme::text);
    text.wrap = true;
    roll.gameObject().AddComponent<CreditsScroller>().scrollSpeed = creditsScrollSpeed;

    // The click handler goes through this reference, so it does nothing once the panel has been
    // destroyed.
    engine::Ref<engine::GameObject> panel(root);
    engine::Button& back = c.ui.MakeButton(
        "CloseCreditsButton", card, {0.5f, 0.f}, {0.f, 40.f}, kCloseSize, "Back", UiTheme::muted,
        engine::IfAlive(panel, [](engine::GameObject& credits) { credits.SetActive(false); }));
    UiFactory::Focus(back).isBack = true;
    // Hidden only when complete. Showing the panel later triggers CreditsScroller::OnEnable, which
    // puts the text back at its start.
    root->SetActive(false);
}

void MenuBuilder::AddTapEffects(MainSceneContext& c) {
    for (const char* name : {"PlayButton", "CharactersButton", "SettingsButton"})
        Dress<BumpyButton>(*c.menuPanel, name);
    for (const char* name : {"BuyCharacterButton", "CloseCharactersButton"})
        Dress<BumpyButton>(*c.characterSelectionCard, name);
    // The Back button hangs under the dialog's "Card" child and not under the panel itself, so the
    // card is looked up first.
    if (engine::Transform* close = c.creditsPanel->transform().Find("Card"))
        Dress<BumpyButton>(*close, "CloseCreditsButton");

    // The logo and the chosen character take taps only for the fun of it.
    if (auto* hop = Dress<HopOnTap>(*c.menuPanel, "Logo"))
        hop->GetComponent<engine::Image>()->raycastTarget = true;
    if (auto* wiggle = Dress<ScalenRotate>(*c.characterSelectionCard, "CenterCharacterImage"))
        wiggle->GetComponent<engine::Image>()->raycastTarget = true;
}

void MenuBuilder::AddRowSnap(MainSceneContext& c) {
    auto* snap = Dress<ScrollSnap>(*c.characterSelectionCard, "CharacterRow");
    if (!snap) return;
    // The snap works on the scroll view of the row's own object and takes its content from there,
    // so both always belong together.
    snap->scrollRect = snap->GetComponent<engine::ScrollRect>();
    if (snap->scrollRect) snap->content = snap->scrollRect->content;
    snap->snapSpeed = rowSnapSpeed;
}

// The template's body can stay in this source file because it is private and used only by the
// functions above.
template <class T>
T* MenuBuilder::Dress(engine::Transform& parent, const std::string& name) {
    engine::Transform* child = parent.Find(name);
    if (!child) {
        engine::Log::Error("MenuBuilder: " + parent.gameObject().name() + " has no " + name);
        return nullptr;
    }
    return &child->gameObject().AddComponent<T>();
}
