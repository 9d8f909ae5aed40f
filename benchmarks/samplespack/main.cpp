// What a sign-in costs the samples packs: setProvider reads the samples metadata of every
// installed SDK into items, categories and samples on the GUI thread. 10 SDKs, each with 5 packs
// of 100 samples (5 categories of 20). Aim: under 200 ms.
//
//   bench_samplespack [QtTest options, e.g. -iterations 5 or a function name]
//
// Measured: setProvider alone (the median of 15 sign-ins is printed, each followed by a sign-out
// outside the measurement), and a sign-in with its sign-out under QBENCHMARK.

#include "app/project/ProjectCreator.h"
#include "app/samplespack/SamplesPackPresenter.h"
#include "app/settings/AppSettings.h"
#include "app/template/PipelineFactory.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/paths.h"
#include "navigation/navigationservice.h"
#include "notify/messagenotifyservice.h"
#include "package/providers.h"
#include "package/services.h"
#include "project/projectmanager.h"
#include "project/projectrunner.h"
#include "project/projecttaskmanager.h"
#include "testsupport/home.h"
#include "testsupport/restclient.h"
#include "testsupport/workspace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// 10 SDKs with 5 packs of 5 * 20 samples make 50 packs and 5,000 samples for each sign-in.
constexpr int Sdks = 10;
constexpr int Packs = 5;
constexpr int Categories = 5;
constexpr int SamplesPerCategory = 20;

// Only the pack's name depends on the argument: pack 3 is bench_pack_3, with the same categories
// and samples as the others. The text is put together without escaping, so whatever is inserted
// must already be valid XML.
QByteArray packMeta(int pack)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<meta>\n";
    xml += "<samples_pack name=\"bench_pack_" + QByteArray::number(pack) + "\">\n";
    // The version is the one initTestCase gives the fixture SDKs; change both together.
    xml += "<version>2.20.1</version><os>linux</os><title>Bench Pack</title>\n";
    // The description holds a nested element, so a reader has to cope with markup inside the text.
    xml += "<description>Samples of <b>everything</b>.</description>\n";
    xml += "<git_repo>https://example.com/bench</git_repo>\n";
    xml += "<images><card_image>samples/images/card.png</card_image></images>\n<categories>\n";
    // Declares cat0 to cat4, the ids that the samples below refer to; both loops must use the same
    // count.
    for (int c = 0; c < Categories; ++c) {
        xml += "<category id=\"cat" + QByteArray::number(c) + "\" name=\"Category "
            + QByteArray::number(c) + "\" img=\"samples/images/cat.png\"/>\n";
    }
    xml += "</categories>\n<samples>\n";
    for (int c = 0; c < Categories; ++c) {
        for (int s = 0; s < SamplesPerCategory; ++s) {
            // Category and position make the id unique within a pack: sample 7 of category 2 is
            // s2_7 and belongs to cat2. The same ids come back in every pack.
            const QByteArray id = "s" + QByteArray::number(c) + "_" + QByteArray::number(s);
            xml += "<sample category_id=\"cat" + QByteArray::number(c) + "\" id=\"" + id
                + "\" title=\"Sample " + id + "\">";
            xml += "<sdk_desc>What sample " + id + " shows.</sdk_desc>";
            xml += "<link_docs>https://example.com/docs/" + id + "</link_docs>";
            xml += "<tags><tag>one</tag><tag>two</tag></tags>";
            xml += "<exec>-arg " + id + "</exec></sample>\n";
        }
    }
    xml += "</samples>\n</samples_pack>\n</meta>\n";
    return xml;
}

// Returns false if the file cannot be opened, which includes a parent folder that could not be
// made, or if fewer bytes were written than given.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Both measured slots use the one presenter made in initTestCase, and each leaves it signed out
// through reset(), so they can run in either order or alone.
class bench_SamplesPack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void setProviderAlone();
    void signInAndOut();

private:
    // Members are destroyed in reverse order, and later ones keep raw pointers to earlier ones, so
    // the home folder comes first and the presenter last.
    QTemporaryDir home_;
    TestSupport::RestClient client_;
    std::unique_ptr<TestSupport::Workspace> workspace_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<Cf::AppSettings> appSettings_;
    std::unique_ptr<Pk::SdkProvider> sdkProvider_;
    std::unique_ptr<Pk::SdkService> sdkService_;
    std::unique_ptr<Pk::TemplateProvider> templateProvider_;
    std::unique_ptr<Pk::TemplateService> templateService_;
    std::unique_ptr<Pk::SamplesPackService> packService_;
    std::unique_ptr<App::Private::PipelineFactory> factory_;
    std::unique_ptr<Pr::ProjectManager> projects_;
    std::unique_ptr<Pr::ProjectRunner> runner_;
    std::unique_ptr<Pr::ProjectTaskManager> tasks_;
    std::unique_ptr<App::ProjectCreator> creator_;
    std::unique_ptr<Nav::NavigationService> navigation_;
    Utils::MessageNotifyService messages_;
    std::unique_ptr<App::SamplesPackPresenter> presenter_;
};

// Builds the services, then the SDKs with their packs, then the presenter. None of this is
// measured; a failed check here makes QtTest skip the measured slots.
void bench_SamplesPack::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    workspace_ = std::make_unique<TestSupport::Workspace>(QStringLiteral("benchsamplespack"));
    QVERIFY(workspace_->work.isValid());
    Fs::IFileSystem* fs = workspace_->fs.get();
    Cf::IConfigFile* config = workspace_->config.get();
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(fs, config);
    appSettings_ = std::make_unique<Cf::AppSettings>(config);
    // Never asked: the sign-in measured here does not fetch.
    sdkProvider_ = std::make_unique<Pk::SdkProvider>(client_.rest());
    sdkService_ = std::make_unique<Pk::SdkService>(fs, config, client_.rest());
    templateProvider_ = std::make_unique<Pk::TemplateProvider>(client_.rest());
    templateService_ = std::make_unique<Pk::TemplateService>(fs, config, client_.rest());
    packService_ = std::make_unique<Pk::SamplesPackService>(fs, config, client_.rest());
    factory_ = std::make_unique<App::Private::PipelineFactory>(
        templateProvider_.get(), templateService_.get(), registries_->templates.get(),
        sdkProvider_.get(), sdkService_.get(), registries_->sdks.get());
    projects_ = Pr::createProjectManager(fs, workspace_->settings.get());
    runner_ = std::make_unique<Pr::ProjectRunner>(fs, projects_.get(), registries_->provider.get(),
                                                  appSettings_.get());
    tasks_ = std::make_unique<Pr::ProjectTaskManager>(fs, registries_->provider.get());
    creator_ = std::make_unique<App::ProjectCreator>(tasks_.get(), factory_.get());
    navigation_ = std::make_unique<Nav::NavigationService>(QStringList { QStringLiteral("b") });

    for (int i = 0; i < Sdks; ++i) {
        FixtureSdk::Options options;
        options.version = QStringLiteral("2.20.1");
        // All ten SDKs have the same version; the internal id (sdk_bench0 to sdk_bench9) and the
        // folder set them apart.
        options.internalId = QStringLiteral("sdk_bench%1").arg(i);
        // Used twice: the builder gets it with the options, and the packs are written under the
        // same path below, for example sdk3/samples/packs/bench_pack_2.sample.
        options.samplesMetaPath = QStringLiteral("samples/packs");
        const QString folder = workspace_->path(QStringLiteral("sdk%1").arg(i));
        QVERIFY(FixtureSdk::build(folder, options));
        for (int p = 0; p < Packs; ++p) {
            QVERIFY(writeBytes(Fs::joinParts({ folder, options.samplesMetaPath,
                                               QStringLiteral("bench_pack_%1.sample").arg(p) }),
                               packMeta(p)));
        }
        // Registered only after its packs are written, so the folder is complete by the time the
        // registry sees it.
        QVERIFY(registries_->sdks->add(folder));
    }
    // The project registry is loaded once here and stays loaded until cleanupTestCase, so its cost
    // is in neither measurement.
    QVERIFY(projects_->init());
    presenter_ = std::make_unique<App::SamplesPackPresenter>(
        registries_->samplesPacks.get(), packService_.get(), registries_->sdks.get(),
        projects_.get(), runner_.get(), tasks_.get(), creator_.get(), &messages_, navigation_.get(),
        appSettings_.get(), config, fs);
}

void bench_SamplesPack::cleanupTestCase()
{
    // The presenter goes before the registry is unloaded, as it holds a pointer to it.
    presenter_.reset();
    projects_->deinit();
}

// Times by hand instead of with QBENCHMARK, because the sign-out has to follow every sign-in
// without being counted.
void bench_SamplesPack::setProviderAlone()
{
    std::vector<qint64> times;
    // An odd number of runs gives a true median: after sorting, times[7] has seven runs on either
    // side.
    for (int run = 0; run < 15; ++run) {
        QElapsedTimer timer;
        timer.start();
        // Creating the provider is an argument of the call and so is part of the measured time.
        presenter_->setProvider(new Pk::SamplesPackProvider(client_.rest()));
        times.push_back(timer.nsecsElapsed());
        // One row per pack and SDK, 50 in all: packs of the same name from different SDKs are not
        // merged, and no row is left over from the run before. The check comes after the time is
        // taken.
        QCOMPARE(presenter_->model()->rowCount(), Sdks * Packs);
        // Back to signed out, so the next run fills an empty presenter again.
        presenter_->reset();
    }
    std::sort(times.begin(), times.end());
    // The times are nanoseconds and 1e6 turns them into milliseconds: 150,000,000 becomes 150.0.
    // The sorting above makes the first entry the minimum and the last the maximum.
    qInfo("setProvider, %d SDKs x %d packs x %d samples: median %.1f ms, min %.1f ms, max %.1f ms",
          Sdks, Packs, Categories * SamplesPerCategory, times[times.size() / 2] / 1e6,
          times.front() / 1e6, times.back() / 1e6);
}

void bench_SamplesPack::signInAndOut()
{
    // reset() is inside the block so that each pass starts signed out; the figure is the sum of
    // both calls and not comparable with the median above. The -iterations option acts here, while
    // setProviderAlone keeps to its 15 runs.
    QBENCHMARK
    {
        presenter_->setProvider(new Pk::SamplesPackProvider(client_.rest()));
        presenter_->reset();
    }
}

// Creates the application before the test object, so members such as client_ are constructed with
// an application in place. The main.moc below is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(bench_SamplesPack)

#include "main.moc"
