#pragma once

// The main of a benchmark that works in a database of its own, made from the run's schema
// template (bench/run-* start the cluster) and dropped at the end, with a scratch folder.
#include "platform/GuiEnvironment.h"
#include "support/TestDatabase.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>

namespace tulva::bench {

inline int RunDatabaseBenchmarks(int argc, char** argv, QTemporaryDir*& pasta, const std::function<void()>& prepara = {})
{
    platform::PrepareGuiEnvironment();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    QTemporaryDir dir;
    pasta = &dir;
    test::TestDatabase::instance().create();
    int rc = 0;
    try {
        if (prepara) prepara();
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        rc = 1;
    }
    test::TestDatabase::instance().drop();
    benchmark::Shutdown();
    return rc;
}

} // namespace tulva::bench
