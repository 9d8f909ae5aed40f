/*
 * Checks the sample presenter: which samples of a selected SDK it lists, and what running, editing
 * or opening one does. init() builds a chain of config, file system, settings, registries and
 * presenter for each test row, and addSdk() writes a fixture SDK to disk and registers it. After
 * selectSdk() the tests read the four models or act on a sample. The effects are caught in two
 * places: file URLs arrive in a UrlSink, and started programs write a record to a file named by an
 * environment variable.
 */
#include "app/sample/SamplePresenter.h"
#include "app/sample/SamplesModel.h"
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "config/configfile.h"
#include "fixtureprograms.h"
#include "fixtureregistries.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "fs/paths.h"
#include "testsupport/home.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using App::SamplePresenter;
using App::Private::SamplesModel;
using FixtureSdk::FixtureSamples;

namespace {

// Takes the file URLs that would otherwise go to the desktop. QDesktopServices calls the slot by
// its name, so open() has to remain an invokable slot taking a QUrl, and the text "open" in
// initTestCase() has to match it.
class UrlSink : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

// "section:sample" of every listed sample, in model order.
QStringList listed(const QAbstractItemModel* model)
{
    QStringList result;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const auto samples = index.data(SamplesModel::SamplesRole).value<QVector<Pr::Sample>>();
        for (const Pr::Sample& sample : samples)
            result << index.data(SamplesModel::NameRole).toString() + QLatin1Char(':')
                    + sample.name;
    }
    return result;
}

// The first match in model order wins. Without one the result is a default Sample, so a caller
// learns of a missing name only from its later checks.
Pr::Sample findSample(const QAbstractItemModel* model, const QString& name)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const auto samples
            = model->index(row, 0).data(SamplesModel::SamplesRole).value<QVector<Pr::Sample>>();
        for (const Pr::Sample& sample : samples) {
            if (sample.name == name)
                return sample;
        }
    }
    return {};
}

} // namespace

class tst_SamplePresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void listsTheSdksSamples();
    void keepsSamplesWithFiles_data();
    void keepsSamplesWithFiles();
    void selectionFollowsTheId();
    void runnableAndEditable_data();
    void runnableAndEditable();
    void openFolder_data();
    void openFolder();
    void runAndEditStartTheirPrograms();
    void editOpensTheIdeProject();
    void selectSdkBenchmark();

private:
    QString sdkFolder(const QString& name) const
    {
        return home_.filePath(QStringLiteral("sdks/") + name);
    }
    // Returns an empty id on failure, which callers check before they select the SDK.
    QByteArray addSdk(const QString& name, const FixtureSdk::Options& options);
    QString nextRecord();
    std::optional<FixtureSdk::StandInRecord> waitForRecord(const QString& file);

    // Declared first and so destroyed last: the folder with the SDKs and records outlives the
    // objects below that work in it.
    QTemporaryDir home_;
    UrlSink urls_;
    // Goes up for each data row and ends up in the SDK folder's name, so a row never finds files
    // from the row before.
    int counter_ = 0;
    int records_ = 0;
    // From here on the members are listed in the order init() makes them. Each is handed raw
    // pointers to ones above it, so a new member belongs below whatever it uses.
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Cf::AppSettings> appSettings_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<App::SettingsPresenter> settings_;
    std::unique_ptr<SamplePresenter> presenter_;
};

void tst_SamplePresenter::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
    // The handler counts for the whole process and points to urls_, so cleanupTestCase() takes it
    // out again while that object still exists.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls_, "open");
}

void tst_SamplePresenter::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // Ends the redirection that nextRecord() left in the environment.
    qunsetenv(FixtureSdk::recordVariable().constData());
}

// Runs before each data row, so an SDK registered by one row is not in the registries of the next.
void tst_SamplePresenter::init()
{
    ++counter_;
    config_ = TestSupport::freshConfigFile(QStringLiteral("samples"));
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    appSettings_ = std::make_unique<Cf::AppSettings>(config_.get());
    registries_ = std::make_unique<FixtureSdk::PackageRegistries>(fs_.get(), config_.get());
    settings_ = std::make_unique<App::SettingsPresenter>(fs_.get(), appSettings_.get(),
                                                         registries_->provider.get());
    presenter_ = std::make_unique<SamplePresenter>(fs_.get(), registries_->provider.get(),
                                                   settings_.get());
    // The sink outlives single tests, and they compare its whole list, so it has to start empty.
    urls_.opened.clear();
}

// The reverse of init(): the presenter goes first, because it holds pointers to the settings, the
// provider and the file system. Resetting config_ earlier would leave the objects above it
// pointing at a destroyed one.
void tst_SamplePresenter::cleanup()
{
    presenter_.reset();
    settings_.reset();
    registries_.reset();
    appSettings_.reset();
    fs_.reset();
    config_.reset();
}

QByteArray tst_SamplePresenter::addSdk(const QString& name, const FixtureSdk::Options& options)
{
    // In the third row, for example, "filter" becomes "filter3". keepsSamplesWithFiles() builds
    // the same name to find the folder, so both places must change together.
    const QString folder = sdkFolder(name + QString::number(counter_));
    if (!FixtureSdk::build(folder, options))
        return {};
    // A folder that was built but not accepted by the registry gives an empty id too, just like a
    // failed build.
    return registries_->sdks->add(folder).value_or(QByteArray());
}

// Must be called before the program is started, since a child process gets its environment at that
// moment. The fresh file name for each start keeps a record of an earlier program from being taken
// for the new one.
QString tst_SamplePresenter::nextRecord()
{
    const QString file = home_.filePath(QStringLiteral("record-%1.txt").arg(++records_));
    qputenv(FixtureSdk::recordVariable().constData(), QFile::encodeName(file));
    return file;
}

// Tries to read the record again and again while events are processed, for up to 20 seconds. A
// file that is missing or cannot be read yet counts as not written, and running out of time gives
// nullopt.
std::optional<FixtureSdk::StandInRecord> tst_SamplePresenter::waitForRecord(const QString& file)
{
    std::optional<FixtureSdk::StandInRecord> record;
    const bool written = QTest::qWaitFor(
        [&] { return (record = FixtureSdk::readStandInRecord(file)).has_value(); }, 20000);
    return written ? record : std::nullopt;
}

// The fixture SDK holds a script and a C++ sample and no C# or integration metadata: those two
// kinds stay empty, the others list their one category.
void tst_SamplePresenter::listsTheSdksSamples()
{
    const QByteArray id = addSdk(QStringLiteral("full"), FixtureSdk::withSamples({}));
    QVERIFY(!id.isEmpty());
    presenter_->selectSdk(id);
    QVERIFY(presenter_->selectedSdk());
    const QString folder = presenter_->selectedSdk()->path;

    QCOMPARE(listed(presenter_->cvnModel()), QStringList { "basics:hello" });
    QCOMPARE(listed(presenter_->cppModel()), QStringList { "api:hello_api" });
    // The models are handed out as plain item models, so "empty" is read by name through the
    // property system.
    QVERIFY(presenter_->csModel()->property("empty").toBool());
    QVERIFY(presenter_->thirdpartyModel()->property("empty").toBool());

    const QModelIndex basics = presenter_->cvnModel()->index(0, 0);
    QCOMPARE(basics.data(SamplesModel::TitleRole).toString(), QStringLiteral("Basics"));
    QCOMPARE(basics.data(SamplesModel::DescriptionRole).toString(), QStringLiteral("First steps"));
    // The metadata's picture path is relative to the SDK, and the model makes a full file URL of
    // it.
    QCOMPARE(basics.data(SamplesModel::ImageRole).toUrl(),
             QUrl::fromLocalFile(folder + QStringLiteral("/data/samples/.meta/basics.png")));
    const Pr::Sample hello = findSample(presenter_->cvnModel(), QStringLiteral("hello"));
    QCOMPARE(hello.type, Pr::Sample::Type::Script);
    QCOMPARE(hello.title, QStringLiteral("Hello"));
    // The arguments are listed as they stand in the metadata; the dash before the first one is
    // added when the script is run.
    QCOMPARE(hello.args, QStringLiteral("hello 1"));
}

// Each row gives the metadata, the files and folders that exist in the SDK, and the
// "section:sample" entries that remain.
void tst_SamplePresenter::keepsSamplesWithFiles_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("expected");

    // With s/cs, s/here and s/c1 on disk, "gone" is dropped from section a, and section b
    // disappears with its single sample. What is left is a:here, a:cs and c:c1. That s/cs is a
    // file while the other two are folders makes no difference.
    const QByteArray twoSections
        = "<samples><section name=\"a\"><sample type=\"cpp\" name=\"gone\" path=\"s/gone\"/>"
          "<sample type=\"cpp\" name=\"here\" path=\"s/here\"/>"
          "<sample type=\"csharp\" name=\"cs\" path=\"s/cs\"/></section>"
          "<section name=\"b\"><sample type=\"cpp\" name=\"b1\" path=\"s/b1\"/></section>"
          "<section name=\"c\"><sample type=\"cpp\" name=\"c1\" path=\"s/c1\"/></section>"
          "</samples>";
    QTest::newRow("missing samples and sections dropped")
        << twoSections << QStringList { "s/cs" } << QStringList { "s/here", "s/c1" }
        << QStringList { "a:here", "a:cs", "c:c1" };
    QTest::newRow("nothing there")
        << twoSections << QStringList() << QStringList() << QStringList();

    // A script's path is written without its ending, so the file looked for is
    // data/samples/a/b.cpp. Neither a file nor a folder at the bare path will do.
    const QByteArray script = "<samples><section name=\"a\">"
                              "<sample type=\"script\" name=\"b\" path=\"data/samples/a/b\"/>"
                              "</section></samples>";
    QTest::newRow("script without its .cpp")
        << script << QStringList { "data/samples/a/b" } << QStringList() << QStringList();
    QTest::newRow("script folder only")
        << script << QStringList() << QStringList { "data/samples/a/b" } << QStringList();
    QTest::newRow("script with its .cpp") << script << QStringList { "data/samples/a/b.cpp" }
                                          << QStringList() << QStringList { "a:b" };

    // Type names are compared with case. The folder s/x exists, so the unknown type alone is what
    // drops x, while y stays.
    QTest::newRow("type with a capital")
        << QByteArray("<samples><section name=\"a\"><sample type=\"Cpp\" name=\"x\" path=\"s/x\"/>"
                      "<sample type=\"cpp\" name=\"y\" path=\"s/y\"/></section></samples>")
        << QStringList() << QStringList { "s/x", "s/y" } << QStringList { "a:y" };
    // The folder exists and the sample's start tag is whole, yet nothing is listed: metadata that
    // breaks off is dropped altogether, not used up to the break.
    QTest::newRow("broken") << QByteArray(
        "<samples><section name=\"a\"><sample type=\"cpp\" name=\"y\" path=\"s/y\">")
                            << QStringList() << QStringList { "s/y" } << QStringList();
    // The sections are accepted only inside a samples element, even when everything within them is
    // valid.
    QTest::newRow("no samples element")
        << QByteArray("<other><section name=\"a\"><sample type=\"cpp\" name=\"y\" path=\"s/y\"/>"
                      "</section></other>")
        << QStringList() << QStringList { "s/y" } << QStringList();
}

// Read through the script kind's file; the rules do not depend on which file a sample is in.
void tst_SamplePresenter::keepsSamplesWithFiles()
{
    QFETCH(QByteArray, xml);
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, expected);

    FixtureSdk::Options options;
    // Index 2 is the metadata file whose samples appear in cvnModel(), which is the model read
    // below.
    options.samplesMeta.insert(FixtureSdk::samplesMetaPaths().at(2), xml);
    options.sampleFiles = files;
    const QByteArray id = addSdk(QStringLiteral("filter"), options);
    QVERIFY(!id.isEmpty());
    const QString folder = sdkFolder(QStringLiteral("filter") + QString::number(counter_));
    // These folders are made after the SDK is registered and before it is selected, so the listing
    // has to look at the disk no earlier than the selection.
    for (const QString& sub : folders)
        QVERIFY(QDir().mkpath(Fs::join(folder, sub)));

    presenter_->selectSdk(id);
    QCOMPARE(listed(presenter_->cvnModel()), expected);
    // The C++ and C# samples above came from the script kind's file, and they stay in that file's
    // model instead of moving to the one for their type.
    QVERIFY(presenter_->cppModel()->property("empty").toBool());
    // None of these categories names a picture: none is shown, not the SDK folder.
    for (int row = 0; row < presenter_->cvnModel()->rowCount(); ++row)
        QVERIFY(
            presenter_->cvnModel()->index(row, 0).data(SamplesModel::ImageRole).toUrl().isEmpty());
}

// Clearing happens only when an SDK was selected; an empty or unknown id selects none.
void tst_SamplePresenter::selectionFollowsTheId()
{
    const QByteArray id = addSdk(QStringLiteral("select"), FixtureSdk::withSamples({}));
    QVERIFY(!id.isEmpty());
    QVector<std::shared_ptr<QSignalSpy>> spies;
    // The models come as QAbstractItemModel, which has no updated() member, so the signal is
    // connected by its text.
    for (QAbstractItemModel* model : { presenter_->cppModel(), presenter_->csModel(),
                                       presenter_->cvnModel(), presenter_->thirdpartyModel() })
        spies << std::make_shared<QSignalSpy>(model, SIGNAL(updated()));
    const auto counts = [&] {
        QVector<int> result;
        for (const auto& spy : spies)
            result << spy->count();
        return result;
    };

    presenter_->selectSdk("unknown");
    QVERIFY(!presenter_->selectedSdk());
    // QVector<int>(4, n) is n for each of the four models, so the models are expected to update in
    // step.
    QCOMPARE(counts(), QVector<int>(4, 0));

    presenter_->selectSdk(id);
    QCOMPARE(counts(), QVector<int>(4, 1));
    presenter_->selectSdk(id);
    // Selecting the same SDK again is not skipped: it clears and then fills, two updates on top of
    // the first, so 1 becomes 3.
    QCOMPARE(counts(), QVector<int>(4, 3));
    QCOMPARE(listed(presenter_->cvnModel()), QStringList { "basics:hello" });

    presenter_->selectSdk({});
    QVERIFY(!presenter_->selectedSdk());
    // An empty id clears without filling, which adds one update and makes 4.
    QCOMPARE(counts(), QVector<int>(4, 4));
    for (QAbstractItemModel* model : { presenter_->cppModel(), presenter_->csModel(),
                                       presenter_->cvnModel(), presenter_->thirdpartyModel() })
        QCOMPARE(model->rowCount(), 0);

    presenter_->selectSdk({});
    // Nothing was selected any more, so there was nothing to clear and the count stays.
    QCOMPARE(counts(), QVector<int>(4, 4));
}

// The host system and the sample type are stored as int and cast back in the test. The host is a
// value given to the presenter, so the Windows rows run on other systems as well.
void tst_SamplePresenter::runnableAndEditable_data()
{
    QTest::addColumn<int>("host");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("runnable");
    QTest::addColumn<bool>("editable");

    const int cpp = int(Pr::Sample::Type::Cpp);
    const int cs = int(Pr::Sample::Type::CSharp);
    const int script = int(Pr::Sample::Type::Script);
    // A script needs no files of its own here, because it is run and edited by the SDK's programs.
    QTest::newRow("script") << int(Utils::Linux) << script << QStringList() << true << true;
    // The two answers do not depend on each other: a Makefile is enough to edit on Linux, while
    // running needs the built program.
    QTest::newRow("C++ without its program")
        << int(Utils::Linux) << cpp << QStringList { "Makefile" } << false << true;
    QTest::newRow("C++ with its program")
        << int(Utils::Linux) << cpp << QStringList { "app" } << true << false;
    // The program's name goes by the host: app.exe does not count on Linux, nor app without an
    // ending on Windows.
    QTest::newRow("C++ Windows program on Linux")
        << int(Utils::Linux) << cpp << QStringList { "app.exe" } << false << false;
    QTest::newRow("C++ on Windows")
        << int(Utils::Win) << cpp << QStringList { "app.exe", "app.vcxproj" } << true << true;
    QTest::newRow("C++ Linux program on Windows")
        << int(Utils::Win) << cpp << QStringList { "app" } << false << false;
    // The readme is there just to bring the folder into being, which is enough to run a C# sample.
    // Editing needs the .csproj.
    QTest::newRow("C# folder") << int(Utils::Linux) << cs << QStringList { "readme" } << true
                               << false;
    QTest::newRow("C# project") << int(Utils::Linux) << cs << QStringList { "app.csproj" } << true
                                << true;
}

void tst_SamplePresenter::runnableAndEditable()
{
    QFETCH(int, host);
    QFETCH(int, type);
    QFETCH(QStringList, files);
    QFETCH(bool, runnable);
    QFETCH(bool, editable);

    FixtureSdk::Options options;
    const QString name = QStringLiteral("run");
    for (const QString& file : files)
        options.sampleFiles << QStringLiteral("source/samples/app/") + file;
    const QByteArray id = addSdk(name, options);
    QVERIFY(!id.isEmpty());
    // A presenter of its own, because the host system is set in the constructor and presenter_ was
    // made without one.
    SamplePresenter presenter(fs_.get(), registries_->provider.get(), settings_.get(), nullptr,
                              Utils::OsType(host));
    // Put together by hand instead of taken from a model, so the two answers are tested apart from
    // the filtering of the lists. The project name matches the "app" files of the rows.
    Pr::Sample sample;
    sample.type = Pr::Sample::Type(type);
    sample.name = sample.project = QStringLiteral("app");
    sample.path = QStringLiteral("source/samples/app");
    // With no SDK selected there is no folder to resolve the path against, so even a script is
    // neither runnable nor editable.
    QVERIFY(!presenter.isRunnable(sample));
    QVERIFY(!presenter.isEditable(sample));

    presenter.selectSdk(id);
    QCOMPARE(presenter.isRunnable(sample), runnable);
    QCOMPARE(presenter.isEditable(sample), editable);

    // A C# sample's folder is what makes it runnable.
    if (sample.type == Pr::Sample::Type::CSharp) {
        sample.path = QStringLiteral("source/samples/none");
        QVERIFY(!presenter.isRunnable(sample));
    }
}

void tst_SamplePresenter::openFolder_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("opened");
    // The last part of a script's path names the script, not a folder, so its parent is opened.
    // For the other types the path is the folder itself.
    QTest::newRow("script") << int(Pr::Sample::Type::Script) << "data/samples/a/b"
                            << "data/samples/a";
    QTest::newRow("C++") << int(Pr::Sample::Type::Cpp) << "source/samples/a"
                         << "source/samples/a";
    QTest::newRow("C#") << int(Pr::Sample::Type::CSharp) << "source/csharp/samples/a"
                        << "source/csharp/samples/a";
}

void tst_SamplePresenter::openFolder()
{
    QFETCH(int, type);
    QFETCH(QString, path);
    QFETCH(QString, opened);

    const QByteArray id = addSdk(QStringLiteral("open"), {});
    QVERIFY(!id.isEmpty());
    Pr::Sample sample;
    sample.type = Pr::Sample::Type(type);
    sample.path = path;
    presenter_->openFolder(sample);
    // Without a selected SDK the call does nothing, and this is checked before the selection so
    // that the same sample can be used for both cases.
    QVERIFY(urls_.opened.isEmpty());

    presenter_->selectSdk(id);
    presenter_->openFolder(sample);
    // Comparing the whole list also shows that exactly one URL was opened.
    QCOMPARE(urls_.opened,
             QList<QUrl> { QUrl::fromLocalFile(presenter_->selectedSdk()->path + QLatin1Char('/')
                                               + opened) });
}

// Run and edit start the SDK's programs (stand-ins that write down how they were started).
void tst_SamplePresenter::runAndEditStartTheirPrograms()
{
    const QByteArray id = addSdk(QStringLiteral("start"), FixtureSdk::withSamples({}));
    QVERIFY(!id.isEmpty());
    presenter_->selectSdk(id);
    const QString folder = presenter_->selectedSdk()->path;
    const Pr::Sample script = findSample(presenter_->cvnModel(), QStringLiteral("hello"));
    const Pr::Sample cpp = findSample(presenter_->cppModel(), QStringLiteral("hello_api"));
    QVERIFY(presenter_->isRunnable(cpp));

    QString file = nextRecord();
    presenter_->run(script);
    auto record = waitForRecord(file);
    QVERIFY(record);
    QCOMPARE(QFileInfo(record->program).fileName(), QStringLiteral("main_x64"));
    // The expected path is made canonical, with links resolved, since the temporary folder may lie
    // behind one.
    QCOMPARE(record->workingDirectory, QDir(folder + QStringLiteral("/bin")).canonicalPath());
    // The sample's own arguments come last, the first one made an option.
    QVERIFY2(record->arguments.join(' ').endsWith(QStringLiteral(" -hello 1")),
             qPrintable(record->arguments.join(' ')));
    // The script's path has to be among the arguments as well, since the same program runs any
    // script.
    QVERIFY(record->arguments.join(' ').contains(FixtureSamples::scriptPath()));

    file = nextRecord();
    presenter_->edit(script);
    record = waitForRecord(file);
    QVERIFY(record);
    QCOMPARE(QFileInfo(record->program).fileName(), QStringLiteral("Editor_x64"));
    QVERIFY(record->arguments.join(' ').contains(FixtureSamples::scriptPath()));

    file = nextRecord();
    presenter_->run(cpp);
    record = waitForRecord(file);
    QVERIFY(record);
    // A C++ sample is started directly as its own program, in the sample's folder and not in the
    // SDK's bin folder.
    QCOMPARE(QFileInfo(record->program).fileName(), FixtureSamples::cppProject());
    QCOMPARE(record->workingDirectory,
             QDir(Fs::join(folder, FixtureSamples::cppPath())).canonicalPath());
    // Neither run() nor the edit of a script goes through the desktop; just the edit of a project
    // does, as the next test shows.
    QVERIFY(urls_.opened.isEmpty());
}

void tst_SamplePresenter::editOpensTheIdeProject()
{
    const QByteArray id = addSdk(QStringLiteral("ide"), FixtureSdk::withSamples({}));
    QVERIFY(!id.isEmpty());
    presenter_->selectSdk(id);
    const QString folder = presenter_->selectedSdk()->path;
    const Pr::Sample cpp = findSample(presenter_->cppModel(), QStringLiteral("hello_api"));
    QVERIFY(presenter_->isEditable(cpp));
    presenter_->edit(cpp);
    // On this host the fixture's CMakeLists.txt is the project file that gets opened.
    QCOMPARE(urls_.opened,
             QList<QUrl> { QUrl::fromLocalFile(
                 Fs::joinParts({ folder, FixtureSamples::cppPath(), "CMakeLists.txt" })) });

    // Without a project file nothing opens.
    QVERIFY(QFile::remove(Fs::joinParts({ folder, FixtureSamples::cppPath(), "CMakeLists.txt" })));
    // The SDK is not selected again after the removal, so the answer must come from the disk at
    // the time of the call and not from the selection.
    QVERIFY(!presenter_->isEditable(cpp));
    presenter_->edit(cpp);
    // The one URL is from the first edit.
    QCOMPARE(urls_.opened.size(), 1);
}

// 600 script samples in 40 categories, each with its script on disk.
void tst_SamplePresenter::selectSdkBenchmark()
{
    FixtureSdk::Options options;
    QByteArray xml = "<samples>";
    for (int c = 0; c < 40; ++c) {
        xml += "<section name=\"c" + QByteArray::number(c) + "\" title=\"Category "
            + QByteArray::number(c) + "\" image=\"data/samples/.meta/c.png\">"
            + "<description>About it</description>";
        // The names s0 to s14 repeat in each category and the paths differ by category, so 40
        // times 15 samples give 600 different files.
        for (int s = 0; s < 15; ++s) {
            const QByteArray path
                = "data/samples/c" + QByteArray::number(c) + "/s" + QByteArray::number(s);
            xml += "<sample type=\"script\" name=\"s" + QByteArray::number(s) + "\" path=\"" + path
                + "\"><title>Sample</title><description>Does a thing</description>" + "</sample>";
            // A script without its .cpp on disk would be dropped from the list, and the benchmark
            // would then measure less work than intended.
            options.sampleFiles << QString::fromLatin1(path) + QStringLiteral(".cpp");
        }
        xml += "</section>";
    }
    xml += "</samples>";
    options.samplesMeta.insert(FixtureSdk::samplesMetaPaths().at(2), xml);
    const QByteArray id = addSdk(QStringLiteral("bench"), options);
    QVERIFY(!id.isEmpty());

    // The body may run several times, and from the second run on it includes clearing the previous
    // selection. Building the SDK stays outside the measurement.
    QBENCHMARK
    {
        presenter_->selectSdk(id);
    }
    QCOMPARE(presenter_->cvnModel()->rowCount(), 40);
    // Checked after the timing, so a fast result that comes from dropped samples does not pass.
    QCOMPARE(listed(presenter_->cvnModel()).size(), 600);
}

// The test class needs no constructor argument, so Qt's ready-made main function will do.
QTEST_MAIN(tst_SamplePresenter)
#include "tst_samplepresenter.moc"
