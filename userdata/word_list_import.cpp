#include "userdata/word_list_import.h"

#include <algorithm>
#include <unordered_map>

#include "engine/word_marks.h"

namespace tarvo {
namespace {

const std::string& keyOf(const WordEntry& entry, WordSide side) {
    return side == WordSide::indonesian ? entry.indonesian : entry.lampung;
}

}  // namespace

WordImport readWordImport(std::string_view bytes, WordSide keySide) {
    const WordList file = WordList::parse(bytes);
    WordImport import;
    import.unusable = file.problems();
    const std::vector<WordEntry> entries = file.entries();
    const std::vector<std::size_t> lines = file.entryLines();
    std::unordered_map<std::string, std::size_t> firstLine;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto [at, fresh] =
            firstLine.try_emplace(lowerCase(keyOf(entries[i], keySide)), lines[i]);
        if (fresh) {
            import.entries.push_back({entries[i], lines[i]});
        } else {
            import.repeated.push_back({lines[i], at->second});
        }
    }
    return import;
}

std::vector<ImportConflict> importConflicts(const WordList& list, const WordImport& import,
                                            WordSide keySide) {
    std::vector<ImportConflict> conflicts;
    for (const ImportedEntry& imported : import.entries) {
        const std::optional<WordEntry> existing =
            list.find(keyOf(imported.entry, keySide), keySide);
        if (existing && *existing != imported.entry) {
            conflicts.push_back({*existing, imported.entry});
        }
    }
    return conflicts;
}

ImportCounts applyImport(WordList& list, const WordImport& import, WordSide keySide,
                         std::span<const ImportConflict> approved) {
    ImportCounts counts;
    for (const ImportedEntry& imported : import.entries) {
        const std::optional<WordEntry> existing =
            list.find(keyOf(imported.entry, keySide), keySide);
        if (!existing) {
            list.put(imported.entry, keySide);
            ++counts.added;
        } else if (*existing == imported.entry) {
            ++counts.same;
        } else if (std::find(approved.begin(), approved.end(),
                             ImportConflict{*existing, imported.entry}) != approved.end()) {
            list.put(imported.entry, keySide);
            ++counts.replaced;
        } else {
            ++counts.kept;
        }
    }
    return counts;
}

}  // namespace tarvo
