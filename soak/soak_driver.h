#pragma once
// Drives the running editor for the soak's time: a seeded stream of real key
// presses, mouse clicks and drags, menu commands, undo and redo runs, speed,
// mode and window changes, playback, imports, exports and saves, with the
// invariants checked between actions. One action per turn of the event
// loop, so timers, playback and deferred deletes run as they do for a user.

#include <QElapsedTimer>
#include <QObject>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace stepwright {

class CChildFrame;
class CStepwrightApp;
class CStepwrightView;
class MemoryCurve;
class ModalAnswerer;
class SoakChecks;
class SoakFiles;
class SoakRandom;

class SoakDriver : public QObject {
public:
    SoakDriver(CStepwrightApp& app, const SoakFiles& files, SoakRandom& random, SoakChecks& checks,
               ModalAnswerer& answerer, MemoryCurve& memory, int seconds);

    void Start();

private:
    struct Action {
        const char* name;
        int weight;
        void (SoakDriver::*run)();
    };

    void Step();
    void Finish();
    void CheckAfterAction();
    // Keeps the run within bounds: a chart open, not too many, not too long.
    bool KeepBounds();
    CChildFrame* Active() const;
    CStepwrightView* ActiveView() const;

    void PressViewKey();
    void PlaceNotes();
    void UseMouse();
    void RunMenuCommand();
    void PressAccelerator();
    void UndoRedoRun();
    void CheckUndo();
    void EditSongBar();
    void PickPlayer();
    void PlaySong();
    void SetClipboard();
    void SaveChart();
    void ArrangeWindows();
    void DropChart();
    void SwitchChart();
    void SaveAndReopen();

    CStepwrightApp& m_app;
    const SoakFiles& m_files;
    SoakRandom& m_random;
    SoakChecks& m_checks;
    ModalAnswerer& m_answerer;
    MemoryCurve& m_memory;
    int m_seconds;
    QElapsedTimer m_clock;
    std::vector<Action> m_actions;
    std::vector<int> m_commands;
    int m_totalWeight = 0;
    bool m_finished = false;
    double m_nextReopen = 0;
};

}  // namespace stepwright
