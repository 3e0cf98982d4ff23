/*
 * Wraps a History so that its file is loaded only when first needed, and turns each load or add
 * report into message lines passed to the tell callback. toldNotSaved_ keeps the learner from
 * being told repeatedly that translations are not kept; it is cleared only after an add that both
 * starts and ends with the history saving to its file. Without a file path, entries stay in memory
 * and the unavailable reason is told once.
 */
#include "app/history_keeper.h"

#include <chrono>

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "engine/direction.h"
#include "messages/messages.h"

namespace tarvo {
namespace {

std::string windowText(Message message, std::initializer_list<MessageField> fields = {}) {
    return messageText(message, Audience::window, fields);
}

// Why the history file could not be read or used.
std::string reasonText(const History::LoadReport& report) {
    // A read error takes precedence over damage; with neither, the reason is empty.
    if (report.readError) {
        return fileProblemText(*report.readError, Audience::window);
    }
    return report.damage ? problemText(*report.damage, Audience::window) : std::string();
}

}  // namespace

HistoryKeeper::HistoryKeeper(std::filesystem::path file, std::string unavailable, Tell tell)
    : history_(std::move(file)), unavailable_(std::move(unavailable)), tell_(std::move(tell)) {}

const History& HistoryKeeper::entries() {
    // The first call loads once; later calls reload only while the history still saves to its
    // file.
    if (!loaded_) {
        load();
    } else if (history_.savesToFile()) {
        // Another window may have added to the file since.
        tellAbout(history_.load());
    }
    return history_;
}

void HistoryKeeper::load() {
    if (loaded_) {
        return;
    }
    // Marked loaded before anything is read, so load() runs its body at most once, even when there
    // is no file path.
    loaded_ = true;
    if (history_.file().empty()) {
        return;
    }
    tellAbout(history_.load());
}

void HistoryKeeper::tellAbout(const History::LoadReport& report) {
    const std::string file = utf8FromPath(history_.file());
    const std::string reason = reasonText(report);
    switch (report.outcome) {
        case History::LoadReport::Outcome::loaded:
        case History::LoadReport::Outcome::missing:
            return;
        case History::LoadReport::Outcome::unreadable:
            // Nothing more to tell when a translation is not written: this says it already.
            toldNotSaved_ = true;
            tell_(messageLines({windowText(Message::historyNotRead), file, reason,
                                windowText(Message::historyNotOverwritten),
                                windowText(Message::historyThisRunOnly)}));
            return;
        case History::LoadReport::Outcome::damaged:
            // Only the case without a set-aside copy marks the learner as told that nothing is
            // saved; the set-aside case leaves toldNotSaved_ as it was.
            if (report.setAside.empty()) {
                toldNotSaved_ = true;
                tell_(messageLines({windowText(Message::historyDamagedKept, {{"reason", reason}}),
                                    file, windowText(Message::historyThisRunOnly)}));
            } else {
                tell_(messageLines(
                    {windowText(Message::historyDamagedSetAside, {{"reason", reason}}),
                     utf8FromPath(report.setAside), windowText(Message::historyStartsAgain)}));
            }
            return;
    }
}

void HistoryKeeper::record(HistoryEntry entry) {
    if (entry.source.empty()) {
        return;
    }
    load();
    // The flag is reduced to one character: '0' when isIndonesianToLampung holds, '1' otherwise.
    entry.directionFlag.assign(1, isIndonesianToLampung(entry.directionFlag) ? '0' : '1');
    // A zero time counts as unset and is filled with the current time in whole seconds since the
    // epoch.
    if (entry.time == 0) {
        entry.time = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    }
    if (history_.file().empty()) {
        history_.add(std::move(entry), true);  // kept in memory: there is no file to write
        if (!toldNotSaved_) {
            toldNotSaved_ = true;
            tell_(messageLines(
                {windowText(Message::historyNotSavedBecause, {{"reason", unavailable_}}),
                 windowText(Message::historyThisRunOnly)}));
        }
        return;
    }
    try {
        const bool saving = history_.savesToFile();
        tellAbout(history_.add(std::move(entry), true));
        if (saving && history_.savesToFile()) {
            toldNotSaved_ = false;
        }
    } catch (const FileError& error) {
        // A failing write is told only once while toldNotSaved_ stays set.
        if (!toldNotSaved_) {
            toldNotSaved_ = true;
            tell_(messageLines({windowText(Message::historyNotSaved), utf8FromPath(history_.file()),
                                fileProblemText(error, Audience::window)}));
        }
    }
}

}  // namespace tarvo
