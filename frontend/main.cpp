// orvel [STORY]: plays German text adventures in a window.

#include "frontend/files/folders.hpp"
#include "frontend/form_orvel/form_orvel.hpp"
#include "frontend/platform/artwork.hpp"
#include "frontend/platform/text.hpp"

#include <QApplication>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace orvel {
namespace {

/// Without a display the toolkit would abort the program, and advise installing it again.
void reportStartUpTrouble(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtFatalMsg) {
        std::cerr << message.toStdString() << '\n';
        return;
    }
    std::cerr << "Orvel kann kein Fenster öffnen: Es braucht eine grafische Oberfläche.\n";
    std::_Exit(EXIT_FAILURE);
}

int ProgramMain(int argc, char** argv) {
    // A write beyond the file-size limit then fails like any other, and is reported.
    std::signal(SIGXFSZ, SIG_IGN);

    qInstallMessageHandler(reportStartUpTrouble);
    const QApplication application(argc, argv);
    qInstallMessageHandler(nullptr);
    QApplication::setApplicationName("Orvel");
    QApplication::setWindowIcon(programIcon());
    prepareStandardDialogs();

    std::error_code noCurrentFolder;
    TOrvelForm window({.programFolder = pathFromQt(QApplication::applicationDirPath()),
                       .appDataFolder = GetAppDataFolder(),
                       .currentFolder = std::filesystem::current_path(noCurrentFolder),
                       .story = argc > 1 ? argv[1] : ""});
    window.show();
    return QApplication::exec();
}

} // namespace
} // namespace orvel

int main(int argc, char** argv) {
    return orvel::ProgramMain(argc, argv);
}
