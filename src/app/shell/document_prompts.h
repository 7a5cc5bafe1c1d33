#pragma once
// The questions and messages of one open chart. The document loads, saves
// and edits and reports what happened as values; opening, saving, closing
// and browsing for a file ask and tell the user here, in the chart's window
// once it is shown and in the main window before.

#include <QString>

class QWidget;

namespace stepwright {

class CStepwrightDoc;

class DocumentPrompts {
public:
    DocumentPrompts(CStepwrightDoc& document, QWidget* frame, QWidget* fallbackOwner);

    // The window that owns the chart's messages.
    QWidget* Owner() const;

    // Opens the file into the document; false after the user has been told why not.
    bool Open(const QString& path);
    // Saves to the chart's path, or asks for one when it has none. False on
    // failure or cancel, after the user has been told.
    bool Save();
    // Asks for a path (proposing the chart's own) and saves there.
    bool SaveAs();
    // Before closing: asks whether to save a modified chart. False when the
    // user cancels or the save fails.
    bool SaveModified();
    // A browse button of the song bar: the chosen file into its field.
    void Browse(int button);

private:
    bool SaveTo(const QString& path);

    CStepwrightDoc& m_document;
    QWidget* m_frame;
    QWidget* m_fallbackOwner;
    // Values the game cannot play from are said at the first save only.
    bool m_warnedOfHeaderFaults = false;
};

}  // namespace stepwright
