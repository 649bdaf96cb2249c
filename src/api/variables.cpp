// Exported calls of the variables.
#include "api/export_call.h"
#include "base/short_text.h"
#include "state/object_state.h"
#include "vars/variables.h"

using namespace rivevare;
using namespace rivevare::api;

extern "C" {

int16_t ADDVARIABLE(const char* name, int16_t var_type, const char* value) noexcept {
    SelectingCall call;
    return vars::AddVariable(call.script(), base::CText(name), var_type, base::CText(value));
}

// Lists what the working state holds, without selecting the caller's object.
void PEEKVARIABLE(ShortText* result, int16_t index, int16_t* var_type) noexcept {
    ExportCall call;
    ShortText name;
    int16_t type;
    // Both outputs land in locals first, so either host pointer may be null. type has no starting
    // value, so PeekVariable has to set it even for an index that matches nothing.
    vars::PeekVariable(call.state(), index, name, type);
    if (result != nullptr) *result = name;
    if (var_type != nullptr) *var_type = type;
}

void GETVARIABLE(ShortText* result, const char* name, int16_t* var_type) noexcept {
    SelectingCall call;
    ShortText value;
    int16_t type;
    vars::GetVariable(call.script(), base::CText(name), value, type);
    // Written only after the lookup has finished, so result may share memory with name without the
    // lookup reading text that was already overwritten. As above, GetVariable has to set type on
    // every path.
    if (result != nullptr) *result = value;
    if (var_type != nullptr) *var_type = type;
}

int16_t SETVARIABLE(const char* name, const char* value) noexcept {
    SelectingCall call;
    return vars::SetVariable(call.script(), base::CText(name), base::CText(value));
}

void ZAPVARIABLES(void) noexcept {
    SelectingCall call;
    vars::ZapVariables(call.script());
}

int16_t VARIABLECOUNT(void) noexcept {
    SelectingCall call;
    return vars::VariableCount(call.state());
}

}  // extern "C"
