// The dialogs seam as the data-file routines meet it: a question nobody answers is a No.
#include "support/scripteddialogs.h"
#include "gui/widgets/dialogs.h"

#include <QtTest>

using namespace vexmoor;

// Covers a question with no dialogs behind it, with a scripted answer, and with a script that has
// run out; the first and last must both come out as No.
class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void unansweredQuestionIsNo();
    void unscriptedQuestionFailsTheTest();
};

void DialogsTest::unansweredQuestionIsNo()
{
    QVERIFY(!Prompts{}.Ask("Savegame already exists. Overwrite?"));

    ScriptedDialogs dialogs;
    // Answers are used up in order, one per Ask(). Tell() takes none and is recorded as
    // Information.
    dialogs.answers = {Answer::Yes, Answer::No};
    const Prompts prompts = DialogPrompts(dialogs);
    QVERIFY(prompts.Ask("Savegame already exists. Overwrite?"));
    QVERIFY(!prompts.Ask("Delete savegame in Slot3?"));
    prompts.Tell("Savegame in Slot3 deleted!");
    QCOMPARE(dialogs.texts(), (QStringList{"Savegame already exists. Overwrite?", "Delete savegame in Slot3?",
                                           "Savegame in Slot3 deleted!"}));
    QCOMPARE(dialogs.messages.at(2).kind, MessageKind::Information);
}

void DialogsTest::unscriptedQuestionFailsTheTest()
{
    ScriptedDialogs dialogs;
    // The expected failure is the check that the scripted dialogs make inside Ask(); Continue lets
    // the lines after it run.
    QEXPECT_FAIL("", "the script has no answer for this question", Continue);
    const bool yes = DialogPrompts(dialogs).Ask("Do you really want to delete your current statistic?");
    QVERIFY(!yes);
    QCOMPARE(dialogs.unanswered, QStringList{"Do you really want to delete your current statistic?"});
}

QTEST_GUILESS_MAIN(DialogsTest)
#include "tst_dialogs.moc"
