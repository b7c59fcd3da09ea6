#pragma once
// A modal window that Esc does not close: only its own buttons do, or its
// close box.

#include <QDialog>
#include <QKeyEvent>

namespace ui {

class EscapeProofDialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

}  // namespace ui
