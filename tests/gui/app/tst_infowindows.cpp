// The information windows and the first-start sequence: splash, disclaimer,
// help and about, driven through their handlers and timer ticks.
#include "gui/app/infotext.h"
#include "gui/app/taboutbox.h"
#include "gui/app/tdisclaimer.h"
#include "gui/app/thaupt.h"
#include "gui/app/thelp.h"
#include "gui/app/tsplashscr.h"
#include "core/settings/tinifile.h"
#include "support/effectprobe.h"
#include "support/testprogram.h"
#include "gui/widgets/look.h"

#include <sys/stat.h>
#include <QAction>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using namespace vexmoor;

namespace {

// Looks a child up by object name, at any depth below the window. A missing name ends the whole
// test run through qFatal, so callers may use the result without a null check.
template <typename T = QWidget>
T* Child(QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

// Replaces the content of an existing file. The bytes go out untranslated, which keeps the mixed
// line ends of the test texts intact. A failing QVERIFY leaves just this helper; the calling test
// runs on with the failure recorded.
void WriteText(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Reads the setting through a TIniFile of its own on the session's path, not from the session's
// fields. The default "0" differs from both "ja" and "nein", so a key that was not written fails
// either comparison.
std::string IniValue(TestProgram& t, const char* section, const char* key)
{
    TIniFile ini(t.storage, t.session.IniPath());
    return ini.ReadString(section, key, "0");
}

} // namespace

// Qt Test calls init and cleanup around each test function and, for the data-driven ones, around
// each row, so a row may change the current folder or replace the text files without affecting the
// next one.
class TestInfoWindows : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textFileOrFallback_data();
    void textFileOrFallback();
    void disclaimerRefusesCloseBoxUntilAccepted();
    void iAgreeStoresAndRevealsOnce();
    void iDontAgreeStoresAndClosesTheProgram();
    void startEffect_data();
    void startEffect();
    void splashHandsOver_data();
    void splashHandsOver();
    void disclaimerStartOverTransparentWindow();
    void aboutScrollsAndWraps();
    void aboutClicksPauseAndResume();
    void aboutCloseResetsAndLinksOpen();

private:
    // The folder to return to in cleanup; the current folder belongs to the whole process, not to
    // one test.
    QString oldCurrent_;
    // Lives for one test or row; resetting it deletes the folder with all that the test put there.
    std::unique_ptr<QTemporaryDir> current_;
};

void TestInfoWindows::init()
{
    // license.txt and help.txt are read from the current folder
    oldCurrent_ = QDir::currentPath();
    current_ = std::make_unique<QTemporaryDir>();
    // CR LF, a bare LF and an empty line in one file: the window must show them all as plain line
    // breaks, keep the empty line and drop the break at the very end.
    WriteText(current_->filePath(QStringLiteral("license.txt")), "Terms\r\nline two\n\nlast line\n");
    // A CR on its own counts as a line break too, so the expected text is "Help", a break,
    // "second".
    WriteText(current_->filePath(QStringLiteral("help.txt")), "Help\rsecond\n");
    QDir::setCurrent(current_->path());
}

void TestInfoWindows::cleanup()
{
    // Leave the folder before it is deleted, otherwise the process would stand in a folder that no
    // longer exists and relative paths would fail.
    QDir::setCurrent(oldCurrent_);
    current_.reset();
}

void TestInfoWindows::textFileOrFallback_data()
{
    // "current folder", "both folders" (the current folder comes first), "program's folder" (found
    // there when the current folder has none), "oversized" or "pipe" (in the current folder, none
    // beside the program); "one long line" (a megabyte of it), "empty lines" (a million) or "at the
    // bounds" (a line of 4000 characters and 10000 lines in all) in the current folder
    QTest::addColumn<QString>("files");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("text");

    // The "Loading" line is expected to stay above the failure notice. The two windows name
    // different archives, hence two separate texts.
    const QString licenseMissing =
        "Loading license.txt, please wait...\n\nCould not load license.txt!\n"
        "Please obtain an original copy of Vexmoor_v20.zip,\nor unpack the zip-file with all included files.";
    const QString helpMissing =
        "Loading help.txt, please wait...\n\nCould not load help.txt!\n"
        "Please obtain an original copy of Vexmoor_v13.zip,\nor unpack the zip-file with all included files.";
    QTest::newRow("license present") << "current folder" << "Disclaimer" << "Terms\nline two\n\nlast line";
    QTest::newRow("help present") << "current folder" << "Help" << "Help\nsecond";
    // The copies beside the program say "Other terms" and "Other help", so a wrong search order
    // shows up in the text.
    QTest::newRow("license in both folders") << "both folders" << "Disclaimer" << "Terms\nline two\n\nlast line";
    QTest::newRow("help in both folders") << "both folders" << "Help" << "Help\nsecond";
    QTest::newRow("license only in the program's folder") << "program's folder" << "Disclaimer" << "Terms";
    QTest::newRow("help only in the program's folder") << "program's folder" << "Help" << "Help";
    QTest::newRow("license oversized") << "oversized" << "Disclaimer" << licenseMissing;
    QTest::newRow("help oversized") << "oversized" << "Help" << helpMissing;
    // a named pipe is never opened: the window does not wait for a writer
    QTest::newRow("license a named pipe") << "pipe" << "Disclaimer" << licenseMissing;
    QTest::newRow("help a named pipe") << "pipe" << "Help" << helpMissing;
    // what is laid out is bounded: a longer line is cut with a mark, the lines after the
    // 10000th are left out with a last line that says so
    QTest::newRow("license one long line") << "one long line" << "Disclaimer" << QString(4000, u'x') + " …";
    QTest::newRow("help one long line") << "one long line" << "Help" << QString(4000, u'x') + " …";
    QTest::newRow("license empty lines") << "empty lines" << "Disclaimer"
                                         << QString(10000, u'\n') + "… The rest of this file is not shown.";
    QTest::newRow("help empty lines") << "empty lines" << "Help"
                                      << QString(10000, u'\n') + "… The rest of this file is not shown.";
    // 4000 letters and 10000 breaks make exactly 10000 lines. The last break is dropped as usual,
    // which leaves 9999 in the text, with neither a cut mark nor a closing notice.
    QTest::newRow("help at the bounds") << "at the bounds" << "Help" << QString(4000, u'y') + QString(9999, u'\n');
}

// Lays out the files for one row first, then builds the windows, and compares the memo's whole
// text.
void TestInfoWindows::textFileOrFallback()
{
    QFETCH(QString, files);
    QFETCH(QString, window);
    QFETCH(QString, text);

    // With false the shell is not built yet; Create does that below, once the files and the
    // current folder are in place.
    TestProgram t(TestProgram::QuietIni, false);
    if (files == QLatin1String("both folders")) {
        WriteText(t.Path(QStringLiteral("license.txt")), "Other terms\n");
        WriteText(t.Path(QStringLiteral("help.txt")), "Other help\n");
    } else if (files == QLatin1String("program's folder")) {
        // the files lie beside the program, but the current folder is another one
        WriteText(t.Path(QStringLiteral("license.txt")), "Terms\n");
        WriteText(t.Path(QStringLiteral("help.txt")), "Help\n");
        QDir::setCurrent(QDir::rootPath());
        // Guards the row's premise: a license.txt in the root folder would be found first and hide
        // the fallback.
        QVERIFY(!QFile::exists(QStringLiteral("license.txt")));
    } else if (files == QLatin1String("oversized")) {
        // one byte over the limit (sparse: a file of zero bytes, which would read as text)
        for (const char* name : {"license.txt", "help.txt"}) {
            QFile file{QLatin1String(name)};
            QVERIFY(file.resize(InfoTextLimit + 1));
        }
    } else if (files == QLatin1String("pipe")) {
        for (const char* name : {"license.txt", "help.txt"}) {
            // mkfifo fails if the name is already taken, and init has written ordinary files under
            // both names.
            QFile::remove(QLatin1String(name));
            QCOMPARE(::mkfifo(name, 0600), 0);
        }
    } else if (files == QLatin1String("one long line")) {
        // Exactly at the size limit, so the file is still accepted and just the line length is
        // cut.
        WriteText(QStringLiteral("license.txt"), QByteArray(InfoTextLimit, 'x'));
        WriteText(QStringLiteral("help.txt"), QByteArray(InfoTextLimit, 'x'));
    } else if (files == QLatin1String("empty lines")) {
        WriteText(QStringLiteral("license.txt"), QByteArray(InfoTextLimit, '\n'));
        WriteText(QStringLiteral("help.txt"), QByteArray(InfoTextLimit, '\n'));
    } else if (files == QLatin1String("at the bounds")) {
        WriteText(QStringLiteral("help.txt"), QByteArray(4000, 'y') + QByteArray(10000, '\n'));
    }
    t.Create();
    // The two cases in which the text must be refused although something with the right name
    // exists.
    const bool present = files != QLatin1String("oversized") && files != QLatin1String("pipe");

    QWidget* w = window == QLatin1String("Help") ? static_cast<QWidget*>(&t.shell->HelpWindow())
                                                 : static_cast<QWidget*>(&t.shell->DisclaimerWindow());
    QCOMPARE(Child<QPlainTextEdit>(w, "Memo1")->toPlainText(), text);
    QVERIFY(Child<QPlainTextEdit>(w, "Memo1")->isReadOnly());
    if (w == &t.shell->DisclaimerWindow()) {
        // Without the terms on screen there is nothing to agree to: the agree button is disabled
        // and the other one merely offers to close.
        QCOMPARE(Child<QPushButton>(w, "SpeedButton1")->isEnabled(), present);
        QCOMPARE(Child<QPushButton>(w, "SpeedButton2")->text(),
                 present ? QStringLiteral("I don't agree. Close Vexmoor.") : QStringLiteral("Close Vexmoor"));
    }
}

// Follows one window through both states: before acceptance a close is refused with a message,
// afterwards the same window closes silently.
void TestInfoWindows::disclaimerRefusesCloseBoxUntilAccepted()
{
    TestProgram t;
    TDisclaimer* d = &t.shell->DisclaimerWindow();
    ShowModal(d);

    // QWidget::close returns false when the window ignores the close event.
    QVERIFY(!d->close());
    QVERIFY(d->isVisible());
    QCOMPARE(t.dialogs.texts(), QStringList{"Please use the buttons to agree or disagree"});

    d->BitBtn1Click();
    QVERIFY(!d->isVisible());
    QVERIFY(d->DisclaimerAccepted);

    // opened again from the menu in the same run: the close box now works
    t.dialogs.clear();
    ShowModal(d);
    QVERIFY(d->close());
    QVERIFY(t.dialogs.messages.isEmpty());
}

void TestInfoWindows::iAgreeStoresAndRevealsOnce()
{
    // opened from the menu over an opaque main window: "nein" again, nothing visible changes
    TestProgram t;
    t.shell->MainWindow().show();
    QCOMPARE(t.shell->MainWindow().Opacity(), 255);
    ShowModal(&t.shell->DisclaimerWindow());

    Child<QPushButton>(&t.shell->DisclaimerWindow(), "SpeedButton1")->click();

    // "nein" stands for a disclaimer that is no longer due at the next start; "ja" keeps it due.
    QCOMPARE(IniValue(t, "Einstellungen", "Disclaimer"), std::string("nein"));
    QVERIFY(!t.shell->DisclaimerWindow().isVisible());
    QVERIFY(t.shell->MainWindow().isVisible());
    QCOMPARE(t.shell->MainWindow().Opacity(), 255);
    // The main window was already opaque, so accepting must not start the fade-in a second time.
    QVERIFY(!probe::EffectOn(&t.shell->MainWindow(), "Timer1"));
}

void TestInfoWindows::iDontAgreeStoresAndClosesTheProgram()
{
    TestProgram t;
    t.shell->MainWindow().show();
    // The spy has to be in place before the click, as it counts just the signals sent after its
    // creation.
    QSignalSpy closed(&t.shell->MainWindow(), &THaupt::ProgramEnding);
    ShowModal(&t.shell->DisclaimerWindow());

    Child<QPushButton>(&t.shell->DisclaimerWindow(), "SpeedButton2")->click();

    QCOMPARE(IniValue(t, "Einstellungen", "Disclaimer"), std::string("ja"));
    QCOMPARE(closed.count(), 1);
    QVERIFY(!t.shell->MainWindow().isVisible());
    QVERIFY(!t.shell->DisclaimerWindow().DisclaimerAccepted);

    // the quit that follows closes every window: neither the main window nor
    // the still unaccepted disclaimer may refuse it
    QEvent quit(QEvent::Quit);
    // An event starts out accepted, so isAccepted turns false here if a window refuses to close.
    QCoreApplication::sendEvent(qApp, &quit);
    QVERIFY(quit.isAccepted());
    QVERIFY(!t.shell->DisclaimerWindow().isVisible());
    QVERIFY(t.dialogs.messages.isEmpty());
    // Still one: the quit must not announce the end of the program again.
    QCOMPARE(closed.count(), 1);
}

void TestInfoWindows::startEffect_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("timer");  // the one timer switched on, or empty
    QTest::addColumn<int>("opacity");

    QTest::newRow("first start: splash") << QByteArray() << "Timer3" << 0;
    // Fade is on as well, yet just Timer4 runs: a due disclaimer goes before the fade-in.
    QTest::newRow("no splash, disclaimer due")
        << QByteArray("[Einstellungen]\nSplash=nein\nDisclaimer=ja\nFade=ja\n") << "Timer4" << 0;
    // The comparison is case-sensitive: "Ja" counts as off for splash and disclaimer, which leaves
    // the fade-in.
    QTest::newRow("capital Ja is off, fade on")
        << QByteArray("[Einstellungen]\nSplash=Ja\nDisclaimer=Ja\nFade=ja\n") << "Timer1" << 0;
    QTest::newRow("everything nein: opaque at once")
        << QByteArray("[Einstellungen]\nSplash=nein\nDisclaimer=nein\nFade=nein\n") << "" << 255;
}

void TestInfoWindows::startEffect()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, timer);
    QFETCH(int, opacity);

    // A null array means no settings text at all. It must be turned into nullptr by hand, because
    // constData of a null QByteArray points to an empty string.
    TestProgram t(ini.isNull() ? nullptr : ini.constData());
    THaupt* h = &t.shell->MainWindow();
    for (const char* name : {"Timer1", "Timer3", "Timer4"})
        QCOMPARE(probe::EffectOn(h, name), timer == QLatin1String(name));
    QCOMPARE(h->Opacity(), opacity);
}

void TestInfoWindows::splashHandsOver_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<bool>("disclaimer");

    QTest::newRow("first start: disclaimer") << QByteArray() << true;
    QTest::newRow("disclaimer accepted: fade in")
        << QByteArray("[Einstellungen]\nSplash=ja\nDisclaimer=nein\nFade=ja\n") << false;
}

// Walks the chain from splash to main window by calling the tick handlers directly, so no real
// time has to pass. Both rows end in the same fade-in; they differ in whether the disclaimer comes
// between.
void TestInfoWindows::splashHandsOver()
{
    QFETCH(QByteArray, ini);
    QFETCH(bool, disclaimer);

    TestProgram t(ini.isNull() ? nullptr : ini.constData());
    THaupt* h = &t.shell->MainWindow();
    TSplashScr* s = &t.shell->SplashWindow();
    h->show(); // as the message loop does, still transparent
    QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);

    h->Timer3Timer();
    QVERIFY(!probe::EffectOn(h, "Timer3"));
    QVERIFY(s->isVisible());
    QVERIFY(s->Timer1.isActive());
    QCOMPARE(s->Timer1.interval(), 1000);

    s->Timer1Timer();
    QVERIFY(!s->isVisible());
    QVERIFY(!s->Timer1.isActive());
    QCOMPARE(t.shell->DisclaimerWindow().isVisible(), disclaimer);
    // The main window was shown above, so with a disclaimer due it must have been hidden again by
    // now.
    QCOMPARE(h->isVisible(), !disclaimer);
    QCOMPARE(probe::EffectOn(h, "Timer1"), !disclaimer);

    if (disclaimer) {
        // shown without blocking, over nothing: the main window waits for "I agree"
        QCOMPARE(t.shell->DisclaimerWindow().windowModality(), Qt::NonModal);
        t.shell->DisclaimerWindow().BitBtn1Click();
        QCOMPARE(IniValue(t, "Einstellungen", "Disclaimer"), std::string("nein"));
        QVERIFY(!t.shell->DisclaimerWindow().isVisible());
        QVERIFY(h->isVisible());
        QVERIFY(probe::EffectOn(h, "Timer1"));
    }
    // the fade-in: 51 steps to 255, the next tick stops it
    for (int i = 0; i < 51; ++i)
        probe::FadeTick(h, "Timer1");
    // 51 steps from 0 to 255 are 5 per tick. Full opacity is reached while the effect is still on;
    // the 52nd tick switches it off.
    QCOMPARE(h->Opacity(), 255);
    QVERIFY(probe::EffectOn(h, "Timer1"));
    probe::FadeTick(h, "Timer1");
    QVERIFY(!probe::EffectOn(h, "Timer1"));

    // the next start shows no disclaimer and no splash change
    if (disclaimer) {
        // The old windows go first, then a second set is built on the same stored settings, as at
        // a new program start.
        t.shell.reset();
        t.Create();
        // Accepting changed just the disclaimer setting: the splash is still due.
        QVERIFY(probe::EffectOn(&t.shell->MainWindow(), "Timer3"));
        QVERIFY(!t.session.DisclaimerPending());
    }
}

// The path without a splash: Timer4 opens the disclaimer itself, here application-modal over the
// shown but fully transparent main window, unlike the non-modal one after the splash.
void TestInfoWindows::disclaimerStartOverTransparentWindow()
{
    TestProgram t("[Einstellungen]\nSplash=nein\nDisclaimer=ja\nFade=nein\n");
    THaupt* h = &t.shell->MainWindow();
    h->show();

    h->Timer4Timer();
    QVERIFY(!probe::EffectOn(h, "Timer4"));
    QVERIFY(t.shell->DisclaimerWindow().isVisible());
    QCOMPARE(t.shell->DisclaimerWindow().windowModality(), Qt::ApplicationModal);
    QCOMPARE(h->Opacity(), 0);

    t.shell->DisclaimerWindow().BitBtn1Click();
    QCOMPARE(h->Opacity(), 255); // no fading: opaque at once
}

void TestInfoWindows::aboutScrollsAndWraps()
{
    TestProgram t;
    TAboutBox* a = &t.shell->AboutWindow();
    auto* s1 = Child(a, "scroller1");
    auto* s2 = Child(a, "scroller2");
    QCOMPARE(s1->geometry(), QRect(8, 220, 449, 365));
    // 590 is 220 + 370: the panels are 365 high with a gap of 5 between them.
    QCOMPARE(s2->geometry(), QRect(8, 590, 449, 365));
    QCOMPARE(a->Timer1.interval(), 50);
    QVERIFY(!a->Timer1.isActive());

    for (int i = 0; i < 489; ++i)
        a->Timer1Timer();
    // One pixel up per tick: 220 - 489 = -269, the last position before the jump.
    QCOMPARE(s1->y(), -269);
    a->Timer1Timer();
    // Tick 490 would give -270; the panel goes 740 lower instead, to 470, which is 370 below the
    // second one at 590 - 490 = 100.
    QCOMPARE(s1->y(), 470);
    QCOMPARE(s2->y(), 100);
    // one cycle of 740 ticks brings the first copy back; the two stay 370 apart
    for (int i = 0; i < 740 - 490; ++i)
        a->Timer1Timer();
    QCOMPARE(s1->y(), 220);
    // Not the opening layout: the second copy is now above the first, at 100 - 250 = -150, and has
    // not jumped yet.
    QCOMPARE(s2->y(), 220 - 370);
}

void TestInfoWindows::aboutClicksPauseAndResume()
{
    TestProgram t;
    TAboutBox* a = &t.shell->AboutWindow();
    // Started by hand, since the window is not opened through its menu item here; the expected
    // state below begins as running.
    a->Timer1.start();
    ShowModal(a);

    // Points are relative to each target. The header and the button bar come while scrolling is
    // paused, so a wrong toggle there would start it again.
    struct { QWidget* target; QPoint at; bool toggles; } clicks[] = {
        {Child(a, "StaticText5"), QPoint(200, 8), true},      // a credit line
        {Child(a, "scroller1"), QPoint(2, 2), true},          // the panel between lines
        {a, QPoint(3, 150), true},                            // the window's background
        {Child(a, "Image1"), QPoint(100, 40), false},         // the header
        {Child(a, "Panel3"), QPoint(120, 10), false},         // the button bar
        {Child(a, "StaticText20"), QPoint(200, 8), true},     // a line of the second copy
    };
    bool running = true;
    for (const auto& click : clicks) {
        QTest::mouseClick(click.target, Qt::LeftButton, {}, click.at);
        if (click.toggles)
            running = !running;
        // Expected after the six clicks: paused, running, paused, paused, paused, running.
        QCOMPARE(a->Timer1.isActive(), running);
    }
}

void TestInfoWindows::aboutCloseResetsAndLinksOpen()
{
    TestProgram t;
    TAboutBox* a = &t.shell->AboutWindow();
    auto* s1 = Child(a, "scroller1");
    auto* s2 = Child(a, "scroller2");
    QAction* menuItem = t.shell->MainWindow().findChild<QAction*>(QStringLiteral("ber1"));
    menuItem->trigger();
    QVERIFY(a->isVisible());
    QVERIFY(a->Timer1.isActive());
    // Moves the panels to -80 and 290, well away from their start, so that the reset on closing
    // can be seen.
    for (int i = 0; i < 300; ++i)
        a->Timer1Timer();
    // The window is closed while paused; opening it again must start the scrolling regardless.
    a->scroller1Click();
    QVERIFY(!a->Timer1.isActive()); // paused

    QCOMPARE(Child<QPushButton>(a, "SpeedButton2")->toolTip(), "Visit " + QString::fromStdString(t.session.InspirationUrl));
    QCOMPARE(Child<QPushButton>(a, "SpeedButton1")->toolTip(), "Visit " + QString::fromStdString(t.session.HomepageUrl));
    Child<QPushButton>(a, "SpeedButton2")->click();
    Child<QPushButton>(a, "SpeedButton1")->click();
    // The addresses are listed in click order, so this also proves which button opens which one.
    QCOMPARE(t.dialogs.openedUrls, (QStringList{QString::fromStdString(t.session.InspirationUrl), QString::fromStdString(t.session.HomepageUrl)}));

    Child<QPushButton>(a, "SpeedButton3")->click();
    QVERIFY(!a->isVisible());
    QVERIFY(!a->Timer1.isActive());
    // Checked before the window opens again: it is closing that puts the panels back.
    QCOMPARE(s1->y(), 220);
    QCOMPARE(s2->y(), 590);

    // opened again: from the top, scrolling
    menuItem->trigger();
    QVERIFY(a->Timer1.isActive());
    QCOMPARE(s1->y(), 220);
}

// Builds the QApplication that widgets need. The moc output is included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(TestInfoWindows)
#include "tst_infowindows.moc"
