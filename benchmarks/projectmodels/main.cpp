// Cost of the project list's and the project dialogs' reactions; the aim for the first two is one
// frame (16 ms).
//
//   bench_projectmodels [QtTest options, e.g. -iterations 20 or a function name]
//
// Measured: one thumbnail refresh pass over 1,000 project rows, half of them with a thumbnail
// file; a new installed-SDK list over 1,000 project rows; one SDK written to the API filter of a
// demo whose folder holds 20,000 files.

#include "app/project/private/ChoiceModels.h"
#include "app/project/private/OptionFilterModels.h"
#include "app/project/private/ProjectModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int Rows = 1000;
constexpr int DemoFiles = 20000;

Pr::Sdk sdk(const QString& version, quint16 internalVersion = 57)
{
    Pr::Sdk record;
    record.id = QStringLiteral("sdk-") + version;
    record.name = QStringLiteral("Corvane SDK");
    record.version = version;
    record.internalVersion = internalVersion;
    return record;
}

bool touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

class bench_ProjectModels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void refreshThumbnails();
    void setSdks();
    void apiFilterSdkWrite();

private:
    void fillProjects(App::Private::ProjectModel& model);

    QTemporaryDir dir_;
};

void bench_ProjectModels::initTestCase()
{
    QVERIFY(dir_.isValid());
    for (int i = 0; i < Rows; i += 2) {
        QVERIFY(touch(dir_.filePath(QStringLiteral("p%1/data/.thumbnails/World.png").arg(i))));
    }
}

void bench_ProjectModels::fillProjects(App::Private::ProjectModel& model)
{
    for (int i = 0; i < Rows; ++i) {
        Pr::Project project;
        project.settings.name = QStringLiteral("Project %1").arg(i);
        project.settings.defaultWorld = QStringLiteral("World");
        project.osSdk(Utils::Host::osType()).sdk = sdk(QStringLiteral("2.%1.0").arg(10 + i % 10));
        model.addProject(QStringLiteral("id%1").arg(i), project,
                         dir_.filePath(QStringLiteral("p%1").arg(i)), true);
    }
}

void bench_ProjectModels::refreshThumbnails()
{
    App::Private::ProjectModel model;
    fillProjects(model);
    QBENCHMARK
    {
        model.refreshThumbnails();
    }
}

void bench_ProjectModels::setSdks()
{
    App::Private::ProjectModel model;
    fillProjects(model);
    const QVector<Pr::Sdk> installed { sdk("2.15.0"), sdk("2.19.1"), sdk("2.21.0") };
    QBENCHMARK
    {
        model.setSdks(installed);
    }
}

void bench_ProjectModels::apiFilterSdkWrite()
{
    // A custom-application demo without a project file or CMake list: every walk goes to the end.
    const QString demoFolder = dir_.filePath(QStringLiteral("demo"));
    for (int i = 0; i < DemoFiles; ++i) {
        QVERIFY(touch(QStringLiteral("%1/d%2/file%3.txt").arg(demoFolder).arg(i / 500).arg(i)));
    }
    Pr::Demo demo;
    demo.name = QStringLiteral("demo");
    demo.customApp = QStringLiteral("app");
    demo.path = demoFolder;

    App::Private::AppApiModel apis;
    App::Private::AppApiFilterModel filter;
    filter.setSourceModel(&apis);
    filter.setDemo(QVariant::fromValue(demo));
    const QVariant record = QVariant::fromValue(sdk("2.20.0"));
    QBENCHMARK
    {
        filter.setSdk(record);
    }
}

QTEST_MAIN(bench_ProjectModels)

#include "main.moc"
