/*
 * Plays parsed commands into engine::Input and the ScriptHost over the course of frames.
 * BeforeFrame first settles what an earlier command left open (a wait, a click's release, a
 * waitfor) and then runs commands until one uses up the frame, which Execute reports by returning
 * true. Failures are logged and counted without stopping the script.
 */
#include "app/ScriptRunner.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/ui/Input.h"

using engine::Input;
using Kind = ScriptCommand::Kind;

// stepSeconds is a divisor when seconds become frames, so it must be above zero.
ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host, float stepSeconds)
    : commands_(std::move(commands)), host_(host), stepSeconds_(stepSeconds) {}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& problem) {
    ++errors_;
    engine::Log::Error("Script line " + std::to_string(command.line) + ": " + problem);
}

void ScriptRunner::BeforeFrame() {
    if (waitFrames_ > 0) {
        --waitFrames_;
        return;
    }
    // The release comes one frame after the press, so the game sees the pointer held for a frame.
    // It happens where the pointer is now.
    if (releasePending_) {
        releasePending_ = false;
        Input::SetPointer(Input::pointerPosition().x, Input::pointerPosition().y, false);
        return;
    }
    // A waitfor that closes, by success or by timeout, lets the next commands run in this same
    // frame.
    if (KeepWaitingFor()) return;
    while (next_ < commands_.size() && !quit_) {
        // Checked before next_ moves on, so the same command is tried again in the next frame.
        if (WaitsForTheScene(commands_[next_])) return;  // this frame starts the new scene
        if (Execute(commands_[next_++])) return;
    }
}

bool ScriptRunner::WaitsForTheScene(const ScriptCommand& command) const {
    const bool looks = command.kind == Kind::Click || command.kind == Kind::Screenshot;
    return looks && !host_.SceneHasStarted();
}

bool ScriptRunner::KeepWaitingFor() {
    if (!waitingFor_) return false;
    if (host_.ButtonCentre(waitingFor_->argument)) {
        waitingFor_ = nullptr;
        return false;
    }
    // The button is looked for before the count is tested. With 2 frames left, two calls spend a
    // frame and the third fails.
    if (waitForFramesLeft_-- <= 0) {
        // Taken before the pointer is cleared, since the message still needs the command.
        const ScriptCommand& command = *waitingFor_;
        waitingFor_ = nullptr;
        Fail(command, "waitfor " + command.argument + ": no active button of that name came within " +
                          std::to_string(std::lround(command.seconds)) + " s");
        return false;
    }
    return true;
}

bool ScriptRunner::Execute(const ScriptCommand& command) {
    switch (command.kind) {
        case Kind::Click: {
            const auto centre = host_.ButtonCentre(command.argument);
            if (!centre) {
                Fail(command, "click " + command.argument + ": there is no active button named \"" +
                                  command.argument + "\"");
                return false;
            }
            Input::SetPointer(centre->x, centre->y, true);
            releasePending_ = true;
            return true;
        }
        case Kind::Press: Input::SetPointer(command.x, command.y, true); return true;
        case Kind::Drag:
            // The failure is only reported: the pointer still moves and the frame is used.
            if (!Input::pointerHeld()) Fail(command, "drag while the pointer is up (press first)");
            Input::SetPointerPosition(command.x, command.y);
            return true;
        case Kind::Release:
            Input::SetPointer(Input::pointerPosition().x, Input::pointerPosition().y, false);
            return true;
        case Kind::KeyDown: Input::SetKey(command.key, true); return true;
        case Kind::KeyUp: Input::SetKey(command.key, false); return true;
        case Kind::Wait: {
            // Rounds to whole frames: 1 second at a step of 0.02 is 50, this one and 49 more. A
            // wait below half a step rounds to 0 and takes no frame.
            const long frames = std::lround(command.seconds / stepSeconds_);
            if (frames == 0) return false;
            // This frame is the first of the wait.
            waitFrames_ = frames - 1;
            return true;
        }
        case Kind::WaitFor:
            // Points into commands_, which does not change after construction, so the pointer
            // stays valid over the frames.
            waitingFor_ = &command;
            waitForFramesLeft_ = std::lround(command.seconds / stepSeconds_);
            // Looks right away, so a button already there costs no frame.
            return KeepWaitingFor();
        case Kind::Ad: {
            std::string error;
            if (!host_.ShowAd(command.argument, error))
                Fail(command, "ad " + command.argument + ": " + error);
            // The frame is used whether or not the ad could be shown.
            return true;
        }
        case Kind::Window: engine::Application::SetFocused(command.focused); return true;
        case Kind::Screenshot: {
            std::string error;
            if (host_.SaveScreenshot(command.argument, error)) {
                engine::Log::Info("Script line " + std::to_string(command.line) + ": screenshot " +
                                  command.argument);
            } else {
                Fail(command, "screenshot " + command.argument + ": " + error);
            }
            // Writing the last drawn frame feeds no input, so the following command may run in
            // this frame.
            return false;
        }
        case Kind::Quit:
            // Stops the loop in BeforeFrame for good, so commands after quit are not carried out
            // even if more frames run.
            quit_ = true;
            engine::Application::Quit();
            return true;
    }
    return false;
}
