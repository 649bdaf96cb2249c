// Exported calls of the keyword file.
#include "api/export_call.h"
#include "base/short_text.h"
#include "tokens/keyword_file.h"

using namespace rivevare;
using namespace rivevare::api;

namespace {

// A NULL file name is the empty name.
std::string_view FileName(const ShortText* file_name) noexcept {
    return file_name != nullptr ? base::View(*file_name) : std::string_view();
}

}  // namespace

extern "C" {

int16_t SAVEKEYWORDS(const ShortText* file_name) noexcept {
    SelectingCall call;
    return tokens::SaveKeywords(call.state(), FileName(file_name));
}

int16_t LOADKEYWORDS(const ShortText* file_name) noexcept {
    SelectingCall call;
    return tokens::LoadKeywords(call.script(), FileName(file_name));
}

}  // extern "C"
