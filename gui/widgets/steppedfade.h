#pragma once
// A window's fade on Qt's animation clock, in the visible steps the game has always faded in: the
// logical opacity (0..255) moves by a fixed step once per interval, and the tick after the one
// that reaches the target ends the fade.
#include <QVariantAnimation>

namespace vexmoor {

class SteppedFade : public QVariantAnimation {
    Q_OBJECT

public:
    // step: opacity per tick; interval: milliseconds per tick.
    SteppedFade(int step, int interval, QObject* parent = nullptr);

    // Runs from one opacity to another (a running fade starts again from there): valueChanged
    // carries the opacity of each tick, and finished comes one tick after the last step, or after
    // one tick when the opacity is already there.
    void Run(int from, int to);

protected:
    QVariant interpolated(const QVariant& from, const QVariant& to, qreal progress) const override;

private:
    int step_;
    int interval_;
    int from_ = 0;
    int to_ = 0;
};

} // namespace vexmoor
