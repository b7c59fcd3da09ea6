// stihoplet: starts the application with its main window.

#include <QApplication>

#include "prosody/random_source.h"
#include "ui/form1.h"
#include "ui/seams.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(ui::kProgramName));

    prosody::SystemRandom random;
    ui::SystemClock clock;
    ui::DialogPrompter prompter;
    ui::MessageBoxNotifier notifier;
    ui::Form1 form({random, clock, prompter, notifier, QCoreApplication::applicationDirPath()});
    form.show();
    return app.exec();
}
