#include "engine/affixed_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

const std::string kSignature = "tarvo-affixed-forms\t1\n";
const std::string kForms =
    ">\tmengajar\tajar\tmeng\t\t\tngajar\tajar\t\t\n"
    ">\tmenulis\ttulis\tmen\tt\t\tnulis\ttulis\t\t\n"
    ">\tnulis\ttulis\tn\tt\t\tnulis\ttulis\tbentuk tidak baku dari menulis\t\n"
    "<\tngajarke\tajar\tng\t\tke\tmengajarkan\tajar\t\t\n"
    "<\tdibelei\tbelei\tdi\t\t\tdibeli\tbeli\t\t\n"
    "<\tpebelian\tbelei\tpe\t\tan\tpembelian\tbeli\t\tbeli\n";
const std::string kFile = kSignature + kForms + "end\t6\n";

TEST(AffixedForms, ReadsEveryFieldAndFindsEachSideLetterCaseAside) {
    const std::optional<AffixedFormsTable> table = AffixedFormsTable::parse(kFile);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 6u);
    struct Case {
        std::string word;
        WordSide side;
        std::optional<AffixedForm> expected;
    };
    const Case cases[] = {
        {"mengajar", WordSide::indonesian,
         AffixedForm{WordSide::indonesian, "mengajar", "ajar", "meng", "", "", "ngajar", "ajar",
                     ""}},
        {"MENULIS", WordSide::indonesian,
         AffixedForm{WordSide::indonesian, "menulis", "tulis", "men", "t", "", "nulis", "tulis",
                     ""}},
        {"Nulis", WordSide::indonesian,
         AffixedForm{WordSide::indonesian, "nulis", "tulis", "n", "t", "", "nulis", "tulis",
                     "bentuk tidak baku dari menulis"}},
        {"ngajarke", WordSide::lampung,
         AffixedForm{WordSide::lampung, "ngajarke", "ajar", "ng", "", "ke", "mengajarkan", "ajar",
                     ""}},
        {"dibelei", WordSide::lampung,
         AffixedForm{WordSide::lampung, "dibelei", "belei", "di", "", "", "dibeli", "beli", ""}},
        // Built on the stem as the suffix respells it.
        {"pebelian", WordSide::lampung,
         AffixedForm{WordSide::lampung, "pebelian", "belei", "pe", "", "an", "pembelian", "beli",
                     "", "beli"}},
        // Each side is its own table: a Lampung form is no Indonesian word.
        {"dibelei", WordSide::indonesian, std::nullopt},
        {"mengajar", WordSide::lampung, std::nullopt},
        {"ajar", WordSide::indonesian, std::nullopt},
        {"", WordSide::lampung, std::nullopt},
    };
    for (const Case& c : cases) {
        const AffixedForm* found = table->find(c.word, c.side);
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << c.word;
        } else {
            ASSERT_NE(found, nullptr) << c.word;
            EXPECT_EQ(*found, *c.expected) << c.word;
        }
    }
}

TEST(AffixedForms, ADamagedFileIsNoTable) {
    const std::string good = ">\tmengajar\tajar\tmeng\t\t\tngajar\tajar\t\t\n";
    const auto file = [](const std::string& lines, int count) {
        return kSignature + lines + "end\t" + std::to_string(count) + "\n";
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"cut before the end line", kSignature + good},
        {"no line break after the end line", file(good, 1).substr(0, file(good, 1).size() - 1)},
        {"something after the end line", file(good, 1) + "x"},
        {"the count disagrees", file(good, 2)},
        {"another signature", "tarvo-affixed-forms\t2\n" + good + "end\t1\n"},
        {"the word details' signature", "tarvo-word-details\t1\n" + good + "end\t1\n"},
        {"a field too few", file(">\tmengajar\tajar\tmeng\t\t\tngajar\tajar\n", 1)},
        {"a field too many", file(">\tmengajar\tajar\tmeng\t\t\tngajar\tajar\t\t\t\n", 1)},
        {"an unknown side", file("=\tmengajar\tajar\tmeng\t\t\tngajar\tajar\t\t\n", 1)},
        {"no translation", file(">\tmengajar\tajar\tmeng\t\t\t\tajar\t\t\n", 1)},
        {"no affix at all", file(">\tajar\tajar\t\t\t\tajar\tajar\t\t\n", 1)},
        {"not built as it says", file(">\tmengajar\tajar\tme\t\t\tngajar\tajar\t\t\n", 1)},
        {"a lost letter the stem does not start with",
         file(">\tmenulis\ttulis\tmen\tk\t\tnulis\ttulis\t\t\n", 1)},
        {"a respelled stem that is the stem",
         file("<\tpebelei\tbelei\tpe\t\t\tpembeli\tbeli\t\tbelei\n", 1)},
        {"not built on the respelled stem",
         file("<\tpebelian\tbelei\tpe\t\tan\tpembelian\tbeli\t\tbelu\n", 1)},
        {"the whole stem lost", file(">\tmen\tt\tmen\tt\t\tn\tt\t\t\n", 1)},
        {"a control character", file(">\tmeng\x01"
                                     "ajar\tajar\tmeng\t\x01\t\tngajar\tajar\t\t\n",
                                     1)},
        {"a carriage return", file(">\tmengajar\tajar\tmeng\t\t\tngajar\tajar\t\t\r\n", 1)},
        {"not UTF-8", file(">\tmeng\xFF"
                           "ajar\tajar\tmeng\t\t\tngajar\tajar\t\t\n",
                           1)},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(AffixedFormsTable::parse(c.bytes)) << c.what;
    }
    // The same line, whole, is a table.
    EXPECT_TRUE(AffixedFormsTable::parse(file(good, 1)));
    EXPECT_TRUE(AffixedFormsTable::parse(kSignature + "end\t0\n"));
}

TEST(AffixedForms, AMissingUnreadableOrDamagedFileIsNothing) {
    testing::TempFolder folder;
    EXPECT_FALSE(loadAffixedForms(folder / "affixed_forms.tsv"));
    EXPECT_FALSE(loadAffixedForms(folder.path()));  // a folder
    folder.write("affixed_forms.tsv", kFile.substr(0, kFile.size() - 3));
    EXPECT_FALSE(loadAffixedForms(folder / "affixed_forms.tsv"));
    folder.write("affixed_forms.tsv", kFile);
    const std::optional<AffixedFormsTable> table = loadAffixedForms(folder / "affixed_forms.tsv");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->size(), 6u);
}

}  // namespace
}  // namespace tarvo
