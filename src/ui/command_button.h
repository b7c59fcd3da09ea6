#pragma once
// A window's command button, made the one way all three windows make them:
// named, placed in twips, wired to its handler, and not a default button
// unless the window says so.

#include <QPushButton>
#include <QString>

#include "ui/twips.h"

namespace ui {

// A button of `window` inside `parent` at `left, top, width, height` twips
// whose click runs `slot`.
template <typename Window>
QPushButton* makeCommandButton(Window* window, QWidget* parent, const char* name,
                               const QString& caption, int left, int top, int width, int height,
                               void (Window::*slot)()) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(*window, left, top, width, height));
    button->setAutoDefault(false);
    button->setDefault(false);
    QObject::connect(button, &QPushButton::clicked, window, slot);
    return button;
}

}  // namespace ui
