/*
 * Reads the table of affixed forms that explains how an affixed word is built. loadAffixedForms
 * reads the whole file up to the byte limit and passes its bytes to parse, which takes the framed
 * lines, checks each one with parseForm and indexes it by its lower-case form on its own side. A
 * single bad line rejects the whole table, and a FileError while reading gives nothing as well.
 */
#include "engine/affixed_forms.h"

#include "core/file_io.h"
#include "engine/tab_file.h"
#include "engine/word_marks.h"

namespace tarvo {
namespace {

constexpr std::size_t kFields = 10;

std::optional<AffixedForm> parseForm(std::string_view line) {
    const std::vector<std::string_view> fields = splitAt(line, '\t');
    // A line with more or fewer than ten tab-separated fields is refused.
    if (fields.size() != kFields) {
        return std::nullopt;
    }
    for (std::string_view field : fields) {
        if (holdsControlCharacter(field)) {
            return std::nullopt;
        }
    }
    // The side field must be exactly ">" (Indonesian) or "<" (Lampung); anything else is refused.
    if (fields[0] != ">" && fields[0] != "<") {
        return std::nullopt;
    }
    AffixedForm form;
    form.side = fields[0] == ">" ? WordSide::indonesian : WordSide::lampung;
    form.form = std::string(fields[1]);
    form.stem = std::string(fields[2]);
    form.prefix = std::string(fields[3]);
    form.lost = std::string(fields[4]);
    form.suffix = std::string(fields[5]);
    form.translation = std::string(fields[6]);
    form.stemTranslation = std::string(fields[7]);
    form.note = std::string(fields[8]);
    form.respelled = std::string(fields[9]);
    if (form.form.empty() || form.stem.empty() || form.translation.empty() ||
        form.stemTranslation.empty() || (form.prefix.empty() && form.suffix.empty())) {
        return std::nullopt;
    }
    // The explanation must say how the form is really built, or it would teach something false.
    const std::string& built = form.respelled.empty() ? form.stem : form.respelled;
    // Worked case for menulis: prefix "men", stem "tulis", lost "t", suffix "" gives "men" +
    // "ulis" + "" = "menulis", which passes. A respelled stem equal to the stem is refused because
    // that field must then be empty, and losing the whole stem is refused too.
    if (form.respelled == form.stem || !built.starts_with(form.lost) ||
        form.lost.size() >= built.size() ||
        form.form != form.prefix + built.substr(form.lost.size()) + form.suffix) {
        return std::nullopt;
    }
    return form;
}

}  // namespace

std::optional<AffixedFormsTable> AffixedFormsTable::parse(std::string_view bytes) {
    const std::optional<std::vector<std::string_view>> lines =
        framedLines(bytes, kAffixedFormsSignature);
    if (!lines) {
        return std::nullopt;
    }
    AffixedFormsTable table;
    table.forms_.reserve(lines->size());
    for (const std::string_view line : *lines) {
        std::optional<AffixedForm> form = parseForm(line);
        if (!form) {
            return std::nullopt;
        }
        auto& index = form->side == WordSide::indonesian ? table.indonesian_ : table.lampung_;
        // try_emplace keeps the first index when a form appears twice, so find returns the earlier
        // one.
        index.try_emplace(lowerCase(form->form), table.forms_.size());
        table.forms_.push_back(std::move(*form));
    }
    return table;
}

const AffixedForm* AffixedFormsTable::find(std::string_view word, WordSide side) const {
    const auto& index = side == WordSide::indonesian ? indonesian_ : lampung_;
    const auto found = index.find(lowerCase(word));
    return found == index.end() ? nullptr : &forms_[found->second];
}

std::optional<AffixedFormsTable> loadAffixedForms(const std::filesystem::path& path) {
    try {
        // Any FileError from reading, such as a missing file or one over the limit, becomes
        // nothing instead of propagating.
        return AffixedFormsTable::parse(readWholeFile(path, kAffixedFormsByteLimit));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace tarvo
