/*
 * Runs the user word-list dialog through a WordDatabaseView. It keeps an in-memory copy (list_) of
 * the word list file at path_, and reads it again before any step that depends on the list. Every
 * write goes through change(), which hands an edit to changeWordList, so each edit applies to the
 * list read at that moment and not to a stale copy. found_ records which word the fields show, and
 * whether it came from the user list or the shipped dictionary. updateButtons drops found_ once
 * the fields no longer match it, and that in turn decides whether Edit and Delete are allowed.
 */
#include "dialogs/word_database_controller.h"

#include <algorithm>
#include <cctype>

#include "core/file_io.h"
#include "core/file_queries.h"
#include "core/utf8_path.h"
#include "engine/dictionary.h"
#include "engine/substitution.h"
#include "engine/user_word_records.h"
#include "engine/word_marks.h"
#include "messages/messages.h"
#include "userdata/user_words.h"
#include "userdata/word_list_file.h"
#include "userdata/word_list_import.h"

namespace tarvo {
namespace {

// More broken lines than this are summed up, so the message box stays on the screen.
constexpr std::size_t kProblemsShown = 10;
// The list shows at most this many rows: a hand-made list of many thousands would make every
// key typed in its search slow, and nobody reads that far without searching.
constexpr std::size_t kRowsShown = 2000;

// Every text this controller shows is rendered for the window audience.
std::string windowText(Message message, std::initializer_list<MessageField> fields = {}) {
    return messageText(message, Audience::window, fields);
}

// Both titles are built once, when the program starts, and reused for every message box.
const std::string kTitleInformation = windowText(Message::titleInformation);
const std::string kTitleNotice = windowText(Message::titleNotice);

// Three problems that all mean a side contains a tab or line break share one message. A value that
// matches no case falls through to the generic "not saved" text after the switch.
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

// The message has three lines: what failed, the file's path, and the file problem text.
std::string fileMessage(Message what, const FileError& error) {
    return messageLines(
        {windowText(what), utf8FromPath(error.path()), fileProblemText(error, Audience::window)});
}

// Whether `filter` starts a word of `text` (both in lower case): at its start or after a
// character that is no letter or digit.
bool startsAWord(std::string_view text, std::string_view filter) {
    // The loop condition is written as an addition, so a filter longer than the text simply never
    // matches instead of underflowing. A byte of 0x80 or above, which is part of a multi-byte
    // UTF-8 character, never counts as a boundary. For example, "rumah-ku" with filter "ku"
    // matches at 6, after '-'. An empty filter matches at position 0.
    for (std::size_t at = 0; at + filter.size() <= text.size(); ++at) {
        const auto before = at == 0 ? ' ' : static_cast<unsigned char>(text[at - 1]);
        const bool boundary = at == 0 || (before < 0x80 && !std::isalnum(before));
        if (boundary && text.compare(at, filter.size(), filter) == 0) {
            return true;
        }
    }
    return false;
}

// "line 3: a side is empty" for each skipped line in line order, at most kProblemsShown.
std::string skippedLines(const WordImport& import) {
    // Unusable lines and repeated lines are gathered as pairs of line number and text. Sorting by
    // the pair puts them in line order together. For example, 12 such lines show as a header, the
    // first 10 lines, and "more lines" with a count of 2.
    std::vector<std::pair<std::size_t, std::string>> lines;
    for (const WordListProblem& problem : import.unusable) {
        lines.emplace_back(
            problem.line,
            windowText(Message::wordImportLineSkipped,
                       {{"line", std::to_string(problem.line)},
                        {"problem", problemText(wordProblem(problem.problem), Audience::window)}}));
    }
    for (const RepeatedLine& repeated : import.repeated) {
        lines.emplace_back(repeated.line, windowText(Message::wordImportLineRepeats,
                                                     {{"line", std::to_string(repeated.line)},
                                                      {"first", std::to_string(repeated.first)}}));
    }
    // An import with nothing skipped adds nothing at all, not even the leading blank line.
    if (lines.empty()) {
        return {};
    }
    std::sort(lines.begin(), lines.end());
    std::string text = "\r\n\r\n" + windowText(Message::wordImportSkippedLines,
                                               {{"count", std::to_string(lines.size())}});
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i == kProblemsShown) {
            text += "\r\n" +
                    windowText(Message::moreLines, {{"count", std::to_string(lines.size() - i)}});
            break;
        }
        text += "\r\n" + lines[i].second;
    }
    return text;
}

}  // namespace

// told_ is used below as a shared record of the problem text last reported, and it may be empty.
// The dialog's owner keeps it, so repeated loads do not repeat the same warning.
WordDatabaseController::WordDatabaseController(WordDatabaseView& view, WordDatabaseSources sources)
    : view_(view),
      path_(std::move(sources.wordList)),
      shipped_(std::move(sources.shipped)),
      told_(sources.told),
      folderError_(std::move(sources.folderError)) {}

// Any pair index other than the Lampung one shows the Indonesian direction. A word passed in goes
// into the word field, and focus moves to the translation field so it can be typed right away.
void WordDatabaseController::load(int pairIndex, const std::string& word) {
    view_.setLanguages({std::string(kPairIndonesianLampung), std::string(kPairLampungIndonesian)},
                       pairIndex == kPairIndexLampung ? kPairIndexLampung : kPairIndexIndonesian);
    view_.setWordText(word);
    view_.setTranslationText({});
    view_.setOrigin({});
    found_.reset();
    reload();
    showCount();
    showList();
    updateButtons();
    if (word.empty()) {
        view_.focusWord();
    } else {
        view_.focusTranslation();
    }
}

void WordDatabaseController::wordFocused() {
    // The tooltip names the language of the word field for the current direction;
    // translationFocused below names the other one.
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
    showList();
    updateButtons();
}

// Returns whether Enter was handled. In save-on-Enter mode it is always consumed, even when saving
// fails, and the fields are cleared only on success. Otherwise Enter in a non-blank word field
// moves focus to the translation field, and every other case is left to the view.
bool WordDatabaseController::enterPressed(bool inWord) {
    if (view_.saveOnEnter()) {
        if (save()) {
            clearFields();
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

// Both sides are checked before the list is read again, so invalid fields never cause a file read.
bool WordDatabaseController::save() {
    const std::optional<WordEntry> entry = entryFromFields();
    if (!entry || !reload()) {
        return false;
    }
    const WordSide side = keySide();
    const std::string& key = side == WordSide::indonesian ? entry->indonesian : entry->lampung;
    const std::string& translation =
        side == WordSide::indonesian ? entry->lampung : entry->indonesian;
    // Replacing asks first only when the stored entry differs; saving an identical entry goes
    // ahead without a question.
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
    // The saved word is now the one found, from the user list, so Edit and Delete become available
    // for it.
    found_ = Found{lowerCase(key), view_.languageIndex(), true};
    view_.setOrigin(std::string(kOriginUser));
    showCount();
    showList();
    updateButtons();
    return true;
}

// The user list is searched before the shipped dictionary. The result of reload is not checked:
// after a failed read list_ is empty, so only the shipped dictionary can answer.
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
    // Running updateButtons first drops found_ if the word field or the direction changed since
    // the word was found. An edit therefore applies only to the word still shown.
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
    // put on the key side writes the user's entry; for a shipped word this adds a user entry of
    // the same key instead of touching the dictionary.
    if (!change([&](WordList& list) {
            list.put(*entry, side);
            return true;
        })) {
        return;
    }
    found_->fromUser = true;
    view_.setOrigin(std::string(kOriginUser));
    showCount();
    showList();
    updateButtons();
}

void WordDatabaseController::remove() {
    updateButtons();
    // Only user entries can be deleted; a shipped word has nothing in the file to remove.
    if (!found_ || !found_->fromUser) {
        return;
    }
    const std::string word(trimBlanks(view_.wordText()));
    if (path_.empty() ||
        !view_.askYesNo(windowText(Message::wordDeleteQuestion, {{"word", word}}), kTitleNotice)) {
        return;
    }
    const WordSide side = keySide();
    // The edit's result is the result of list.remove, which is false when the word is not in the
    // list read at that moment.
    if (!change([&](WordList& list) { return list.remove(word, side); })) {
        return;
    }
    clearFields();
    showCount();
    showList();
    updateButtons();
    view_.focusWord();
}

WordSide WordDatabaseController::keySide() const {
    return view_.languageIndex() == kPairIndexLampung ? WordSide::lampung : WordSide::indonesian;
}

bool WordDatabaseController::reload() {
    // readable_ is cleared first, so any failure leaves the count at 0 and the list showing no
    // rows.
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
    // Unusable lines are summed up like skippedLines does: at most kProblemsShown of them, then
    // one "more lines" line.
    for (std::size_t i = 0; i < list_.problems().size(); ++i) {
        if (i == kProblemsShown) {
            problems +=
                "\r\n" + windowText(Message::moreLines,
                                    {{"count", std::to_string(list_.problems().size() - i)}});
            break;
        }
        problems += "\r\n" + problemText(wordListProblem(list_.problems()[i]), Audience::window);
    }
    // The same problem text as last time is not reported again, so each reload does not repeat the
    // warning. The text is stored even when it is empty, so a list that breaks again later is
    // reported anew.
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

// On success list_ becomes the list that was written; on a FileError list_ keeps the copy from
// before.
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
    return checkedEntry(view_.wordText(), view_.translationText(), true);
}

// Both sides are trimmed and checked in order, word first, and only the first problem is reported.
// When focusField is false, as for in-list edits, focus stays where it is. The returned pair is
// swapped for the Lampung side so each text lands in its language's field. For example, with
// Lampung as the key, word A and translation B give WordEntry{B, A}.
std::optional<WordEntry> WordDatabaseController::checkedEntry(const std::string& wordText,
                                                              const std::string& translationText,
                                                              bool focusField) {
    const std::string word(trimBlanks(wordText));
    const std::string translation(trimBlanks(translationText));
    for (auto [field, text] :
         {std::pair{"Teks Kata", &word}, std::pair{"Terjemahan", &translation}}) {
        std::string unencodable;
        if (const std::optional<WordProblem> problem = checkWordSide(*text, &unencodable)) {
            tell(fieldMessage(field, *problem, unencodable));
            if (focusField && text == &word) {
                view_.focusWord();
            } else if (focusField) {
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

// An unreadable dictionary counts as having no translation, and no message is shown. The direction
// follows the current key side.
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
    // With no compiled shape, a match must equal the word byte for byte, with no case folding.
    if (!shape) {
        // A dictionary made by hand: its finds are the words themselves.
        for (const Record& record : records) {
            if (record.find == word) {
                return record.replacement;
            }
        }
        return std::nullopt;
    }
    // With a compiled shape, the word is brought to the dictionary's find form. The cutting
    // records between cuttingBegin and wordsBegin are then applied in order to get the cut form.
    // The word records are searched for the full form first and the cut form second, so an exact
    // entry wins.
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
    // An unreadable list shows a count of 0, not the size of a copy that could not be read.
    view_.setCount(std::to_string(readable_ ? list_.size() : 0));
}

// shown_ is rebuilt in step with the rows, so row index i in the view always means shown_[i]. A
// row passes the filter when the filter starts a word on either side. Every match is counted, but
// only the first kRowsShown are kept. For example, 2500 matches give 2000 rows and the caption
// "2000 of 2500".
void WordDatabaseController::showList() {
    shown_.clear();
    std::vector<std::pair<std::string, std::string>> rows;
    const std::string filter = lowerCase(trimBlanks(view_.listFilter()));
    const bool fromIndonesian = keySide() == WordSide::indonesian;
    std::size_t matching = 0;
    for (const WordEntry& entry : readable_ ? list_.entries() : std::vector<WordEntry>{}) {
        if (!filter.empty() && !startsAWord(lowerCase(entry.indonesian), filter) &&
            !startsAWord(lowerCase(entry.lampung), filter)) {
            continue;
        }
        if (++matching > kRowsShown) {
            continue;
        }
        shown_.push_back(entry);
        rows.emplace_back(fromIndonesian ? entry.indonesian : entry.lampung,
                          fromIndonesian ? entry.lampung : entry.indonesian);
    }
    const std::string caption =
        matching > rows.size()
            ? windowText(Message::userWordsSomeShown, {{"count", std::to_string(rows.size())},
                                                       {"total", std::to_string(matching)}})
            : windowText(Message::userWordsShown, {{"count", std::to_string(matching)}});
    view_.showUserWords(rows, caption);
}

void WordDatabaseController::filterChanged() {
    showList();
}

// An index beyond shown_ is ignored. The chosen row fills both fields and counts as found in the
// user list.
void WordDatabaseController::rowChosen(std::size_t row) {
    if (row >= shown_.size()) {
        return;
    }
    const WordEntry& entry = shown_[row];
    const bool fromIndonesian = keySide() == WordSide::indonesian;
    const std::string& word = fromIndonesian ? entry.indonesian : entry.lampung;
    view_.setWordText(word);
    view_.setTranslationText(fromIndonesian ? entry.lampung : entry.indonesian);
    found_ = Found{lowerCase(word), view_.languageIndex(), true};
    view_.setOrigin(std::string(kOriginUser));
    updateButtons();
}

std::optional<WordEntry> WordDatabaseController::shownEntry(std::size_t row) {
    if (row >= shown_.size()) {
        return std::nullopt;
    }
    // The entry is copied because showList, called below, clears shown_. After reading the list
    // again, an entry that is no longer in the file is reported as gone and the list is redrawn.
    const WordEntry entry = shown_[row];
    if (!reload()) {
        showList();
        return std::nullopt;
    }
    if (!list_.contains(entry)) {
        const WordSide side = keySide();
        tell(windowText(
            Message::wordGone,
            {{"word", side == WordSide::indonesian ? entry.indonesian : entry.lampung}}));
        showCount();
        showList();
        return std::nullopt;
    }
    return entry;
}

void WordDatabaseController::rowEdited(std::size_t row, const std::string& word,
                                       const std::string& translation) {
    if (row >= shown_.size()) {
        return;
    }
    const std::optional<WordEntry> fresh = checkedEntry(word, translation, false);
    // An invalid or unchanged edit only redraws the list, which puts the row's old text back.
    if (!fresh || *fresh == shown_[row]) {
        showList();  // the row shows the entry as it is again
        return;
    }
    const std::optional<WordEntry> old = shownEntry(row);
    if (!old) {
        return;
    }
    const WordSide side = keySide();
    const auto keyOf = [side](const WordEntry& entry) -> const std::string& {
        return side == WordSide::indonesian ? entry.indonesian : entry.lampung;
    };
    const auto translationOf = [side](const WordEntry& entry) -> const std::string& {
        return side == WordSide::indonesian ? entry.lampung : entry.indonesian;
    };
    // A new word that another entry already has replaces that entry only when the user says so.
    std::optional<WordEntry> replaced;
    // Only a key that differs ignoring case can clash with another entry; a case-only change keeps
    // the same entry.
    if (lowerCase(keyOf(*fresh)) != lowerCase(keyOf(*old))) {
        replaced = list_.find(keyOf(*fresh), side);
        if (replaced && !view_.askYesNo(windowText(Message::wordExistsReplace,
                                                   {{"word", keyOf(*fresh)},
                                                    {"old", translationOf(*replaced)},
                                                    {"new", translationOf(*fresh)}}),
                                        kTitleNotice)) {
            showList();
            return;
        }
    }
    bool gone = false;
    // Read again after the answer: another window may have changed either entry meanwhile.
    const bool changed = change([&](WordList& list) {
        const std::optional<WordEntry> now = lowerCase(keyOf(*fresh)) != lowerCase(keyOf(*old))
                                                 ? list.find(keyOf(*fresh), side)
                                                 : std::nullopt;
        if (!list.contains(*old) || now != replaced) {
            gone = true;
            return false;
        }
        if (replaced) {
            list.removeEntry(*replaced);
        }
        return list.replaceEntry(*old, *fresh);
    });
    if (gone) {
        tell(windowText(Message::wordGone, {{"word", keyOf(*old)}}));
    }
    // If the fields were showing the old word, they follow it to its new text so found_ stays
    // valid.
    if (changed && !gone && found_ && found_->word == lowerCase(keyOf(*old))) {
        view_.setWordText(keyOf(*fresh));
        view_.setTranslationText(translationOf(*fresh));
        found_->word = lowerCase(keyOf(*fresh));
    }
    showCount();
    showList();
    updateButtons();
}

void WordDatabaseController::removeRow(std::size_t row) {
    const std::optional<WordEntry> entry = shownEntry(row);
    if (!entry) {
        return;
    }
    const WordSide side = keySide();
    const std::string& word = side == WordSide::indonesian ? entry->indonesian : entry->lampung;
    if (!view_.askYesNo(windowText(Message::wordDeleteQuestion, {{"word", word}}), kTitleNotice)) {
        return;
    }
    bool gone = false;
    const bool changed = change([&](WordList& list) {
        // removeEntry returning false means another window removed the entry meanwhile; the user
        // is told the word is gone.
        gone = !list.removeEntry(*entry);
        return !gone;
    });
    if (gone) {
        tell(windowText(Message::wordGone, {{"word", word}}));
    }
    // Fields that showed the removed word are cleared, so Edit and Delete cannot act on it.
    if (changed && found_ && found_->word == lowerCase(word)) {
        clearFields();
    }
    showCount();
    showList();
    updateButtons();
}

// The import file is read up to kWordListByteLimit and parsed for the current key side before the
// user list is touched. A file with no usable entries is reported together with its skipped lines,
// and nothing is written.
void WordDatabaseController::importWords() {
    if (path_.empty()) {
        tell(windowText(Message::wordListUnusable, {{"reason", folderError_}}));
        return;
    }
    const std::optional<std::filesystem::path> file = view_.chooseImportFile();
    if (!file) {
        return;
    }
    std::string bytes;
    try {
        bytes = readWholeFile(*file, kWordListByteLimit);
    } catch (const FileError& error) {
        tell(fileMessage(Message::wordImportNotRead, error));
        return;
    }
    const WordSide side = keySide();
    const WordImport import = readWordImport(bytes, side);
    const std::string name = utf8FromPath(*file);
    if (import.entries.empty()) {
        tell(windowText(Message::wordImportNothing, {{"file", name}}) + skippedLines(import));
        return;
    }
    if (!reload()) {
        return;
    }
    // All conflicts are put to the user in one question, so approval covers either every conflict
    // or none of them.
    const std::vector<ImportConflict> conflicts = importConflicts(list_, import, side);
    std::vector<ImportConflict> approved;
    if (!conflicts.empty()) {
        std::string question =
            windowText(Message::wordImportConflicts, {{"count", std::to_string(conflicts.size())}});
        for (std::size_t i = 0; i < conflicts.size(); ++i) {
            if (i == kProblemsShown) {
                question += "\r\n" + windowText(Message::moreLines,
                                                {{"count", std::to_string(conflicts.size() - i)}});
                break;
            }
            // Each conflict line names the key word, the stored translation, and the incoming one,
            // all in the current direction.
            const bool fromIndonesian = side == WordSide::indonesian;
            const ImportConflict& c = conflicts[i];
            question +=
                "\r\n" +
                windowText(Message::wordImportConflict,
                           {{"word", fromIndonesian ? c.incoming.indonesian : c.incoming.lampung},
                            {"old", fromIndonesian ? c.existing.lampung : c.existing.indonesian},
                            {"new", fromIndonesian ? c.incoming.lampung : c.incoming.indonesian}});
        }
        question += "\r\n\r\n" + windowText(Message::wordImportReplaceQuestion);
        if (view_.askYesNo(question, kTitleNotice)) {
            approved = conflicts;
        }
    }
    ImportCounts counts;
    // Read again after the answer; an entry changed meanwhile is kept, not replaced unasked.
    if (!change([&](WordList& list) {
            counts = applyImport(list, import, side, approved);
            // The edit reports whether anything was added or replaced, based on the counts from
            // applyImport.
            return counts.added + counts.replaced > 0;
        })) {
        return;
    }
    tell(windowText(Message::wordImported, {{"file", name},
                                            {"added", std::to_string(counts.added)},
                                            {"replaced", std::to_string(counts.replaced)},
                                            {"same", std::to_string(counts.same)},
                                            {"kept", std::to_string(counts.kept)}}) +
         skippedLines(import));
    showCount();
    showList();
    updateButtons();
}

void WordDatabaseController::exportWords() {
    // Reading first makes the export match the file as it is now, not an older copy.
    if (!reload()) {
        return;
    }
    const std::optional<std::filesystem::path> file = view_.chooseExportFile();
    if (!file) {
        return;
    }
    // Written over the list itself, the copy read a moment ago could undo another window's
    // change made since; the file already holds what an export would write.
    if (!sameFile(*file, path_)) {
        try {
            writeFileAtomically(*file, list_.format());
        } catch (const FileError& failure) {
            tell(fileMessage(Message::wordListNotExported, failure));
            return;
        }
    }
    tell(windowText(Message::wordExported,
                    {{"count", std::to_string(list_.size())}, {"file", utf8FromPath(*file)}}));
}

// Clearing found_ together with the fields disables Edit and Delete until a word is found again.
void WordDatabaseController::clearFields() {
    view_.setWordText({});
    view_.setTranslationText({});
    view_.setOrigin({});
    found_.reset();
}

void WordDatabaseController::updateButtons() {
    // The typed word is trimmed and lower-cased, as found_->word is. For example, a found "rumah"
    // still matches "Rumah " typed in the field, but a changed direction or a different word drops
    // found_. The translation field is enabled only while a word is typed, and Delete only for
    // entries from the user list.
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
    // Every message this controller tells goes out under the same information title.
    view_.showMessage(text, std::string(kTitleInformation));
}

}  // namespace tarvo
