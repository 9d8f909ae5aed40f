// bench_projectcreate: makes a large fixture SDK (about 20,000 files and 1 GB, shipping its packed
// archives) with the fixture SDK builder, creates a project from it through the task manager,
// then copies the project folder with "cp -r" on the same disk, and prints both times, their
// ratio, the project's file count and bytes, the peak memory and the time the create plan took
// on the GUI thread. Usage: bench_projectcreate [--files N] [--bytes B] [--work FOLDER] [--keep]

#include "fixtureregistries.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "project/packageprovider.h"
#include "project/projecttaskmanager.h"
#include "testsupport/home.h"

#include <QCommandLineParser>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <sys/resource.h>

namespace {

// Totals over files only; folders add neither to the count nor to the bytes.
struct Tree
{
    qint64 files = 0;
    qint64 bytes = 0;
};

Tree measure(const QString& folder)
{
    Tree tree;
    // Hidden is needed for dot files, which the iterator would otherwise leave out. Linked folders
    // are not entered, and a link to a file counts with the size of its target. A folder that does
    // not exist gives zero for both totals.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++tree.files;
        tree.bytes += it.fileInfo().size();
    }
    return tree;
}

// User plus system time since the process began, so callers subtract two readings. RUSAGE_SELF
// covers all threads of this process, RUSAGE_CHILDREN only child processes that have ended and
// been waited for. 2 s and 500,000 us give 2000 + 500 = 2500 ms.
double processorMs(int who)
{
    rusage usage {};
    getrusage(who, &usage);
    const auto ms
        = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

} // namespace

// The steps depend on their order: build the SDK, flush, register it, create the project, flush,
// copy, report. A failed preparation or copy ends with exit code 1 and a message on stderr; the
// results go to stdout.
int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption files(QStringLiteral("files"), QStringLiteral("Extra SDK files."),
                                   QStringLiteral("count"), QStringLiteral("20000"));
    // The default is 1024 * 1024 * 1024 bytes. Both numbers are handed to the builder as text,
    // without being parsed here.
    const QCommandLineOption bytes(QStringLiteral("bytes"), QStringLiteral("Their total size."),
                                   QStringLiteral("bytes"), QStringLiteral("1073741824"));
    const QCommandLineOption work(QStringLiteral("work"),
                                  QStringLiteral("Folder for the SDK and projects."),
                                  QStringLiteral("folder"));
    const QCommandLineOption keep(QStringLiteral("keep"),
                                  QStringLiteral("Leave the SDK and the projects in place, to "
                                                 "compare the trees of two builds."));
    parser.addOptions({ files, bytes, work, keep });
    parser.process(app);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QTemporaryDir home;
    // With --work, Qt replaces the X's by a unique suffix, so kept runs do not collide in one
    // folder. The given folder must exist already, since only the last path part is created;
    // otherwise the directory is invalid and the run ends below.
    std::unique_ptr<QTemporaryDir> workDir = parser.isSet(work)
        ? std::make_unique<QTemporaryDir>(
            Fs::join(parser.value(work), QStringLiteral("bench-XXXXXX")))
        : std::make_unique<QTemporaryDir>();
    if (!TestSupport::isolateHome(home) || !workDir->isValid()) {
        err << "bench_projectcreate: no temporary folders\n";
        return 1;
    }
    workDir->setAutoRemove(!parser.isSet(keep));
    const QString root = workDir->path();
    if (parser.isSet(keep))
        out << "kept in " << root << "\n";
    const QString sdkFolder = Fs::join(root, QStringLiteral("sdk"));

    // The builder runs as a process of its own, so its memory and processor time stay out of the
    // RUSAGE_SELF readings.
    QProcess builder;
    builder.setProcessChannelMode(QProcess::ForwardedChannels);
    builder.start(QStringLiteral(QUILLANE_FIXTURESDK_PROGRAM),
                  { sdkFolder, QStringLiteral("--internal-version"), QStringLiteral("58"),
                    QStringLiteral("--version"), QStringLiteral("2.21.0"),
                    QStringLiteral("--binaries"), QStringLiteral("--ide-templates"),
                    QStringLiteral("--packed-archives"), QStringLiteral("--content-files"),
                    parser.value(files), QStringLiteral("--content-bytes"), parser.value(bytes) });
    // -1 waits without a limit, as writing a large SDK can outlast the default of 30 seconds. A
    // program that cannot be started also makes the wait return false.
    if (!builder.waitForFinished(-1) || builder.exitCode() != 0) {
        err << "bench_projectcreate: the fixture SDK builder failed\n";
        return 1;
    }
    // The SDK's files come from the page cache in both runs alike, and neither run pays for
    // writing back what came before it.
    const Tree sdkTree = measure(sdkFolder);
    QProcess::execute(QStringLiteral("sync"), {});

    // Declared before the file system, the registries and the manager, which work through raw
    // pointers to it or to each other: locals are destroyed in reverse order, so each outlives its
    // users.
    auto config = TestSupport::freshConfigFile(QStringLiteral("bench-projectcreate"));
    Fs::FileSystem fs(config.get());
    FixtureSdk::PackageRegistries registries(&fs, config.get());
    // A failed registration and an empty id both end up as an empty array, so one check covers
    // them.
    const QByteArray sdkId = registries.sdks->add(sdkFolder).value_or(QByteArray());
    if (sdkId.isEmpty()) {
        err << "bench_projectcreate: the SDK was not registered\n";
        return 1;
    }
    Pr::ProjectTaskManager manager(&fs, registries.provider.get());
    manager.setSystemScreenSize(QSize(1920, 1080));

    Pr::Config project;
    project.id = QStringLiteral("bench");
    project.name = QStringLiteral("Bench");
    // SDK, project and copy all lie under root, which keeps the creation and "cp -r" on the same
    // disk.
    project.path = Fs::join(root, QStringLiteral("projects/Bench"));
    project.sdkId = sdkId;
    project.appApi = Pr::AppApi::Cpp_CMake;
    project.appTemplates = { Pr::AppTemplate::Empty };
    project.videoSettings = Pr::VideoSettings();

    // Processor time alongside the wall time: on a busy machine the wall time mostly measures the
    // other work, the processor time what each side itself did.
    const double createCpuStart = processorMs(RUSAGE_SELF);
    QElapsedTimer total;
    // Stays -1, and is printed so, if the manager does not announce a start.
    qint64 planMs = -1;
    bool ended = false;
    // Reads total by reference, so the timer has to be running before the task is created.
    QObject::connect(&manager, &Pr::ProjectTaskManager::taskStarted, &app,
                     [&] { planMs = total.elapsed(); });
    // The first of the three outcomes ends the wait. They can share a loop because their member
    // pointers have one type; the lambda ignores the signal's arguments.
    for (auto signal :
         { &Pr::ProjectTaskManager::taskFinished, &Pr::ProjectTaskManager::taskCancelled,
           &Pr::ProjectTaskManager::taskRefused })
        QObject::connect(&manager, signal, &app, [&] {
            ended = true;
            app.quit();
        });
    total.start();
    manager.createNewProjectTask(project, Fs::join(project.path, QStringLiteral("Bench.project")));
    // An outcome may already be signalled during the call above, and quit() has no effect before
    // exec() runs. Without the flag the loop would then wait forever.
    if (!ended)
        app.exec();
    const qint64 createMs = total.elapsed();
    const double createCpuMs = processorMs(RUSAGE_SELF) - createCpuStart;
    // Flushes the new project so that the copy does not compete with its write-back. The creation
    // time was read before this and leaves the flush out.
    QProcess::execute(QStringLiteral("sync"), {});

    // Must not exist yet: given an existing target, cp would put the project in a subfolder of it.
    const QString copy = Fs::join(root, QStringLiteral("copy"));
    // The children's time already includes the builder and both sync runs; subtracting this
    // reading leaves cp alone.
    const double copyCpuStart = processorMs(RUSAGE_CHILDREN);
    QElapsedTimer copyTimer;
    copyTimer.start();
    const int cp
        = QProcess::execute(QStringLiteral("cp"), { QStringLiteral("-r"), project.path, copy });
    const qint64 copyMs = copyTimer.elapsed();
    const double copyCpuMs = processorMs(RUSAGE_CHILDREN) - copyCpuStart;
    // Also catches the negative values execute() returns when cp cannot start or crashes.
    if (cp != 0) {
        err << "bench_projectcreate: cp -r failed\n";
        return 1;
    }

    // Counted only now, so that walking the tree falls into neither measured time.
    const Tree projectTree = measure(project.path);
    rusage usage {};
    // The highest value this process reached over its whole life, in KiB on Linux; the builder and
    // cp are not in it.
    getrusage(RUSAGE_SELF, &usage);
    // Above 1 the creation is slower than the copy: 3000 ms against 2000 ms gives 1.5. A copy time
    // of 0 prints 0 instead of dividing by it.
    out << "SDK: " << sdkTree.files << " files, " << sdkTree.bytes << " bytes\n"
        << "project: " << projectTree.files << " files, " << projectTree.bytes << " bytes\n"
        << "create plan on the GUI thread: " << planMs << " ms\n"
        << "create through the task manager: " << createMs << " ms\n"
        << "cp -r of the project folder: " << copyMs << " ms\n"
        << "ratio create / cp -r: " << (copyMs > 0 ? double(createMs) / double(copyMs) : 0.0)
        << "\n"
        << "processor time (user + system), create: " << qRound64(createCpuMs)
        << " ms, cp -r: " << qRound64(copyCpuMs)
        << " ms, ratio: " << (copyCpuMs > 0 ? createCpuMs / copyCpuMs : 0.0) << "\n"
        << "peak memory (max RSS): " << usage.ru_maxrss << " KiB\n";
    return 0;
}
