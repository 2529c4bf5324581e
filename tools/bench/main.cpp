// Frame-time benchmarks of the engine and the game: `sunvale-bench`.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
