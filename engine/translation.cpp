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

TranslationCommands::TranslationCommands(TranslationPanel& panel, DictionaryLoader loader,
                                         RecordSupplement supplement)
    : panel_(panel), loader_(std::move(loader)), supplement_(std::move(supplement)) {}

TranslationReport TranslationCommands::translate() {
    TranslationReport report;
    runTranslate(report, true);
    return report;
}

TranslationReport TranslationCommands::swap() {
    TranslationReport report;
    runSwap(report, true);
    return report;
}

void TranslationCommands::setIndonesianToLampung() {
    panel_.setDirection(kIndonesianToLampung);
}

void TranslationCommands::runTranslate(TranslationReport& report, bool mayAutoSwap) {
    const std::string source = panel_.sourceText();
    panel_.setTargetText(source);
    TranslationPass pass =
        translateOnce(source, directionOf(panel_.directionFlag()), loader_, supplement_);
    if (pass.end != PassEnd::unreadable) {
        panel_.setTargetText(pass.text);
    }
    const bool unchanged = pass.text == source;
    const bool whole = pass.end == PassEnd::complete;
    report.passes.push_back(std::move(pass));
    if (!whole || source.empty() || !unchanged || !mayAutoSwap) {
        return;
    }
    report.autoSwapped = true;
    runSwap(report, false);
}

void TranslationCommands::runSwap(TranslationReport& report, bool mayAutoSwap) {
    panel_.setDirection(oppositeOf(panel_.directionFlag()));
    panel_.setSourceText(panel_.targetText());
    runTranslate(report, mayAutoSwap);
}

}  // namespace tarvo
