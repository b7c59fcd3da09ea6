// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A window's command button, made the one way all three windows make them:
// named, placed in twips, wired to its handler, and not a default button
// unless the window says so. While it has the focus it takes Enter as well
// as Space, default button or not.

#include <QKeyEvent>
#include <QPushButton>
#include <QString>

#include "ui/twips.h"

namespace ui {

class CommandButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

// A button of `window` inside `parent` at `left, top, width, height` twips
// whose click runs `slot`.
template <typename Window>
QPushButton* makeCommandButton(Window* window, QWidget* parent, const char* name,
                               const QString& caption, int left, int top, int width, int height,
                               void (Window::*slot)()) {
    auto* button = new CommandButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(twipsRect(*window, left, top, width, height));
    button->setAutoDefault(false);
    button->setDefault(false);
    QObject::connect(button, &QPushButton::clicked, window, slot);
    return button;
}

}  // namespace ui
