#pragma once

#include <QWidget>

#include "ribbon/ribbon_bar.h"

namespace tarvo::ribbon {

// Gives the widget that paints `bar` an accessible interface whose children are the ribbon's
// visible tabs, buttons and window buttons, each readable by name and pressable through Qt's
// accessibility action interface. The bar must outlive the widget.
void makeRibbonAccessible(QWidget* widget, RibbonBar& bar);

// The accessible child of the ribbon on which its keyboard focus stands, -1 when none.
int focusedItem(const RibbonBar& bar);

}  // namespace tarvo::ribbon
