#include "engine/translation.h"

#include "core/file_io.h"
#include "engine/dictionary.h"

namespace tarvo {

DictionaryLoader dictionariesIn(std::filesystem::path folder) {
    return [folder = std::move(folder)](std::string_view fileName) {
        return readWholeFile(folder / std::string(fileName));
    };
}

TranslationPass translateOnce(std::string_view source, const Direction& direction,
                              const DictionaryLoader& loader, const RecordSupplement& supplement) {
    TranslationPass pass;
    pass.flag = std::string(direction.flag);
    pass.dictionaryFile = std::string(direction.dictionaryFile);
    // Neither the file's bytes nor a copy of the source are held while the engine runs: on a
    // long text, each copy would be a good part of the peak memory.
    Dictionary dictionary;
    try {
        dictionary = parseDictionaryForTranslation(loader(direction.dictionaryFile));
    } catch (const FileError& error) {
        pass.text = std::string(source);
        pass.end = PassEnd::unreadable;
        pass.error = error.reason();
        pass.errorKind = error.kind();
        pass.errorDetail = error.detail();
        pass.errorCode = error.systemCode();
        return pass;
    }
    if (supplement) {
        pass.notices = supplement(direction, dictionary.records);
    }
    Substitution result = substitute(source, dictionary.records);
    pass.text = std::move(result.text);
    pass.hits = std::move(result.hits);
    pass.records = std::move(dictionary.records);
    if (result.stoppedAtLine) {
        pass.end = PassEnd::tooLong;
        pass.line = *result.stoppedAtLine;
        pass.lineIn = result.stoppedIn;
    } else if (dictionary.endsInsideRecord) {
        pass.end = PassEnd::endsInsideRecord;
        pass.line = dictionary.leftoverLine;
    }
    return pass;
}

TranslationReport translateWithAutoSwap(std::string_view source, std::string_view flag,
                                        const DictionaryLoader& loader,
                                        const RecordSupplement& supplement) {
    TranslationReport report;
    report.passes.push_back(translateOnce(source, directionOf(flag), loader, supplement));
    TranslationPass& first = report.passes.back();
    if (first.end != PassEnd::complete || source.empty() || first.text != source) {
        return report;
    }
    report.autoSwapped = true;
    first.text = std::string();
    first.text.shrink_to_fit();
    first.records = {};
    report.passes.push_back(translateOnce(source, oppositeOf(flag), loader, supplement));
    return report;
}

}  // namespace tarvo
