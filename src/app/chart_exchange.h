#pragma once
// The editor's import and export of the exchange formats (.ssc, .ucs): file
// dialogs, the core's readers and writers, and one message box with what
// could not travel.

class QString;
class QWidget;

namespace stepwright {

class DocumentTemplate;
class CStepwrightDoc;

// Asks for an .ssc or .ucs file and opens it as a new untitled chart.
void ImportChart(DocumentTemplate& documents, QWidget* owner);
// Asks for a file name and a format (by the dialog's filter) and writes the
// document's chart in it. The document itself is not changed.
void ExportChart(const CStepwrightDoc& doc, QWidget* owner);

}  // namespace stepwright
