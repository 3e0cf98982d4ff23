/*
 * Checks whether a text reads as the other language. It counts the source's words and the ones a
 * pass left unknown. Only when most are unknown does it run a second pass the opposite way and
 * compare the two counts. Long texts, unreadable dictionaries and texts mostly known here skip
 * that costlier second pass.
 */
#include "app/direction_hint.h"

#include "engine/unknown_words.h"

namespace tarvo {

WordTally tallyUnknownWords(std::string_view source, const TranslationPass& pass) {
    WordTally tally;
    for (const TextWord& word : wordsOf(source)) {
        tally.words += holdsLetter(source.substr(word.offset, word.length)) ? 1 : 0;
    }
    for (const UnknownWord& unknown : findUnknownWords(source, pass.records, pass.hits)) {
        tally.unknown += unknown.count();
    }
    return tally;
}

bool readsAsOtherLanguage(WordTally here, WordTally there) {
    // Example: 4 words with 3 unknown here (6 > 4) and 1 unknown there (2 < 4) reads as the other
    // language; 2 unknown of 4 here does not, since 4 > 4 fails.
    return here.words >= 2 && 2 * here.unknown > here.words && 2 * there.unknown < there.words;
}

std::optional<Direction> betterDirection(std::string_view source, const TranslationPass& pass,
                                         const DictionaryLoader& loader,
                                         const RecordSupplement& supplement) {
    if (source.size() > kDirectionHintBytes || pass.end == PassEnd::unreadable) {
        return std::nullopt;
    }
    const WordTally here = tallyUnknownWords(source, pass);
    // Most words known here: no need to run the other dictionary at all.
    if (!readsAsOtherLanguage(here, {here.words, 0})) {
        return std::nullopt;
    }
    const Direction& other = oppositeOf(pass.flag);
    const TranslationPass otherPass = translateOnce(source, other, loader, supplement);
    if (otherPass.end == PassEnd::unreadable) {
        return std::nullopt;
    }
    if (!readsAsOtherLanguage(here, tallyUnknownWords(source, otherPass))) {
        return std::nullopt;
    }
    return other;
}

}  // namespace tarvo
