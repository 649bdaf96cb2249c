// Exported calls of the script-object table.
#include <cstring>

#include "eval/eval_error.h"
#include "exports/export_call.h"
#include "frame/object_state.h"

using namespace rivevare;

extern "C" {

int16_t CREATESCROBJECT(void) noexcept {
    ExportCall call;
    return frame::CreateObject();
}

void DESTROYSCROBJECT(int16_t index) noexcept {
    ExportCall call;
    frame::DestroyObject(index);
}

uint8_t SELECTSCROBJECT(uint16_t task) noexcept {
    ExportCall call;
    return frame::SelectObjectOfTask(task) ? 1 : 0;
}

int16_t GETCURRENTSCRHANDLE(void) noexcept {
    ExportCall call;
    int16_t current = frame::CurrentSlot();
    return current >= 0 ? static_cast<int16_t>(frame::Slot(current).Task) : -1;
}

int16_t PEEKSCRIPTDATABASE(int16_t index, ScrObjectSlot* slot) noexcept {
    ExportCall call;
    if (index < 0 || index >= kSlotCount) return -1;
    if (slot != nullptr) std::memcpy(slot, &frame::Slot(index), sizeof *slot);
    return index;
}

int32_t SYMBOLSPACEUSED(void) noexcept {
    ExportCall call;
    return frame::CurrentSlot() >= 0 ? vars::BytesUsed(call.state().Symbols) : -1;
}

int16_t WEP(int16_t /*exit_code: not examined*/) noexcept {
    ExportCall call;
    frame::Unload();
    // The evaluator's error record is the library's, not an object's: it
    // too is as at load for the next call.
    eval::ResetEvalError();
    return 1;
}

}  // extern "C"
