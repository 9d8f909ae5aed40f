/*
 * Runs the single steps that build a project folder against real files in a temporary workspace,
 * then checks three things: what is on disk, what the shared file list holds and what was logged.
 * A typical test lays out source and project files, makes a step with a pointer to the file list
 * and the workspace's file system, runs it and compares. Most tests come as a pair, where a data
 * function lists the rows and the test of the same name fetches them. Set-up and clean-up run
 * around each row, so every row starts with a new workspace and an empty list. Tests of refusals
 * also snapshot the tree beside the project, and the step must leave that snapshot unchanged.
 */
#include "fixtureprograms.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "project/core/filelist.h"
#include "project/core/projectfile.h"
#include "project/private/steps/steps.h"
#include "testsupport/files.h"
#include "testsupport/logcapture.h"
#include "testsupport/tinyvolume.h"
#include "testsupport/workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QtTest>

#include <pugixml.hpp>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>

using FixtureSdk::StandInEnd;
using Pr::FileList;
using TestSupport::LogCapture;
using TestSupport::writeFile;

// QFETCH takes a row's values out of QVariants, so the enum must be a known metatype before it can
// be a column in compressFile_data.
Q_DECLARE_METATYPE(StandInEnd)

namespace {

// Handed to most steps as the tag to set. Tests that need an entry to lose its tag use another
// one, such as "old" or "one", so that the two never mix.
const QString kTag = QStringLiteral("binaries");
// Lies far before any test run, so a copy that took over its source's time is told at once from
// one that got a fresh time. UTC keeps the moment the same in every time zone.
const QDateTime kOld = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::UTC);

// The file system as it is, but with as much free space as a test says.
class SpaceFs : public Fs::FileSystem
{
public:
    using Fs::FileSystem::FileSystem;
    // The path is ignored, so each volume reports the same number. That lets a test sit exactly on
    // the border between enough and too little, which a real disk would not allow.
    qint64 availableSpace(const QString&) const override { return space; }
    // Starts at nothing free; a test sets it before the call that asks, and may change it between
    // two calls on the same object.
    qint64 space = 0;
};

// Looks the path up in the list's JSON form, the same form that shows the tags, systems and
// hashes, so the tests read results without private access to the list.
QJsonObject entryOf(const FileList& files, const QString& path)
{
    for (const QJsonValue& value : files.toJson()) {
        if (value.toObject().value(QLatin1String("file")).toString() == path)
            return value.toObject();
    }
    // A path that is not listed gives an empty object, from which the helpers below get an empty
    // list or string. They therefore cannot tell a missing entry from one without the value.
    return {};
}

// Returns the tags in the list's own order, unsorted; the comparisons in these tests expect one
// tag at most, so the order does not matter to them.
QStringList tagsOf(const FileList& files, const QString& path)
{
    QStringList tags;
    for (const QJsonValue& tag : entryOf(files, path).value(QLatin1String("tags")).toArray())
        tags.append(tag.toString());
    return tags;
}

// The names found here are the list's spelling of the system given to a step: Utils::Linux is
// stored as "linux" and Utils::Win as "windows".
QStringList osOf(const FileList& files, const QString& path)
{
    QStringList os;
    for (const QJsonValue& value : entryOf(files, path).value(QLatin1String("os")).toArray())
        os.append(value.toString());
    return os;
}

// An entry without a hash and a path that is not listed both give an empty string.
QString hashOf(const FileList& files, const QString& path)
{
    return entryOf(files, path).value(QLatin1String("hash")).toString();
}

// Every path that carries a tag, sorted.
QStringList taggedPaths(const FileList& files)
{
    // An entry that lost its last tag does not appear in the JSON but in untaggedFiles(), as
    // rmTag() shows; that is why an empty result here means that a step tagged nothing.
    QStringList paths;
    for (const QJsonValue& value : files.toJson())
        paths.append(value.toObject().value(QLatin1String("file")).toString());
    // The order of the JSON is not part of what is tested, so expected lists must be sorted too,
    // or be written in sorted order.
    paths.sort();
    return paths;
}

// Returns false if the file cannot be opened or the time cannot be set, so callers wrap it in
// QVERIFY.
bool setModified(const QString& path, const QDateTime& time)
{
    QFile file(path);
    // Setting a time needs an open file. Append opens it for writing and keeps the content, where
    // plain WriteOnly would cut it to nothing; a file that is missing would be created empty.
    return file.open(QIODevice::Append)
        && file.setFileTime(time, QFileDevice::FileModificationTime);
}

QDateTime modified(const QString& path)
{
    // A new QFileInfo is made on each call because one object may keep the values it read first.
    return QFileInfo(path).fileTime(QFileDevice::FileModificationTime);
}

QStringList filesIn(const QString& folder)
{
    // Hidden files are listed so that left-over dot files are noticed. Folders are not, and a
    // folder that does not exist gives the same empty list as an empty one.
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    names.sort();
    return names;
}

} // namespace

// Qt Test uses one object for the whole run, so the members outlive a single test and must be set
// anew in init(). The private slots are what it calls; the helpers above them are plain methods,
// which keeps them from being run as tests.
class tst_Steps : public QObject
{
    Q_OBJECT

private:
    QString path(const QString& relative) const { return ws_->path(relative); }
    // The project is one folder within the workspace, with "source", "outside" and "sdk" as its
    // neighbours. Tests can thus have files that lie near the project but not in it.
    QString project() const { return path(QStringLiteral("project")); }
    QString inProject(const QString& relative) const { return Fs::join(project(), relative); }
    QString source(const QString& relative) const
    {
        return Fs::join(path(QStringLiteral("source")), relative);
    }
    // A borrowed pointer: the workspace owns the file system, so the pointer and each step that
    // was given it must not be used after cleanup().
    Fs::IFileSystem* fs() const { return ws_->fs.get(); }

    // The copy steps' source tree: hidden entries and a link among plain files.
    void writeSourceTree()
    {
        // The lengths of these contents are part of copyDir(): 3 for "top", 6 for "inner!", 9 for
        // "leaf leaf" and 10 for the x's make the 28 bytes expected there. The hidden files, 6 and
        // 16 bytes long, and the link do not add to that sum, so changing a text here may mean
        // changing that number.
        QVERIFY(writeFile(source(QStringLiteral("top.txt")), "top"));
        QVERIFY(writeFile(source(QStringLiteral(".hidden.txt")), "hidden"));
        QVERIFY(writeFile(source(QStringLiteral("sub/inner.txt")), "inner!"));
        QVERIFY(writeFile(source(QStringLiteral("sub/deeper/leaf.txt")), "leaf leaf"));
        QVERIFY(writeFile(source(QStringLiteral("skip/x.txt")), "xxxxxxxxxx"));
        QVERIFY(writeFile(source(QStringLiteral(".hiddendir/h.txt")), "in hidden folder"));
        // The link has an absolute target within the source tree. The copy is expected to have an
        // entry link.txt as well, so links are part of what is copied even though they do not
        // count towards the size.
        QVERIFY(QFile::link(source(QStringLiteral("top.txt")), source(QStringLiteral("link.txt"))));
        // Old times make it visible whether a copy keeps its source's time or gets a new one.
        for (const char* file : { "top.txt", "sub/inner.txt", "sub/deeper/leaf.txt" })
            QVERIFY(setModified(source(QLatin1String(file)), kOld));
    }

    // A project folder holding links that lead out of it, and the tree they lead to:
    //   project/shared -> ../outside      project/key -> ../outside/secret.txt
    //   project/abs -> <work>/outside     project/sub/up -> ../..   (the work folder)
    //   project/ghost -> ../outside/missing.txt (leads nowhere yet)
    void writeLinkedProject()
    {
        // These are the targets that a step would hit if it followed a link. Each has content of
        // its own, so that an overwritten, changed or removed file shows up when the tree is
        // compared.
        QVERIFY(writeFile(path(QStringLiteral("outside/secret.txt")), "secret"));
        QVERIFY(writeFile(path(QStringLiteral("outside/keep.txt")), "keep"));
        QVERIFY(writeFile(path(QStringLiteral("outside/dir/inner.txt")), "inner"));
        QVERIFY(writeFile(path(QStringLiteral("outside/app.xml")), "<a b=\"1\"/>\n"));
        // The folder must be there before the link sub/up can be made in it.
        QVERIFY(QDir().mkpath(inProject(QStringLiteral("sub"))));
        // A relative target is resolved from the folder that holds the link: "../outside" seen
        // from the project is the folder beside it.
        QVERIFY(QFile::link(QStringLiteral("../outside"), inProject(QStringLiteral("shared"))));
        QVERIFY(
            QFile::link(QStringLiteral("../outside/secret.txt"), inProject(QStringLiteral("key"))));
        QVERIFY(QFile::link(path(QStringLiteral("outside")), inProject(QStringLiteral("abs"))));
        // From project/sub, one step up is the project and two are the work folder, so
        // project/sub/up/outside/keep.txt is really outside/keep.txt. The path has no ".." in it
        // and looks harmless as text; only resolving the link shows where it leads.
        QVERIFY(QFile::link(QStringLiteral("../.."), inProject(QStringLiteral("sub/up"))));
        // With no file at the target, an existence check on this link says no, as if nothing were
        // there. Writing through it would create outside/missing.txt, which the comparison of the
        // outside tree then shows.
        QVERIFY(QFile::link(QStringLiteral("../outside/missing.txt"),
                            inProject(QStringLiteral("ghost"))));
        // Sources for the copying and packing steps in stepsThroughLinks(): one file and one small
        // tree.
        QVERIFY(writeFile(source(QStringLiteral("new.txt")), "new"));
        QVERIFY(writeFile(source(QStringLiteral("tree/deeper/leaf.txt")), "leaf"));
    }

    // Taken once the fixture is complete and again after the step; the link tests demand that the
    // two are equal.
    QMap<QString, QString> outsideState() const
    {
        return TestSupport::treeState(path(QStringLiteral("outside")));
    }

    // Holds the temporary folder together with the file system and the configuration made for it.
    // A new one per row keeps the files of one row from reaching the next.
    std::unique_ptr<TestSupport::Workspace> ws_;
    // The steps get the address of this list and change it in place, so it must outlive them; they
    // are locals of the tests, which makes sure of that.
    FileList files_;
    // The earliest time that still counts as fresh. Copies are compared with it, not with the
    // moment of copying.
    QDateTime started_;

private slots:
    void init()
    {
        // The workspace comes first because the path helpers, the project folder and the file
        // system are all taken from it.
        ws_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("steps"));
        // If a check fails here, Qt Test does not go on to the test itself, so the tests can take
        // a usable workspace for granted.
        QVERIFY(ws_->work.isValid());
        QVERIFY(QDir().mkpath(project()));
        // Without this, tags from the row before would still be in the list and would spoil each
        // comparison of the whole list.
        files_ = FileList();
        // File times may be kept in whole seconds.
        started_ = QDateTime::currentDateTime().addSecs(-2);
    }

    void cleanup()
    {
        qunsetenv(FixtureSdk::recordVariable().constData());
        ws_.reset();
    }

    // Copying one file.

    void copyFile_data()
    {
        // The paths in the rows refer to what copyFile() puts into the project first:
        // existing.txt, a regular file called plain and an empty folder called folder.
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("error");

        // The three rows that succeed differ only in the destination: nothing there, a file to be
        // replaced, and a folder that already exists.
        QTest::newRow("new file") << true << "a.txt" << true << "";
        QTest::newRow("over an existing file") << true << "existing.txt" << true << "";
        QTest::newRow("into a folder of its own") << true << "folder/a.txt" << true << "";
        QTest::newRow("source missing")
            << false << "a.txt" << false << Fs::errorMessage(Fs::SourceMissing);
        // Copying a single file does not make the folder it goes to. Nothing creates "missing", so
        // the step fails with the error for a missing destination folder.
        QTest::newRow("destination folder missing")
            << true << "missing/a.txt" << false << Fs::errorMessage(Fs::DestinationDirMissing);
        // The parent exists here but is a regular file; this is reported with the same error as a
        // parent that is not there.
        QTest::newRow("destination below a regular file")
            << true << "plain/a.txt" << false << Fs::errorMessage(Fs::DestinationDirMissing);
        // The destination is itself a folder. It is not replaced by the file, nor is the file put
        // into it, and the reason given is denied permission.
        QTest::newRow("onto a folder")
            << true << "folder" << false << Fs::errorMessage(Fs::PermissionDenied);
    }

    void copyFile()
    {
        QFETCH(bool, sourceExists);
        QFETCH(QString, relative);
        QFETCH(bool, copied);
        QFETCH(QString, error);

        const QString from = source(QStringLiteral("file.bin"));
        // In the row without a source the file is simply never written, so the step meets a path
        // that leads to nothing.
        if (sourceExists) {
            QVERIFY(writeFile(from, "new content"));
            QVERIFY(setModified(from, kOld));
        }
        // The project is filled the same way in each row, so a row's outcome depends only on the
        // path it names.
        QVERIFY(writeFile(inProject(QStringLiteral("existing.txt")), "old"));
        QVERIFY(writeFile(inProject(QStringLiteral("plain")), "a file"));
        QVERIFY(QDir().mkpath(inProject(QStringLiteral("folder"))));

        LogCapture log;
        // The system passed last ends up in the entry's list of systems, which is checked as
        // "linux" below.
        Pr::Private::CopyFileTask task(from, project(), relative, &files_, kTag, fs(),
                                       Utils::Linux);
        task.run();

        const QString to = inProject(relative);
        // A successful copy must have all of these: the new content, also over an old file, a
        // fresh time, exactly one tag, one system and no warning of any category.
        if (copied) {
            QCOMPARE(TestSupport::fileContents(to), QByteArray("new content"));
            QVERIFY2(modified(to) >= started_, "the copy kept the source's time");
            QCOMPARE(tagsOf(files_, relative), QStringList { kTag });
            QCOMPARE(osOf(files_, relative), QStringList { QStringLiteral("linux") });
            QVERIFY(log.texts(QtWarningMsg).isEmpty());
        } else {
            // Tagging comes after success only: a tagged path whose file was never copied would
            // make the list promise something that is not there.
            QVERIFY(taggedPaths(files_).isEmpty());
            // Comparing the whole list checks the wording and also that the failure is reported
            // exactly once. The message names the reason and then both full paths, source first.
            QCOMPARE(log.texts(QString::fromLatin1("default"), QtWarningMsg),
                     QStringList {
                         QStringLiteral("Copying failed: %1 (%2 => %3)").arg(error, from, to) });
        }
    }

    void copyFileOnFullDisk()
    {
        // The small volume is mounted inside the project, so the path counts as lying in the
        // project while its space is that of the volume.
        TestSupport::TinyVolume volume(inProject(QStringLiteral("tiny")));
        // Mounting needs rights that an ordinary run lacks; the test is then skipped, not failed.
        if (!volume.isMounted())
            QSKIP("mounting a tmpfs needs root");
        const QString from = source(QStringLiteral("big.bin"));
        // 256 KiB, meant to be more than the volume can take, so that the copy starts and fails
        // for lack of room.
        QVERIFY(writeFile(from, QByteArray(256 * 1024, 'x')));
        LogCapture log;
        Pr::Private::CopyFileTask(from, project(), QStringLiteral("tiny/big.bin"), &files_, kTag,
                                  fs(), Utils::Linux)
            .run();
        QVERIFY(taggedPaths(files_).isEmpty());
        // A full disk has to be named as the reason, not given as a general failure to copy.
        QCOMPARE(log.texts(QString::fromLatin1("default"), QtWarningMsg),
                 QStringList { QStringLiteral("Copying failed: %1 (%2 => %3)")
                                   .arg(Fs::errorMessage(Fs::DiskFull), from,
                                        inProject(QStringLiteral("tiny/big.bin"))) });
    }

    // A step works out its size on the first request and keeps it, so sums made from several steps
    // do not shift when a source changes later.
    void copyFileSizeIsMeasuredOnce()
    {
        const QString from = source(QStringLiteral("file.bin"));
        QVERIFY(writeFile(from, QByteArray(1000, 'a')));
        // The destination exists already, which makes no difference to the size either step
        // reports.
        QVERIFY(writeFile(inProject(QStringLiteral("a.bin")), "already there"));
        Pr::Private::CopyFileTask task(from, project(), QStringLiteral("a.bin"), &files_, kTag,
                                       fs(), Utils::Win);
        QCOMPARE(task.discSpaceUsage(), 1000);
        QVERIFY(writeFile(from, QByteArray(5, 'a')));
        // The source has shrunk from 1000 to 5 bytes, but this step has already answered once and
        // stays at 1000.
        QCOMPARE(task.discSpaceUsage(), 1000);
        // The same kept value is reachable by name through Qt's property system.
        QCOMPARE(task.property("discSpaceUsage").toLongLong(), 1000);
        // A new step measures afresh and finds 5 bytes. It would copy nothing, since a.bin exists,
        // yet it still reports the size of its source.
        QCOMPARE(Pr::Private::CopyFileNoReplaceTask(from, project(), QStringLiteral("a.bin"),
                                                    &files_, kTag, fs(), Utils::Win)
                     .discSpaceUsage(),
                 5);
    }

    void copyFileNoReplace_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("tagged");

        // The content column says whose text must be in the file afterwards: "mine" is what the
        // project had, "from the SDK" is the source.
        QTest::newRow("existing destination kept")
            << true << "existing.txt" << QByteArray("mine") << true;
        // An existing destination is enough by itself: the step succeeds and tags it although
        // there is no source to copy.
        QTest::newRow("existing destination, no source")
            << false << "existing.txt" << QByteArray("mine") << true;
        QTest::newRow("missing destination copied")
            << true << "new.txt" << QByteArray("from the SDK") << true;
        // With neither a source nor a destination, the step makes an empty file and tags it, so
        // the path exists afterwards in any case that does not fail.
        QTest::newRow("neither: an empty file") << false << "new.txt" << QByteArray() << true;
        // The parent is a regular file, so nothing can be put there; the content column is not
        // looked at for this row.
        QTest::newRow("failed copy tags nothing")
            << true << "plain/new.txt" << QByteArray() << false;
    }

    void copyFileNoReplace()
    {
        QFETCH(bool, sourceExists);
        QFETCH(QString, relative);
        QFETCH(QByteArray, content);
        QFETCH(bool, tagged);

        const QString from = source(QStringLiteral("file.txt"));
        // The file is written only in the rows that have a source; in the others the path stays
        // empty.
        if (sourceExists)
            QVERIFY(writeFile(from, "from the SDK"));
        QVERIFY(writeFile(inProject(QStringLiteral("existing.txt")), "mine"));
        QVERIFY(writeFile(inProject(QStringLiteral("plain")), "a file"));

        LogCapture log;
        Pr::Private::CopyFileNoReplaceTask(from, project(), relative, &files_, kTag, fs(),
                                           Utils::Win)
            .run();
        if (tagged) {
            QCOMPARE(TestSupport::fileContents(inProject(relative)), content);
            // Empty content alone would not prove that a file was made in the row that has neither
            // source nor destination, so its existence is checked separately.
            QVERIFY(QFileInfo(inProject(relative)).isFile());
            QCOMPARE(tagsOf(files_, relative), QStringList { kTag });
            QCOMPARE(osOf(files_, relative), QStringList { QStringLiteral("windows") });
        } else {
            QVERIFY(taggedPaths(files_).isEmpty());
            QCOMPARE(log.texts(QString::fromLatin1("default"), QtWarningMsg).size(), 1);
        }
    }

    void copyBinaryFile_data()
    {
        // The symbols column decides whether a .pdb file lies beside the binary. The tagged lists
        // are written in sorted order, because the test compares them as they stand.
        QTest::addColumn<bool>("symbols");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("tagged");

        QTest::newRow("with debug symbols")
            << true << "bin/app_x64.dll" << QStringList { "bin/app_x64.dll", "bin/app_x64.pdb" };
        // The symbols follow the binary's new name: app_x64.dll copied to main.exe brings
        // app_x64.pdb along as main.pdb. The source's name finds the file and the destination's
        // name places it.
        QTest::newRow("renamed with debug symbols")
            << true << "bin/main.exe" << QStringList { "bin/main.exe", "bin/main.pdb" };
        QTest::newRow("without debug symbols")
            << false << "bin/app_x64.dll" << QStringList { "bin/app_x64.dll" };
        // When the binary itself cannot be copied, its symbols are left alone too, so that no .pdb
        // arrives without its program.
        QTest::newRow("failed copy takes no debug symbols")
            << true << "plain/app_x64.dll" << QStringList {};
    }

    void copyBinaryFile()
    {
        QFETCH(bool, symbols);
        QFETCH(QString, relative);
        QFETCH(QStringList, tagged);

        const QString binary = source(QStringLiteral("app_x64.dll"));
        QVERIFY(writeFile(binary, "binary"));
        if (symbols)
            QVERIFY(writeFile(source(QStringLiteral("app_x64.pdb")), "symbols!"));
        // The destination folder is made up front, because copying a file does not create it.
        QVERIFY(QDir().mkpath(inProject(QStringLiteral("bin"))));
        QVERIFY(writeFile(inProject(QStringLiteral("plain")), "a file"));

        LogCapture log;
        Pr::Private::CopyBinaryFileTask task(binary, project(), relative, &files_, kTag, fs(),
                                             Utils::Win);
        // "binary" has 6 bytes and "symbols!" has 8, so the step reports 14 with symbols and 6
        // without. The size is taken before the run and also covers the row whose copy fails.
        QCOMPARE(task.discSpaceUsage(), symbols ? 14 : 6);
        task.run();
        QCOMPARE(taggedPaths(files_), tagged);
        // In sorted order .pdb comes after both .dll and .exe, so the last tagged path is the
        // symbols file.
        if (symbols && !tagged.isEmpty())
            QCOMPARE(TestSupport::fileContents(inProject(tagged.last())), QByteArray("symbols!"));
        // Only the failed binary is logged; the symbols are not even tried.
        QCOMPARE(log.texts(QString::fromLatin1("default"), QtWarningMsg).size(),
                 tagged.isEmpty() ? 1 : 0);
    }

    // Copying a folder.

    void copyDir_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("onlyChildren");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QStringList>("tagged");

        // All entries below the source folder, with its folders, hidden entries and the link,
        // since each of them gets a tag of its own when it is copied.
        const QStringList below { ".hidden.txt",   ".hiddendir", ".hiddendir/h.txt",
                                  "link.txt",      "skip",       "skip/x.txt",
                                  "sub",           "sub/deeper", "sub/deeper/leaf.txt",
                                  "sub/inner.txt", "top.txt" };
        // Puts the destination in front of each path and, for the filtered row, leaves out those
        // that start with "skip". That covers the folder and also skip/x.txt below it.
        auto under = [](const QString& folder, QStringList paths, bool skipFolder) {
            QStringList result;
            for (const QString& path : paths) {
                if (!(skipFolder && path.startsWith(QLatin1String("skip"))))
                    result.append(folder + QLatin1Char('/') + path);
            }
            return result;
        };
        // For the destination a/b both levels are tagged, "a" as well as "a/b", followed by all
        // that was copied below them.
        QTest::newRow("two levels, all tagged")
            << "a/b" << false << false << (QStringList { "a", "a/b" } + under("a/b", below, false));
        // The same copy, but the folders on the way to the destination get no tag; only what came
        // out of the source does.
        QTest::newRow("only what is copied in")
            << "a/b" << true << false << under("a/b", below, false);
        // The filter turns down one folder, and with it everything inside goes missing from the
        // copy and from the list.
        QTest::newRow("a filtered folder stays out")
            << "data" << false << true << (QStringList { "data" } + under("data", below, true));
    }

    void copyDir()
    {
        QFETCH(QString, relative);
        QFETCH(bool, onlyChildren);
        QFETCH(bool, filtered);
        QFETCH(QStringList, tagged);

        writeSourceTree();
        Pr::Private::EntryFilter filter;
        QStringList asked;
        // The filter is asked with full source paths, not with paths relative to the source; true
        // lets an entry in. It writes each question into the list above by reference, so that list
        // has to live as long as the step.
        if (filtered)
            filter = [&asked](QStringView path) {
                asked.append(path.toString());
                return !path.endsWith(QLatin1String("/skip"));
            };
        LogCapture log;
        Pr::Private::CopyDirTask task(path(QStringLiteral("source")), project(), relative, &files_,
                                      kTag, fs(), filter, onlyChildren, Utils::Linux);
        // Hidden files, links and what the filter drops count all the same: 3 + 6 + 9 + 10.
        QCOMPARE(task.discSpaceUsage(), 28);
        task.run();

        // The rows put the destination folders before their sorted content, so the joined list is
        // sorted again here to match taggedPaths().
        tagged.sort();
        QCOMPARE(taggedPaths(files_), tagged);
        // Folders and files alike carry exactly one tag and one system, including the folders on
        // the way to the destination.
        for (const QString& entry : qAsConst(tagged)) {
            QCOMPARE(tagsOf(files_, entry), QStringList { kTag });
            QCOMPARE(osOf(files_, entry), QStringList { QStringLiteral("linux") });
        }
        const QString copiedTop = inProject(relative + QStringLiteral("/top.txt"));
        QCOMPARE(TestSupport::fileContents(copiedTop), QByteArray("top"));
        QVERIFY2(modified(copiedTop) >= started_, "the copy kept the source's time");
        QCOMPARE(
            TestSupport::fileContents(inProject(relative + QStringLiteral("/.hiddendir/h.txt"))),
            QByteArray("in hidden folder"));
        // The folder is there without a filter and absent with one; not even an empty folder may
        // be left.
        QCOMPARE(QFileInfo::exists(inProject(relative + QStringLiteral("/skip"))), !filtered);
        if (filtered) {
            // Once the folder is turned down, its content is not asked about, so a filter need
            // only recognise the folder. The file three levels down must have been asked about,
            // which shows that the walk did go into the others.
            QVERIFY2(!asked.contains(source(QStringLiteral("skip/x.txt"))),
                     "the walk went into a dropped folder");
            QVERIFY(asked.contains(source(QStringLiteral("sub/deeper/leaf.txt"))));
        }
        QVERIFY(log.texts(QtWarningMsg).isEmpty());
    }

    void copyDirFailures_data()
    {
        // The warning column keeps its %1; the test fills in the path that the message has to
        // name.
        QTest::addColumn<QString>("sourceFolder");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("warning");

        QTest::newRow("source missing") << "nothing here"
                                        << "data"
                                        << "Source directory isn't found (%1)";
        // A regular file called plain stands where a folder on the way to the destination would
        // have to be.
        QTest::newRow("destination below a regular file")
            << "source"
            << "plain/data"
            << "Destination directory isn't available (%1)";
    }

    void copyDirFailures()
    {
        QFETCH(QString, sourceFolder);
        QFETCH(QString, relative);
        QFETCH(QString, warning);

        writeSourceTree();
        QVERIFY(writeFile(inProject(QStringLiteral("plain")), "a file"));
        LogCapture log;
        // Both failures end the copy before it starts: the call returns false and not even the
        // destination folder is tagged.
        QVERIFY(!Pr::Private::copyTaggedDir(path(sourceFolder), project(), relative, &files_, kTag,
                                            fs(), {}, false, Utils::Linux));
        QVERIFY(taggedPaths(files_).isEmpty());
        // The message names the folder that was at fault: the source if that is missing, otherwise
        // the full path of the destination.
        const QString named = warning.startsWith(QLatin1String("Source")) ? path(sourceFolder)
                                                                          : inProject(relative);
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
                 QStringList { warning.arg(named) });
    }

    void copyDirStopsAtAFolderItCannotMake()
    {
        writeSourceTree();
        // Writing this file also makes the folder data, so the destination itself is fine and the
        // trouble starts one level further down, where sub should become a folder.
        QVERIFY(writeFile(inProject(QStringLiteral("data/sub")), "a file where a folder goes"));
        QVERIFY(!Pr::Private::copyTaggedDir(path(QStringLiteral("source")), project(),
                                            QStringLiteral("data"), &files_, kTag, fs(), {}, false,
                                            Utils::Linux));
        // A level's folders come before its files: the walk ended before top.txt.
        QVERIFY(!QFileInfo::exists(inProject(QStringLiteral("data/top.txt"))));
        // The part done before the stop stays on the list: data is tagged, the folder that could
        // not be made is not. How far the folders beside it had got is left open here, so single
        // paths are checked and not the whole list.
        QVERIFY(!taggedPaths(files_).contains(QStringLiteral("data/top.txt")));
        QVERIFY(!taggedPaths(files_).contains(QStringLiteral("data/sub")));
        QVERIFY(taggedPaths(files_).contains(QStringLiteral("data")));
    }

    void copyDirGoesOnAfterAFailedFile()
    {
        writeSourceTree();
        // A folder stands where top.txt should go. A single file that cannot be copied is
        // different from a folder that cannot be made: it is skipped, the walk goes on and the
        // call still returns true.
        QVERIFY(QDir().mkpath(inProject(QStringLiteral("data/top.txt"))));
        LogCapture log;
        QVERIFY(Pr::Private::copyTaggedDir(path(QStringLiteral("source")), project(),
                                           QStringLiteral("data"), &files_, kTag, fs(), {}, false,
                                           Utils::Linux));
        // Success of the whole call does not mean that each file arrived; the missing tag and the
        // one warning are what tell of this file.
        QVERIFY(!tagsOf(files_, QStringLiteral("data/top.txt")).contains(kTag));
        QCOMPARE(TestSupport::fileContents(inProject(QStringLiteral("data/sub/deeper/leaf.txt"))),
                 QByteArray("leaf leaf"));
        QCOMPARE(log.texts(QString::fromLatin1("default"), QtWarningMsg).size(), 1);
    }

    // Small steps on the file list and the project folder.

    void createDir_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QStringList>("tagged");
        QTest::addColumn<bool>("fails");

        // Only the folder that was asked for gets a tag, not "a" or "a/b" on the way to it.
        // Copying a folder can tag those levels as well, so the two steps differ here.
        QTest::newRow("nested") << "a/b/c" << QStringList { "a/b/c" } << false;
        // A folder that is already there counts as made and is tagged like a new one.
        QTest::newRow("existing") << "plain_dir" << QStringList { "plain_dir" } << false;
        QTest::newRow("below a regular file") << "plain/x" << QStringList {} << true;
    }

    void createDir()
    {
        QFETCH(QString, relative);
        QFETCH(QStringList, tagged);
        QFETCH(bool, fails);

        // A regular file as the obstacle and an existing folder are put in place for the rows that
        // name them.
        QVERIFY(writeFile(inProject(QStringLiteral("plain")), "a file"));
        QVERIFY(QDir().mkpath(inProject(QStringLiteral("plain_dir"))));
        LogCapture log;
        Pr::Private::CreateDirTask(project(), relative, kTag, &files_, Utils::Win).run();
        QCOMPARE(taggedPaths(files_), tagged);
        // A tag and a real folder have to go together: either both are there or neither is.
        QCOMPARE(QFileInfo(inProject(relative)).isDir(), !tagged.isEmpty());
        // A folder that cannot be made is a failed step, and says which.
        const QStringList expected = fails
            ? QStringList { QStringLiteral("Folder could not be made (%1)")
                                .arg(inProject(relative)) }
            : QStringList {};
        QCOMPARE(log.texts(), expected);
    }

    void computeHashes()
    {
        // The five bytes written here are the "5" at the end of the hash expected below.
        QVERIFY(writeFile(inProject(QStringLiteral("a.txt")), "12345"));
        QVERIFY(setModified(inProject(QStringLiteral("a.txt")), kOld));
        QVERIFY(QDir().mkpath(inProject(QStringLiteral("dir"))));
        // One regular file, one folder and one path with nothing behind it, all tagged so that the
        // step comes across each of them.
        for (const char* entry : { "a.txt", "dir", "gone.txt" })
            files_.addTag(QLatin1String(entry), kTag);
        // These two get a hash beforehand, which shows whether the step leaves entries alone that
        // are not regular files or wipes them.
        files_.setHash(QStringLiteral("dir"), QStringLiteral("kept"));
        files_.setHash(QStringLiteral("gone.txt"), QStringLiteral("kept too"));

        Pr::Private::ComputeHashesTask(project(), &files_).run();
        // The hash is the modification time in milliseconds with the size written right after it,
        // with no separator. For this file that is 981173106000 and 5, so "9811731060005". The
        // content is not part of it: a change that keeps both time and size goes unnoticed.
        QCOMPARE(hashOf(files_, QStringLiteral("a.txt")),
                 QString::number(kOld.toMSecsSinceEpoch()) + QStringLiteral("5"));
        QCOMPARE(hashOf(files_, QStringLiteral("dir")), QStringLiteral("kept"));
        QCOMPARE(hashOf(files_, QStringLiteral("gone.txt")), QStringLiteral("kept too"));
    }

    void rmTag()
    {
        // The two files differ in what is left afterwards: a.txt has only the tag that is removed,
        // b.txt has one more.
        files_.addTag(QStringLiteral("a.txt"), QStringLiteral("one"));
        files_.addTag(QStringLiteral("b.txt"), QStringLiteral("one"));
        files_.addTag(QStringLiteral("b.txt"), QStringLiteral("two"));
        Pr::Private::RmTagTask(QStringLiteral("one"), &files_).run();
        QCOMPARE(taggedPaths(files_), QStringList { QStringLiteral("b.txt") });
        QCOMPARE(tagsOf(files_, QStringLiteral("b.txt")), QStringList { QStringLiteral("two") });
        // An entry that loses its last tag is not forgotten but moves to the untagged files, which
        // is where RmUntaggedTask looks for what to delete.
        QCOMPARE(files_.untaggedFiles(), QStringList { QStringLiteral("a.txt") });
    }

    void rmUntagged()
    {
        QVERIFY(writeFile(inProject(QStringLiteral("dir/sub/file.txt")), "x"));
        QVERIFY(writeFile(inProject(QStringLiteral("keep/tagged.txt")), "x"));
        QVERIFY(writeFile(inProject(QStringLiteral("keep/untagged.txt")), "x"));
        QVERIFY(writeFile(path(QStringLiteral("outside.txt")), "x"));
        QVERIFY(writeFile(path(QStringLiteral("outside2.txt")), "x"));
        // The first five lie in the project, the next two lead out of it, one by ".." and one as
        // an absolute path. The last goes up twice from dir and so comes back to the project
        // folder itself, which must not be deleted either.
        const QStringList untagged { "dir",
                                     "dir/sub",
                                     "dir/sub/file.txt",
                                     "keep",
                                     "keep/untagged.txt",
                                     "../outside.txt",
                                     path(QStringLiteral("outside2.txt")),
                                     "dir/../../project" };
        // Adding a tag and taking it away again is how a path gets onto the list of untagged
        // files.
        for (const QString& entry : untagged)
            files_.addTag(entry, QStringLiteral("old"));
        // This file keeps another tag, so it has to stay, and its folder keep with it although
        // that folder is untagged.
        files_.addTag(QStringLiteral("keep/tagged.txt"), kTag);
        files_.removeTag(QStringLiteral("old"));

        LogCapture log;
        // Longest path first: a folder's content goes before the folder.
        Pr::Private::RmUntaggedTask(project(), &files_, fs()).run();

        // The lengths of the relative paths give the order: 17 for keep/untagged.txt, 16 for
        // dir/sub/file.txt, 7 for dir/sub and 3 for dir. A folder is deleted only when empty, so
        // any other order would leave dir/sub and dir behind.
        QCOMPARE(
            log.texts(QStringLiteral("Fs"), QtInfoMsg),
            (QStringList {
                QStringLiteral("File deleted (%1)")
                    .arg(inProject(QStringLiteral("keep/untagged.txt"))),
                QStringLiteral("File deleted (%1)")
                    .arg(inProject(QStringLiteral("dir/sub/file.txt"))),
                QStringLiteral("Directory deleted (%1)").arg(inProject(QStringLiteral("dir/sub"))),
                QStringLiteral("Directory deleted (%1)").arg(inProject(QStringLiteral("dir"))) }));
        // The first check proves that dir went completely; the others prove that the tagged file,
        // both outside files and the project folder are untouched.
        QVERIFY(!QFileInfo::exists(inProject(QStringLiteral("dir"))));
        QVERIFY2(QFileInfo::exists(inProject(QStringLiteral("keep/tagged.txt"))),
                 "a tagged file went");
        QVERIFY(QFileInfo::exists(path(QStringLiteral("outside.txt"))));
        QVERIFY(QFileInfo::exists(path(QStringLiteral("outside2.txt"))));
        QVERIFY(QFileInfo::exists(project()));
        // The folder that still holds a file was tried and stays.
        QCOMPARE(log.texts(QStringLiteral("Fs"), QtWarningMsg),
                 QStringList { QStringLiteral("Directory deleting failed (%1)")
                                   .arg(inProject(QStringLiteral("keep"))) });
        // The step does not take anything off the list, not even the entries it deleted, so
        // running it leaves the same untagged paths as before.
        QStringList left = files_.untaggedFiles();
        left.sort();
        QStringList expected = untagged;
        expected.sort();
        QCOMPARE(left, expected);
    }

    // The clean-up of untagged files deletes only what really lies in the project: a path
    // that reaches out through a link of the project is refused and said; a link itself goes
    // as a link, never followed.
    void rmUntaggedThroughLinks_data()
    {
        // The refused column is in the order of the warnings. The clean-up takes longer paths
        // first, so the second row expects shared/dir/inner.txt before shared/dir although it adds
        // them the other way round.
        QTest::addColumn<QStringList>("untagged");
        QTest::addColumn<QStringList>("gone"); // below the project
        QTest::addColumn<QStringList>("refused"); // below the project, as warned

        QTest::newRow("file behind a linked folder")
            << QStringList { "shared/keep.txt" } << QStringList {}
            << QStringList { "shared/keep.txt" };
        QTest::newRow("folder and file behind a linked folder")
            << QStringList { "shared/dir", "shared/dir/inner.txt" } << QStringList {}
            << QStringList { "shared/dir/inner.txt", "shared/dir" };
        QTest::newRow("file behind an absolute link")
            << QStringList { "abs/secret.txt" } << QStringList {}
            << QStringList { "abs/secret.txt" };
        // Here the link is in the middle of the path: sub is a real folder and sub/up leads to the
        // work folder, from where outside/keep.txt is found.
        QTest::newRow("file behind a link of a subfolder")
            << QStringList { "sub/up/outside/keep.txt" } << QStringList {}
            << QStringList { "sub/up/outside/keep.txt" };
        // In this row and the next two the link is the last part of the path. The link itself lies
        // in the project, so it may be removed, and its target stays as it was.
        QTest::newRow("link to an outside file goes as a link")
            << QStringList { "key" } << QStringList { "key" } << QStringList {};
        QTest::newRow("link to an outside folder goes as a link")
            << QStringList { "shared" } << QStringList { "shared" } << QStringList {};
        QTest::newRow("link to nothing goes as a link")
            << QStringList { "ghost" } << QStringList { "ghost" } << QStringList {};
    }

    void rmUntaggedThroughLinks()
    {
        QFETCH(QStringList, untagged);
        QFETCH(QStringList, gone);
        QFETCH(QStringList, refused);
        writeLinkedProject();
        for (const QString& entry : untagged)
            files_.addTag(entry, QStringLiteral("old"));
        files_.removeTag(QStringLiteral("old"));
        // The snapshot comes after the fixture is complete, so that only what the step does can
        // make a difference.
        const auto before = outsideState();

        LogCapture log;
        Pr::Private::RmUntaggedTask(project(), &files_, fs()).run();

        QVERIFY2(outsideState() == before, "something outside the project changed");
        // An existence check follows links and would say that ghost is gone while the link is
        // still there, so the test asks for the link itself.
        for (const QString& entry : gone)
            QVERIFY2(!QFileInfo(inProject(entry)).isSymLink(), qPrintable(entry));
        // Both the number and the order of the warnings are compared; a row in which only links
        // are removed expects none.
        QStringList warned;
        for (const QString& entry : refused)
            warned << QStringLiteral("Path outside the project folder refused: %1")
                          .arg(inProject(entry));
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg), warned);
    }

    // Every step that writes into the project or takes something away refuses a path that
    // reaches out through a link of the project; nothing outside changes.
    void stepsThroughLinks_data()
    {
        // The step column is a key that stepsThroughLinks() turns into a step, so a new name here
        // needs a branch there.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("relative"); // below the project
        QTest::addColumn<bool>("refused");

        QTest::newRow("copy a file into a linked folder") << "copyFile"
                                                          << "shared/new.txt" << true;
        // The path key lies in the project by its name, but writing to it would replace the
        // content of outside/secret.txt.
        QTest::newRow("copy a file over a link to an outside file") << "copyFile"
                                                                    << "key" << true;
        QTest::newRow("copy a file through a link of a subfolder")
            << "copyFile"
            << "sub/up/outside/keep.txt" << true;
        QTest::newRow("copy a file over a link to nothing outside") << "copyFile"
                                                                    << "ghost" << true;
        QTest::newRow("copy without replacing into a linked folder") << "copyFileNoReplace"
                                                                     << "shared/new.txt" << true;
        // Without a source this step makes an empty file, which through the link would create
        // outside/missing.txt. The refusal has to cover that branch as well as the copying.
        QTest::newRow("copy without replacing, no source, onto a link to nothing outside")
            << "copyFileNoReplaceMissing"
            << "ghost" << true;
        QTest::newRow("copy a folder into a linked folder") << "copyDir"
                                                            << "shared/tree" << true;
        // The destination is the link itself, not a path below it; the copied tree would land
        // directly in the outside folder.
        QTest::newRow("copy a folder into a linked folder's parent") << "copyDir"
                                                                     << "abs" << true;
        QTest::newRow("make a folder in a linked folder") << "createDir"
                                                          << "shared/made" << true;
        QTest::newRow("remove a folder behind a linked folder") << "rmDir"
                                                                << "shared/dir" << true;
        // The one row that is not refused: a link as the last part of the path is removed as an
        // entry of the project, and the folder it leads to keeps its content.
        QTest::newRow("remove a linked folder: the link goes") << "rmDir"
                                                               << "shared" << false;
        QTest::newRow("set an attribute behind a linked folder") << "setXml"
                                                                 << "shared/app.xml" << true;
        QTest::newRow("pack into a linked folder") << "compress"
                                                   << "shared/packed.cvp" << true;
    }

    void stepsThroughLinks()
    {
        QFETCH(QString, step);
        QFETCH(QString, relative);
        QFETCH(bool, refused);
        writeLinkedProject();
        const auto before = outsideState();

        LogCapture log;
        // Each branch makes its step with sources that exist, unless the row is about a missing
        // one, so that the path through the link is the only reason to refuse.
        if (step == QLatin1String("copyFile")) {
            Pr::Private::CopyFileTask(source(QStringLiteral("new.txt")), project(), relative,
                                      &files_, kTag, fs(), Utils::Linux)
                .run();
        } else if (step == QLatin1String("copyFileNoReplace")) {
            Pr::Private::CopyFileNoReplaceTask(source(QStringLiteral("new.txt")), project(),
                                               relative, &files_, kTag, fs(), Utils::Linux)
                .run();
        } else if (step == QLatin1String("copyFileNoReplaceMissing")) {
            // The set-up writes no none.txt, so this takes the branch that makes an empty file.
            Pr::Private::CopyFileNoReplaceTask(source(QStringLiteral("none.txt")), project(),
                                               relative, &files_, kTag, fs(), Utils::Linux)
                .run();
        } else if (step == QLatin1String("copyDir")) {
            Pr::Private::CopyDirTask(source(QStringLiteral("tree")), project(), relative, &files_,
                                     kTag, fs(), {}, false, Utils::Linux)
                .run();
        } else if (step == QLatin1String("createDir")) {
            Pr::Private::CreateDirTask(project(), relative, kTag, &files_, Utils::Linux).run();
        } else if (step == QLatin1String("rmDir")) {
            // This step and the one for the attribute take the full path and get the project
            // folder beside it as the border; the others take a path relative to the project.
            Pr::Private::RmDirTask(project(), inProject(relative), fs()).run();
        } else if (step == QLatin1String("setXml")) {
            // The query does select an attribute in outside/app.xml. If the step followed the
            // link, the value would go from 1 to 2 and the outside tree would differ.
            Pr::Private::SetXmlAttributeTask(project(), inProject(relative),
                                             QStringLiteral("/a/@b"), QStringLiteral("2"))
                .run();
        } else if (step == QLatin1String("compress")) {
            // A packer that cannot start: the refusal comes before it would be run.
            Pr::Private::CompressFileTask(path(QStringLiteral("no-packer")),
                                          source(QStringLiteral("tree")), project(), relative,
                                          &files_, kTag, fs(), Utils::Linux, QString())
                .run();
        } else {
            // Catches a row whose step has no branch, which would otherwise run nothing and fail
            // in a less obvious way.
            QFAIL("unknown step");
        }

        QVERIFY2(outsideState() == before, "something outside the project changed");
        const QStringList warnings = log.texts(QStringLiteral("Project"), QtWarningMsg);
        if (refused) {
            QCOMPARE(warnings.size(), 1);
            // Only the start of the message is compared, which leaves room for a path that goes on
            // below the one in the row.
            QVERIFY2(warnings.first().startsWith(
                         QStringLiteral("Path outside the project folder refused: ")
                         + inProject(relative)),
                     qPrintable(warnings.first()));
            // A refused step must not leave its path on the list either, or the project would
            // claim a file that it never wrote.
            QVERIFY2(taggedPaths(files_).isEmpty(), "a refused path was tagged");
        } else {
            // For the link that may be removed, the opposite holds: no warning, and the link
            // itself is gone.
            QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
            QVERIFY2(!QFileInfo(inProject(relative)).isSymLink(), "the link stayed");
        }
    }

    // A folder copied into the project meets the project's links below its destination: every
    // entry is checked where it lands, not only the destination.
    void copyDirEntriesThroughLinks_data()
    {
        // The entry is both the file made below the copied folder and the place where it would
        // land in the project, since the folder's content goes straight to the project's top
        // level.
        QTest::addColumn<QString>("entry"); // below the copied folder, which goes to the top
        QTest::addColumn<QString>("refused"); // the project path the warning names

        QTest::newRow("a folder onto a link to an outside folder") << "shared/new.txt"
                                                                   << "shared";
        QTest::newRow("a file onto a link to an outside file") << "key"
                                                               << "key";
        // The folder sub is real in both trees and passes. Its child sub/up is a folder in the
        // source but a link out in the project, so that is the path refused, not the file further
        // down.
        QTest::newRow("a folder through a link of a subfolder") << "sub/up/outside/keep.txt"
                                                                << "sub/up";
    }

    void copyDirEntriesThroughLinks()
    {
        QFETCH(QString, entry);
        QFETCH(QString, refused);
        writeLinkedProject();
        // Writing the file makes real folders on the way to it in the source, and these then meet
        // links of the same name in the project.
        QVERIFY(writeFile(source(QStringLiteral("into/") + entry), "new"));
        const auto before = outsideState();

        LogCapture log;
        // The destination "." is the project folder itself, which is a permitted place. With only
        // the children being copied, it is each child that has to be checked.
        Pr::Private::CopyDirTask(source(QStringLiteral("into")), project(), QStringLiteral("."),
                                 &files_, kTag, fs(), {}, true, Utils::Linux)
            .run();

        QVERIFY2(outsideState() == before, "something outside the project changed");
        const QStringList warnings = log.texts(QStringLiteral("Project"), QtWarningMsg);
        // Exactly one warning is expected: once a folder is refused, nothing below it is tried or
        // reported.
        QCOMPARE(warnings,
                 QStringList { QStringLiteral("Path outside the project folder refused: ")
                               + inProject(refused) });
        QVERIFY2(!tagsOf(files_, entry).contains(kTag), "a refused entry was tagged");
    }

    void rmDir()
    {
        // Content two levels down and a hidden file: this step removes a folder with all it holds,
        // where the clean-up of untagged files deletes empty folders only.
        QVERIFY(writeFile(inProject(QStringLiteral("gone/a/b.txt")), "x"));
        QVERIFY(writeFile(inProject(QStringLiteral("gone/.hidden")), "x"));
        Pr::Private::RmDirTask(project(), inProject(QStringLiteral("gone")), fs()).run();
        QVERIFY(!QFileInfo::exists(inProject(QStringLiteral("gone"))));
        QVERIFY(QFileInfo::exists(project()));
    }

    // The project file.

    void saveProject()
    {
        Pr::Project project;
        project.settings.name = QStringLiteral("Fixture");
        const QString file = inProject(QStringLiteral("Fixture.project"));
        // The step takes its own copy of the project when it is made, so the change of name that
        // follows must not reach the file. For the file list it has only a pointer, so the tag
        // added later must.
        Pr::Private::SaveProjectTask task(project, file, &files_);
        project.settings.name = QStringLiteral("changed after the step was made");
        // The list is read when the step runs.
        files_.addTag(QStringLiteral("late.txt"), kTag);
        LogCapture log;
        task.run();
        QVERIFY(log.texts(QtCriticalMsg).isEmpty());
        QVERIFY(!task.error());

        // The written file is read back with the program's own readers, which shows that project
        // settings and file list share one document and that both can be loaded again.
        const QJsonObject document
            = QJsonDocument::fromJson(TestSupport::fileContents(file)).object();
        const auto read = Pr::fromJson(document);
        QVERIFY(read);
        QCOMPARE(read->settings.name, QStringLiteral("Fixture"));
        const auto list = Pr::readFileList(document);
        QVERIFY(list);
        QCOMPARE(taggedPaths(*list), QStringList { QStringLiteral("late.txt") });
        // A line break followed by four spaces is how Qt's JSON writer indents, as opposed to its
        // compact form on one line.
        QVERIFY2(TestSupport::fileContents(file).contains("\n    "),
                 "the document is not indented");
    }

    void saveProjectCannotOpen()
    {
        // A regular file as the parent makes it impossible to open the project file, whatever
        // rights the test runs with.
        QVERIFY(writeFile(inProject(QStringLiteral("plain")), "a file"));
        const QString file = inProject(QStringLiteral("plain/Fixture.project"));
        LogCapture log;
        Pr::Private::SaveProjectTask task(Pr::Project(), file, &files_);
        task.run();
        QCOMPARE(log.texts(QStringLiteral("Project"), QtCriticalMsg),
                 QStringList { QStringLiteral("Project file opening failed(%1)").arg(file) });
        // The step has no return value; besides the log, error() is how a caller learns that
        // saving failed and why.
        QVERIFY(task.error() == Fs::DestinationOpenFailed);
    }

    void saveProjectOnFullDisk()
    {
        TestSupport::TinyVolume volume(inProject(QStringLiteral("tiny")));
        if (!volume.isMounted())
            QSKIP("mounting a tmpfs needs root");
        const QString file = inProject(QStringLiteral("tiny/Fixture.project"));
        // A small project file from before, which must survive the failed attempt to replace it.
        QVERIFY(writeFile(file, "old project"));
        // The list needs many long entries so that the document is too big for the small volume;
        // with an empty list it would fit.
        for (int i = 0; i < 2000; ++i)
            files_.addTag(QStringLiteral("data/a_rather_long_folder_name/file_%1.txt").arg(i),
                          kTag);
        LogCapture log;
        Pr::Private::SaveProjectTask task(Pr::Project(), file, &files_);
        task.run();
        // Two messages in this order: first the write that did not get through, then the save as a
        // whole.
        QCOMPARE(log.texts(QStringLiteral("Project"), QtCriticalMsg),
                 (QStringList { QStringLiteral("Project file writing error (%1)").arg(file),
                                QStringLiteral("Project file save error (%1)").arg(file) }));
        // The old file is replaced only by a complete new one, so a failed save leaves the earlier
        // project readable.
        QCOMPARE(TestSupport::fileContents(file), QByteArray("old project"));
        QVERIFY2(task.error() == Fs::DiskFull, "a full disk was not named as the reason");
    }

    // Setting an XML attribute.

    void setXmlAttribute_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("changed");

        // The query selects the attribute of both Version elements, but only the first one found
        // is set.
        QTest::newRow("first attribute set") << "project/app.csproj"
                                             << "//Version/@a" << true;
        QTest::newRow("nothing selected") << "project/app.csproj"
                                          << "/Project/@missing" << false;
        // The query finds something, but an element is not an attribute, so nothing is set.
        QTest::newRow("an element selected") << "project/app.csproj"
                                             << "/Project/PropertyGroup" << false;
        QTest::newRow("a query that does not compile") << "project/app.csproj"
                                                       << "/Project[" << false;
    }

    void setXmlAttribute()
    {
        QFETCH(QString, file);
        QFETCH(QString, query);
        QFETCH(bool, changed);

        // The text differs from pugixml's own layout in its spaces, its declaration and its empty
        // elements, so any rewriting of the file is visible even if no value changed.
        const QByteArray original = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                    "<Project Sdk=\"x\">\n"
                                    "  <PropertyGroup>\n"
                                    "    <Version a=\"1\"/>\n"
                                    "    <Version a=\"1\"/>\n"
                                    "  </PropertyGroup>\n"
                                    "</Project>\n";
        QVERIFY(writeFile(path(file), original));
        LogCapture log;
        // The value has a space and a letter outside ASCII, to show that it reaches the file as
        // UTF-8: the two bytes c3 a9.
        Pr::Private::SetXmlAttributeTask(project(), path(file), query,
                                         QString::fromUtf8("2.5 \xc3\xa9"))
            .run();
        // None of the rows logs anything. A query that selects nothing or does not compile is
        // passed over in silence, unlike a file that cannot be loaded.
        QVERIFY(log.texts().isEmpty());
        if (!changed) {
            // With nothing to set the file must not be saved at all, since saving alone would
            // change its layout.
            QCOMPARE(TestSupport::fileContents(path(file)), original);
            return;
        }
        // A change does rewrite the whole file the way pugixml prints it: tabs for indentation, a
        // space before the closing slash and a plain declaration without the encoding. Only the
        // first Version has the new value.
        QCOMPARE(TestSupport::fileContents(path(file)),
                 QByteArray("<?xml version=\"1.0\"?>\n"
                            "<Project Sdk=\"x\">\n"
                            "\t<PropertyGroup>\n"
                            "\t\t<Version a=\"2.5 \xc3\xa9\" />\n"
                            "\t\t<Version a=\"1\" />\n"
                            "\t</PropertyGroup>\n"
                            "</Project>\n"));
    }

    void setXmlAttributeRefusals_data()
    {
        QTest::addColumn<QString>("file");

        // Each row names a file that exists and has a matching attribute, so a refusal can only
        // come from where the file lies.
        QTest::newRow("beside the project") << "outside.xml";
        QTest::newRow("climbing out") << "project/../outside.xml";
        // The text of the path to project2 begins with the text of the path to project. A
        // comparison of the bare strings would take it for inside; the border has to be a whole
        // folder name.
        QTest::newRow("a sibling with the same start") << "project2/app.xml";
    }

    void setXmlAttributeRefusals()
    {
        QFETCH(QString, file);

        // With /a/@b as the query, a step that was not refused would turn the 1 into a 2.
        const QByteArray original = "<a b=\"1\"/>\n";
        QVERIFY(writeFile(path(file), original));
        LogCapture log;
        Pr::Private::SetXmlAttributeTask(project(), path(file), QStringLiteral("/a/@b"),
                                         QStringLiteral("2"))
            .run();
        QCOMPARE(TestSupport::fileContents(path(file)), original);
        QCOMPARE(
            log.texts(QStringLiteral("Project"), QtWarningMsg),
            QStringList {
                QStringLiteral("Path outside the project folder refused: %1").arg(path(file)) });
    }

    void setXmlAttributeLoadFailures_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("description");

        // The expected text for broken XML is asked of pugixml itself, so the test does not depend
        // on how the library words or classifies the error.
        pugi::xml_document document;
        const QByteArray broken = "<Project><PropertyGroup></Project>";
        QTest::newRow("broken XML")
            << broken
            << QString::fromUtf8(
                   document.load_buffer(broken.constData(), size_t(broken.size())).description());
        QTest::newRow("missing file") << QByteArray() << "File was not found";
    }

    void setXmlAttributeLoadFailures()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, description);

        const QString file = inProject(QStringLiteral("app.csproj"));
        // Empty content stands for no file at all in these rows, so nothing is written and the
        // step finds no file.
        if (!content.isEmpty())
            QVERIFY(writeFile(file, content));
        LogCapture log;
        Pr::Private::SetXmlAttributeTask(project(), file, QStringLiteral("//@a"),
                                         QStringLiteral("v"))
            .run();
        // The message names the file, the query, the value and the parser's reason, and it comes
        // once.
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
                 QStringList { QStringLiteral("Setting XML attribute failed filepath: %1, "
                                              "attribute: //@a, value: v, description: %2")
                                   .arg(file, description) });
        // A file that could not be parsed is left exactly as it was found.
        if (!content.isEmpty())
            QCOMPARE(TestSupport::fileContents(file), content);
    }

    void setXmlAttributeFailedSaveKeepsTheFile()
    {
        TestSupport::TinyVolume volume(inProject(QStringLiteral("tiny")));
        if (!volume.isMounted())
            QSKIP("mounting a tmpfs needs root");
        const QString file = inProject(QStringLiteral("tiny/app.csproj"));
        const QByteArray original = "<a b=\"1\"/>\n";
        QVERIFY(writeFile(file, original));
        // The volume becomes read-only after the file is written, so loading and changing the
        // document work and only the save fails.
        QVERIFY(volume.makeReadOnly());
        Pr::Private::SetXmlAttributeTask(project(), file, QStringLiteral("/a/@b"),
                                         QStringLiteral("2"))
            .run();
        // The value stays 1 and the file is neither empty nor cut short, so a save that fails does
        // not cost the old content.
        QCOMPARE(TestSupport::fileContents(file), original);
    }

    // The packer.

    void compressFile_data()
    {
        QTest::addColumn<StandInEnd>("end");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("withCache");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<bool>("cached");

        // Tagging and caching follow different rules: tagging needs a process that did not crash,
        // caching needs exit code 0 and a cache path as well.
        QTest::newRow("packed and cached") << StandInEnd::Exit << 0 << true << true << true << true;
        QTest::newRow("packed, no cache")
            << StandInEnd::Exit << 0 << true << false << true << false;
        // A packer that ends by itself with an error code still gets its output tagged, but the
        // result does not go into the cache, where later runs could pick it up.
        QTest::newRow("exit code 1: tagged, not cached")
            << StandInEnd::Exit << 1 << true << true << true << false;
        // The exit code is 0 here too, but the process did not end normally, which is what keeps
        // the output from being tagged.
        QTest::newRow("crash: nothing tagged")
            << StandInEnd::Crash << 0 << true << true << false << false;
        // A process that never started has not crashed either: QProcess reports a normal exit
        // until told otherwise, so the path is tagged all the same.
        QTest::newRow("cannot be started")
            << StandInEnd::Exit << 0 << false << false << true << false;
    }

    void compressFile()
    {
        QFETCH(StandInEnd, end);
        QFETCH(int, exitCode);
        QFETCH(bool, executable);
        QFETCH(bool, withCache);
        QFETCH(bool, tagged);
        QFETCH(bool, cached);

        const QString packer = path(QStringLiteral("sdk/bin/cvp_x64"));
        const QString counter = path(QStringLiteral("calls"));
        QVERIFY(FixtureSdk::writePacker(packer, { counter, exitCode, end }));
        // Without the right to be executed the file is there but cannot be started, which is a
        // different failure from a missing file or a crash.
        if (!executable)
            QVERIFY(QFile::setPermissions(packer, QFile::ReadOwner | QFile::WriteOwner));
        const QString record = path(QStringLiteral("record.txt"));
        // The packer inherits this variable and writes its arguments and working folder to the
        // file named in it.
        qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(record));
        QVERIFY(writeFile(path(QStringLiteral("sdk/data/input/a.txt")), "aaaa"));
        QVERIFY(writeFile(path(QStringLiteral("sdk/data/input/b.txt")), "bb"));
        QVERIFY(QDir().mkpath(inProject(QStringLiteral("data/packed"))));
        const QString cacheFile
            = withCache ? path(QStringLiteral("sdk/.cache/input_k1.cvp")) : QString();
        const QString relative = QStringLiteral("data/packed/input.cvp");
        const QString output = inProject(relative);

        LogCapture log;
        // The cache path is empty in the rows without a cache, and the step then stores nothing.
        Pr::Private::CompressFileTask task(packer, path(QStringLiteral("sdk/data/input")),
                                           project(), relative, &files_, kTag, fs(), Utils::Linux,
                                           cacheFile);
        // The 4 and 2 bytes of the two input files: the size is that of the unpacked data, as the
        // packed size is not known beforehand.
        QCOMPARE(task.discSpaceUsage(), 6);
        task.run();

        QCOMPARE(FixtureSdk::packerCalls(counter), executable ? 1 : 0);
        if (executable) {
            const auto started = FixtureSdk::readStandInRecord(record);
            QVERIFY(started);
            // The packer is started in the folder that holds the input and is given just the
            // folder's name, while the output is a full path. The names in the package thus do not
            // depend on where the SDK lies.
            QCOMPARE(started->arguments,
                     (QStringList { QStringLiteral("-o"), output, QStringLiteral("input") }));
            // A process sees its working folder with links resolved, and the temporary folder may
            // be reached through one, so the expected path is resolved as well.
            QCOMPARE(started->workingDirectory,
                     QFileInfo(path(QStringLiteral("sdk/data"))).canonicalFilePath());
            QCOMPARE(TestSupport::fileContents(output), QByteArray("packed input\na.txt\nb.txt\n"));
            // What the packer prints goes into the project's log, some lines as information and
            // some as warnings.
            QVERIFY(log.texts(QStringLiteral("Project"), QtInfoMsg)
                        .contains(QStringLiteral("packing input")));
            QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg)
                        .contains(QStringLiteral("packed into %1").arg(output)));
        } else {
            QVERIFY(log.texts(QStringLiteral("Project"), QtWarningMsg)
                        .first()
                        .startsWith(QStringLiteral("Packer could not be started: ")));
        }
        if (tagged) {
            // The folders on the way to the package are tagged along with it, as when a folder is
            // copied.
            QCOMPARE(
                taggedPaths(files_),
                (QStringList { QStringLiteral("data"), QStringLiteral("data/packed"), relative }));
            QCOMPARE(osOf(files_, relative), QStringList { QStringLiteral("linux") });
        } else {
            QVERIFY(taggedPaths(files_).isEmpty());
            // A crash is reported as a soft assert, which is recorded in the log while the program
            // runs on.
            QCOMPARE(log.softAsserts().size(), 1);
            QVERIFY(log.softAsserts().first().startsWith(
                QStringLiteral("SOFT ASSERT: \"process.exitStatus() == QProcess::NormalExit\"")));
        }
        // The path is written out here because the variable is empty in the rows without a cache,
        // where it must be shown that no file was made.
        QCOMPARE(QFileInfo::exists(path(QStringLiteral("sdk/.cache/input_k1.cvp"))), cached);
        if (cached)
            QCOMPARE(TestSupport::fileContents(cacheFile), TestSupport::fileContents(output));
    }

    void cancelEndsAHungPacker()
    {
        const QString packer = path(QStringLiteral("sdk/bin/cvp_x64"));
        QVERIFY(FixtureSdk::writePacker(packer, { {}, 0, StandInEnd::Hang }));
        const QString record = path(QStringLiteral("record.txt"));
        qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(record));
        QVERIFY(writeFile(path(QStringLiteral("sdk/data/input/a.txt")), "aaaa"));
        // The flag is shared between this thread and the one that runs the step, so it is atomic,
        // and shared ownership keeps it alive for whichever side needs it last.
        auto cancel = std::make_shared<std::atomic<bool>>(false);
        const QString cacheFile = path(QStringLiteral("sdk/.cache/input_k1.cvp"));
        Pr::Private::CompressFileTask task(packer, path(QStringLiteral("sdk/data/input")),
                                           project(), QStringLiteral("input.cvp"), &files_, kTag,
                                           fs(), Utils::Linux, cacheFile, cancel);
        LogCapture log;
        // The step blocks until its packer ends, so it runs on a thread of its own. The future is
        // declared after the step and is destroyed before it, and its destructor waits for the
        // thread, so the step is not destroyed while it runs.
        auto running = std::async(std::launch::async, [&task] { task.run(); });
        // The record appears once the packer is really running. Cancelling earlier might only test
        // a step that had not started it yet.
        QVERIFY(QTest::qWaitFor([&] { return FixtureSdk::readStandInRecord(record).has_value(); },
                                60000));
        // Waiting for no time at all just asks for the state: the step must still be busy, or the
        // cancelling below would prove nothing.
        QVERIFY(running.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready);
        cancel->store(true);
        // The time limit is generous for slow machines; a step that reacts to the flag returns
        // long before it.
        QVERIFY2(running.wait_for(std::chrono::seconds(60)) == std::future_status::ready,
                 "the hung packer was not ended");
        // A packer ended from outside is treated like one that crashed: no tag, no cache entry and
        // one soft assert, because its output may be incomplete.
        QVERIFY2(taggedPaths(files_).isEmpty(), "the output of an ended packer was tagged");
        QVERIFY(!QFileInfo::exists(cacheFile));
        QCOMPARE(log.softAsserts().size(), 1);
        QVERIFY(log.softAsserts().first().startsWith(
            QStringLiteral("SOFT ASSERT: \"process.exitStatus() == QProcess::NormalExit\"")));
        // QProcess itself warns in this category when it is destroyed while its program still
        // runs, so an empty list shows that the packer was ended and waited for first.
        QCOMPARE(log.texts(QStringLiteral("default"), QtWarningMsg), QStringList {});
    }

    // The packed-data cache.

    void cacheKeepsOneKeyPerStem()
    {
        const QString folder = path(QStringLiteral("sdk/.cache"));
        const QString packed = inProject(QStringLiteral("data.cvp"));
        QVERIFY(writeFile(packed, "packed"));
        // A cache file's name is a stem, an underscore and a key. This one has another stem and
        // must survive both stores; the two below belong to the stem data, with an old key and
        // with the current one, and are left-overs of copies that did not finish.
        QVERIFY(writeFile(Fs::join(folder, QStringLiteral("other_k1.cvp")), "other stem"));
        QVERIFY(writeFile(Fs::join(folder, QStringLiteral("data_k0.cvp.tmp1a2b3c")), "left over"));
        QVERIFY(writeFile(Fs::join(folder, QStringLiteral("data_k1.cvp.tmp")), "left over"));

        Pr::Private::storeInCvpCache(fs(), packed, Fs::join(folder, QStringLiteral("data_k1.cvp")));
        QCOMPARE(filesIn(folder), (QStringList { "data_k1.cvp", "other_k1.cvp" }));
        QVERIFY(writeFile(packed, "packed again"));
        // Storing the same stem under a new key removes the entry with the old key, so the cache
        // does not grow with each change of the packed data.
        Pr::Private::storeInCvpCache(fs(), packed, Fs::join(folder, QStringLiteral("data_k2.cvp")));
        QCOMPARE(filesIn(folder), (QStringList { "data_k2.cvp", "other_k1.cvp" }));
        QCOMPARE(TestSupport::fileContents(Fs::join(folder, QStringLiteral("data_k2.cvp"))),
                 QByteArray("packed again"));
    }

    void cacheEntryThatExistsIsKept()
    {
        const QString folder = path(QStringLiteral("sdk/.cache"));
        const QString packed = inProject(QStringLiteral("data.cvp"));
        QVERIFY(writeFile(packed, "new"));
        const QString cacheFile = Fs::join(folder, QStringLiteral("data_k1.cvp"));
        // The entry for exactly this key is there already, with text that differs from the new
        // package to show which of the two wins.
        QVERIFY(writeFile(cacheFile, "stored before"));
        QVERIFY(writeFile(Fs::join(folder, QStringLiteral("data_k1.cvp.tmpabc")), "left over"));
        Pr::Private::storeInCvpCache(fs(), packed, cacheFile);
        // The existing entry is not written again, but the clean-up of left-over temporary files
        // happens even so.
        QCOMPARE(TestSupport::fileContents(cacheFile), QByteArray("stored before"));
        QCOMPARE(filesIn(folder), QStringList { QStringLiteral("data_k1.cvp") });
    }

    void cacheNeedsTheSpace()
    {
        SpaceFs lowSpace(ws_->config.get());
        // The package "six b." has 6 bytes, so 5 is one too few.
        lowSpace.space = 5;
        const QString folder = path(QStringLiteral("sdk/.cache"));
        const QString packed = inProject(QStringLiteral("data.cvp"));
        QVERIFY(writeFile(packed, "six b."));
        QVERIFY(writeFile(Fs::join(folder, QStringLiteral("data_k0.cvp")), "older"));
        const QString cacheFile = Fs::join(folder, QStringLiteral("data_k1.cvp"));
        LogCapture log;
        Pr::Private::storeInCvpCache(&lowSpace, packed, cacheFile);
        // The older entry for the stem is gone although nothing new could be stored: clearing
        // comes before the question of space, so what it frees can count.
        QVERIFY(filesIn(folder).isEmpty());
        // Doing without the cache is no failure of the step, so it is reported as information and
        // not as a warning.
        QCOMPARE(log.texts(QStringLiteral("Project"), QtInfoMsg),
                 QStringList { QStringLiteral("Skip caching the cvp: not enough disk space (%1)")
                                   .arg(cacheFile) });

        // Exactly as much space as the package needs is enough; nothing is demanded on top.
        lowSpace.space = 6;
        Pr::Private::storeInCvpCache(&lowSpace, packed, cacheFile);
        QCOMPARE(filesIn(folder), QStringList { QStringLiteral("data_k1.cvp") });
    }

    void cacheFolderThatCannotBeMade()
    {
        // A regular file called sdk stands where a folder is needed, so the cache folder below it
        // cannot be made.
        QVERIFY(writeFile(path(QStringLiteral("sdk")), "a file"));
        const QString packed = inProject(QStringLiteral("data.cvp"));
        QVERIFY(writeFile(packed, "packed"));
        LogCapture log;
        Pr::Private::storeInCvpCache(fs(), packed, path(QStringLiteral("sdk/.cache/data_k1.cvp")));
        // The trouble is logged once and goes no further, as the package in the project is
        // complete without its cached copy.
        QCOMPARE(log.texts(QStringLiteral("Project"), QtWarningMsg),
                 QStringList { QStringLiteral("Failed to create the cvp cache dir (%1)")
                                   .arg(path(QStringLiteral("sdk/.cache"))) });
    }

    void cacheCopyThatFails()
    {
        TestSupport::TinyVolume volume(path(QStringLiteral("sdk")));
        if (!volume.isMounted())
            QSKIP("mounting a tmpfs needs root");
        SpaceFs plenty(ws_->config.get());
        // The file system claims 2 to the power of 40 bytes, so the check for space passes
        // although the volume is small, and the copy itself is what fails.
        plenty.space = qint64(1) << 40;
        const QString packed = inProject(QStringLiteral("data.cvp"));
        QVERIFY(writeFile(packed, QByteArray(256 * 1024, 'p')));
        const QString cacheFile = path(QStringLiteral("sdk/.cache/data_k1.cvp"));
        LogCapture log;
        Pr::Private::storeInCvpCache(&plenty, packed, cacheFile);
        // The copy is made under a temporary name first, so a failed one never shows up under the
        // name that a later run would look for.
        QVERIFY(!QFileInfo::exists(cacheFile));
        const QStringList warnings = log.texts(QStringLiteral("Project"), QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        // The temporary name has a random part, so the message is matched by a pattern: 20 to 40
        // hex digits after ".tmp". Both paths are escaped because characters such as the dot have
        // a meaning in a pattern.
        const QRegularExpression expected(
            QStringLiteral(
                "^Failed to copy the cvp into the cache \\(%1 => %2\\.tmp[0-9a-f]{20,40}\\)$")
                .arg(QRegularExpression::escape(packed), QRegularExpression::escape(cacheFile)));
        QVERIFY2(expected.match(warnings.first()).hasMatch(), qPrintable(warnings.first()));
    }

    void randomHexSuffix()
    {
        // Lower-case hex digits only, so the suffix can be part of a file name on each platform
        // and cannot bring in a separator.
        const QRegularExpression hex(QStringLiteral("^[0-9a-f]{20,40}$"));
        QSet<QByteArray> seen;
        for (int i = 0; i < 200; ++i) {
            const QByteArray suffix = Pr::Private::randomHexSuffix();
            QVERIFY2(hex.match(QString::fromLatin1(suffix)).hasMatch(), suffix.constData());
            seen.insert(suffix);
        }
        // Of 200 suffixes at least 191 must differ. That is enough to catch a generator that
        // repeats itself.
        QVERIFY(seen.size() > 190);
    }

    // Paths the operations may write to.

    void relativePaths_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("inside");

        QTest::newRow("plain") << "data/a.txt" << true;
        // The dot and the empty path both stand for the folder itself, which counts as inside.
        QTest::newRow("the folder itself") << "." << true;
        QTest::newRow("empty") << "" << true;
        // What matters is that the path never rises above its start: this one goes down to 1, back
        // to 0 and down again. In data/../../b.txt the second step up would reach -1, so that one
        // is outside.
        QTest::newRow("climbs back in") << "data/../b.txt" << true;
        QTest::newRow("climbs out") << "../b.txt" << false;
        QTest::newRow("climbs out later") << "data/../../b.txt" << false;
        // Backslashes separate folders here as well, so a path in Windows style gets the same
        // answer on each platform.
        QTest::newRow("climbs out with backslashes") << "data\\..\\..\\b.txt" << false;
        QTest::newRow("only dots") << ".." << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("absolute with a backslash") << "\\etc\\passwd" << false;
        // A drive letter makes a path foreign to the project with or without a slash after it,
        // since C:Windows is relative to a folder on that drive and not to the project.
        QTest::newRow("drive letter") << "C:/Windows" << false;
        QTest::newRow("drive relative") << "C:Windows" << false;
        QTest::newRow("network share") << "//server/share" << false;
        // Two dots are a step up only when they are the whole name between separators; at the
        // start of a longer name they are ordinary characters.
        QTest::newRow("dots in a name") << "..data/x" << true;
    }

    void relativePaths()
    {
        QFETCH(QString, relative);
        QFETCH(bool, inside);
        // The function gets nothing but the text, no project folder, so it can judge only how a
        // path is written. Links are a matter for the checks that the steps make on the real
        // folder.
        QCOMPARE(Pr::Private::isRelativeInside(relative), inside);
    }
};

// Starts the tests with a core application only, so they run without a display. The included moc
// output has to follow the class, because Q_OBJECT is used in a source file here and not in a
// header.
QTEST_GUILESS_MAIN(tst_Steps)
#include "tst_steps.moc"
