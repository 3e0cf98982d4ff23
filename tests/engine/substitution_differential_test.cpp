// The fast engines against the one-pass-per-record reference, on dictionaries and texts built to
// make records interact: few letters, so finds overlap, repeat and hide inside each other's
// replacements; multi-byte characters; empty finds; finds equal to their replacements; records
// that grow the text until the limit stops them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/fast_substitution.h"
#include "engine/substitution.h"
#include "tests/support/split_mix.h"

namespace tarvo {
namespace {

using Random = testing::SplitMix;

// Pieces of text: single letters and UTF-8 characters of two and three bytes, some sharing
// their lead byte so that a find can match the middle of a character's bytes.
const std::vector<std::string> kPieces = {"a",        "b",        "a",        "n",           " ",
                                          "\xC3\xA9", "\xC3\xA8", "\xC5\x8B", "\xE2\x80\x94"};

std::string randomString(Random& random, std::size_t maxPieces, std::size_t alphabet) {
    std::string s;
    std::size_t pieces = random.below(maxPieces + 1);
    for (std::size_t i = 0; i < pieces; ++i) {
        s += kPieces[random.below(alphabet)];
    }
    return s;
}

std::vector<Record> randomDictionary(Random& random, std::size_t alphabet) {
    std::vector<Record> records;
    std::size_t count = 1 + random.below(14);
    for (std::size_t i = 0; i < count; ++i) {
        Record record;
        record.line = i + 1;
        if (!records.empty() && random.chance(15)) {
            // Borrow an earlier record's replacement, or part of it, as this find.
            const std::string& earlier = records[random.below(records.size())].replacement;
            std::size_t from = random.below(earlier.size() + 1);
            record.find = earlier.substr(from, 1 + random.below(3));
        } else if (!records.empty() && random.chance(10)) {
            record.find = records[random.below(records.size())].find;
        } else {
            record.find = randomString(random, 4, alphabet);
        }
        if (random.chance(10)) {
            record.replacement = record.find;
        } else if (random.chance(15)) {
            // Contains its own find: grows the text wherever it matches.
            record.replacement = record.find + randomString(random, 2, alphabet) + record.find;
        } else {
            record.replacement = randomString(random, 5, alphabet);
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::string describe(std::string_view text, const std::vector<Record>& records) {
    std::string s = "text \"" + std::string(text) + "\"\n";
    for (const Record& r : records) {
        s += "  " + std::to_string(r.line) + ": \"" + r.find + "\" -> \"" + r.replacement + "\"\n";
    }
    return s;
}

void expectSame(const Substitution& expected, const Substitution& actual,
                const std::string& context) {
    ASSERT_EQ(expected.text, actual.text) << context;
    ASSERT_EQ(expected.stoppedAtLine, actual.stoppedAtLine) << context;
    ASSERT_EQ(expected.hits.size(), actual.hits.size()) << context;
    for (std::size_t i = 0; i < expected.hits.size(); ++i) {
        const RecordHit& e = expected.hits[i];
        const RecordHit& a = actual.hits[i];
        ASSERT_EQ(e.line, a.line) << context << "hit " << i;
        ASSERT_EQ(e.find, a.find) << context << "hit " << i;
        ASSERT_EQ(e.replacement, a.replacement) << context << "hit " << i;
        ASSERT_EQ(e.count, a.count) << context << "hit " << i;
    }
}

// Every engine and every cut of the text into blocks gives the reference result.
void expectAllEnginesAgree(std::string_view text, const std::vector<Record>& records,
                           std::size_t limit) {
    const Substitution expected = substituteReference(text, records, limit);
    const std::string context = describe(text, records) + "limit " + std::to_string(limit) + "\n";
    expectSame(expected, substituteFiltered(text, records, limit), context + "filtered\n");
    // The prepared records take the limit substitute() takes; so does the same text twice in a
    // row, which must leave nothing behind from the first.
    if (limit == textLimitFor(text.size())) {
        PreparedRecords prepared(records);
        expectSame(expected, prepared.substitute(text), context + "prepared\n");
        expectSame(expected, prepared.substitute(text), context + "prepared, again\n");
    }
    for (std::size_t blockBytes : {1, 2, 3, 7, 64, 192}) {
        expectSame(expected, substituteIndexed(text, records, limit, blockBytes),
                   context + "indexed, blocks of " + std::to_string(blockBytes) + "\n");
    }
    // Matches beyond the kept ones are searched for again when they are replaced.
    for (std::size_t blockBytes : {1, 3, 192}) {
        for (std::size_t kept : {0, 1, 5}) {
            expectSame(expected, substituteIndexed(text, records, limit, blockBytes, kept),
                       context + "indexed, blocks of " + std::to_string(blockBytes) + ", " +
                           std::to_string(kept) + " matches kept\n");
        }
    }
}

std::vector<Record> dictionary(std::vector<std::pair<std::string, std::string>> pairs) {
    std::vector<Record> records;
    for (auto& [find, replacement] : pairs) {
        Record record;
        record.line = records.size() + 1;
        record.find = find;
        record.replacement = replacement;
        records.push_back(std::move(record));
    }
    return records;
}

TEST(SubstitutionDifferential, HandPickedInteractions) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::pair<std::string, std::string>> pairs;
    };
    const std::vector<Case> cases = {
        {"a replacement feeds a later record",
         "saya makan nasi",
         {{"makan", "mangan"}, {"ngan", "NGAN"}, {"nasi", "mei"}}},
        {"overlapping finds resume behind the match", "aaaaaaa", {{"aa", "b"}, {"ab", "c"}}},
        {"a deletion joins text into a new match", "xaxbxax", {{"b", ""}, {"xx", "Y"}}},
        {"empty find and find equal to replacement", "abc", {{"", "zz"}, {"b", "b"}, {"c", "d"}}},
        {"a record never matching", "abc", {{"q", "r"}, {"a", "A"}}},
        {"the same find twice, the second sees the first's output",
         "aba",
         {{"a", "ab"}, {"b", "c"}, {"a", "d"}}},
        {"a find inside a longer word", "dimakan makanan", {{"makan", "X"}, {"anX", "!"}}},
        // Later records whose finds hold a space: the rewritten word's edges must be looked
        // across, though no single word left runs across them.
        {"a later phrase runs across the start of a rewritten word",
         "ab cd ab",
         {{"cd", "xy"}, {"ab", "AB"}, {"b x", "!"}, {"B x", "?"}}},
        {"a later phrase runs across the end of a rewritten word",
         "ab cd ab",
         {{"ab", "xy"}, {"y c", "!"}, {"cd", "CD"}, {"y C", "?"}}},
        {"phrases first, then words whose edges nothing runs across",
         "saya makan nasi, dia makan ikan",
         {{"makan nasi", "mangan sego"},
          {"dia makan", "deke mangan"},
          {"saya", "nyak"},
          {"ikan", "iwa"},
          {"mangan", "MANGAN"},
          {"nyak MANGAN", "!"}}},
        {"non-ASCII letters",
         "caf\xC3\xA9 \xC3\xA9t\xC3\xA9",
         {{"\xC3\xA9", "e"}, {"ee", "\xC5\x8B"}}},
        {"a find that matches across the middle of a character",
         "\xC3\xA9\xC3\xA8",
         {{"\xA9\xC3", "-"}, {"\xC3-", "+"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also repeated many times over, so that matches fall across block ends.
        std::string longText;
        for (int i = 0; i < 200; ++i) {
            longText += c.text + (i % 3 == 0 ? "\n" : " ");
        }
        for (const std::string& text : {c.text, longText}) {
            expectAllEnginesAgree(text, dictionary(c.pairs), textLimitFor(text.size()));
        }
    }
}

TEST(SubstitutionDifferential, GrowthLimitStopsAtTheSameRecord) {
    const std::vector<Record> records =
        dictionary({{"a", "bb"}, {"b", "aba"}, {"a", "aaaa"}, {"ab", "x"}});
    std::string text = "a";
    for (int i = 0; i < 120; ++i) {
        text += i % 5 == 0 ? "ab" : "c";
    }
    // Every limit from "nothing may grow" to "everything fits" puts the stop at a different
    // record, or nowhere.
    for (std::size_t limit = text.size(); limit < text.size() * 40; limit += 41) {
        SCOPED_TRACE(limit);
        expectAllEnginesAgree(text, records, limit);
    }
    const Substitution stopped = substituteIndexed(text, records, text.size() + 10);
    ASSERT_TRUE(stopped.stoppedAtLine.has_value());
}

TEST(SubstitutionDifferential, RandomSmallDictionariesAndTexts) {
    // The first seeds always run; more follow while time allows (sanitizer builds are slower).
    constexpr std::uint64_t kAlways = 200;
    constexpr std::uint64_t kAtMost = 6000;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(3);
    for (std::uint64_t seed = 1; seed <= kAtMost && (seed <= kAlways || Clock::now() < deadline);
         ++seed) {
        Random random(seed);
        std::size_t alphabet = 2 + random.below(kPieces.size() - 1);
        std::vector<Record> records = randomDictionary(random, alphabet);
        std::string text = randomString(random, random.chance(30) ? 400 : 40, alphabet);
        std::size_t limit = random.chance(25) ? text.size() + random.below(2 * text.size() + 8)
                                              : textLimitFor(text.size());
        SCOPED_TRACE("seed " + std::to_string(seed));
        expectAllEnginesAgree(text, records, limit);
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
    }
}

// Word-like records over a text long enough for the default blocks, as substitute() sees it.
TEST(SubstitutionDifferential, WordDictionaryOverALongText) {
    Random random(7);
    const std::vector<std::string> syllables = {"ma", "ka", "n",  "an", "sa", "ya",
                                                "di", "ng", "ri", "ku", "ta", "nya"};
    auto word = [&](std::size_t fewest) {
        std::string w;
        std::size_t n = fewest + random.below(2);
        for (std::size_t i = 0; i < n; ++i) {
            w += syllables[random.below(syllables.size())];
        }
        return w;
    };
    std::vector<std::pair<std::string, std::string>> pairs;
    for (int i = 0; i < 300; ++i) {
        // Mostly whole words; a few bare syllables that match inside many words.
        std::string find = word(random.chance(3) ? 1 : 2);
        pairs.emplace_back(find, random.chance(5) ? word(1) + " " + word(1) : word(1));
    }
    std::string text;
    while (text.size() < 20000) {
        text += word(1);
        text += random.chance(10) ? ".\r\n" : " ";
    }
    const std::vector<Record> records = dictionary(pairs);
    const std::size_t limit = textLimitFor(text.size());
    const Substitution expected = substituteReference(text, records, limit);
    ASSERT_FALSE(expected.hits.empty());
    expectSame(expected, substitute(text, records), "substitute\n");
    expectSame(expected, substituteIndexed(text, records, limit), "indexed\n");
    // Its words one at a time, as the search for unknown words takes them.
    PreparedRecords prepared(records);
    for (std::size_t from = 0; from < 4000;) {
        const std::size_t end = text.find_first_of(" .", from);
        const std::string word = text.substr(from, end - from);
        expectSame(substitute(word, records), prepared.substitute(word), "word " + word + "\n");
        from = text.find_first_not_of(" .\r\n", end);
    }
}

}  // namespace
}  // namespace tarvo
