#include "app/word_hints.h"

#include <system_error>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "engine/unknown_words.h"
#include "engine/word_marks.h"
#include "messages/messages.h"
#include "userdata/word_list_file.h"

namespace tarvo {
namespace {

std::string tipText(Message message, std::initializer_list<MessageField> fields = {}) {
    return messageText(message, Audience::window, fields);
}

std::string languageName(WordSide side) {
    return side == WordSide::indonesian ? "Indonesia" : "Lampung";
}

WordSide otherSide(WordSide side) {
    return side == WordSide::indonesian ? WordSide::lampung : WordSide::indonesian;
}

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

std::string describe(std::string_view word, WordSide side, const WordDetails& details) {
    const bool fromIndonesian = side == WordSide::indonesian;
    const std::string& written = fromIndonesian ? details.indonesian : details.lampung;
    const std::string& translation = fromIndonesian ? details.lampung : details.indonesian;
    std::string text = written + " (" + languageName(side);
    if (!fromIndonesian && lowerCase(word) != lowerCase(details.lampung)) {
        // Found as one of the variants: the word itself is what the pointer rests on.
        text = std::string(word) + " (" +
               tipText(Message::wordTipVariantOf, {{"lampung", details.lampung}});
    }
    text += ") \u2192 " + translation + " (" + languageName(otherSide(side)) + ")";
    if (details.userEntry) {
        text += "\n" + tipText(Message::wordTipFromUserWords);
    }
    if (details.direction == '>') {
        text += "\n" + tipText(Message::wordTipOnlyIndonesianToLampung);
    } else if (details.direction == '<') {
        text += "\n" + tipText(Message::wordTipOnlyLampungToIndonesian);
    }
    if (!details.variants.empty()) {
        text += "\n" + tipText(Message::wordTipVariants, {{"variants", joined(details.variants)}});
    }
    if (!details.note.empty()) {
        text += "\n" + tipText(Message::wordTipNote, {{"note", details.note}});
    }
    return text;
}

// "ngajar = ajar + ng-", with the letter the prefix replaced named.
std::string builtFrom(const AffixedForm& form) {
    std::string text = form.form + " = " + form.stem;
    if (!form.prefix.empty()) {
        text += " + " + form.prefix + "-";
        if (!form.lost.empty()) {
            text += " (" + tipText(Message::wordTipLetterLost, {{"letter", form.lost}}) + ")";
        }
    }
    if (!form.suffix.empty()) {
        text += " + -" + form.suffix;
    }
    if (!form.respelled.empty()) {
        text += " (" +
                tipText(Message::wordTipRespelled,
                        {{"stem", form.stem}, {"respelled", form.respelled}}) +
                ")";
    }
    return text;
}

}  // namespace

std::string affixedFormToolTip(const AffixedForm& form, const AffixedForm* translationBuilt) {
    const WordSide other = otherSide(form.side);
    std::string text = builtFrom(form) + ": " + form.translation;
    text += "\n" + form.stem + " (" + languageName(form.side) + ") \u2192 " + form.stemTranslation +
            " (" + languageName(other) + ")";
    if (translationBuilt) {
        text += "\n" + builtFrom(*translationBuilt) + " (" + languageName(other) + ")";
    }
    if (!form.note.empty()) {
        text += "\n" + tipText(Message::wordTipNote, {{"note", form.note}});
    }
    return text;
}

std::string unknownWordsToolTip(std::size_t count) {
    if (count == 0) {
        return {};
    }
    return tipText(Message::unknownWordsCount, {{"count", std::to_string(count)}});
}

std::string unknownWordsLeftOutToolTip(std::size_t limitBytes) {
    return tipText(Message::unknownWordsNotMarked, {{"size", std::to_string(limitBytes >> 10)}});
}

std::string wordDetailsToolTip(std::string_view word, WordSide side,
                               std::span<const WordDetails> found) {
    std::string text;
    for (const WordDetails& details : found) {
        text += (text.empty() ? "" : "\n\n") + describe(word, side, details);
    }
    return text;
}

std::optional<TextSpan> wordAt(std::string_view text, std::size_t offset) {
    for (const TextWord& word : wordsOf(text)) {
        if (offset >= word.offset && offset < word.offset + word.length) {
            return TextSpan{word.offset, word.length};
        }
        if (word.offset > offset) {
            break;
        }
    }
    return std::nullopt;
}

WordHintSource::WordHintSource(std::filesystem::path detailsFile,
                               std::filesystem::path userWordList)
    : detailsFile_(std::move(detailsFile)), userWordList_(std::move(userWordList)) {}

void WordHintSource::refreshUserEntries() {
    const std::optional<FileStamp> stamp =
        userWordList_.empty() ? std::nullopt : fileStamp(userWordList_);
    if (userRead_ && stamp == userStamp_) {
        return;
    }
    userRead_ = true;
    userStamp_ = stamp;
    combined_ = *shipped_;
    if (!stamp) {
        return;  // no list yet
    }
    try {
        const WordList list = loadWordList(userWordList_);
        const std::vector<WordEntry> entries = list.entries();
        combined_.addUserEntries(entries);
    } catch (const FileError&) {
        // The window tells about a list it cannot read when it translates; the tool tips
        // show the shipped details meanwhile.
    }
}

std::string WordHintSource::toolTipFor(std::string_view word, WordSide likely) {
    if (!tried_) {
        tried_ = true;
        shipped_ = loadWordDetails(detailsFile_);
        affixed_ = loadAffixedForms(detailsFile_.parent_path() / kAffixedFormsFileName);
    }
    if (!shipped_ || word.empty()) {
        return {};
    }
    refreshUserEntries();
    for (const WordSide side : {likely, otherSide(likely)}) {
        const std::vector<WordDetails> found = combined_.find(word, side);
        if (!found.empty()) {
            return wordDetailsToolTip(word, side, found);
        }
        if (const AffixedForm* form = affixed_ ? affixed_->find(word, side) : nullptr) {
            // The translation explained too when the compiler built it from the same stem.
            const AffixedForm* back = affixed_->find(form->translation, otherSide(side));
            if (back && back->stem != form->stemTranslation) {
                back = nullptr;
            }
            return affixedFormToolTip(*form, back);
        }
    }
    return {};
}

}  // namespace tarvo
