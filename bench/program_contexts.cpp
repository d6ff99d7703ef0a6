// The benchmarks find the program's contexts installed, as the shell installs them
// for a run.
#include "shell/program_contexts.h"

namespace {
ProgramContexts contexts;
}  // namespace
