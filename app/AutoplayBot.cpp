/*
 * Turns what the scene shows into pointer input, one decision per frame. BeforeFrame finds the
 * current panel, does the bookkeeping when it has changed, and then taps a button or steers. A tap
 * takes two frames, press and then release, while in a wave the pointer stays pressed as a
 * joystick. Both share the one pointer, so a pending release is dealt with before anything else
 * and the stick is let go when the game panel goes away. The bot ends on the menu after the wanted
 * number of runs, or early when it is stuck or its character cannot be chosen.
 */
#include "app/AutoplayBot.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiAutomation.h"
#include "game/arena/Constants.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/EnemyMovement.h"
#include "game/flow/UIManager.h"
#include "game/player/Player.h"

using engine::Vector2;

namespace {
// Outside a wave nothing should take this long; longer means the game is stuck.
constexpr float kStuckSeconds = 30.f;
// Frames between two taps, so a panel can change before the next one.
constexpr int kTapCooldown = 12;
// How far the bot drags the joystick knob from where it pressed, in screen pixels.
constexpr float kStickReach = 90.f;
// How close (world units, from the player's centre) an enemy's blow or a bullet lands.
constexpr float kMeleeReach = 1.5f;
// Added to an enemy's reach because distances are taken from the player's centre. A detection
// radius of 6 is cut to 1.5 and gives 1.9; a radius of 1 gives 1.4.
constexpr float kBodyRadius = 0.4f;
// Used as it is, without the body radius on top.
constexpr float kBulletReach = 0.7f;
// The player's speed before its body has been seen moving, world units per second.
constexpr float kFirstGuessSpeed = 3.f;

// A panel that is missing counts as hidden. Only the panel's own active flag is read, not its
// parents'.
bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }
}  // namespace

AutoplayBot::AutoplayBot(engine::Engine& engine, int runs, std::optional<int> character)
    : engine_(engine),
      runsWanted_(runs),
      steering_(Constants::arenaSize / 2.f),
      characterChoice_(character) {}

// There is no default case, so a compiler with switch warnings on can point out a Screen value
// that was added without a name.
std::string_view AutoplayBot::NameOf(Screen screen) {
    switch (screen) {
        case Screen::Consent: return "privacy consent";
        case Screen::Menu: return "menu";
        case Screen::WeaponSelection: return "weapon selection";
        case Screen::Game: return "game";
        case Screen::Paused: return "pause";
        case Screen::WaveTransition: return "wave transition";
        case Screen::Shop: return "shop";
        case Screen::GameOver: return "game over";
        case Screen::StageComplete: return "stage complete";
        case Screen::Unknown: break;
    }
    return "unknown";
}

// The first panel found showing wins, so the order is a priority: with the pause panel open over
// an active game panel the answer is Paused, and the bot resumes instead of steering.
AutoplayBot::Screen AutoplayBot::Observe() const {
    const UIManager* ui = engine_.scene().FindObjectOfType<UIManager>();
    if (!ui) {  // the splash scene: the consent screen or the loading screen
        return engine::UiAutomation::FindActiveButton(engine_.scene(), "AcceptPolicyButton")
                   ? Screen::Consent
                   : Screen::Unknown;
    }
    if (Shown(ui->pausePanel)) return Screen::Paused;
    if (Shown(ui->menuPanel)) return Screen::Menu;
    if (Shown(ui->weaponSelectionPanel)) return Screen::WeaponSelection;
    if (Shown(ui->gamePanel)) return Screen::Game;
    if (Shown(ui->waveTransitionPanel)) return Screen::WaveTransition;
    if (Shown(ui->shopPanel)) return Screen::Shop;
    if (Shown(ui->gameoverPanel)) return Screen::GameOver;
    if (Shown(ui->stageCompletePanel)) return Screen::StageComplete;
    return Screen::Unknown;
}

void AutoplayBot::BeforeFrame() {
    if (finished_) return;
    // Nothing else happens in this frame, so a panel change caused by the press is noticed one
    // frame later.
    if (releasePending_) {  // the second half of a tap
        engine::Input::SetPointer(releaseAt_.x, releaseAt_.y, false);
        releasePending_ = false;
        cooldownFrames_ = kTapCooldown;
        return;
    }
    const Screen now = Observe();
    if (now != screen_) OnScreenChanged(screen_, now);
    // Unscaled time keeps the stuck check counting while the game's time scale is zero.
    secondsOnScreen_ += engine::Time::unscaledDeltaTime();
    runLog_.Watch(now == Screen::Game, engine::Time::deltaTime());
    if (now != Screen::Game && secondsOnScreen_ > kStuckSeconds) {
        engine::Log::Error("Autoplay: stuck on the " + std::string(NameOf(now)) + " screen");
        stuck_ = finished_ = true;
        return;
    }
    // Holds back taps but not steering, or the player would stand still for the first frames of a
    // wave. A tap pressed in frame 0 is released in frame 1, frames 2 to 13 use up the cooldown,
    // and the next press can come in frame 14.
    if (cooldownFrames_ > 0) {
        --cooldownFrames_;
        if (now == Screen::Game) Steer();
        return;
    }
    Act(now);
}

void AutoplayBot::OnScreenChanged(Screen from, Screen to) {
    // Lifts the pointer before any button is tapped; the cooldown set below keeps the next press
    // out of this frame.
    if (from == Screen::Game) ReleaseStick();
    if (to == Screen::Game) ++wavesSeen_;
    if (to == Screen::Shop) shopper_.BeginVisit();
    // A run begins here. The speed seen in the last run is dropped, since another character or
    // other upgrades may have produced it.
    if (from == Screen::Menu && to == Screen::WeaponSelection) {
        runLog_.Begin(engine_.scene());
        playerSpeed_ = 0.f;
    }
    // The ending is logged as soon as its panel shows, but the run counts as done only once the
    // menu is back, so endings_ can be one ahead of runsDone_.
    if (to == Screen::GameOver || to == Screen::StageComplete) {
        endings_.emplace_back(NameOf(to));
        runLog_.End(engine_.scene(), endings_.back());
        engine::Log::Info(runLog_.Line(static_cast<int>(endings_.size())));
    }
    if (to == Screen::Menu && (from == Screen::GameOver || from == Screen::StageComplete)) ++runsDone_;
    screen_ = to;
    secondsOnScreen_ = 0.f;
    cooldownFrames_ = kTapCooldown;
}

// A tap that finds no button is simply tried again in the next frame; if that goes on too long,
// the stuck check ends the run.
void AutoplayBot::Act(Screen screen) {
    switch (screen) {
        case Screen::Consent: TapFirst({"AcceptPolicyButton"}); break;
        case Screen::Menu: LeaveMenu(); break;
        case Screen::WeaponSelection:
            // A card first (Start stays greyed until one is chosen), then Start.
            if (secondsOnScreen_ < 1.f && TapContaining("WeaponCard")) break;
            // Reached from one second on, or sooner when no card can be tapped.
            TapFirst({"StartButton"});
            break;
        case Screen::Game: Steer(); break;
        case Screen::Paused: TapFirst({"ResumeButton"}); break;
        case Screen::WaveTransition:
            // The || stops at the first tap that starts, so one frame never presses twice.
            if (TapContaining("TakeButton") || TapContaining("UpgradeContainer")) break;
            TapFirst({"ContinueButton"});
            break;
        case Screen::Shop: Shop(); break;
        case Screen::GameOver: TapFirst({"GameOverMenuButton"}); break;
        case Screen::StageComplete: TapFirst({"StageCompleteMenuButton"}); break;
        case Screen::Unknown: break;
    }
}

void AutoplayBot::LeaveMenu() {
    // Tested before a new run is started: with one run wanted, the first visit to the menu sees 0
    // done and plays, and the next sees 1 and finishes.
    if (runsDone_ >= runsWanted_) {
        finished_ = true;
        return;
    }
    const AutoplayCharacterChoice::Step step = characterChoice_.Next(engine_.scene());
    if (!step.problem.empty()) {
        engine::Log::Error("Autoplay: " + step.problem);
        finished_ = true;
        return;
    }
    // An empty button name means the choice is settled and Play can be tapped. The view points
    // into step, which therefore has to outlive the call.
    TapFirst({step.button.empty() ? std::string_view("PlayButton") : std::string_view(step.button)});
}

void AutoplayBot::Shop() {
    const AutoplayShopper::Step step = shopper_.Next(engine_.scene());
    switch (step.kind) {
        case AutoplayShopper::Kind::Tap:
            // The shopper hears of a tap only if one really started. Otherwise it is told to give
            // up, so that it does not keep asking for a button that cannot be pressed.
            if (TapFirst({step.button})) {
                shopper_.Tapped(step.button);
            } else {
                shopper_.GiveUp();
            }
            break;
        case AutoplayShopper::Kind::Wait: break;
        case AutoplayShopper::Kind::Leave: TapFirst({"NextWaveButton"}); break;
    }
}

// A button that is found but greyed out, or that cannot be reached by a tap, is passed over for
// the next name. A button's object must have a RectTransform, which is used without a test.
bool AutoplayBot::TapFirst(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
        engine::Button* button = engine::UiAutomation::FindActiveButton(engine_.scene(), name);
        if (!button || !button->interactable) continue;
        if (!engine::UiAutomation::IsTappable(engine_.scene(), button->gameObject())) continue;
        TapAt(engine::UiAutomation::ScreenCenter(*button->GetComponent<engine::RectTransform>()));
        return true;
    }
    return false;
}

// Takes the first match in the order the scene returns its buttons. The search is by type, so the
// active state has to be tested here.
bool AutoplayBot::TapContaining(std::string_view fragment) {
    for (engine::Button* button : engine_.scene().FindObjectsOfType<engine::Button>()) {
        if (button->gameObject().name().find(fragment) == std::string::npos) continue;
        if (!button->interactable || !button->isActiveAndEnabled()) continue;
        if (!engine::UiAutomation::IsTappable(engine_.scene(), button->gameObject())) continue;
        TapAt(engine::UiAutomation::ScreenCenter(*button->GetComponent<engine::RectTransform>()));
        return true;
    }
    return false;
}

// Only presses; BeforeFrame lifts the pointer at the same point in the next frame, which completes
// the click.
void AutoplayBot::TapAt(Vector2 point) {
    engine::Input::SetPointer(point.x, point.y, true);
    releaseAt_ = point;
    releasePending_ = true;
}

void AutoplayBot::Steer() {
    // The first frame only presses, which gives the joystick its resting point; dragging starts
    // with the next. On a 1280 by 720 screen the anchor is (640, 216).
    if (!stickHeld_) {
        // Press where a thumb rests: the lower middle of the screen.
        stickAnchor_ = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.3f};
        engine::Input::SetPointer(stickAnchor_.x, stickAnchor_.y, true);
        stickHeld_ = true;
        return;
    }
    // A direction of (1, 0) puts the pointer 90 pixels right of the anchor, and a zero direction
    // leaves it there, so the player stands still.
    const Vector2 target = stickAnchor_ + EscapeDirection() * kStickReach;
    engine::Input::SetPointer(target.x, target.y, true);
}

void AutoplayBot::ReleaseStick() {
    if (!stickHeld_) return;
    engine::Input::SetPointer(stickAnchor_.x, stickAnchor_.y, false);
    stickHeld_ = false;
}

// Describes each enemy and bullet as a threat and lets the steering choose. Enemies are given a
// chase speed, bullets a velocity, since bullets are taken to fly on rather than follow. Without a
// player the answer is zero.
Vector2 AutoplayBot::EscapeDirection() {
    if (!Player::instance) return {0.f, 0.f};
    const Vector2 me = Player::instance->GetCenter();
    std::vector<AutoplaySteering::Threat> threats;
    for (const Enemy* enemy : engine_.scene().FindObjectsOfType<Enemy>()) {
        AutoplaySteering::Threat threat;
        threat.position = enemy->GetCenter();
        threat.chaseSpeed = enemy->movement() ? enemy->movement()->moveSpeed : 0.f;
        // A shooter's detection radius is its shooting range; its bullets are the danger.
        threat.reach = std::min(enemy->playerDetectionRadius, kMeleeReach) + kBodyRadius;
        threats.push_back(threat);
    }
    for (const EnemyBullet* bullet : engine_.scene().FindObjectsOfType<EnemyBullet>()) {
        const auto* body = bullet->GetComponent<engine::Rigidbody2D>();
        // Without a body the bullet's course is unknown, so it is left out.
        if (!body) continue;
        AutoplaySteering::Threat threat;
        threat.position = engine::ToVector2(bullet->transform().position());
        threat.velocity = body->velocity();
        threat.reach = kBulletReach;
        threats.push_back(threat);
    }
    return steering_.Choose(me, PlayerSpeed(), threats);
}

// Keeps the highest speed seen, because the current one drops when the player slows or stops:
// after 4.2 and then 1.0 it still answers 4.2. Player::instance is used untested, so call it only
// after the check in EscapeDirection.
float AutoplayBot::PlayerSpeed() {
    // The body's speed at a full stick; it only grows with the MoveSpeed stat in practice.
    if (const auto* body = Player::instance->GetComponent<engine::Rigidbody2D>()) {
        playerSpeed_ = std::max(playerSpeed_, glm::length(body->velocity()));
    }
    return playerSpeed_ > 0.f ? playerSpeed_ : kFirstGuessSpeed;
}

std::string AutoplayBot::Summary() const {
    std::string endings;
    for (const std::string& e : endings_) endings += (endings.empty() ? "" : ", ") + e;
    return "Autoplay: " + std::to_string(runsDone_) + " run(s) finished, " + std::to_string(wavesSeen_) +
           " wave(s) played" + (endings.empty() ? "" : ", ended by " + endings) + (stuck_ ? ", STUCK" : "") +
           "; " + shopper_.Summary();
}
