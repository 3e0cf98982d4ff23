#include "dialogs/word_database_controller.h"

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "engine/dictionary.h"
#include "engine/substitution.h"
#include "engine/user_word_records.h"
#include "engine/word_marks.h"
#include "messages/messages.h"
#include "userdata/user_words.h"
#include "userdata/word_list_file.h"

namespace tarvo {
namespace {

// More broken lines than this are summed up, so the message box stays on the screen.
constexpr std::size_t kProblemsShown = 10;

std::string windowText(Message message, std::initializer_list<MessageField> fields = {}) {
    return messageText(message, Audience::window, fields);
}

const std::string kTitleInformation = windowText(Message::titleInformation);
const std::string kTitleNotice = windowText(Message::titleNotice);

std::string fieldMessage(std::string_view field, WordProblem problem,
                         const std::string& unencodable) {
    switch (problem) {
        case WordProblem::emptySide:
            return windowText(Message::fieldEmpty, {{"field", field}});
        case WordProblem::noTab:
        case WordProblem::tabInSide:
        case WordProblem::lineBreak:
            return windowText(Message::fieldLineBreak, {{"field", field}});
        case WordProblem::controlCharacter:
            return windowText(Message::fieldControlCharacter, {{"field", field}});
        case WordProblem::notUtf8:
            return windowText(Message::fieldNotText, {{"field", field}});
        case WordProblem::oneLetter:
            return windowText(Message::fieldOneLetter, {{"field", field}});
        case WordProblem::tooLong:
            return windowText(Message::fieldTooLong,
                              {{"field", field}, {"limit", std::to_string(kWordSideLimit)}});
        case WordProblem::notCp1252:
            return windowText(Message::fieldNotCp1252,
                              {{"field", field}, {"characters", unencodable}});
        case WordProblem::notWordStart:
            return windowText(Message::fieldNotWordStart, {{"field", field}});
    }
    return windowText(Message::fieldNotSaved, {{"field", field}});
}

std::string fileMessage(Message what, const FileError& error) {
    return messageLines(
        {windowText(what), utf8FromPath(error.path()), fileProblemText(error, Audience::window)});
}

}  // namespace

WordDatabaseController::WordDatabaseController(WordDatabaseView& view, WordDatabaseSources sources)
    : view_(view),
      path_(std::move(sources.wordList)),
      shipped_(std::move(sources.shipped)),
      told_(sources.told),
      folderError_(std::move(sources.folderError)) {}

void WordDatabaseController::load(int pairIndex, const std::string& word) {
    view_.setLanguages({std::string(kPairIndonesianLampung), std::string(kPairLampungIndonesian)},
                       pairIndex == kPairIndexLampung ? kPairIndexLampung : kPairIndexIndonesian);
    view_.setWordText(word);
    view_.setTranslationText({});
    view_.setOrigin({});
    found_.reset();
    reload();
    showCount();
    updateButtons();
    if (word.empty()) {
        view_.focusWord();
    } else {
        view_.focusTranslation();
    }
}

void WordDatabaseController::wordFocused() {
    view_.setWordToolTip(view_.languageIndex() == 0 ? "Indonesia" : "Lampung");
}

void WordDatabaseController::translationFocused() {
    view_.setTranslationToolTip(view_.languageIndex() == 0 ? "Lampung" : "Indonesia");
}

void WordDatabaseController::wordChanged() {
    updateButtons();
}

void WordDatabaseController::languageChanged() {
    found_.reset();
    view_.setOrigin({});
    updateButtons();
}

bool WordDatabaseController::enterPressed(bool inWord) {
    if (view_.saveOnEnter()) {
        if (save()) {
            view_.setWordText({});
            view_.setTranslationText({});
            found_.reset();
            view_.setOrigin({});
            updateButtons();
            view_.focusWord();
        }
        return true;
    }
    if (inWord && !std::string(trimBlanks(view_.wordText())).empty()) {
        view_.focusTranslation();
        return true;
    }
    return false;
}

bool WordDatabaseController::save() {
    const std::optional<WordEntry> entry = entryFromFields();
    if (!entry || !reload()) {
        return false;
    }
    const WordSide side = keySide();
    const std::string& key = side == WordSide::indonesian ? entry->indonesian : entry->lampung;
    const std::string& translation =
        side == WordSide::indonesian ? entry->lampung : entry->indonesian;
    if (const std::optional<WordEntry> existing = list_.find(key, side)) {
        const std::string& old =
            side == WordSide::indonesian ? existing->lampung : existing->indonesian;
        if (*existing != *entry &&
            !view_.askYesNo(windowText(Message::wordExistsReplace,
                                       {{"word", key}, {"old", old}, {"new", translation}}),
                            kTitleNotice)) {
            return false;
        }
    }
    // Read again after the answer: another window may have saved words while it was asked.
    if (!change([&](WordList& list) {
            list.put(*entry, side);
            return true;
        })) {
        return false;
    }
    found_ = Found{lowerCase(key), view_.languageIndex(), true};
    view_.setOrigin(std::string(kOriginUser));
    showCount();
    updateButtons();
    return true;
}

void WordDatabaseController::search() {
    const std::string word(trimBlanks(view_.wordText()));
    if (word.empty()) {
        tell(windowText(Message::wordToSearchMissing));
        view_.focusWord();
        return;
    }
    reload();
    const WordSide side = keySide();
    found_.reset();
    if (const std::optional<WordEntry> entry = list_.find(word, side)) {
        view_.setTranslationText(side == WordSide::indonesian ? entry->lampung : entry->indonesian);
        view_.setOrigin(std::string(kOriginUser));
        found_ = Found{lowerCase(word), view_.languageIndex(), true};
    } else if (const std::optional<std::string> translation = shippedTranslation(word)) {
        view_.setTranslationText(*translation);
        view_.setOrigin(std::string(kOriginShipped));
        found_ = Found{lowerCase(word), view_.languageIndex(), false};
    } else {
        view_.setOrigin({});
        tell(windowText(Message::wordNotFound, {{"word", word}}));
    }
    showCount();
    updateButtons();
}

void WordDatabaseController::edit() {
    updateButtons();
    if (!found_) {
        return;
    }
    const std::optional<WordEntry> entry = entryFromFields();
    if (!entry || !reload()) {
        return;
    }
    // A shipped entry is not changed where it lies: the user's entry overrides it.
    const WordSide side = keySide();
    if (!change([&](WordList& list) {
            list.put(*entry, side);
            return true;
        })) {
        return;
    }
    found_->fromUser = true;
    view_.setOrigin(std::string(kOriginUser));
    showCount();
    updateButtons();
}

void WordDatabaseController::remove() {
    updateButtons();
    if (!found_ || !found_->fromUser) {
        return;
    }
    const std::string word(trimBlanks(view_.wordText()));
    if (path_.empty() ||
        !view_.askYesNo(windowText(Message::wordDeleteQuestion, {{"word", word}}), kTitleNotice)) {
        return;
    }
    const WordSide side = keySide();
    if (!change([&](WordList& list) { return list.remove(word, side); })) {
        return;
    }
    view_.setWordText({});
    view_.setTranslationText({});
    view_.setOrigin({});
    found_.reset();
    showCount();
    updateButtons();
    view_.focusWord();
}

WordSide WordDatabaseController::keySide() const {
    return view_.languageIndex() == kPairIndexLampung ? WordSide::lampung : WordSide::indonesian;
}

bool WordDatabaseController::reload() {
    readable_ = false;
    if (path_.empty()) {
        tell(windowText(Message::wordListUnusable, {{"reason", folderError_}}));
        return false;
    }
    try {
        list_ = loadWordList(path_);
    } catch (const FileError& error) {
        // Nothing is written over a list that could not be read.
        list_ = {};
        tell(fileMessage(Message::wordListNotRead, error));
        return false;
    }
    readable_ = true;
    std::string problems;
    for (std::size_t i = 0; i < list_.problems().size(); ++i) {
        if (i == kProblemsShown) {
            problems +=
                "\r\n" + windowText(Message::moreLines,
                                    {{"count", std::to_string(list_.problems().size() - i)}});
            break;
        }
        problems += "\r\n" + describeWordListProblem(list_.problems()[i], Audience::window);
    }
    if (told_ && told_->problems == problems) {
        return true;
    }
    if (told_) {
        told_->problems = problems;
    }
    if (!problems.empty()) {
        tell(windowText(Message::wordListSomeLinesUnusable, {{"file", utf8FromPath(path_)}}) +
             problems);
    }
    return true;
}

bool WordDatabaseController::change(const std::function<bool(WordList&)>& edit) {
    try {
        list_ = changeWordList(path_, edit);
    } catch (const FileError& error) {
        tell(fileMessage(Message::wordListNotSaved, error));
        return false;
    }
    readable_ = true;
    return true;
}

std::optional<WordEntry> WordDatabaseController::entryFromFields() {
    const std::string word(trimBlanks(view_.wordText()));
    const std::string translation(trimBlanks(view_.translationText()));
    for (auto [field, text] :
         {std::pair{"Teks Kata", &word}, std::pair{"Terjemahan", &translation}}) {
        std::string unencodable;
        if (const std::optional<WordProblem> problem = checkWordSide(*text, &unencodable)) {
            tell(fieldMessage(field, *problem, unencodable));
            if (text == &word) {
                view_.focusWord();
            } else {
                view_.focusTranslation();
            }
            return std::nullopt;
        }
    }
    if (keySide() == WordSide::indonesian) {
        return WordEntry{word, translation};
    }
    return WordEntry{translation, word};
}

std::optional<std::string> WordDatabaseController::shippedTranslation(
    const std::string& word) const {
    const Direction& direction =
        keySide() == WordSide::indonesian ? kIndonesianToLampung : kLampungToIndonesian;
    std::vector<Record> records;
    try {
        records = parseDictionary(shipped_(direction.dictionaryFile)).records;
    } catch (const FileError&) {
        return std::nullopt;
    }
    const std::optional<CompiledShape> shape = findCompiledShape(records);
    if (!shape) {
        // A dictionary made by hand: its finds are the words themselves.
        for (const Record& record : records) {
            if (record.find == word) {
                return record.replacement;
            }
        }
        return std::nullopt;
    }
    const std::string find = lowerFind(lowerCase(word));
    // A word that ends like a cut suffix may only have its cut form.
    std::string cut = find;
    for (std::size_t i = shape->cuttingBegin; i < shape->wordsBegin; ++i) {
        replaceAll(cut, records[i].find, records[i].replacement, textLimitFor(cut.size()));
    }
    for (const std::string& wanted : {find, cut}) {
        for (std::size_t i = shape->wordsBegin; i < shape->wordsEnd; ++i) {
            if (records[i].find == wanted) {
                return records[i].replacement;
            }
        }
    }
    return std::nullopt;
}

void WordDatabaseController::showCount() {
    view_.setCount(std::to_string(readable_ ? list_.size() : 0));
}

void WordDatabaseController::updateButtons() {
    const std::string word = lowerCase(trimBlanks(view_.wordText()));
    if (found_ && (found_->pairIndex != view_.languageIndex() || found_->word != word)) {
        found_.reset();
        view_.setOrigin({});
    }
    view_.setTranslationEnabled(!word.empty());
    view_.setEditEnabled(found_.has_value());
    view_.setDeleteEnabled(found_ && found_->fromUser);
}

void WordDatabaseController::tell(const std::string& text) {
    view_.showMessage(text, std::string(kTitleInformation));
}

}  // namespace tarvo
