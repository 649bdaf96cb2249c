#include "objects/script_database.h"

#include <cstring>

#include "base/global_memory.h"
#include "base/task.h"
#include "objects/lifecycle.h"
#include "state/object_state.h"
#include "vars/symbol_store.h"

namespace rivevare::objects {
namespace {

struct Database {
    ScrObjectSlot slots[base::kSlotCount];
    state::Script scripts[base::kSlotCount];  // each slot's state block (locked) and derived data
    std::int16_t current;
};
constinit Database db{{}, {}, -1};

// The state of no object: at start-up, and what a destroyed object leaves.
constinit state::ScrObjectState detached_state{};
constinit state::Script detached{&detached_state, {}, {}};

// Empties the detached state's store; its nodes are released.
void ClearDetachedStore() {
    vars::Clear(detached_state.Symbols);
    detached.versions.Changed(state::Table::kSymbols);
}

// Makes slot index's state the working state; nothing is copied.  A
// detached working state belongs to no object: the integer and real
// variables that tasks without an object gave it are released, for nothing
// could reach them afterwards.
void MakeCurrent(int index) {
    if (db.current == -1) ClearDetachedStore();
    if (db.current >= 0) db.slots[db.current].Loaded = 0;
    db.slots[index].Loaded = 1;
    db.current = static_cast<std::int16_t>(index);
    detail::loaded_script = &db.scripts[index];
    detail::loaded_task = db.slots[index].Task;
}

}  // namespace

constinit state::Script* detail::loaded_script = &detached;
constinit std::uint32_t detail::loaded_task = detail::kNoTask;
constinit std::uint32_t detail::objectless_task = detail::kNoTask;

std::int16_t CurrentSlot() noexcept { return db.current; }

const ScrObjectSlot& Slot(int index) noexcept { return db.slots[index]; }


void ResetDetachedState() noexcept {
    std::memset(&detached_state, 0, sizeof detached_state);
    detached_state.LastKeywordIndex = -1;
    detached_state.LastVarIndex = -1;
    state::ResetSettings(detached_state);
    detached.versions.AllChanged();
}

int FindSlotOfTask(std::uint16_t task) noexcept {
    for (int i = 0; i < base::kSlotCount; ++i) {
        if (db.slots[i].InUse != 0 && db.slots[i].Task == task) return i;
    }
    return -1;
}

int FindFreeSlot() noexcept {
    for (int i = 0; i < base::kSlotCount; ++i) {
        if (db.slots[i].InUse == 0) return i;
    }
    return -1;
}

bool SelectObjectOfTask(std::uint16_t task) noexcept {
    int index = FindSlotOfTask(task);
    if (index == -1) return false;
    if (index != db.current) MakeCurrent(index);
    return true;
}

bool detail::StartAndSelectObjectOfTask(std::uint16_t task) noexcept {
    EnsureStarted();
    if (SelectObjectOfTask(task)) return true;
    detail::objectless_task = task;
    return false;
}

std::int16_t CreateObject() noexcept {
    std::uint16_t caller = base::CurrentTask();
    int index = FindSlotOfTask(caller);
    if (index != -1) {
        SelectObjectOfTask(caller);
    } else {
        index = FindFreeSlot();
        if (index == -1) return -1;
        base::GlobalHandle memory =
            base::GlobalAlloc(base::kGmemShareableZeroed, base::kStateSize);
        if (memory == 0) return -1;
        if (detail::objectless_task == caller) detail::objectless_task = detail::kNoTask;
        auto* state = static_cast<state::ScrObjectState*>(base::GlobalLock(memory));
        db.slots[index] = ScrObjectSlot{caller, memory, base::GlobalReference(memory),
                                        static_cast<std::uint16_t>(base::kStateSize), 0, 1};
        // The new object takes the working state over as its own.  A store
        // that belongs to the object loaded until now stays that object's; a
        // store left in the detached working state is released.
        if (db.current == -1) ClearDetachedStore();
        std::memcpy(state, detail::loaded_script->state, base::kStateSize);
        std::memset(&state->Symbols, 0, sizeof state->Symbols);
        state::Script& script = db.scripts[index];
        script.state = state;
        script.versions.AllChanged();
        MakeCurrent(index);
    }
    state::Script& script = *detail::loaded_script;
    script.state->LastKeywordIndex = -1;
    script.state->LastVarIndex = -1;
    state::ResetSettings(*script.state);
    script.versions.Changed(state::Table::kKeywords);
    script.versions.Changed(state::Table::kVariables);
    script.versions.Changed(state::Table::kSettings);
    return static_cast<std::int16_t>(index);
}

void DestroyObject(std::int16_t index) noexcept {
    if (index < 0 || index >= base::kSlotCount || db.slots[index].InUse == 0) return;
    SelectObjectOfTask(db.slots[index].Task);
    // The destroyed object's tables stay visible, with the emptied store, as
    // the detached state.
    vars::Clear(detail::loaded_script->state->Symbols);
    std::memcpy(&detached_state, detail::loaded_script->state, base::kStateSize);
    detached.versions.AllChanged();
    detail::loaded_script = &detached;
    base::GlobalUnlock(db.slots[index].Memory);
    base::GlobalFree(db.slots[index].Memory);
    db.slots[index] = ScrObjectSlot{};
    db.scripts[index].state = nullptr;
    db.current = -1;
    detail::loaded_task = detail::kNoTask;
}

void DestroyAllObjects() noexcept {
    for (int i = 0; i < base::kSlotCount; ++i) DestroyObject(static_cast<std::int16_t>(i));
    ClearDetachedStore();  // what tasks without an object left in the detached state
    detail::objectless_task = detail::kNoTask;
}

}  // namespace rivevare::objects
