// Exported calls of the script-object table.
#include <cstring>

#include "api/export_call.h"
#include "eval/eval_error.h"
#include "state/object_state.h"
#include "vars/symbol_store.h"

using namespace rivevare;
using namespace rivevare::api;

extern "C" {

int16_t CREATESCROBJECT(void) noexcept {
    ExportCall call;
    return objects::CreateObject();
}

void DESTROYSCROBJECT(int16_t index) noexcept {
    ExportCall call;
    objects::DestroyObject(index);
}

uint8_t SELECTSCROBJECT(uint16_t task) noexcept {
    ExportCall call;
    return objects::SelectObjectOfTask(task) ? 1 : 0;
}

int16_t GETCURRENTSCRHANDLE(void) noexcept {
    ExportCall call;
    int16_t current = objects::CurrentSlot();
    return current >= 0 ? static_cast<int16_t>(objects::Slot(current).Task) : -1;
}

int16_t PEEKSCRIPTDATABASE(int16_t index, ScrObjectSlot* slot) noexcept {
    ExportCall call;
    if (index < 0 || index >= base::kSlotCount) return -1;
    if (slot != nullptr) std::memcpy(slot, &objects::Slot(index), sizeof *slot);
    return index;
}

int32_t SYMBOLSPACEUSED(void) noexcept {
    ExportCall call;
    return objects::CurrentSlot() >= 0 ? vars::BytesUsed(call.state().Symbols) : -1;
}

int16_t WEP(int16_t /*exit_code: not examined*/) noexcept {
    ExportCall call;
    objects::Unload();
    // The evaluator's error record is the library's, not an object's: it
    // too is as at load for the next call.
    eval::ResetEvalError();
    return 1;
}

}  // extern "C"
