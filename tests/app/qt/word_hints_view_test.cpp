// The learner's help over the main window's text areas: unknown words marked, word details on
// hover.

#include "app/qt/word_hints_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QMimeData>
#include <QTest>
#include <QToolTip>

#include "app/qt/form1.h"
#include "app/qt/main_ribbon.h"
#include "app/qt/text_area.h"
#include "engine/word_details.h"
#include "tests/support/environment_variable.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

class LearnerHints : public ::testing::Test {
protected:
    void openWindow(bool withDetails = true) {
        folder.write("indonesia0.dic", "\"saya\",\"nyak\"\r\n\"makan\",\"mengan\"\r\n");
        folder.write("lampung0.dic", "\"nyak\",\"saya\"\r\n");
        if (withDetails) {
            folder.write(std::string(kWordDetailsFileName),
                         "tarvo-word-details\t1\n"
                         "saya\tnyak\t=\tikam, hambo\tkata ganti; ikam adalah bentuk sopannya\n"
                         "makan\tmengan\t=\t\tkata kerja\n"
                         "end\t2\n");
        }
        testing::setenv(testing::kConfigHomeVariable, (folder / "config").string().c_str(), 1);
        window = std::make_unique<Form1>(windowFilesFor(folder.path()), ribbonBar());
        window->dialogs.message = [](const std::string&, const std::string&) {};
        window->dialogs.ask = [](const std::string&, const std::string&) { return true; };
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // Types the text (a line break as Return) over the source and presses F5.
    void translate(const QString& text) {
        window->txtSource->selectAll();
        const QStringList lines = text.split(u'\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0) {
                QTest::keyClick(window->txtSource, Qt::Key_Return);
            }
            QTest::keyClicks(window->txtSource, lines[i]);
        }
        QTest::keyClick(window->txtSource, Qt::Key_F5);
    }

    // The middle of the character at `position` of an area, in its viewport.
    static QPoint pointAt(QPlainTextEdit* area, int position) {
        QTextCursor cursor(area->document());
        cursor.setPosition(position);
        const QRect before = area->cursorRect(cursor);
        cursor.setPosition(position + 1);
        const QRect after = area->cursorRect(cursor);
        return QPoint((before.left() + after.left()) / 2, before.center().y());
    }

    QString toolTipAt(QPlainTextEdit* area, int position) {
        return window->wordHints->toolTipAt(area, pointAt(area, position));
    }

    TempFolder folder;
    std::unique_ptr<Form1> window;
};

TEST_F(LearnerHints, UnknownWordsAreUnderlinedAndCopyingGivesPlainText) {
    openWindow();
    translate(QStringLiteral("saya makan nasi"));
    ASSERT_EQ(window->txtTranslate->toPlainText(), QStringLiteral("nyak mengan nasi"));
    const auto& marks = window->wordHints->marks();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].from, 12);
    EXPECT_EQ(marks[0].to, 16);

    const QList<QTextEdit::ExtraSelection> shown = window->txtTranslate->extraSelections();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].cursor.selectedText(), QStringLiteral("nasi"));
    EXPECT_EQ(shown[0].format.underlineStyle(), QTextCharFormat::DotLine);
    EXPECT_EQ(shown[0].format.underlineColor(),
              WordHintsView::markColour(window->txtTranslate->palette()));
    // Only a mark: the document itself carries no format.
    EXPECT_FALSE(window->txtTranslate->document()->toHtml().contains(QStringLiteral("underline")));

    window->txtTranslate->selectAll();
    window->txtTranslate->copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text(), QStringLiteral("nyak mengan nasi"));
    EXPECT_FALSE(copied->html().contains(QStringLiteral("underline")));
}

TEST_F(LearnerHints, MarksGoWithTheTranslationTheyBelongTo) {
    openWindow();
    translate(QStringLiteral("saya nasi"));
    EXPECT_EQ(window->wordHints->marks().size(), 1u);
    // A new text clears the translation, and its marks with it.
    window->controller().newDocument();
    EXPECT_EQ(window->txtTranslate->toPlainText(), QString());
    EXPECT_TRUE(window->wordHints->marks().empty());
    EXPECT_TRUE(window->txtTranslate->extraSelections().isEmpty());
    translate(QStringLiteral("saya makan"));
    EXPECT_TRUE(window->wordHints->marks().empty());
    // Across lines, the marks stand on the words in the area.
    translate(QStringLiteral("nasi\nsaya goreng"));
    ASSERT_EQ(window->txtTranslate->toPlainText(), QStringLiteral("nasi\nnyak goreng"));
    QStringList words;
    for (const QTextEdit::ExtraSelection& mark : window->txtTranslate->extraSelections()) {
        words << mark.cursor.selectedText();
    }
    EXPECT_EQ(words, (QStringList{QStringLiteral("nasi"), QStringLiteral("goreng")}));
}

TEST_F(LearnerHints, OnlyTheMarksInViewAreDrawnAndTheyFollowTheView) {
    openWindow();
    // A long document of unknown words on one line: every word is marked, and only those the
    // area shows are handed to it to draw.
    std::string text;
    std::vector<TextSpan> words;
    for (int i = 0; i < 20000; ++i) {
        words.push_back({text.size(), 5});
        text += "zqxyz ";
    }
    window->setTargetText(text);
    window->markUnknownWords(words, false);
    ASSERT_EQ(window->wordHints->marks().size(), words.size());
    const QList<QTextEdit::ExtraSelection> atStart = window->txtTranslate->extraSelections();
    ASSERT_FALSE(atStart.isEmpty());
    EXPECT_LT(atStart.size(), 1000);
    EXPECT_EQ(atStart.front().cursor.selectionStart(), 0);
    EXPECT_EQ(atStart.front().cursor.selectedText(), QStringLiteral("zqxyz"));

    // Scrolled to the end, the last words are the ones drawn.
    window->txtTranslate->moveCursor(QTextCursor::End);
    window->txtTranslate->ensureCursorVisible();
    QApplication::processEvents();
    const QList<QTextEdit::ExtraSelection> atEnd = window->txtTranslate->extraSelections();
    ASSERT_FALSE(atEnd.isEmpty());
    EXPECT_LT(atEnd.size(), 1000);
    EXPECT_EQ(atEnd.back().cursor.selectionEnd(), window->wordHints->marks().back().to);
    const QPoint last = pointAt(window->txtTranslate, window->wordHints->marks().back().from);
    EXPECT_NE(window->wordHints->toolTipAt(window->txtTranslate, last)
                  .indexOf(QStringLiteral("zqxyz: tidak dikenal")),
              -1);
    // The tool tip still counts every unknown word.
    EXPECT_NE(
        window->wordHints->toolTipAt(window->txtTranslate, last).indexOf(QStringLiteral("20000")),
        -1);

    // A translation too long to look at says its words are not marked.
    window->markUnknownWords({}, true);
    EXPECT_TRUE(window->txtTranslate->extraSelections().isEmpty());
    EXPECT_NE(window->wordHints->toolTipAt(window->txtTranslate, last)
                  .indexOf(QStringLiteral("kata yang tidak dikenal tidak ditandai")),
              -1);
}

TEST_F(LearnerHints, ToolTipsTellTheDetailsAndTheCount) {
    openWindow();
    translate(QStringLiteral("saya makan nasi goreng"));
    ASSERT_EQ(window->txtTranslate->toPlainText(), QStringLiteral("nyak mengan nasi goreng"));
    const QString count = QStringLiteral("2 kata tidak dikenal");

    // The source area holds Indonesian, the translation area Lampung.
    EXPECT_EQ(toolTipAt(window->txtSource, 1),
              QStringLiteral("saya (Indonesia) \u2192 nyak (Lampung)\nVarian: ikam, hambo\n"
                             "Catatan: kata ganti; ikam adalah bentuk sopannya"));
    const QString nyak = toolTipAt(window->txtTranslate, 2);
    EXPECT_TRUE(nyak.startsWith(QStringLiteral("nyak (Lampung) \u2192 saya (Indonesia)")))
        << nyak.toStdString();
    EXPECT_TRUE(nyak.endsWith(count)) << nyak.toStdString();
    EXPECT_EQ(toolTipAt(window->txtTranslate, 13),
              QStringLiteral("nasi: tidak dikenal, tidak diterjemahkan\n\n") + count);
    // Between words and past the text, the translation area still tells the count.
    EXPECT_EQ(toolTipAt(window->txtTranslate, 4), count);
    EXPECT_EQ(window->wordHints->toolTipAt(window->txtTranslate, QPoint(5, 150)), count);
    EXPECT_EQ(toolTipAt(window->txtSource, 4), QString());

    // The event the toolkit sends when the pointer rests shows it.
    QPlainTextEdit* area = window->txtSource;
    const QPoint point = pointAt(area, 1);
    QHelpEvent rest(QEvent::ToolTip, point, area->viewport()->mapToGlobal(point));
    QApplication::sendEvent(area->viewport(), &rest);
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("ikam adalah bentuk sopannya")))
        << QToolTip::text().toStdString();
    QToolTip::hideText();

    // After a swap the areas hold the other languages.
    window->controller().swap();
    ASSERT_EQ(window->txtSource->toPlainText(), QStringLiteral("nyak mengan nasi goreng"));
    EXPECT_TRUE(toolTipAt(window->txtSource, 1).startsWith(QStringLiteral("nyak (Lampung)")));
    EXPECT_TRUE(toolTipAt(window->txtTranslate, 1).startsWith(QStringLiteral("saya (Indonesia)")));
}

// The toolkit's own tip, as the pointer moves and rests: the tip is about the word under the
// pointer from its first pixel on, and it does not outlive the text it described.
TEST_F(LearnerHints, TheTipFollowsThePointerAndGoesWithItsText) {
    openWindow();
    translate(QStringLiteral("saya makan"));
    QPlainTextEdit* area = window->txtSource;
    QWidget* viewport = area->viewport();
    const auto shown = [] { return QToolTip::isVisible() ? QToolTip::text() : QString(); };
    QTest::mouseMove(viewport, pointAt(area, 1));
    // The toolkit's test macros would end a test here without failing it: wait, then expect.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return shown().contains(QStringLiteral("saya (Indonesia)"));
    })) << shown().toStdString();

    // The first pixel column of "makan", the left edge of its first letter's box.
    QTextCursor start(area->document());
    start.setPosition(5);
    const QPoint firstPixel(area->cursorRect(start).left() + 1, pointAt(area, 1).y());
    QTest::mouseMove(viewport, firstPixel);
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return shown().contains(QStringLiteral("makan (Indonesia)"));
    })) << shown().toStdString();
    EXPECT_FALSE(shown().contains(QStringLiteral("saya"))) << shown().toStdString();

    // Ctrl+T puts other text under the resting pointer: the tip about "makan" goes with it.
    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_T));
    ASSERT_EQ(area->toPlainText(), QStringLiteral("nyak mengan"));
    // Soon, not when its display time runs out ten seconds later.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 1000));
}

TEST_F(LearnerHints, WithoutTheDetailsFileOnlyTheCountRemains) {
    openWindow(false);
    translate(QStringLiteral("saya nasi"));
    EXPECT_EQ(toolTipAt(window->txtSource, 1), QString());
    EXPECT_EQ(toolTipAt(window->txtTranslate, 1), QStringLiteral("1 kata tidak dikenal"));
}

TEST(LearnerHintColour, ReadsOnLightAndDarkBackgrounds) {
    for (const QColor base : {QColor(Qt::white), QColor(0xE0, 0xE0, 0xE0), QColor(0x1E, 0x1E, 0x1E),
                              QColor(Qt::black)}) {
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        const QColor mark = WordHintsView::markColour(palette);
        EXPECT_GE(std::abs(mark.lightness() - base.lightness()), 90) << base.name().toStdString();
    }
}

TEST_F(LearnerHints, AChangedPaletteRecoloursTheMarks) {
    openWindow();
    translate(QStringLiteral("saya nasi"));
    QPalette dark = window->txtTranslate->palette();
    dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
    window->txtTranslate->setPalette(dark);
    const QList<QTextEdit::ExtraSelection> shown = window->txtTranslate->extraSelections();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].format.underlineColor(), WordHintsView::markColour(dark));
    EXPECT_NE(WordHintsView::markColour(dark), WordHintsView::markColour(QPalette(Qt::white)));
}

}  // namespace
}  // namespace tarvo
