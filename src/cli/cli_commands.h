#pragma once
// The commands of stepwright-cli. Each returns the exit status: 0 success,
// 1 a file refused or an operation failed (message on stderr). Bad usage
// throws UsageError.

#include <string>

#include "cli/cli_options.h"
#include "core/chart_data.h"

namespace stepwright::cli {

int Check(const Options& options);
int Dump(const Options& options);
int Times(const Options& options);
int Layout(const Options& options);
int Resave(const Options& options);
int Rotate(const Options& options);
int Respace(const Options& options);
// A chart from .ptn, .ssc, .sm or .ucs to any of them but .sm, every chart of
// a simfile, or several charts as a song pack (convert_command.cpp).
int Convert(const Options& options);
// The pump charts of an .ssc, .sm or .ucs file (charts_command.cpp).
int Charts(const Options& options);
// The chart information's figures (stats_command.cpp).
int Stats(const Options& options);
// These run in a program of its own (stepwright-cli-export), so that the
// other commands start without loading Qt.
int Export(const Options& options);
int Thumbnail(const Options& options);
int Analyze(const Options& options);
int Waveform(const Options& options);

// Loads a chart or says on stderr why it is refused.
bool Load(const std::string& path, ChartData& chart);
// The mode the editor gives a chart when it opens it, unless one is asked for.
bool DoublesMode(const Options& options, const ChartData& chart);

}  // namespace stepwright::cli
