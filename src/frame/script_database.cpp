#include "frame/script_database.h"

#include <cstring>

#include "frame/object_state.h"
#include "platform/global_memory.h"
#include "platform/task.h"

namespace rivevare::frame {
namespace {

struct Database {
    ScrObjectSlot slots[kSlotCount];
    void* saved[kSlotCount];  // the locked address of each slot's saved state
    std::int16_t current;
};
constinit Database db{{}, {}, -1};

// A detached working state belongs to no object: the integer and real
// variables that tasks without an object gave it are released before the
// object's state replaces it, for nothing could reach them afterwards.
void LoadSavedState(int index) {
    if (db.current == -1) vars::Clear(Working().Symbols);
    std::memcpy(&Working(), db.saved[index], kStateSize);
    db.slots[index].Loaded = 1;
    db.current = static_cast<std::int16_t>(index);
    ++detail::working_generation;
}

}  // namespace

std::int16_t CurrentSlot() noexcept { return db.current; }

const ScrObjectSlot& Slot(int index) noexcept { return db.slots[index]; }

constinit std::uint64_t detail::working_generation = 0;

int FindSlotOfTask(std::uint16_t task) noexcept {
    for (int i = 0; i < kSlotCount; ++i) {
        if (db.slots[i].InUse != 0 && db.slots[i].Task == task) return i;
    }
    return -1;
}

int FindFreeSlot() noexcept {
    for (int i = 0; i < kSlotCount; ++i) {
        if (db.slots[i].InUse == 0) return i;
    }
    return -1;
}

void SaveWorkingState() noexcept {
    if (db.current == -1) return;
    std::memcpy(db.saved[db.current], &Working(), kStateSize);
    db.slots[db.current].Loaded = 0;
}

bool SelectObjectOfTask(std::uint16_t task) noexcept {
    int index = FindSlotOfTask(task);
    if (index == -1) return false;
    if (index == db.current) return true;
    SaveWorkingState();
    LoadSavedState(index);
    return true;
}

bool SelectCallerObject() noexcept {
    std::uint16_t caller = platform::CurrentTask();
    if (db.current >= 0) {
        const ScrObjectSlot& loaded = db.slots[db.current];
        if (loaded.Task == caller && loaded.Loaded != 0) return true;
    }
    return SelectObjectOfTask(caller);
}

std::int16_t CreateObject() noexcept {
    std::uint16_t caller = platform::CurrentTask();
    int index = FindSlotOfTask(caller);
    if (index != -1) {
        SelectObjectOfTask(caller);
    } else {
        index = FindFreeSlot();
        if (index == -1) return -1;
        platform::GlobalHandle memory =
            platform::GlobalAlloc(platform::kGmemShareableZeroed, kStateSize);
        if (memory == 0) return -1;
        db.saved[index] = platform::GlobalLock(memory);
        db.slots[index] = ScrObjectSlot{caller, memory, platform::GlobalReference(memory),
                                        static_cast<std::uint16_t>(kStateSize), 1, 1};
        // The new object takes the working state as its own.  A store that
        // belonged to the object saved just now stays that object's; a store
        // left in the detached working state is released.
        bool was_detached = db.current == -1;
        SaveWorkingState();
        vars::SymbolStore& store = Working().Symbols;
        if (was_detached) vars::Clear(store);
        std::memset(&store, 0, sizeof store);
        db.current = static_cast<std::int16_t>(index);
    }
    ScrObjectState& state = Working();
    state.LastKeywordIndex = -1;
    state.LastVarIndex = -1;
    ResetSettings(state);
    ++detail::working_generation;
    return static_cast<std::int16_t>(index);
}

void DestroyObject(std::int16_t index) noexcept {
    if (index < 0 || index >= kSlotCount || db.slots[index].InUse == 0) return;
    SelectObjectOfTask(db.slots[index].Task);
    vars::Clear(Working().Symbols);
    platform::GlobalUnlock(db.slots[index].Memory);
    platform::GlobalFree(db.slots[index].Memory);
    db.slots[index] = ScrObjectSlot{};
    db.saved[index] = nullptr;
    db.current = -1;
}

void DestroyAllObjects() noexcept {
    for (int i = 0; i < kSlotCount; ++i) DestroyObject(static_cast<std::int16_t>(i));
    vars::Clear(Working().Symbols);  // what tasks without an object left in the detached state
}

}  // namespace rivevare::frame
