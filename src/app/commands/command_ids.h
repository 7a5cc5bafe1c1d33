#pragma once
// Command numbers. They are the numbers of the menus, the toolbar and the
// accelerators, so that a command keeps one identity wherever it is invoked.

namespace stepwright::cmd {

// File
inline constexpr int FileNew = 57600;
inline constexpr int FileOpen = 57601;
inline constexpr int FileClose = 57602;
inline constexpr int FileSave = 57603;
inline constexpr int FileSaveAs = 57604;
inline constexpr int FileImport = 32861;  // .ssc or .ucs as a new chart
inline constexpr int FileExport = 32862;  // the active chart as .ssc or .ucs
inline constexpr int FilePrintSetup = 57606;
inline constexpr int FilePrint = 57607;
inline constexpr int FilePrintDirect = 57608;
inline constexpr int FilePrintPreview = 57609;
inline constexpr int FileMruFirst = 57616;  // recent-file entries 57616, 57617, ...
inline constexpr int RecentFileCount = 4;
inline constexpr int AppExit = 57665;

// Edit
inline constexpr int EditCopy = 57634;
inline constexpr int EditCut = 57635;
inline constexpr int EditPaste = 57637;
inline constexpr int EditPasteOver = 32901;  // the clipboard's rows over the rows from the cursor
inline constexpr int EditUndo = 57643;
inline constexpr int EditRedo = 57644;
inline constexpr int InsertRows = 32798;
inline constexpr int AppendRows = 32799;
inline constexpr int InsertManyRows = 32900;  // rows or measures, before or after the cursor
inline constexpr int DeleteRows = 32801;
inline constexpr int RotateSteps = 32808;
inline constexpr int IntervalSetting = 32834;
inline constexpr int TempoEditor = 32847;

// View
inline constexpr int ViewToolbar = 59392;
inline constexpr int ViewStatusBar = 59393;
inline constexpr int ViewSingle = 32777;
inline constexpr int ViewDouble = 32778;
inline constexpr int Speed1 = 32789;
inline constexpr int Speed2 = 32790;
inline constexpr int Speed3 = 32791;
inline constexpr int Speed4 = 32792;
inline constexpr int Speed5 = 32793;
inline constexpr int Speed8 = 32794;
inline constexpr int ShowWaveform = 32858;
inline constexpr int ShowOverview = 32884;           // the density strip under the chart
inline constexpr int WaveformStrengthFirst = 32870;  // 약하게, 보통, 강하게: 32870 to 32872

struct SpeedCommand {
    int id;
    unsigned speed;  // the view's multiplier it sets
};
inline constexpr SpeedCommand SpeedCommands[] = {{Speed1, 1}, {Speed2, 2}, {Speed3, 3},
                                                 {Speed4, 4}, {Speed5, 5}, {Speed8, 8}};

// Tools
inline constexpr int PlayFromCursor = 32817;
inline constexpr int Play = 32819;
inline constexpr int Stop = 32821;
inline constexpr int ExportPicture = 32838;
inline constexpr int FollowPlayingRow = 32850;
inline constexpr int AssistTick = 32851;
inline constexpr int PlaybackRateFirst = 32852;  // 100%, 90%, 75%, 60%, 50%: 32852 to 32856
inline constexpr int PlaybackRateCount = 5;
inline constexpr int FindTempo = 32857;
inline constexpr int TestPlay = 32880;            // test play from the chart's start
inline constexpr int TestPlayFromCursor = 32881;  // test play from the cursor row
inline constexpr int Record = 32882;              // notes recorded from the keyboard
inline constexpr int RecordSettings = 32883;
inline constexpr int ChartInfo = 32885;

// The interface's language, 보기 → 언어 / Language
inline constexpr int LanguageKorean = 32886;
inline constexpr int LanguageEnglish = 32887;

// Window and help
inline constexpr int WindowCascade = 57650;
inline constexpr int WindowTile = 57651;
inline constexpr int NextPane = 57680;
inline constexpr int PrevPane = 57681;
inline constexpr int AppAbout = 57664;
inline constexpr int HelpKeyboardShortcuts = 57666;

}  // namespace stepwright::cmd
