#include "ribbon/error_text.h"

#include "core/file_io.h"
#include "core/utf8_path.h"
#include "messages/messages.h"
#include "ribbon/system_services.h"
#include "surface/error_text.h"

namespace tarvo::ribbon {

std::string describeRibbonError(const std::exception& error) {
    if (const auto* folder = dynamic_cast<const TempFileError*>(&error)) {
        std::string text;
        if (folder->systemCode() != 0) {
            const FileError reason(folder->folder(), folder->description(), folder->systemCode());
            text = messageText(Message::temporaryFolderUnusableBecause, Audience::window,
                               {{"folder", folder->folder()},
                                {"reason", fileProblemText(reason, Audience::window)}});
        } else {
            text = messageText(Message::temporaryFolderUnusable, Audience::window,
                               {{"folder", folder->folder()}});
        }
        if (dynamic_cast<const TempFolderBypassed*>(&error) != nullptr) {
            text += messageText(Message::temporaryFolderBypassed, Audience::window);
        }
        return text;
    }
    if (const auto* file = dynamic_cast<const FileError*>(&error)) {
        return utf8FromPath(file->path()) + ": " + fileProblemText(*file, Audience::window);
    }
    return surface::errorText(error);
}

}  // namespace tarvo::ribbon
