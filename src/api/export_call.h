// What every exported call does first: take the library lock for the whole
// call and make sure start-up has run; then it hands the script it works on
// to what it calls.
#pragma once

#include "base/library_lock.h"
#include "objects/lifecycle.h"
#include "objects/script_database.h"

namespace rivevare::api {

// The lock, held from the call's first step to its return, and the script.
class LockedCall {
public:
    // The script the call works on: the loaded object's, or the detached
    // one (after any selection the call made).
    state::Script& script() const noexcept { return objects::LoadedScript(); }
    state::ScrObjectState& state() const noexcept { return *script().state; }

private:
    base::LibraryLock lock_;
};

// An exported call that works on the loaded object, whichever it is.
class ExportCall : public LockedCall {
public:
    ExportCall() noexcept { objects::EnsureStarted(); }
};

// An exported call that works on the calling task's object: it selects it
// first and goes on whatever the result.  The selection starts the library
// up where it has not started.
class SelectingCall : public LockedCall {
public:
    SelectingCall() noexcept { objects::SelectCallerObject(); }
};

}  // namespace rivevare::api
