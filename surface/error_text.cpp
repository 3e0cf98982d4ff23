#include "surface/error_text.h"

#include <array>
#include <string_view>

#include "messages/messages.h"
#include "surface/error.h"

namespace tarvo::surface {
namespace {

struct Kind {
    int number;
    Message words;
};

constexpr std::array kKinds = {
    Kind{error_number::kOverflow, Message::displayOverflow},
    Kind{error_number::kSubscriptOutOfRange, Message::displaySubscriptOutOfRange},
    Kind{error_number::kTypeMismatch, Message::displayTypeMismatch},
    Kind{error_number::kFileNotFound, Message::displayFileNotFound},
    Kind{error_number::kPathFileAccess, Message::displayPathFileAccess},
    Kind{error_number::kObjectNotSet, Message::displayObjectNotSet},
    Kind{error_number::kResourceNotFound, Message::displayResourceNotFound},
    Kind{error_number::kElementMissing, Message::displayElementMissing},
    Kind{error_number::kNotAnArray, Message::displayNotAnArray},
    Kind{error_number::kAlreadyLoaded, Message::displayAlreadyLoaded},
    Kind{error_number::kCannotUnloadTemplate, Message::displayCannotUnloadTemplate},
    Kind{error_number::kInvalidPropertyValue, Message::displayInvalidPropertyValue},
    Kind{error_number::kInvalidPicture, Message::displayInvalidPicture},
    Kind{error_number::kImageIndexOutOfBounds, Message::displayImageIndexOutOfBounds},
};

// The system's temporary-file services number their errors 10000 combined with the system's
// own code.
constexpr int kSystemErrors = 10000;

}  // namespace

std::string errorKindText(int number) {
    for (const Kind& kind : kKinds) {
        if (kind.number == number) {
            return messageText(kind.words, Audience::window);
        }
    }
    if ((number & kSystemErrors) == kSystemErrors) {
        return messageText(Message::displaySystemTemporaryFiles, Audience::window);
    }
    return {};
}

std::string errorText(const std::exception& error) {
    const auto* numbered = dynamic_cast<const NumberedError*>(&error);
    if (numbered == nullptr) {
        return messageText(Message::displayUnexpected, Audience::window);
    }
    std::string words = errorKindText(numbered->number());
    if (words.empty()) {
        words = messageText(Message::displayUnexpected, Audience::window);
    }
    return messageText(Message::displayErrorNumbered, Audience::window,
                       {{"words", words}, {"number", std::to_string(numbered->number())}});
}

}  // namespace tarvo::surface
