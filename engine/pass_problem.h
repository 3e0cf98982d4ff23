#pragma once

#include <string>
#include <string_view>

#include "engine/translation.h"
#include "engine/word_list.h"
#include "messages/messages.h"

namespace tarvo {

// A sentence about a pass that did not end normally, naming `dictionary`, or `userWords` when
// the record at fault came from the user's word list; empty when it ended normally.
std::string passProblemText(const TranslationPass& pass, std::string_view dictionary,
                            Audience audience, std::string_view userWords = kWordListFileName);

}  // namespace tarvo
