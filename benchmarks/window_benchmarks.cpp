// orvel in its window: a turn must not get slower as the console fills. Without a display, run it with
// QT_QPA_PLATFORM=offscreen.
#include "benchmarks/generated_story.hpp"
#include "frontend/form_orvel/form_orvel.hpp"
#include "frontend/platform/console_view.hpp"
#include "tests/support/scratch_folder.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace orvel {
namespace {

void press(QWidget& console, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&console, &event);
}

/// From the first key typed to the painted prompt, with console and transcript empty (0) or full (1).
void TurnInWindow(benchmark::State& state) {
    const ScratchFolder folder;
    TOrvelForm window(
        {PROGRAM_FOLDER, folder.path(), folder.path(), folder.write("story.orvel", generatedStory(300))});
    window.show();
    QApplication::processEvents();

    auto& console = *window.findChild<QPlainTextEdit*>("textarea");
    std::size_t turns = 0;
    const auto playTurn = [&] {
        for (const char letter : generatedStoryTour[turns++ % generatedStoryTour.size()])
            press(console, Qt::Key_unknown, QChar(letter));
        press(console, Qt::Key_Return);
    };
    // The console is full once its length has fallen for the first time.
    for (int length = 0; state.range() == 1 && length < console.document()->characterCount(); playTurn())
        length = console.document()->characterCount();

    while (state.KeepRunning()) {
        playTurn();
        QApplication::processEvents();
    }
    state.counters["characters"] = console.document()->characterCount();
}
BENCHMARK(TurnInWindow)->Arg(0)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(TurnInWindow)->Arg(1)->Iterations(3000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace orvel

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
}
