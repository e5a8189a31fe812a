/*
 * Logs exceptions that escape a routine, and turns a wait in seconds into a deadline stored in the
 * promise, which the scheduler compares with the clock.
 */
#include "engine/core/Routine.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Log::Error(std::string("A routine stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Scaled;
    // The deadline is absolute: a wait of 0.5 begun at time 10 ends at 10.5.
    h.promise().until = Time::timeAsDouble() + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Realtime;
    h.promise().until = Time::unscaledTimeAsDouble() + seconds;
}

}  // namespace engine
