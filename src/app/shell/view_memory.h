#pragma once
// The speed and mode the user last chose for each chart file, kept in the
// settings so that a chart opens again the way it was left, and the speed
// the last choice set for charts with none of their own (new ones among
// them). Only the most recent charts are kept, so the file does not grow
// without end.

#include <QString>
#include <cstdint>
#include <optional>

namespace stepwright {

class CStepwrightDoc;
class CStepwrightView;

struct ViewChoice {
    uint32_t speed = 1;
    bool doubles = false;
    // The player field the mode was chosen under: once the field says
    // otherwise, the field decides the mode again.
    QString player;
    bool operator==(const ViewChoice&) const = default;
};

namespace view_memory {

std::optional<ViewChoice> ForChart(const QString& absolutePath);
// Most recent first; the oldest beyond the setting's count drop out.
void Remember(const QString& absolutePath, const ViewChoice& choice);
// The speed of a chart without a choice of its own.
uint32_t DefaultSpeed();
void SetDefaultSpeed(uint32_t speed);

// Gives the freshly shown view its chart's remembered speed and mode (or the
// default speed), then keeps whatever the user chooses from now on, also
// under the path a new chart is first saved to.
void Follow(CStepwrightView* view, CStepwrightDoc* doc);

}  // namespace view_memory
}  // namespace stepwright
