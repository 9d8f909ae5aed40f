// What a sign-in costs the project list: the registry loads 200 projects, and the presenter
// fills the cards; the 300 "binaries" files of each are checked on a worker afterwards. Aim:
// 100 ms on the GUI thread for the fill.
//
//   bench_projectpresenter [QtTest options, e.g. -iterations 5 or a function name]
//
// Measured: a sign-in with the presenter (registry load, cards, dialog models: the GUI thread's
// part), the same until the binaries checks have reached the cards, and without the presenter
// (registry load only); the binaries check alone over the 200 projects.

#include "app/project/ProjectCreator.h"
#include "app/project/ProjectPresenter.h"
#include "app/project/private/ProjectModel.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "app/template/PipelineFactory.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "jobs/queue.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "project/core/projectfile.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "testsupport/home.h"
#include "testsupport/restclient.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

namespace {

// With the binaries below this makes 60,000 files on disk, all written once by initTestCase.
constexpr int Projects = 200;
constexpr int Binaries = 300;

// Creates the parent folders first; if that fails, the open fails too, so one result covers both.
// A short write counts as a failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The slots share the registry and its 200 projects, and each begins and ends signed out (after
// deinit), because only then does the next init() load anything. A new slot has to keep to that.
class bench_ProjectPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void signInWithPresenter();
    void signInUntilBinariesKnown();
    void signInWithoutPresenter();
    void binariesCheck();

private:
    void makePresenter();
    // Waits until the checks made on the job queue have reached the cards.
    static bool binariesKnown();

    // The order of the members matters: the objects below hold raw pointers to ones declared
    // earlier, and destruction runs from the bottom up. A new member belongs after everything it
    // points to.
    QTemporaryDir home_;
    TestSupport::RestClient client_;
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<Cf::AppSettings> appSettings_;
    std::unique_ptr<Pk::SdkProvider> sdkProvider_;
    std::unique_ptr<Pk::SdkService> sdkService_;
    std::unique_ptr<Pk::TemplateProvider> templateProvider_;
    std::unique_ptr<Pk::TemplateService> templateService_;
    std::unique_ptr<App::Private::PipelineFactory> factory_;
    std::unique_ptr<Pr::ProjectManager> projects_;
    std::unique_ptr<Pr::ProjectRunner> runner_;
    std::unique_ptr<Pr::ProjectTaskManager> tasks_;
    std::unique_ptr<App::ProjectCreator> creator_;
    std::unique_ptr<App::SettingsPresenter> settings_;
    Utils::MessageNotifyService messages_;
    // Outlives the presenters that fill it, so a slot can read the cards from here.
    App::Private::ProjectModel model_;
    std::unique_ptr<App::ProjectPresenter> presenter_;
    // The ids the registry gave out on add(), which binariesCheck asks for one by one.
    QStringList ids_;
};

// Runs once before the measured slots; if a check in it fails, QtTest skips them all. The home
// folder is isolated first, before any service is made.
void bench_ProjectPresenter::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("benchpresenter"));
    QVERIFY(workspace_->work.isValid());
    Fs::IFileSystem* fs = workspace_->fs.get();
    Cf::IConfigFile* config = workspace_->config.get();
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(fs, config);
    appSettings_ = std::make_unique<Cf::AppSettings>(config);
    // Never asked: every SDK is installed.
    sdkProvider_ = std::make_unique<Pk::SdkProvider>(client_.rest());
    sdkService_ = std::make_unique<Pk::SdkService>(fs, config, client_.rest());
    templateProvider_ = std::make_unique<Pk::TemplateProvider>(client_.rest());
    templateService_ = std::make_unique<Pk::TemplateService>(fs, config, client_.rest());
    factory_ = std::make_unique<App::Private::PipelineFactory>(
        templateProvider_.get(), templateService_.get(), registries_->templates.get(),
        sdkProvider_.get(), sdkService_.get(), registries_->sdks.get());
    projects_ = Pr::createProjectManager(fs, workspace_->settings.get());
    runner_ = std::make_unique<Pr::ProjectRunner>(fs, projects_.get(), registries_->provider.get(),
                                                  appSettings_.get());
    tasks_ = std::make_unique<Pr::ProjectTaskManager>(fs, registries_->provider.get());
    creator_ = std::make_unique<App::ProjectCreator>(tasks_.get(), factory_.get());
    settings_ = std::make_unique<App::SettingsPresenter>(fs, appSettings_.get(),
                                                         registries_->provider.get());

    FixtureSdk::Options options;
    options.templates = { Pr::AppTemplate::Empty };
    const QString sdkFolder = workspace_->path(QStringLiteral("sdk"));
    QVERIFY(FixtureSdk::build(sdkFolder, options));
    const auto sdkId = registries_->sdks->add(sdkFolder);
    // Checks such as this one leave the slot on failure, so the optional is not dereferenced while
    // empty.
    QVERIFY(sdkId);
    // The record is read back from the registry, so the project files name the SDK as the registry
    // knows it.
    const auto sdk = registries_->provider->getSdk(QString::fromLatin1(*sdkId));
    QVERIFY(sdk);

    // Adding needs a signed-in registry. The projects added here are still known after deinit(),
    // which the row count in signInWithPresenter relies on.
    QVERIFY(projects_->init());
    for (int i = 0; i < Projects; ++i) {
        // Padded to three digits, so project 7 is P007 and names sort in number order.
        const QString name = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        const QString folder = workspace_->path(QStringLiteral("projects/") + name);
        Pr::Project project;
        project.id = Pr::generateProjectId();
        project.settings.name = name;
        project.osSdk(Utils::Host::osType()).sdk = *sdk;
        Pr::FileList files;
        for (int j = 0; j < Binaries; ++j) {
            const QString file = QStringLiteral("bin/lib%1.so").arg(j, 3, 10, QLatin1Char('0'));
            // The tag puts the file on the project's "binaries" list. One byte per file is enough,
            // as the files only have to be there.
            files.addTag(file, QStringLiteral("binaries"));
            QVERIFY(writeBytes(Fs::join(folder, file), "x"));
        }
        // Written after the loop because the list of tagged files goes into it.
        const QString projectFile = Fs::join(folder, name + QStringLiteral(".project"));
        QVERIFY(
            writeBytes(projectFile,
                       QJsonDocument(Pr::toJson(project, files)).toJson(QJsonDocument::Indented)));
        const auto id = projects_->add(projectFile);
        QVERIFY2(id, qPrintable(projectFile));
        ids_ << *id;
    }
    // Leaves the registry signed out, so the first measured init() is a real load.
    projects_->deinit();
}

void bench_ProjectPresenter::cleanupTestCase()
{
    // Matters when a slot fails halfway and returns before its own reset: the presenter still goes
    // while the services it uses exist.
    presenter_.reset();
}

// Gives up after 60 seconds and returns false. The wait keeps the event loop running, so the GUI
// thread can take in results meanwhile.
bool bench_ProjectPresenter::binariesKnown()
{
    if (!QTest::qWaitFor([] { return Tbb::Queue::instance()->isIdle(); }, 60000))
        return false;
    // An idle queue only means the workers are done; their last results may still be waiting as
    // posted events, which this delivers.
    QCoreApplication::sendPostedEvents();
    return true;
}

// Called outside the measured blocks, while signed out, so that the presenter's construction is
// not timed but its reaction to init() is.
void bench_ProjectPresenter::makePresenter()
{
    presenter_ = std::make_unique<App::ProjectPresenter>(
        projects_.get(), registries_->provider.get(), sdkProvider_.get(), tasks_.get(),
        creator_.get(), runner_.get(), workspace_->fs.get(), workspace_->config.get(),
        settings_.get(), &messages_, &model_);
}

void bench_ProjectPresenter::signInWithPresenter()
{
    makePresenter();
    // The sign-out has to be in the block, or a second pass would find the registry loaded; the
    // figure is therefore load plus unload. Nothing here waits for the checks on the worker.
    QBENCHMARK
    {
        QVERIFY(projects_->init());
        projects_->deinit();
    }
    // One more sign-in, unmeasured, shows that the presenter did fill the cards: 200 rows, each
    // valid once the checks are in.
    QVERIFY(projects_->init());
    QVERIFY(binariesKnown());
    QCOMPARE(model_.rowCount(), Projects);
    for (int row = 0; row < model_.rowCount(); ++row)
        QVERIFY(model_.index(row, 0).data(App::Private::ProjectModel::ValidRole).toBool());
    projects_->deinit();
    presenter_.reset();
}

void bench_ProjectPresenter::signInUntilBinariesKnown()
{
    makePresenter();
    // Differs from signInWithPresenter only by the wait. That wait polls, so the figure is no
    // finer than its polling step.
    QBENCHMARK
    {
        QVERIFY(projects_->init());
        QVERIFY(binariesKnown());
        projects_->deinit();
    }
    presenter_.reset();
}

void bench_ProjectPresenter::signInWithoutPresenter()
{
    // The slots above drop their presenter at the end, so only the registry reacts here; the
    // difference to signInWithPresenter is the presenter's share.
    QBENCHMARK
    {
        QVERIFY(projects_->init());
        projects_->deinit();
    }
}

void bench_ProjectPresenter::binariesCheck()
{
    QVERIFY(projects_->init());
    // Runs on the calling thread, with the load and unload kept outside. value_or(false) makes an
    // error fail like a missing binary, and qAsConst keeps the loop from detaching the list.
    QBENCHMARK
    {
        for (const QString& id : qAsConst(ids_))
            QVERIFY(projects_->hasBinaries(id).value_or(false));
    }
    projects_->deinit();
}

QTEST_MAIN(bench_ProjectPresenter)

#include "main.moc"
