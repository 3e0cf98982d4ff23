#pragma once

#include <QDialog>
#include <vector>

#include "app/command_keys.h"

namespace tarvo {

// The window's keys, one line each: the key on the left, what it does on the right. Plain text
// only; Escape, Enter or "Tutup" closes it.
class KeyListWindow : public QDialog {
public:
    explicit KeyListWindow(const std::vector<KeyListLine>& lines, QWidget* parent = nullptr);
};

}  // namespace tarvo
