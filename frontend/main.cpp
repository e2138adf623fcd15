// orvel [STORY]: plays German text adventures in a window.

#include "frontend/files/folders.hpp"
#include "frontend/form_orvel/form_orvel.hpp"
#include "frontend/platform/artwork.hpp"
#include "frontend/platform/text.hpp"

#include <QApplication>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>

namespace orvel {
namespace {

constexpr const char* unforeseenEnd = "Orvel muss wegen eines unerwarteten Fehlers beendet werden.\n";

/// Without a display the toolkit would abort the program, and advise installing it again. What it says
/// before that is for its own developers.
void reportStartUpTrouble(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type != QtFatalMsg)
        return;
    std::cerr << "Orvel kann kein Fenster öffnen: Es braucht eine grafische Oberfläche.\n";
    std::_Exit(EXIT_FAILURE);
}

/// The toolkit's messages are for its developers, not for players.
void reportToolkitTrouble(QtMsgType type, const QMessageLogContext& /*context*/, const QString& /*message*/) {
    if (type == QtFatalMsg)
        std::cerr << unforeseenEnd;
}

/// In place of the library's report of an exception that nothing caught.
[[noreturn]] void endUnforeseen() {
    bool outOfMemory = false;
    try {
        if (const std::exception_ptr failure = std::current_exception())
            std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        outOfMemory = true;
    } catch (...) {
    }
    std::cerr << (outOfMemory ? "Orvel muss beendet werden: Der Speicher reicht nicht aus.\n"
                              : unforeseenEnd);
    std::abort();
}

int ProgramMain(int argc, char** argv) {
    // A write beyond the file-size limit then fails like any other, and is reported.
    std::signal(SIGXFSZ, SIG_IGN);
    std::set_terminate(endUnforeseen);

    qInstallMessageHandler(reportStartUpTrouble);
    const QApplication application(argc, argv);
    qInstallMessageHandler(reportToolkitTrouble);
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
