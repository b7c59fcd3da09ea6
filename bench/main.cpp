// SPDX-FileCopyrightText: stihoplet's authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "registration.h"

// Registers every benchmark group built in before the run, which sees only registered ones, then
// runs those the flags select.
int main(int argc, char** argv) {
    bench::registerLoadBenchmarks();
    bench::registerWordDrawBenchmarks();
#ifdef STIHOPLET_BENCH_STANZAS
    bench::registerStanzaBenchmarks();
    bench::registerScansionBenchmarks();
    bench::registerLongLineBenchmarks();
#endif
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so a mistyped one is left here and ends the
    // program before any measuring.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
