#include "gui/app/taboutbox.h"
#include "ui_taboutbox.h"

#include "gui/widgets/dialogs.h"
#include "gui/widgets/look.h"
#include "gui/widgets/panels.h"
#include "gui/widgets/pictures.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QShowEvent>

namespace vexmoor {

namespace {
constexpr int Scroller1Top = 220;
constexpr int Scroller2Top = 590;
constexpr int WrapAt = -270;    // a panel this high (or higher) is out of sight ...
constexpr int WrapTo = 470;     // ... and starts again below the button bar
} // namespace

TAboutBox::TAboutBox(Dialogs& dialogs, const QString& homepage, const QString& inspiration)
    : LazyWindow(nullptr, DialogWindowFlags)
    , dialogs_(dialogs)
    , homepage_(homepage)
    , inspiration_(inspiration)
    , ui(this)
{
    setWindowTitle(tr("About..."));
    MakeToolWindow(this, 465, 265);
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setParent(this);
    Timer1.setInterval(50);
    connect(&Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
    FormCreate();
}

void TAboutBox::Build()
{
    ui->setupUi(this);
    // Return closes the window; anything else takes a button of its own
    SetDefaultButton(ui->SpeedButton3);

    const qreal ratio = devicePixelRatioF();
    ui->Image1->setPixmap(ArtPixmap(QStringLiteral("header"), QSize(465, 95), ratio));
    for (QLabel* flag : {ui->Image2, ui->Image3})
        flag->setPixmap(ArtPixmap(QStringLiteral("country"), QSize(27, 17), ratio));

    // black panels, green credits (bold where the form says so), white buttons framed under the mouse
    for (QWidget* panel : std::initializer_list<QWidget*>{this, ui->scroller1, ui->scroller2, ui->Panel2, ui->Panel3})
        SetBackground(panel, Qt::black);
    for (QFrame* panel : {ui->scroller1, ui->scroller2})
        for (QLabel* line : panel->findChildren<QLabel*>())
            SetLook(line, colours::Lime, Verdana(11, line->font().bold()));
    for (FramedButton* button : {ui->SpeedButton1, ui->SpeedButton2, ui->SpeedButton3}) {
        SetButtonLook(button, Qt::white, Qt::white, Verdana(11, true));
        button->SetFrames(FramedButton::HoverFrames);
    }
    ui->SpeedButton3->setIcon(ArtIcon(QStringLiteral("ok")));
    ui->SpeedButton2->setIcon(ArtIcon(QStringLiteral("web")));
    ui->SpeedButton1->setIcon(ArtIcon(QStringLiteral("web")));
    ui->SpeedButton2->setToolTip(tr("Visit %1").arg(inspiration_));
    ui->SpeedButton1->setToolTip(tr("Visit %1").arg(homepage_));
    connect(ui->SpeedButton1, &QPushButton::clicked, this, &TAboutBox::SpeedButton1Click);
    connect(ui->SpeedButton2, &QPushButton::clicked, this, &TAboutBox::SpeedButton2Click);
    connect(ui->SpeedButton3, &QPushButton::clicked, this, &TAboutBox::SpeedButton3Click);

    // Clicks anywhere on the credits or the bare background pause and resume;
    // the header and the button bar keep their clicks to themselves.
    installEventFilter(this);
    for (QFrame* panel : {ui->scroller1, ui->scroller2}) {
        panel->installEventFilter(this);
        for (QWidget* child : panel->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
    ui->Panel2->setAttribute(Qt::WA_NoMousePropagation);
    ui->Panel3->setAttribute(Qt::WA_NoMousePropagation);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::FormCreate()
{
    CentreOnScreen(this);
}

void TAboutBox::Timer1Timer()
{
    ui->scroller1->move(ui->scroller1->x(), ui->scroller1->y() - 1);
    ui->scroller2->move(ui->scroller2->x(), ui->scroller2->y() - 1);
    for (QFrame* panel : {ui->scroller1, ui->scroller2}) {
        if (panel->y() <= WrapAt)
            panel->move(panel->x(), WrapTo);
    }
}

void TAboutBox::ToggleScrolling()
{
    if (Timer1.isActive())
        Timer1.stop();
    else
        Timer1.start();
}

void TAboutBox::scroller1Click()
{
    ToggleScrolling();
}

void TAboutBox::StaticText1Click()
{
    ToggleScrolling();
}

void TAboutBox::SpeedButton1Click()
{
    dialogs_.OpenUrl(homepage_);
}

void TAboutBox::SpeedButton2Click()
{
    dialogs_.OpenUrl(inspiration_);
}

void TAboutBox::SpeedButton3Click()
{
    close();
}

void TAboutBox::closeEvent(QCloseEvent* event)
{
    // every showing starts from the top again
    Timer1.stop();
    event->accept();
    if (!IsBuilt())
        return; // never shown: nothing has moved
    ui->scroller1->move(ui->scroller1->x(), Scroller1Top);
    ui->scroller2->move(ui->scroller2->x(), Scroller2Top);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QWidget::eventFilter(watched, event);
    // a click is a press and a release on the same element
    if (event->type() == QEvent::MouseButtonPress) {
        pressed_ = watched;
        return true;
    }
    auto* widget = static_cast<QWidget*>(watched);
    const bool click = watched == pressed_ && widget->rect().contains(mouse->position().toPoint());
    pressed_ = nullptr;
    if (click) {
        if (watched == this || watched == ui->scroller1 || watched == ui->scroller2)
            scroller1Click();
        else
            StaticText1Click();
    }
    return true;
}

void TAboutBox::showEvent(QShowEvent* event)
{
    LazyWindow::showEvent(event);
    if (!event->spontaneous())
        Timer1.start();  // the credits scroll while the window shows
}

} // namespace vexmoor
