// The main window on the documents it accepts (up to 1 MiB): how long it takes from opening one
// until the window answers again (translated, laid out and painted), and how much processor time
// it then uses while nobody touches it. An ordinary Indonesian document of the same size is the
// baseline each hostile one is compared with (bench/window_documents.sh prints the ratios).
//
// Runs on Qt's offscreen platform, which lays out and paints the widgets as a screen would.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/qt/form1.h"
#include "app/qt/main_ribbon.h"
#include "app/qt/text_area.h"
#include "core/file_io.h"
#include "core/utf8_path.h"
#include "userdata/document.h"

namespace {

namespace fs = std::filesystem;

enum Kind : int {
    kOrdinary,      // Indonesian sentences, lines of ordinary length
    kNoSpaces,      // one line without a single space
    kUnknownWords,  // one line of words no dictionary knows
};

// The document's text: `bytes` bytes of it.
std::string textOf(Kind kind, std::size_t bytes) {
    std::string text;
    text.reserve(bytes + 64);
    switch (kind) {
        case kOrdinary: {
            std::ifstream file(TARVO_SOURCE_DIR "/bench/indonesian_sentences.txt");
            std::stringstream sentences;
            sentences << file.rdbuf();
            while (text.size() < bytes) {
                text += sentences.str();
            }
            break;
        }
        case kNoSpaces:
            while (text.size() < bytes) {
                text += "sayamakannasidirumah";
            }
            break;
        case kUnknownWords:
            for (unsigned n = 0; text.size() < bytes; ++n) {
                text += "zq";
                for (unsigned v = n; v > 0; v /= 26) {
                    text += char('a' + v % 26);
                }
                text += ' ';
            }
            break;
    }
    text.resize(bytes);
    return text;
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop for `ms` milliseconds.
void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// How long the idle window is watched: TARVO_BENCH_IDLE_MS, or two seconds.
int idleMilliseconds() {
    const char* value = std::getenv("TARVO_BENCH_IDLE_MS");
    return value ? std::atoi(value) : 2000;
}

void BM_OpenDocument(benchmark::State& state) {
    const auto kind = static_cast<Kind>(state.range(0));
    const auto bytes = static_cast<std::size_t>(state.range(1));
    const fs::path folder = fs::temp_directory_path() / "tarvo-bench-window";
    fs::create_directories(folder);
    const fs::path document = folder / "document.tm_";
    // The document's quotes and line end count towards the limit.
    tarvo::writeFileAtomically(document, tarvo::encodeDocument(textOf(kind, bytes - 4)));

    for (auto _ : state) {
        // A fresh window and history each time, as after a start of the program.
        fs::remove_all(folder / "data");
        auto window = std::make_unique<tarvo::Form1>(
            tarvo::windowFilesFor(fs::path(TARVO_PROGRAM_DIR)), tarvo::ribbonBar());
        window->dialogs.message = [](const std::string&, const std::string&) {};
        window->dialogs.donation = [] {};
        window->show();
        runEventLoop(50);

        QElapsedTimer answered;
        answered.start();
        window->controller().openFile(tarvo::utf8FromPath(document));
        // The window answers once it has dealt with what opening left for its event loop and
        // has painted both areas.
        QApplication::processEvents();
        window->txtSource->viewport()->repaint();
        window->txtTranslate->viewport()->repaint();
        QApplication::processEvents();
        state.SetIterationTime(double(answered.nsecsElapsed()) / 1e9);

        // Idle: the caret blinks, nothing else happens.
        const double before = processorSeconds();
        QElapsedTimer idle;
        idle.start();
        runEventLoop(idleMilliseconds());
        state.counters["idle_cpu_percent"] =
            100.0 * (processorSeconds() - before) / (double(idle.nsecsElapsed()) / 1e9);
        window.reset();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(bytes));
    fs::remove_all(folder);
}

void documentSizes(benchmark::internal::Benchmark* bench) {
    for (const int kind : {kOrdinary, kNoSpaces, kUnknownWords}) {
        for (const int kib : {64, 256, 1024}) {
            bench->Args({kind, kib << 10});
        }
    }
}

BENCHMARK(BM_OpenDocument)
    ->Apply(documentSizes)
    ->ArgNames({"kind", "bytes"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    // Offscreen unless told otherwise, in a data and settings folder of the benchmark's own.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path home = fs::temp_directory_path() / "tarvo-bench-window" / "data";
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
