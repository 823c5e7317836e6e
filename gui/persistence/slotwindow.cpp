#include "gui/persistence/slotwindow.h"

#include "gui/widgets/cellimage.h"
#include "gui/widgets/coretext.h"
#include "net/cp1252.h"
#include "gui/widgets/look.h"
#include "gui/widgets/pictures.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace vexmoor {

SlotWindow::SlotWindow(const QString& objectName, const QString& caption, int clientWidth, int clientHeight)
    : LazyWindow(nullptr, DialogWindowFlags)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    MakeToolWindow(this, clientWidth, clientHeight);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(1);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &SlotWindow::Timer1Timer);
    CentreOnScreen(this);
}

void SlotWindow::bindSlots(const std::array<SlotGroup, 3>& groups, QPushButton* closeButton,
                           const QString& slotButtonArt)
{
    groups_ = groups;
    SetBackground(this, Qt::black);
    for (int n = 1; n <= 3; ++n) {
        QPushButton* button = group(n).button;
        button->setIcon(ArtIcon(slotButtonArt));
        button->setIconSize(QSize(16, 16));
        connect(button, &QPushButton::clicked, this, [this, n] { emit SlotChosen(n); });
    }
    closeButton->setIcon(ArtIcon(QStringLiteral("cancel")));
    closeButton->setIconSize(QSize(16, 16));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    // the slot counts' pictures are only pictures
    const QList<CellImage*> pictures = findChildren<CellImage*>();
    for (CellImage* picture : pictures) {
        picture->setPicture(picture->objectName().startsWith(QLatin1String("Dragon")) ? Picture::Dragon
                                                                                      : Picture::Victim);
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void SlotWindow::Timer1Timer()
{
    Timer1.stop();
    EnsureBuilt();
    beforeOverview();
    emit OverviewWanted();
}

void SlotWindow::ShowOverview(int n, const SlotOverview& overview)
{
    if (n < 1 || n > 3)
        return;
    EnsureBuilt();
    SlotGroup& g = group(n);
    g.mode->setText(CoreText(overview.Mode));
    if (overview.status == DataFileStatus::Missing)
        return;
    if (overview.status == DataFileStatus::Read) {
        g.group->setTitle(QLatin1Char('"') + FromCp1252(overview.PlayerName) + QLatin1Char('"'));
        g.geld->setText(QString::fromStdString(overview.Money));
        g.vc->setText(QString::fromStdString(overview.DeadVictims));
        g.dc->setText(QString::fromStdString(overview.DeadDragons));
    }
    slotFilled(g.button);
}

void SlotWindow::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    if (!event->spontaneous())
        Timer1.start();  // the overview is read once the window is on the screen
}

} // namespace vexmoor
