#pragma once
// The editor's import and export of the exchange formats (.ssc, .sm, .ucs):
// file dialogs, the chooser for a file of several charts, the core's readers
// and writers, and one message box with what could not travel.

#include <QList>
#include <functional>

#include "core/chart_data.h"

class QString;
class QWidget;

namespace stepwright {

class CStepwrightDoc;

// Opens an imported chart in a window of its own, as a new unsaved chart
// titled `title` whose first save proposes `folder`.
using OpenImportedChart =
    std::function<void(ChartData chart, const QString& title, const QString& folder)>;

// Asks for an .ssc, .sm or .ucs file and imports it (ImportChartsOf).
void ImportChart(const OpenImportedChart& open, QWidget* owner);
// Opens the chart of the file, or the charts picked from a file of several,
// each as a new unsaved chart in a window of its own.
void ImportChartsOf(const OpenImportedChart& open, QWidget* owner, const QString& path);
// Whether the file's name makes it one that ImportChartsOf reads.
bool IsImportable(const QString& path);

// Asks for a file name and a format (by the dialog's filter) and writes the
// document's chart in it. When other open charts play the same song
// (sameSong), first asks whether to write them all as one .ssc song pack,
// this chart first. No document is changed.
void ExportChart(const CStepwrightDoc& doc, const QList<const CStepwrightDoc*>& sameSong,
                 QWidget* owner);

}  // namespace stepwright
