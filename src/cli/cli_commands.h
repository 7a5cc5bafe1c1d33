#pragma once
// The commands of stepwright-cli. Each returns the exit status: 0 success,
// 1 a file refused or an operation failed (message on stderr). Bad usage
// throws UsageError.

#include "cli/cli_options.h"

namespace stepwright::cli {

int Check(const Options& options);
int Dump(const Options& options);
int Times(const Options& options);
int Layout(const Options& options);
int Resave(const Options& options);
int Rotate(const Options& options);
int Respace(const Options& options);
int Export(const Options& options);

}  // namespace stepwright::cli
