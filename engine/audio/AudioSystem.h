#pragma once
// AudioSystem: the process's sound output over OpenAL Soft.
//
//   Device    the default output device (or a named one). When it cannot be opened, the
//             loopback device takes its place: the same mixer runs and its output is
//             discarded, so sources behave alike on a machine without sound hardware. The
//             fallback is logged once per process.
//   Loopback  the loopback device from the start (repeatable tests of the real mixer).
//   None      no OpenAL at all (headless runs and most tests); sources keep track of
//             playing by their clip's length in time.
//
// Until Init is called the mode is None. Main thread only.
#include <cstddef>
#include <string>

namespace engine {

class AudioClip;

enum class AudioMode { None, Device, Loopback };

class AudioSystem {
public:
    // Starts sound output (closing any earlier one) and returns the mode that runs.
    static AudioMode Init(AudioMode requested, const std::string& deviceName = "");
    // Stops every source, frees every buffer and closes the device.
    static void Shutdown();

    // Lets the next fallback be logged again, as in a new process (tests).
    static void ForgetFallbackNotice() { fallbackAnnounced_ = false; }
    // Shutdown, and the counters and notices of a fresh process (the process reset).
    static void Reset();

    static AudioMode mode() { return mode_; }
    static const char* ModeName(AudioMode mode);
    // The device that plays, as OpenAL names it ("" in mode None).
    static const std::string& deviceName() { return deviceName_; }

    // Lets realSeconds of sound pass. The loopback device mixes only when asked, so this
    // renders that much of it (and drops it); a real device needs nothing. Call once a frame.
    static void Update(float realSeconds);
    // Sample frames the loopback device has mixed so far, and the loudest sample (0..1) of
    // the last Update: a level meter for the discarded output.
    static size_t RenderedFrames() { return renderedFrames_; }
    static float LastRenderPeak() { return lastRenderPeak_; }

    // Rate of the loopback mix, in frames per second.
    static constexpr int kLoopbackRate = 44100;

    // For AudioClip and AudioSource: OpenAL names that belong to the running session.
    static unsigned session() { return session_; }
    static unsigned BufferFor(const AudioClip& clip);
    static void ReleaseBuffer(const AudioClip& clip);
    static unsigned NewSource();
    static void DeleteSource(unsigned source);

private:
    static bool OpenDevice(const std::string& name);
    static bool OpenLoopback();
    static bool MakeContext(const int* attributes);

    static inline AudioMode mode_ = AudioMode::None;
    static inline std::string deviceName_;
    static inline unsigned session_ = 1;
    static inline bool fallbackAnnounced_ = false;
    static inline double pendingFrames_ = 0.0;
    static inline size_t renderedFrames_ = 0;
    static inline float lastRenderPeak_ = 0.f;
};

}  // namespace engine
