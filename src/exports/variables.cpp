// Exported calls of the variables.
#include "exports/export_call.h"
#include "frame/object_state.h"
#include "text/short_text.h"
#include "vars/variables.h"

using namespace rivevare;

extern "C" {

// A failed selection is not reported: for a task without an object, the variable goes to whichever
// script is loaded. If that is the detached one, its store is cleared when an object is next
// loaded.
int16_t ADDVARIABLE(const char* name, int16_t var_type, const char* value) noexcept {
    SelectingCall call;
    return vars::AddVariable(call.script(), CText(name), var_type, CText(value));
}

// Lists what the working state holds, without selecting the caller's object.
void PEEKVARIABLE(ShortText* result, int16_t index, int16_t* var_type) noexcept {
    // The index applies to the state an earlier call left loaded, which may be another task's.
    ExportCall call;
    ShortText name;
    int16_t type;
    vars::PeekVariable(call.state(), index, name, type);
    if (result != nullptr) *result = name;
    if (var_type != nullptr) *var_type = type;
}

// The value is gathered in a local and copied out after the lookup, so result is not written while
// name is still being read.
void GETVARIABLE(ShortText* result, const char* name, int16_t* var_type) noexcept {
    SelectingCall call;
    ShortText value;
    int16_t type;
    vars::GetVariable(call.script(), CText(name), value, type);
    if (result != nullptr) *result = value;
    if (var_type != nullptr) *var_type = type;
}

int16_t SETVARIABLE(const char* name, const char* value) noexcept {
    SelectingCall call;
    return vars::SetVariable(call.script(), CText(name), CText(value));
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
