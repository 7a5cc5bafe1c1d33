#pragma once
// The invariants the soak checks as it goes: undo back to the start gives
// the chart's first bytes and redo to the end the last state's; every file
// the editor writes reads back (a chart equal to what its document holds);
// the position pane agrees with the timing table.

#include <QDateTime>
#include <QObject>
#include <map>
#include <string>

class QString;

namespace stepwright {

class CMainFrame;
class CStepwrightDoc;
class SoakFiles;

class SoakChecks : public QObject {
public:
    SoakChecks(CMainFrame& frame, const SoakFiles& files);

    // Remembers the document's chart as the start of its undo history, now
    // and whenever a new chart replaces it.
    void Track(CStepwrightDoc* doc);
    // Undoes every step, compares with the start, redoes every step and
    // compares with the last state. Through the document's own commands.
    void CheckUndoRoundTrip(CStepwrightDoc& doc);
    // Charts, exchange files and pictures written since the last call.
    void CheckWrittenFiles();
    void CheckPositionPane();

private:
    void CheckChartFile(const QString& path);
    void CheckExchangeFile(const QString& path);
    void CheckPicture(const QString& path);

    CMainFrame& m_frame;
    const SoakFiles& m_files;
    std::map<const QObject*, std::string> m_startBytes;
    std::map<QString, std::string> m_savedBytes;  // path -> the document's bytes at its last save
    std::map<QString, QDateTime> m_seen;          // file -> last modification seen
    std::map<QString, qint64> m_seenSize;
};

}  // namespace stepwright
