#include "app/qt/text_model.h"

#include <gtest/gtest.h>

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
