#include "settings/settings_controller.h"

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "messages/messages.h"
#include "settings/ini.h"

namespace tarvo {
namespace {

std::string describeFailure(Message what, const FileError& error) {
    return messageLines({messageText(what, Audience::window), utf8FromPath(error.path()),
                         fileProblemText(error, Audience::window)});
}

std::string title() {
    return messageText(Message::titleSettings, Audience::window);
}

}  // namespace

SettingsController::SettingsController(SettingsView& view, std::string settingsPath)
    : view_(view), path_(std::move(settingsPath)) {}

void SettingsController::load() {
    view_.setDialects({"Indonesia-Lampung"}, 0);
    // The first option of each group shows the value read, whichever option is selected.
    try {
        view_.setLanguageCaption(ReadINI(path_, "Bahasa", "Bahasa"));
        view_.setDialectCaption(ReadINI(path_, "Dialek", "Dialek"));
    } catch (const FileError& error) {
        view_.setLanguageCaption({});
        view_.setDialectCaption({});
        view_.showMessage(describeFailure(Message::settingsNotRead, error), title());
    }
}

void SettingsController::save() {
    try {
        WriteINI(path_, "Bahasa", "Bahasa", view_.languageCaption());
        WriteINI(path_, "Dialek", "Dialek", view_.dialectCaption());
    } catch (const FileError& error) {
        view_.showMessage(describeFailure(Message::settingsNotSaved, error), title());
        return;
    }
    view_.closeSaved();
}

}  // namespace tarvo
