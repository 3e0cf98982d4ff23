#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/direction.h"
#include "engine/translation.h"

namespace tarvo {

// A text no record changes swaps direction by itself; a text in the other language that shares a
// few words with this one comes out mangled instead, and nothing tells the learner why. When most
// of its words are left unknown in the direction it ran in, and the other direction knows most of
// them, the window says so and offers to translate it the other way.

// A text longer than this is not looked at: the look costs a pass of the other dictionary.
inline constexpr std::size_t kDirectionHintBytes = 4096;

// Words (with a letter) of a source, counted each time they stand, and how many of them a pass
// left unknown.
struct WordTally {
    std::size_t words = 0;
    std::size_t unknown = 0;
};
WordTally tallyUnknownWords(std::string_view source, const TranslationPass& pass);

// Most words unknown where the text was translated, most known the other way; at least two
// words, since one word either changes or swaps the direction by itself.
bool readsAsOtherLanguage(WordTally here, WordTally there);

// The direction `source` reads as when it is not the one `pass` ran in; nothing otherwise, and
// nothing when either dictionary cannot be read or the text is too long to look at.
std::optional<Direction> betterDirection(std::string_view source, const TranslationPass& pass,
                                         const DictionaryLoader& loader,
                                         const RecordSupplement& supplement = {});

}  // namespace tarvo
