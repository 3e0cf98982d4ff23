#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_queries.h"
#include "engine/affixed_forms.h"
#include "engine/unknown_spans.h"
#include "engine/word_details.h"
#include "engine/word_list.h"

namespace tarvo {

// A translation longer than this has no unknown words marked: finding them costs time in
// proportion to its words, on top of translating, and the window would stop answering for a
// moment on a long document. The window says they are left out.
inline constexpr std::size_t kMarkedTranslationBytes = std::size_t{256} << 10;

// "3 kata tidak dikenal"; nothing when every word was translated.
std::string unknownWordsToolTip(std::size_t count);
// What the translation's tool tip says when it is too long for its unknown words to be marked.
std::string unknownWordsLeftOutToolTip(std::size_t limitBytes);

// What a tool tip says about `word`: each entry found, its translation, variants and note.
// `side` is the language the word was found in. Empty when nothing was found.
std::string wordDetailsToolTip(std::string_view word, WordSide side,
                               std::span<const WordDetails> found);

// What a tool tip says about an affixed form the dictionaries generated: how it is built from its
// stem, the stem's translation and, when `translationBuilt` is given, how the translation is
// built from its own stem ("ngajar = ajar + ng-: mengajar").
std::string affixedFormToolTip(const AffixedForm& form, const AffixedForm* translationBuilt);

// The word of `text` that the byte at `offset` belongs to.
std::optional<TextSpan> wordAt(std::string_view text, std::size_t offset);

// The details behind the tool tips of both text areas. The shipped files (the word details and,
// beside them, the affixed forms) are read once, at the first question; the user's word list is
// read again whenever the file changed, so a word just added shows at once. Without a readable
// details file there are no details at all; without the affixed forms, affixed words say nothing.
class WordHintSource {
public:
    WordHintSource(std::filesystem::path detailsFile, std::filesystem::path userWordList);

    // The tool tip for a word that is most likely written in `likely`, looked up in the other
    // language when that finds nothing. Empty when there is nothing to say.
    std::string toolTipFor(std::string_view word, WordSide likely);

    // Whether the details file has been read (and was usable).
    bool triedLoading() const { return tried_; }
    bool available() const { return shipped_.has_value(); }

private:
    void refreshUserEntries();

    std::filesystem::path detailsFile_;
    std::filesystem::path userWordList_;
    bool tried_ = false;
    std::optional<WordDetailsTable> shipped_;
    std::optional<AffixedFormsTable> affixed_;
    WordDetailsTable combined_;
    // The user's list as last read: its time and size tell when to read it again.
    std::optional<FileStamp> userStamp_;
    bool userRead_ = false;
};

}  // namespace tarvo
