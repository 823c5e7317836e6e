#include "gui/widgets/steppedfade.h"

#include <algorithm>
#include <cstdlib>

namespace vexmoor {

SteppedFade::SteppedFade(int step, int interval, QObject* parent)
    : QVariantAnimation(parent)
    , step_(step)
    , interval_(interval)
{
    setStartValue(0);
    setEndValue(0);
}

void SteppedFade::Run(int from, int to)
{
    stop();
    from_ = from;
    to_ = to;
    const int steps = (std::abs(to - from) + step_ - 1) / step_;
    setDuration((steps + 1) * interval_); // the tick after the last step ends the fade
    start();
}

QVariant SteppedFade::interpolated(const QVariant&, const QVariant&, qreal) const
{
    // whole ticks only, counted on the animation's own clock: the opacity stays put between two
    // ticks, as it did on a timer
    const int moved = std::min(currentTime() / interval_ * step_, std::abs(to_ - from_));
    return to_ >= from_ ? from_ + moved : from_ - moved;
}

} // namespace vexmoor
