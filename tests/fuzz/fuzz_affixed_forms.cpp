// Any bytes either make a table of affixed forms or are refused; a table answers every lookup,
// in both languages, with a form that is the word looked up and is built as it says.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/affixed_forms.h"
#include "engine/word_marks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<tarvo::AffixedFormsTable> table = tarvo::AffixedFormsTable::parse(bytes);
    if (!table) {
        return 0;
    }
    // Look up a piece of the input itself, so lookups that find something are exercised.
    const std::string_view word = bytes.substr(bytes.size() / 2, 8);
    for (const tarvo::WordSide side : {tarvo::WordSide::indonesian, tarvo::WordSide::lampung}) {
        const tarvo::AffixedForm* found = table->find(word, side);
        if (found == nullptr) {
            continue;
        }
        const std::string& built = found->respelled.empty() ? found->stem : found->respelled;
        if (found->side != side || tarvo::lowerCase(found->form) != tarvo::lowerCase(word) ||
            found->form != found->prefix + built.substr(found->lost.size()) + found->suffix) {
            __builtin_trap();
        }
    }
    return 0;
}
