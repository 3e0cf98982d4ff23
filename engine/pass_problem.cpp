#include "engine/pass_problem.h"

namespace tarvo {

std::string passProblemText(const TranslationPass& pass, std::string_view dictionary,
                            Audience audience, std::string_view userWords) {
    const std::string line = std::to_string(pass.line);
    switch (pass.end) {
        case PassEnd::complete:
            return {};
        case PassEnd::unreadable: {
            const FileError error =
                pass.errorCode != 0 ? FileError(std::string(dictionary), pass.error, pass.errorCode)
                                    : FileError(std::string(dictionary), pass.error, pass.errorKind,
                                                pass.errorDetail);
            return messageText(
                Message::dictionaryUnreadable, audience,
                {{"file", dictionary}, {"reason", fileProblemText(error, audience)}});
        }
        case PassEnd::endsInsideRecord:
            return messageText(Message::dictionaryEndsInsideRecord, audience,
                               {{"file", dictionary}, {"line", line}});
        case PassEnd::tooLong:
            return messageText(
                Message::translationTooLong, audience,
                {{"file", pass.lineIn == RecordSource::userWords ? userWords : dictionary},
                 {"line", line}});
    }
    return {};
}

}  // namespace tarvo
