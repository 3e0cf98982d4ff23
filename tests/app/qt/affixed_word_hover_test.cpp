// Resting on an affixed word in the main window explains it, with the files the build ships.

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "app/qt/form1.h"
#include "app/qt/main_ribbon.h"
#include "app/qt/text_area.h"
#include "app/qt/word_hints_view.h"
#include "engine/affixed_forms.h"
#include "engine/word_details.h"
#include "tests/support/build_paths.h"
#include "tests/support/environment_variable.h"
#include "tests/support/qt_print.h"
#include "tests/support/temp_folder.h"

namespace tarvo {
namespace {

using testing::TempFolder;

// The middle of the character at `position` of an area, in its viewport.
QPoint pointAt(QPlainTextEdit* area, int position) {
    QTextCursor cursor(area->document());
    cursor.setPosition(position);
    const QRect before = area->cursorRect(cursor);
    cursor.setPosition(position + 1);
    const QRect after = area->cursorRect(cursor);
    return QPoint((before.left() + after.left()) / 2, before.center().y());
}

TEST(AffixedWordHover, ExplainsTheStemItsTranslationAndTheAffixInBothAreas) {
    TempFolder folder;
    for (const std::string& name :
         {std::string("indonesia0.dic"), std::string("lampung0.dic"),
          std::string(kWordDetailsFileName), std::string(kAffixedFormsFileName)}) {
        std::filesystem::copy_file(testing::programDir() / name, folder / name);
    }
    testing::setenv(testing::kConfigHomeVariable, (folder / "config").string().c_str(), 1);
    Form1 window(windowFilesFor(folder.path()), ribbonBar());
    window.dialogs.message = [](const std::string&, const std::string&) {};
    window.dialogs.ask = [](const std::string&, const std::string&) { return true; };
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    QTest::keyClicks(window.txtSource, QStringLiteral("Ibu mengajar"));
    QTest::keyClick(window.txtSource, Qt::Key_F5);
    ASSERT_EQ(window.txtTranslate->toPlainText(), QStringLiteral("Mak ngajar"));

    const QString fromIndonesian =
        window.wordHints->toolTipAt(window.txtSource, pointAt(window.txtSource, 6));
    EXPECT_EQ(fromIndonesian, QStringLiteral("mengajar = ajar + meng-: ngajar\n"
                                             "ajar (Indonesia) \u2192 ajar (Lampung)\n"
                                             "ngajar = ajar + ng- (Lampung)"));
    // The translation area explains the Lampung form; the event the toolkit sends when the
    // pointer rests shows it.
    QPlainTextEdit* area = window.txtTranslate;
    const QPoint point = pointAt(area, 6);
    QHelpEvent rest(QEvent::ToolTip, point, area->viewport()->mapToGlobal(point));
    QApplication::sendEvent(area->viewport(), &rest);
    EXPECT_TRUE(
        QToolTip::text().contains(QStringLiteral("ngajar = ajar + ng-: mengajar\n"
                                                 "ajar (Lampung) \u2192 ajar (Indonesia)")))
        << QToolTip::text().toStdString();
    QToolTip::hideText();

    // From Lampung: the words the learner met.
    window.controller().swap();
    ASSERT_EQ(window.txtSource->toPlainText(), QStringLiteral("Mak ngajar"));
    window.txtSource->selectAll();
    QTest::keyClicks(window.txtSource, QStringLiteral("ulah ngehiwang dibelei"));
    QTest::keyClick(window.txtSource, Qt::Key_F5);
    const QString source = window.txtSource->toPlainText();
    EXPECT_TRUE(window.wordHints
                    ->toolTipAt(window.txtSource,
                                pointAt(window.txtSource, int(source.indexOf(u"ngehiwang")) + 2))
                    .startsWith(QStringLiteral("ngehiwang = hiwang + nge-: menangis\n"
                                               "hiwang (Lampung) \u2192 tangis (Indonesia)")));
    EXPECT_TRUE(window.wordHints
                    ->toolTipAt(window.txtSource,
                                pointAt(window.txtSource, int(source.indexOf(u"dibelei")) + 2))
                    .startsWith(QStringLiteral("dibelei = belei + di-: dibeli\n"
                                               "belei (Lampung) \u2192 beli (Indonesia)")));
}

}  // namespace
}  // namespace tarvo
