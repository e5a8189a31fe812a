#pragma once
// ScriptRunner: plays a parsed script into the game one frame at a time. Each pointer or key
// command takes one frame (a click takes two: down, then up), as a person's hand would, and
// wait lets frames pass. Call BeforeFrame once per frame after the window's own events.
// A command that cannot be carried out (no such button) is logged as an error with its line
// and the script goes on.
// Commands that look at the scene (click, screenshot) wait while a newly loaded scene has not
// had its first frame, so they see the screen the game shows and not the scene as built.
#include <vector>

#include "app/ScriptHost.h"
#include "app/ScriptParser.h"

class ScriptRunner {
public:
    ScriptRunner(std::vector<ScriptCommand> commands, ScriptHost& host, float stepSeconds);

    // Feeds engine::Input with the commands due in this frame.
    void BeforeFrame();
    bool finished() const {
        return next_ >= commands_.size() && !releasePending_ && waitFrames_ == 0 && !waitingFor_;
    }
    // Commands that failed so far.
    int errorCount() const { return errors_; }
    // The script asked to end the run.
    bool quitRequested() const { return quit_; }

private:
    // Carries out one command; true when it used up this frame.
    bool Execute(const ScriptCommand& command);
    bool WaitsForTheScene(const ScriptCommand& command) const;
    void Fail(const ScriptCommand& command, const std::string& problem);
    // Goes on waiting for the button of an open waitfor; true while this frame is spent on it.
    bool KeepWaitingFor();

    std::vector<ScriptCommand> commands_;
    ScriptHost& host_;
    float stepSeconds_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    // An open waitfor: the command and the frames it may still wait.
    const ScriptCommand* waitingFor_ = nullptr;
    long waitForFramesLeft_ = 0;
    bool releasePending_ = false;  // the second half of a click
    int errors_ = 0;
    bool quit_ = false;
};
