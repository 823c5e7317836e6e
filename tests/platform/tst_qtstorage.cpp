// The program's files on a real disk: size limits, whole replacement, write protection, links,
// and whatever else may lie under a file's name.
#include "support/recordingprompts.h"
#include "support/filekinds.h"
#include "platform/qtstorage.h"

#include <QtTest>

#include <cstddef>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vexmoor;

namespace {
// about the size of a savegame file
const std::string NewContent = std::string(7000, '1') + "\r\n";
} // namespace

// Runs a storage object against real files, folders, links, pipes and devices in a temporary
// folder, and checks the status it returns, the content left under the name and the names left in
// the folder. Qt Test calls init before every test and every data row, so a row starts in an empty
// folder. A slot ending in _data fills the table that the slot of the same name then fetches row
// by row. The helpers prepare and inspect the disk with Qt's own file classes instead of the
// storage under test. One helper forks a child that is killed in mid-write, to get real leftovers.
class QtStorageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void read_data();
    void read();
    void sizeIsCheckedBeforeReading();
    void write_data();
    void write();
    void onlyFilesAreReadOrReplaced_data();
    void onlyFilesAreReadOrReplaced();
    void replacedFileKeepsItsMode_data();
    void replacedFileKeepsItsMode();
    void writeProtectionCanBeCleared();
    void linkStaysALink();
    void renameNeverReplaces();
    void unfinishedWritesAreRemoved_data();
    void unfinishedWritesAreRemoved();
    void markLeftOnTheFileIsCleared();

private:
    std::string path(const QString& name) const { return dir_->filePath(name).toStdString(); }
    // everything in the folder, hidden files too: a temporary file left behind shows here
    QStringList entries(const QString& sub = QString()) const
    {
        // System brings in pipes, devices and links without a target, which a plain listing leaves
        // out. The list comes sorted by name, so it can be compared with a fixed one.
        return QDir(dir_->filePath(sub)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                   QDir::NoDotAndDotDot);
    }
    void store(const QString& name, const QByteArray& content) const
    {
        // WriteOnly truncates, so an older content is gone. The folder part of the name must exist
        // already. The file closes as the helper returns, so the bytes are flushed before the
        // storage looks at it.
        QFile file(dir_->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QByteArray content(const QString& name) const
    {
        QFile file(dir_->filePath(name));
        // The marker tells a file that cannot be opened from one that is empty; both would
        // otherwise compare as an empty array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Writes the file in a child process that the kernel kills as the write renames its
    // temporary into place, as a crash at the wrong moment would. The names the write left.
    QStringList writeCutShort(const QString& name) const
    {
        // Taken before the fork, so that the difference afterwards is what the child left behind.
        const QStringList before = entries();
        const pid_t child = ::fork();
        if (child == 0) {
#ifdef __NR_rename
            constexpr unsigned renameCall = __NR_rename;
#else
            // Some architectures, such as arm64, have no plain rename call. The number is then a
            // duplicate of one tested below, which keeps the filter's length and its jump
            // distances the same.
            constexpr unsigned renameCall = __NR_renameat2;
#endif
            // Jump distances count the instructions to skip after the current one. The first
            // comparison skips 2 on a match, the second 1 and the third 0, and all three land on
            // the kill. Only a miss in the third skips 1, past the kill to the allow. Adding or
            // removing a line means counting these again.
            sock_filter filter[] = {
                BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, renameCall, 2, 0),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat, 1, 0),
                BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 1),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
                BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            };
            const sock_fprog program{sizeof filter / sizeof filter[0], filter};
            // A process killed by SIGSYS would normally dump core; the zero limit keeps such a
            // file off the disk. Giving up new privileges is what lets a user other than root
            // install a filter.
            const rlimit noCore{0, 0};
            if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
                ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0)
                ::_exit(2);
            // Reached only in the child. If the write returns, no rename was caught, and the exit
            // code 1 makes the parent report it. _exit skips the exit handlers and the buffered
            // output copied from the parent, which would otherwise run or appear twice.
            QtStorage().Write(path(name), NewContent);
            ::_exit(1);
        }
        int status = 0;
        // Only death by SIGSYS counts as the wanted crash; a normal exit or another signal does
        // not. The text returned is also a list of one, so the caller's size check passes, and its
        // rename of a file by that name then fails the test.
        if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGSYS)
            return {"<not killed as it renamed>"};
        QStringList left;
        for (const QString& entry : entries()) {
            if (!before.contains(entry))
                left << entry;
        }
        return left;
    }

    // Replaced by init; letting go of the old object deletes its folder with everything in it.
    std::unique_ptr<QTemporaryDir> dir_;
    QtStorage storage_;
};

void QtStorageTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

void QtStorageTest::read_data()
{
    QTest::addColumn<QByteArray>("file"); // "<none>": nothing there, "<folder>": a folder
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("status");
    QTest::newRow("missing") << QByteArray("<none>") << 10 << int(ReadStatus::Missing);
    // An empty file is a successful read of no bytes, not a missing one.
    QTest::newRow("empty") << QByteArray("") << 10 << int(ReadStatus::Ok);
    QTest::newRow("at the limit") << QByteArray("0123456789") << 10 << int(ReadStatus::Ok);
    // Eleven bytes against a limit of 10. With the row above, this fixes the limit as inclusive: a
    // file of exactly 10 bytes is still read.
    QTest::newRow("beyond the limit") << QByteArray("0123456789A") << 10 << int(ReadStatus::TooLarge);
    QTest::newRow("a folder") << QByteArray("<folder>") << 10 << int(ReadStatus::NotAFile);
}

void QtStorageTest::read()
{
    QFETCH(QByteArray, file);
    QFETCH(int, limit);
    QFETCH(int, status);
    // The two markers are never stored as content: one makes a folder under the name, the other
    // leaves the name free.
    if (file == "<folder>")
        QVERIFY(QDir(dir_->path()).mkdir("Vexmoor.stat"));
    else if (file != "<none>")
        store("Vexmoor.stat", file);
    const ReadResult result = storage_.Read(path("Vexmoor.stat"), static_cast<std::size_t>(limit));
    QCOMPARE(int(result.status), status);
    // Any status but Ok must come with no bytes, so a file that is too large does not hand over
    // its first ten.
    QCOMPARE(QByteArray::fromStdString(result.bytes), status == int(ReadStatus::Ok) ? file : QByteArray());
}

void QtStorageTest::sizeIsCheckedBeforeReading()
{
    // a terabyte that takes no room on the disk: reading it whole would exhaust the memory
    QFile huge(dir_->filePath("Slot1.save"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // The size is 2^40 bytes, which needs the 64-bit operand, as an int would overflow in the
    // shift. File systems with a lower size limit refuse it, and the test is skipped instead of
    // failing.
    if (!huge.resize(qint64(1) << 40))
        QSKIP("the file system holds no sparse file this large");
    huge.close();
    // The limit is 262144 bytes, so the answer has to come from the file's size.
    QCOMPARE(storage_.Read(path("Slot1.save"), 256 * 1024).status, ReadStatus::TooLarge);
}

void QtStorageTest::write_data()
{
    QTest::addColumn<QString>("before"); // "none", "file", "read-only file", "folder", "no folder", "locked folder"
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<int>("status");
    QTest::newRow("new file") << "none" << false << int(WriteStatus::Written);
    QTest::newRow("replaces a file") << "file" << false << int(WriteStatus::Written);
    QTest::newRow("write-protected file") << "read-only file" << false << int(WriteStatus::ReadOnly);
    QTest::newRow("full disk, new file") << "none" << true << int(WriteStatus::Failed);
    QTest::newRow("full disk, old file") << "file" << true << int(WriteStatus::Failed);
    QTest::newRow("a folder in the way") << "folder" << false << int(WriteStatus::Failed);
    QTest::newRow("folder missing") << "no folder" << false << int(WriteStatus::Failed);
    QTest::newRow("folder write-protected") << "locked folder" << false << int(WriteStatus::Failed);
}

void QtStorageTest::write()
{
    QFETCH(QString, before);
    QFETCH(bool, fullDisk);
    QFETCH(int, status);
    const QString name = before == "no folder"       ? "missing/Slot1.save"
                         : before == "locked folder" ? "locked/Slot1.save"
                                                     : "Slot1.save";
    const QByteArray old = "old savegame\r\n";
    // Starts as readable only; the rows other than the read-only one add the right to write. The
    // same value sets the file's mode here and serves as the expected mode after the write.
    QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (before != "read-only file")
        mode |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    if (before == "folder") {
        QVERIFY(QDir(dir_->path()).mkdir(name));
    } else if (before == "locked folder") {
        QVERIFY(QDir(dir_->path()).mkdir("locked"));
        // Read and execute let the folder be entered and listed, but no entry can be created in
        // it. The listing after the write relies on that.
        QVERIFY(QFile::setPermissions(dir_->filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    } else if (before.endsWith("file")) {
        // Matches both "file" and "read-only file". The rows "none" and "no folder" match no
        // branch and leave the disk empty; in the second, even the parent folder is missing.
        store(name, old);
        QVERIFY(QFile::setPermissions(dir_->filePath(name), mode));
    }

    WriteStatus result;
    {
        // Both helpers are optional, so only the rows that need them create them. They end with
        // this block, in reverse order, and the checks below run without either.
        std::optional<FullDisk> full;
        if (fullDisk)
            full.emplace();
        std::optional<AsPlayer> player; // root would write into the locked folder
        if (before == "locked folder") {
            player.emplace();
            QVERIFY(player->Works());
        }
        result = storage_.Write(path(name), NewContent);
    }
    QCOMPARE(int(result), status);
    // A write either replaces the whole content or leaves the old one whole, also when the disk
    // fills up; a mixture or a shortened file fails here.
    if (result == WriteStatus::Written)
        QCOMPARE(content(name), QByteArray::fromStdString(NewContent));
    else if (before.endsWith("file"))
        QCOMPARE(content(name), old);
    // Only the owner's bits are compared, because the user bits may tell what the account running
    // the test can do instead of what the file's mode says.
    if (before.endsWith("file")) // a replaced file keeps its permissions
        QCOMPARE(QFile::permissions(dir_->filePath(name)) & (QFileDevice::ReadOwner | QFileDevice::WriteOwner),
                 mode & (QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // nothing but the file itself, or nothing at all, and never a temporary file
    const bool there = result == WriteStatus::Written || before.endsWith("file") || before == "folder";
    if (before == "locked folder") {
        // The folder must be empty as well: a temporary file would be created beside its target,
        // not in the outer folder.
        QCOMPARE(entries(), QStringList{"locked"});
        QCOMPARE(entries("locked"), QStringList{});
        // Deleting anything inside a folder needs write permission on it, so that is given back
        // before the temporary folder is cleaned up.
        QFile::setPermissions(dir_->filePath("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
    } else {
        QCOMPARE(entries(), there ? QStringList{"Slot1.save"} : QStringList{});
    }
    if (before == "folder")
        QVERIFY(QFileInfo(dir_->filePath(name)).isDir());
}

void QtStorageTest::onlyFilesAreReadOrReplaced_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("written");
    QTest::newRow("a file") << "file" << int(ReadStatus::Ok) << int(WriteStatus::Written);
    QTest::newRow("a link to a file") << "link to a file" << int(ReadStatus::Ok) << int(WriteStatus::Written);
    QTest::newRow("a folder") << "folder" << int(ReadStatus::NotAFile) << int(WriteStatus::Failed);
    QTest::newRow("a pipe") << "pipe" << int(ReadStatus::NotAFile) << int(WriteStatus::Failed);
    QTest::newRow("a link to a pipe") << "link to a pipe" << int(ReadStatus::NotAFile) << int(WriteStatus::Failed);
    QTest::newRow("a device") << "device" << int(ReadStatus::NotAFile) << int(WriteStatus::Failed);
    QTest::newRow("a link to a device") << "link to a device" << int(ReadStatus::NotAFile) << int(WriteStatus::Failed);
    // Reading finds no target and says Missing, yet writing is refused: the target is not created
    // and the link is not replaced by a file.
    QTest::newRow("a link to nowhere") << "link to nowhere" << int(ReadStatus::Missing) << int(WriteStatus::Failed);
    QTest::newRow("not readable for the player")
        << "unreadable" << int(ReadStatus::Unreadable) << int(WriteStatus::ReadOnly);
}

void QtStorageTest::onlyFilesAreReadOrReplaced()
{
    QFETCH(QString, kind);
    QFETCH(int, read);
    QFETCH(int, written);
    const QByteArray old = "old savegame\r\n";
    FileKinds kinds;
    if (kind == QLatin1String("link to a file")) {
        // The link's target is relative and resolved from the link's own folder, so kept.save has
        // to lie beside it. The listing taken below then contains both names.
        store("kept.save", old);
        QVERIFY(QFile::link("kept.save", dir_->filePath("Slot1.save")));
    } else if (!kinds.Make(dir_->filePath("Slot1.save"), kind, old)) {
        QSKIP("this system cannot make it (a device needs root)");
    }
    // Kind and listing are recorded before the calls, so the checks at the end need no expected
    // value for each row.
    const QString before = FileKinds::At(dir_->filePath("Slot1.save"));
    const QStringList entriesBefore = entries();
    // Starts after the preparation, since making a device needs root, while the unreadable row
    // means nothing for root, who can read a file whatever its mode.
    AsPlayer player;
    QVERIFY(player.Works());

    // a pipe is never opened, so nothing waits for a writer; a device is never opened either
    const ReadResult result = storage_.Read(path("Slot1.save"), 256 * 1024);
    QCOMPARE(int(result.status), read);
    QCOMPARE(QByteArray::fromStdString(result.bytes), read == int(ReadStatus::Ok) ? old : QByteArray());
    QCOMPARE(int(storage_.Write(path("Slot1.save"), NewContent)), written);

    // the same kind of thing under the name, and never a temporary file beside it
    QCOMPARE(FileKinds::At(dir_->filePath("Slot1.save")), before);
    QCOMPARE(entries(), entriesBefore);
    if (written == int(WriteStatus::Written))
        QCOMPARE(content("Slot1.save"), QByteArray::fromStdString(NewContent));
}

void QtStorageTest::replacedFileKeepsItsMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("the owner's alone") << 0600;
    QTest::newRow("the group reads") << 0640;
    QTest::newRow("everyone reads") << 0644;
    // Here the group has fewer rights than the others, and in the next row it has one that the
    // owner lacks, so a mode derived from the owner's bits or from a wider class would show.
    QTest::newRow("others read, the group does not") << 0604;
    QTest::newRow("the group runs it") << 0654;
    // Creation modes pass through the umask: with 022, a file created as 0660 comes out as 0640.
    // The row holds only if the mode is set explicitly afterwards.
    QTest::newRow("the group writes") << 0660;
}

void QtStorageTest::replacedFileKeepsItsMode()
{
    QFETCH(int, mode);
    store("setup.ini", "[A]\r\nK=1\r\n");
    const QByteArray name = QFile::encodeName(dir_->filePath("setup.ini"));
    // chmod is not subject to the umask, so the starting mode is exactly the row's value.
    QVERIFY(::chmod(name.constData(), static_cast<mode_t>(mode)) == 0);
    QCOMPARE(storage_.Write(path("setup.ini"), "[A]\r\nK=2\r\n"), WriteStatus::Written);
    QCOMPARE(content("setup.ini"), QByteArray("[A]\r\nK=2\r\n"));
    struct stat seen {};
    QVERIFY(::stat(name.constData(), &seen) == 0);
    // The mask drops the file type but keeps the sticky and set-id bits. A leftover sticky bit
    // would turn 0640 into 01640 and fail the comparison.
    QCOMPARE(int(seen.st_mode & 07777), mode);
}

// The settings store clears a write-protected setup.ini's protection before it saves.
void QtStorageTest::writeProtectionCanBeCleared()
{
    store("setup.ini", "[A]\r\nK=1\r\n");
    const QByteArray name = QFile::encodeName(dir_->filePath("setup.ini"));
    QVERIFY(::chmod(name.constData(), 0444) == 0);
    // Renaming a new file into place needs write permission on the folder only, so the kernel
    // would not object to replacing a 0444 file. The refusal has to come from a look at the file's
    // own mode.
    QCOMPARE(storage_.Write(path("setup.ini"), "[A]\r\nK=2\r\n"), WriteStatus::ReadOnly);
    QVERIFY(storage_.MakeWritable(path("setup.ini")));
    struct stat seen {};
    QVERIFY(::stat(name.constData(), &seen) == 0);
    QVERIFY(seen.st_mode & S_IWUSR);
    QCOMPARE(storage_.Write(path("setup.ini"), "[A]\r\nK=2\r\n"), WriteStatus::Written);
    QCOMPARE(content("setup.ini"), QByteArray("[A]\r\nK=2\r\n"));
}

void QtStorageTest::linkStaysALink()
{
    // setup.ini is a link into another folder, as a player may keep his settings elsewhere
    QVERIFY(QDir(dir_->path()).mkdir("kept"));
    store("kept/setup.ini", "[A]\r\nK=1\r\n");
    QVERIFY(QFile::link("kept/setup.ini", dir_->filePath("setup.ini")));

    // The write must go through to the target. A rename onto the link's own name would put a plain
    // file there and leave the kept one unchanged, which the next two checks would show.
    QCOMPARE(storage_.Write(path("setup.ini"), "[A]\r\nK=2\r\n"), WriteStatus::Written);
    QVERIFY(QFileInfo(dir_->filePath("setup.ini")).isSymLink());
    QCOMPARE(content("kept/setup.ini"), QByteArray("[A]\r\nK=2\r\n"));

    // write protection is the target's; making the link writable frees the target
    QVERIFY(QFile::setPermissions(dir_->filePath("kept/setup.ini"), QFileDevice::ReadOwner));
    QCOMPARE(storage_.Write(path("setup.ini"), "[A]\r\nK=3\r\n"), WriteStatus::ReadOnly);
    QVERIFY(storage_.MakeWritable(path("setup.ini")));
    // Each attempt uses its own value, so K=4 at the end can only come from this write and not
    // from the refused K=3.
    QCOMPARE(storage_.Write(path("setup.ini"), "[A]\r\nK=4\r\n"), WriteStatus::Written);
    QVERIFY(QFileInfo(dir_->filePath("setup.ini")).isSymLink());
    QCOMPARE(content("kept/setup.ini"), QByteArray("[A]\r\nK=4\r\n"));
    // The extra parentheses keep the macro from taking the comma inside the braces as one between
    // its arguments. The target's folder is listed too, as a temporary could be left there.
    QCOMPARE(entries(), (QStringList{"kept", "setup.ini"}));
    QCOMPARE(entries("kept"), QStringList{"setup.ini"});
}

void QtStorageTest::renameNeverReplaces()
{
    store("Vexmoor.stat", "damaged");
    store("Vexmoor.stat.damaged", "kept before");
    // A plain POSIX rename silently replaces an existing target; this one must refuse and leave
    // both files alone. That the source survived shows in the second rename, which still finds
    // "damaged".
    QVERIFY(!storage_.Rename(path("Vexmoor.stat"), path("Vexmoor.stat.damaged")));
    QCOMPARE(content("Vexmoor.stat.damaged"), QByteArray("kept before"));
    QVERIFY(storage_.Rename(path("Vexmoor.stat"), path("Vexmoor.stat.damaged2")));
    QCOMPARE(content("Vexmoor.stat.damaged2"), QByteArray("damaged"));
    QVERIFY(!storage_.Exists(path("Vexmoor.stat")));
}

void QtStorageTest::unfinishedWritesAreRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cutShort"); // what a write cut short left, given that name
    QTest::addColumn<bool>("removed");
    // Stored as an ordinary file without any mark, so the name alone must be enough: the file's
    // name, a dot and six characters, here with digits among them.
    QTest::newRow("temporary") << "Slot1.save.aB3xQz" << false << true;
    QTest::newRow("temporary, digits and capitals") << "Slot1.save.Q7K2ZP" << false << true;
    QTest::newRow("a write cut short") << "Slot1.save.kQzWbe" << true << true;
    // Letters of one case could be a word, as BACKUP below shows. These rows are removed and the
    // backups are not, although the names have the same form, so the difference must lie in the
    // file that the write left.
    QTest::newRow("a write cut short, capitals only") << "Slot1.save.QWZKEB" << true << true;
    QTest::newRow("a write cut short, small letters only") << "Slot1.save.qwzkeb" << true << true;
    QTest::newRow("a player's backup") << "Slot1.save.backup" << false << false;
    QTest::newRow("a player's backup in capitals") << "Slot1.save.BACKUP" << false << false;
    // Five characters here and seven in the next row, on either side of the six that a temporary
    // has.
    QTest::newRow("too short") << "Slot1.save.aB3xQ" << false << false;
    QTest::newRow("too long") << "Slot1.save.aB3xQzz" << false << false;
    QTest::newRow("other file") << "Slot2.save.aB3xQz" << false << false;
    // Stores no second file; the file being cleaned up after must not count as its own leftover.
    QTest::newRow("the file itself") << "Slot1.save" << false << false;
}

void QtStorageTest::unfinishedWritesAreRemoved()
{
    QFETCH(QString, name);
    QFETCH(bool, cutShort);
    QFETCH(bool, removed);
    store("Slot1.save", "whole");
    if (cutShort) {
        const QStringList left = writeCutShort("Slot1.save");
        QCOMPARE(left.size(), 1);
        // The child's temporary gets a random ending, so it is moved to the name the row asks for.
        // A rename keeps content and mode, and with them whatever marks the file as unfinished;
        // storing a new file under the name would lose that.
        QVERIFY(::rename(QFile::encodeName(dir_->filePath(left.first())).constData(),
                         QFile::encodeName(dir_->filePath(name)).constData()) == 0);
    } else if (name != QLatin1String("Slot1.save")) {
        store(name, "half");
    }
    // The result is the number of files removed, and the listing confirms it, so a wrong count and
    // a wrong deletion both show.
    QCOMPARE(storage_.RemoveUnfinishedWrites(path("Slot1.save")), removed ? 1 : 0);
    QCOMPARE(entries().contains(name), !removed);
    QCOMPARE(content("Slot1.save"), QByteArray("whole"));
}

// A write cut short just after its rename leaves the file marked as unfinished: a copy kept with its
// mode would look like a temporary. The next start clears the mark.
void QtStorageTest::markLeftOnTheFileIsCleared()
{
    store("Slot1.save", "whole");
    const QByteArray name = QFile::encodeName(dir_->filePath("Slot1.save"));
    // The mark is the sticky bit, 01000, on top of an ordinary 0640.
    QVERIFY(::chmod(name.constData(), 01640) == 0);
    // Clearing the mark is not a removal, so the count stays 0 while the mode drops from 01640 to
    // 0640 and the content is untouched.
    QCOMPARE(storage_.RemoveUnfinishedWrites(path("Slot1.save")), 0);
    struct stat seen {};
    QVERIFY(::stat(name.constData(), &seen) == 0);
    QCOMPARE(int(seen.st_mode & 07777), 0640);
    QCOMPARE(content("Slot1.save"), QByteArray("whole"));
}

// Runs with an event loop but without a display. The include after it is needed because a class
// with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(QtStorageTest)
#include "tst_qtstorage.moc"
