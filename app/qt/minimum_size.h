#pragma once

#include <QSize>

class QFrame;
class QPlainTextEdit;

namespace tarvo {

class RibbonSlot;
class StatusPanels;

// How many whole lines each text area shows at the window's smallest size.
inline constexpr int kMinimumVisibleLines = 3;

// The smallest size of the main window, in pixels, at which nothing in it overlaps: worked out
// by the window's own layout from the ribbon's narrowest width, the text panel's border, the
// status panels' texts and kMinimumVisibleLines lines of the larger of the two text areas'
// fonts, as they stand now (the text size changes them).
QSize mainWindowMinimum(const RibbonSlot& ribbon, const QFrame& panel, const StatusPanels& status,
                        const QPlainTextEdit& source, const QPlainTextEdit& target);

}  // namespace tarvo
