#include "app/qt/text_model.h"

#include <gtest/gtest.h>

#include "app/qt/text_area.h"
#include "tests/support/qt_print.h"

namespace tarvo {
namespace {

TEST(TextModel, EveryLineEndIsOneCrLf) {
    const QChar paragraph(QChar::ParagraphSeparator);
    EXPECT_EQ(modelText(QStringLiteral("a") + paragraph + QStringLiteral("b")), "a\r\nb");
    EXPECT_EQ(modelText(QStringLiteral("a\nb\r\nc\rd")), "a\r\nb\r\nc\r\nd");
    EXPECT_EQ(qtText("a\r\nb\rc\nd"), QStringLiteral("a\nb\nc\nd"));
    EXPECT_EQ(modelText(qtText("satu\r\ndua")), "satu\r\ndua");
}

TEST(TextModel, ALeadingZeroWidthNoBreakSpaceIsTheUsersCharacter) {
    // U+FEFF at the start of a text (a document saved with one after its byte order mark) is
    // part of the text, not a mark to drop.
    const std::string marked = "\xEF\xBB\xBFsaya";
    EXPECT_EQ(qtText(marked), QString(QChar(0xFEFF)) + QStringLiteral("saya"));
    EXPECT_EQ(modelText(qtText(marked)), marked);
    EXPECT_EQ(modelText(qtText("\xEF\xBB\xBF\xEF\xBB\xBF")), "\xEF\xBB\xBF\xEF\xBB\xBF");
}

TEST(TextArea, ALongRunWithoutBlanksIsWrappedAnywhereAndOtherTextAtWords) {
    TextArea area;
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString run(TextArea::kLongestWrappedWord + 1, u'a');
    area.setText(QStringLiteral("saya ") + run);
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAnywhere);
    area.setText(QStringLiteral("saya makan ") + QString(TextArea::kLongestWrappedWord, u'a'));
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Replacing as a step to undo, and the undo itself, choose the same way.
    area.replaceText(run, false);
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAnywhere);
    area.replaceText(QStringLiteral("nasi"), false);
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    area.undo();
    EXPECT_EQ(area.toPlainText(), run);
    EXPECT_EQ(area.wordWrapMode(), QTextOption::WrapAnywhere);
}

TEST(TextModel, CountsCharactersWithALineBreakAsTwo) {
    EXPECT_EQ(modelLength(QStringLiteral("a\nb")), 4);
    EXPECT_EQ(modelLength(QStringLiteral("a\r\nb")), 4);
    EXPECT_EQ(modelLength(QString::fromUtf8("\xF0\x9F\x98\x80"
                                            "e")),
              2);  // outside the BMP
}

TEST(TextModel, FittingNeverSplitsALineBreakOrACharacter) {
    EXPECT_EQ(fittingPrefix(QStringLiteral("abc"), 2), "ab");
    EXPECT_EQ(fittingPrefix(QStringLiteral("a\r\nb"), 2), "a");
    EXPECT_EQ(fittingPrefix(QStringLiteral("a\r\nb"), 3), "a\r\n");
    EXPECT_EQ(fittingPrefix(QString::fromUtf8("\xF0\x9F\x98\x80"
                                              "e"),
                            1),
              QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(fittingPrefix(QStringLiteral("abc"), -5), "");
}

}  // namespace
}  // namespace tarvo
