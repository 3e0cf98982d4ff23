#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/word_list.h"

namespace tarvo {

// The affixed forms the dictionary compiler generated from the word list's stems, each as it
// built it (resources/dictionaries/compile_dictionaries.py writes this file beside the
// dictionaries), so the window explains an affixed word by the very rule that translates it.
// UTF-8, LF line ends: the line "tarvo-affixed-forms<TAB>1", one line per form with ten
// tab-separated fields (side, form, stem, prefix, lost, suffix, translation, stem translation,
// note, respelled stem), and last "end<TAB>number of forms".
// The side is ">" for an Indonesian form (translated into Lampung) or "<" for a Lampung one. The
// form is the prefix, the stem without its first `lost` letters (menulis: men- on tulis, whose t
// is lost) and the suffix; where the suffix respells the stem (belei before -an is beli-), the
// respelled stem stands in its place and is given, otherwise that field is empty. The note is
// Indonesian for the reader, often empty.
inline constexpr std::string_view kAffixedFormsFileName = "affixed_forms.tsv";
inline constexpr std::string_view kAffixedFormsSignature = "tarvo-affixed-forms\t1";
// A larger file is taken for damaged rather than read into memory.
inline constexpr std::uintmax_t kAffixedFormsByteLimit = std::uintmax_t{16} << 20;

struct AffixedForm {
    WordSide side = WordSide::indonesian;  // the language the form is written in
    std::string form;
    std::string stem;
    std::string prefix;  // without its hyphen; empty when there is none
    std::string lost;    // the letters of the stem the prefix replaced
    std::string suffix;
    std::string translation;
    std::string stemTranslation;
    std::string note;
    std::string respelled{};  // the stem as the suffix is joined to it; empty when unchanged
    bool operator==(const AffixedForm&) const = default;
};

class AffixedFormsTable {
public:
    // Nothing when the bytes are not a whole, well-formed file whose every form is built as it
    // says.
    static std::optional<AffixedFormsTable> parse(std::string_view bytes);

    // The form written `word` on `side`, letter case aside; the first one when the file holds
    // it twice.
    const AffixedForm* find(std::string_view word, WordSide side) const;

    std::size_t size() const { return forms_.size(); }

private:
    std::vector<AffixedForm> forms_;
    // Lower-case form to its index, one map per side.
    std::unordered_map<std::string, std::size_t> indonesian_;
    std::unordered_map<std::string, std::size_t> lampung_;
};

// Reads the file. Nothing when it is missing, unreadable, larger than the limit or damaged: the
// explanations are a help, and their absence only means there is nothing to show.
std::optional<AffixedFormsTable> loadAffixedForms(const std::filesystem::path& path);

}  // namespace tarvo
