/*
 * Runs the registered benchmarks inside a Qt application that needs no screen.
 */
#include "platform/display/PixelMemory.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    zelk::mapLargeBlocks(); // As the client does.
    // Must precede the application, whose constructor chooses the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
