#pragma once

#include <initializer_list>

#include "surface/surface.h"

namespace tarvo::ribbon {

// Shows or hides element j of each of the arrays that make up one look of an item (the three
// pieces of a tab, a group frame or a button frame).
inline void setPieces(std::initializer_list<surface::ControlArray*> pieces, int j, bool visible) {
    for (surface::ControlArray* piece : pieces) {
        (*piece)[j].setVisible(visible);
    }
}

}  // namespace tarvo::ribbon
