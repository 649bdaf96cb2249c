// What every exported call does first: take the library lock for the whole
// call and make sure start-up has run; then it hands the script it works on
// to what it calls.
#pragma once

#include "frame/lifecycle.h"
#include "frame/script_database.h"
#include "platform/library_lock.h"

namespace rivevare {

class ExportCall {
public:
    ExportCall() noexcept { frame::EnsureStarted(); }

    // The script the call works on: the loaded object's, or the detached
    // one (after any selection the call made).
    Script& script() const noexcept { return frame::LoadedScript(); }
    ScrObjectState& state() const noexcept { return *script().state; }

private:
    platform::LibraryLock lock_;
};

// An exported call that works on the calling task's object: it selects it
// first and goes on whatever the result.
class SelectingCall : public ExportCall {
public:
    SelectingCall() noexcept { frame::SelectCallerObject(); }
};

}  // namespace rivevare
