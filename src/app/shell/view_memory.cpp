/*
 * Keeps a list of chart views in QSettings, most recent first, and ties a view to it. Nothing is
 * cached here: each lookup and each change reads the list again through ReadAll, and Remember
 * writes it back whole through WriteAll. Follow applies the stored values first and only then
 * connects to the view and the document, so that its own setup is not recorded as a choice.
 */
#include "app/shell/view_memory.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <memory>
#include <vector>

#include "app/settings/app_settings.h"
#include "app/commands/command_ids.h"
#include "app/document/stepwright_doc.h"
#include "app/view/stepwright_view.h"

namespace stepwright::view_memory {
namespace {

// Keys inside one array element, shared by ReadAll and WriteAll. Changing one orphans settings
// already written: with another path key, old entries come back without a path and are dropped.
const QString kPath = QStringLiteral("Path");
const QString kSpeed = QStringLiteral("Speed");
const QString kDouble = QStringLiteral("Double");
const QString kPlayer = QStringLiteral("Player");

bool IsSpeed(uint32_t speed) {
    return std::any_of(
        std::begin(cmd::SpeedCommands), std::end(cmd::SpeedCommands),
        [speed](const cmd::SpeedCommand& command) { return command.speed == speed; });
}

struct Entry {
    QString path;
    ViewChoice choice;
};

std::vector<Entry> ReadAll(QSettings& settings) {
    std::vector<Entry> entries;
    const int count = settings.beginReadArray(QLatin1String(app_settings::kChartViewsGroup));
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        Entry entry{settings.value(kPath).toString(),
                    {settings.value(kSpeed).toUInt(), settings.value(kDouble).toBool(),
                     settings.value(kPlayer).toString()}};
        // An entry without a path or with a speed outside the command table is skipped. As
        // Remember writes back what was read here, such an entry also leaves the settings at the
        // next write.
        if (!entry.path.isEmpty() && IsSpeed(entry.choice.speed)) entries.push_back(entry);
    }
    settings.endArray();
    return entries;
}

void WriteAll(QSettings& settings, const std::vector<Entry>& entries) {
    // Writing a shorter array does not delete the elements past its end, so the old group goes
    // first. Otherwise going from five entries to three would leave the last two behind as dead
    // keys.
    settings.remove(QLatin1String(app_settings::kChartViewsGroup));
    settings.beginWriteArray(QLatin1String(app_settings::kChartViewsGroup),
                             static_cast<int>(entries.size()));
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
        const Entry& entry = entries[static_cast<size_t>(i)];
        settings.setArrayIndex(i);
        settings.setValue(kPath, entry.path);
        settings.setValue(kSpeed, entry.choice.speed);
        settings.setValue(kDouble, entry.choice.doubles);
        settings.setValue(kPlayer, entry.choice.player);
    }
    settings.endArray();
}

ViewChoice ChoiceOf(const CStepwrightView& view, const CStepwrightDoc& doc) {
    return {view.Speed(), view.IsDouble(), QString::fromStdWString(doc.Chart().Song.PLAYER)};
}

}  // namespace

std::optional<ViewChoice> ForChart(const QString& absolutePath) {
    QSettings settings;
    for (const Entry& entry : ReadAll(settings))
        if (entry.path == absolutePath) return entry.choice;
    return std::nullopt;
}

void Remember(const QString& absolutePath, const ViewChoice& choice) {
    if (absolutePath.isEmpty() || !IsSpeed(choice.speed)) return;
    QSettings settings;
    std::vector<Entry> entries = ReadAll(settings);
    // Nothing to write when the same choice is already in front. The same choice further down
    // still goes on, because its place in the order has to change.
    if (!entries.empty() && entries.front().path == absolutePath &&
        entries.front().choice == choice)
        return;
    // Erasing before inserting keeps one entry per path: remembering C in A, B, C gives C, A, B.
    // With a limit of 2, B then drops out.
    std::erase_if(entries, [&](const Entry& entry) { return entry.path == absolutePath; });
    entries.insert(entries.begin(), Entry{absolutePath, choice});
    // A negative setting counts as 0, as the cast to size_t below would turn it into a huge limit.
    // With 0 the list is written empty.
    const int kept = std::max(0, settings
                                     .value(QLatin1String(app_settings::kChartViewsKept),
                                            app_settings::kChartViewsKeptDefault)
                                     .toInt());
    if (entries.size() > static_cast<size_t>(kept)) entries.resize(static_cast<size_t>(kept));
    WriteAll(settings, entries);
}

uint32_t DefaultSpeed() {
    const uint32_t speed =
        QSettings()
            .value(QLatin1String(app_settings::kDefaultSpeed), app_settings::kDefaultSpeedDefault)
            .toUInt();
    return IsSpeed(speed) ? speed : app_settings::kDefaultSpeedDefault;
}

void SetDefaultSpeed(uint32_t speed) {
    if (IsSpeed(speed) && speed != DefaultSpeed())
        QSettings().setValue(QLatin1String(app_settings::kDefaultSpeed), speed);
}

void Follow(CStepwrightView* view, CStepwrightDoc* doc) {
    const std::optional<ViewChoice> remembered = ForChart(doc->GetPathName());
    const uint32_t speed = remembered ? remembered->speed : DefaultSpeed();
    if (speed != view->Speed()) view->SetSpeed(speed);
    // The mode comes back only under the same player field, while the speed above is restored
    // whatever the field says.
    if (remembered && remembered->player == QString::fromStdWString(doc->Chart().Song.PLAYER) &&
        remembered->doubles != view->IsDouble())
        view->SetDouble(remembered->doubles);

    // From here on every change is the user's (or the player field's,
    // which the next opening would give again anyway).
    auto lastSpeed = std::make_shared<uint32_t>(view->Speed());
    // The signal also comes for changes other than speed, so the last speed is compared: switching
    // the mode of a chart that reopened at its own speed leaves the default alone. The value is
    // shared because the lambda's captures are const. A chart without a path still sets the
    // default, though Remember ignores it. The connection ends with the view, but the document is
    // a plain pointer and must live as long as the view can signal.
    QObject::connect(view, &CStepwrightView::viewOptionsChanged, view, [view, doc, lastSpeed] {
        if (view->Speed() != *lastSpeed) SetDefaultSpeed(view->Speed());
        *lastSpeed = view->Speed();
        Remember(doc->GetPathName(), ChoiceOf(*view, *doc));
    });
    QObject::connect(doc, &CStepwrightDoc::pathUsed, view,
                     [view, doc](const QString& path) { Remember(path, ChoiceOf(*view, *doc)); });
}

}  // namespace stepwright::view_memory
