#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "app/qt/command_line.h"
#include "app/qt/form1.h"
#include "app/qt/main_ribbon.h"
#include "app/qt/window_colours.h"
#include "app/start_arguments.h"
#include "app/window_files.h"
#include "core/file_io.h"
#include "core/program_folder.h"
#include "core/version.h"
#include "resources/translations/qt/qt_translation.h"

int main(int argc, char** argv) {
    // A Windows program with a window writes its help and errors to the console it came from.
    tarvo::reachStartingConsole();
    // Help and the version need no display, so they are answered before the toolkit starts.
    if (tarvo::asksForHelpOrVersion({argv + 1, argv + argc})) {
        const tarvo::StartArguments asked = tarvo::parseStartArguments({argv + 1, argv + argc});
        if (asked.error.empty()) {
            std::cout << (asked.help ? tarvo::startUsage()
                                     : std::string("tarvo ") + TARVO_VERSION + "\n");
            return 0;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvo Translator"));
    tarvo::speakIndonesian(app);
    // A desktop whose dark theme does not reach the toolkit can still ask for a dark window.
    if (qEnvironmentVariable("TARVO_PALETTE").compare(QLatin1String("dark"), Qt::CaseInsensitive) ==
        0) {
        QApplication::setStyle(QStringLiteral("Fusion"));
        QApplication::setPalette(tarvo::darkPalette());
    }
    QApplication::setApplicationVersion(QStringLiteral(TARVO_VERSION));
    // Ties the window to its desktop entry (its icon and name in docks on Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral(TARVO_APP_ID));
    // The toolkit has taken its own options out; the rest are the translator's, as bytes (on
    // Windows from the wide command line), so any file name the system allows reaches the
    // document reader unchanged.
    const tarvo::StartArguments start =
        tarvo::parseStartArguments(tarvo::commandLineArguments(argc, argv));
    if (!start.error.empty()) {
        std::cerr << "tarvo: " << start.error << "\nTry 'tarvo --help' for more information.\n";
        return 2;
    }

    // Where the program's files and the user's are, worked out once here for the window.
    tarvo::Form1 window(tarvo::windowFilesFor(tarvo::programFolder()), tarvo::ribbonBar());
    window.show();
    if (!start.document.empty()) {
        // Once the window is up, so a document that cannot be read is told over it, as the
        // Open command tells it, and the window stays empty.
        QTimer::singleShot(
            0, &window, [&window, name = start.document] { window.controller().openFile(name); });
    }
    return app.exec();
}
