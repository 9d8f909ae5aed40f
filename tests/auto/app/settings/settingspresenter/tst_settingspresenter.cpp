/*
 * Runs App::SettingsPresenter against a real config file, file system and app settings, which
 * init() builds anew for each run and wires together by raw pointer. Values set on the presenter
 * are read back from it, from the file system or from the settings. The list models it creates are
 * read by row, with role 257 for the key and the display role for the text. Most tests give it no
 * package provider, while installedSdkListsFollowMetadata() registers a fixture SDK and uses a
 * second presenter over the same settings.
 */
#include "app/settings/AppSettings.h"
#include "app/settings/SettingsPresenter.h"
#include "config/configfile.h"
#include "fixturesdk.h"
#include "fs/filesystem.h"
#include "package/registry.h"
#include "project/packageprovider.h"
#include "testsupport/home.h"

#include <QAbstractItemModelTester>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class tst_SettingsPresenter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void languagesInOrder();
    void storagePathGoesToFileSystem();
    void emptyStoragePathRefused();
    void unknownSdkGivesShortLists();
    void installedSdkListsFollowMetadata_data();
    void installedSdkListsFollowMetadata();
    void resolutionAndPreset();
    void videoSettingsBundle();

private:
    QTemporaryDir home_;
    // Goes up once per init(), which QtTest calls for each data row too, so it numbers runs rather
    // than test functions.
    int counter_ = 0;
    // Declared in order of dependence: later members hold raw pointers to earlier ones, so the
    // default destruction order is right as well.
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Cf::AppSettings> settings_;
    std::unique_ptr<App::SettingsPresenter> presenter_;
};

void tst_SettingsPresenter::initTestCase()
{
    // A failure in initTestCase() makes QtTest skip the test functions, so none of them runs on
    // the user's own home.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_SettingsPresenter::init()
{
    ++counter_;
    // Set before the objects below are built. Qt derives its default settings and data locations
    // from these names, so corvane-1, corvane-2 and so on keep the runs apart.
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-%1").arg(counter_));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    config_ = std::make_unique<Cf::ConfigFile>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    settings_ = std::make_unique<Cf::AppSettings>(config_.get());
    presenter_ = std::make_unique<App::SettingsPresenter>(fs_.get(), settings_.get(), nullptr);
}

void tst_SettingsPresenter::cleanup()
{
    // The reverse of the order in init(): the presenter goes before the settings and file system
    // it was given, and the config file goes last.
    presenter_.reset();
    settings_.reset();
    fs_.reset();
    config_.reset();
}

void tst_SettingsPresenter::languagesInOrder()
{
    std::unique_ptr<QAbstractItemModel> model(presenter_->createLanguageModel());
    QCOMPARE(model->rowCount(), 6);
    QStringList keys;
    for (int row = 0; row < model->rowCount(); ++row)
        keys << model->index(row, 0).data(257).toString();
    QCOMPARE(keys, (QStringList { "en", "ru", "zh_cn", "de", "fr", "ar" }));
    QCOMPARE(model->index(5, 0).data().toString(), QStringLiteral("AR - العربية"));
    // The qualified call is needed because QAbstractItemModel::parent(const QModelIndex&) hides
    // the overload without arguments. No parent means that the caller owns the model, as the
    // unique_ptr above assumes.
    QVERIFY(!model->QObject::parent());
}

void tst_SettingsPresenter::storagePathGoesToFileSystem()
{
    const QString folder = home_.path() + QStringLiteral("/storage");
    // Going by name through the meta-object also checks that the property is declared and
    // writable. A failed setProperty() shows up in the comparison below.
    presenter_->setProperty("storagePath", folder);
    QCOMPARE(fs_->dataPath(), folder);
    QCOMPARE(presenter_->property("storagePath").toString(), folder);
}

void tst_SettingsPresenter::emptyStoragePathRefused()
{
    const QString before = presenter_->storagePath();
    // The message is required as well as silenced: QtTest fails the test if it never comes. It
    // must be announced before the call that logs it.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("SOFT ASSERT: \"!value.isEmpty\\(\\)\""));
    presenter_->setStoragePath(QString());
    QCOMPARE(presenter_->storagePath(), before);
}

void tst_SettingsPresenter::unknownSdkGivesShortLists()
{
    // With no SDK to ask, the stereo list holds just the stored mode, so Oculus set here is the
    // one row expected below. The monitor list holds Single.
    settings_->setStereoMode(Pr::StereoMode::Oculus);
    std::unique_ptr<QAbstractItemModel> monitors(presenter_->createMonitorModeModel({}));
    QCOMPARE(monitors->rowCount(), 1);
    QCOMPARE(monitors->index(0, 0).data().toString(), QStringLiteral("Single"));
    QCOMPARE(monitors->index(0, 0).data(257).value<Pr::MonitorMode>(), Pr::MonitorMode::Single);
    std::unique_ptr<QAbstractItemModel> stereo(presenter_->createStereoModeModel("sdk-1.0"));
    QCOMPARE(stereo->rowCount(), 1);
    QCOMPARE(stereo->index(0, 0).data(257).value<Pr::StereoMode>(), Pr::StereoMode::Oculus);
    QCOMPARE(stereo->index(0, 0).data().toString(), QStringLiteral("Oculus"));
}

namespace {

// Keys in row order, so that a comparison checks order and count together. A variant that does not
// convert to Mode yields a value-initialized one.
template<typename Mode> QVector<Mode> keys(const QAbstractItemModel& model)
{
    QVector<Mode> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result << model.index(row, 0).data(257).value<Mode>();
    return result;
}

} // namespace

void tst_SettingsPresenter::installedSdkListsFollowMetadata_data()
{
    using M = Pr::MonitorMode;
    using S = Pr::StereoMode;
    QTest::addColumn<int>("internalVersion");
    QTest::addColumn<QStringList>("plugins");
    QTest::addColumn<QVector<Pr::MonitorMode>>("monitors");
    QTest::addColumn<QVector<Pr::StereoMode>>("stereo");

    // The internal version goes with the release in the row name, 57 for 2.20 and 53 for 2.16.
    // Without plugins Single is the one monitor mode left, while five stereo modes need no plugin.
    QTest::newRow("2.20 without output plugins")
        << 57 << QStringList {} << QVector<M> { M::Single }
        << QVector<S> { S::Disabled, S::Separate, S::Horizontal, S::Vertical, S::QuadBuffer };
    // Wall adds three monitor modes after Single. OpenVR alone adds two stereo modes, Oculus and
    // Vive, between Separate and Horizontal.
    QTest::newRow("2.20 with Wall and OpenVR")
        << 57 << QStringList { "Wall", "OpenVR" }
        << QVector<M> { M::Single, M::Surround_3x1, M::WallAuto, M::Wall_2x2 }
        << QVector<S> { S::Disabled,   S::Separate, S::Oculus,    S::Vive,
                        S::Horizontal, S::Vertical, S::QuadBuffer };
    // Projection adds one monitor mode and Panorama three. OpenXR takes the same place in the
    // stereo list as the OpenVR modes.
    QTest::newRow("2.20 with Projection, Panorama and OpenXR")
        << 57 << QStringList { "Projection", "Panorama", "OpenXR" }
        << QVector<M> { M::Single, M::Projection, M::PanoramaLinear_180, M::PanoramaCurved_180,
                        M::PanoramaFisheye_180 }
        << QVector<S> { S::Disabled,   S::Separate, S::OpenXR,
                        S::Horizontal, S::Vertical, S::QuadBuffer };
    // An older release offers more walls and other stereo modes; Varjo is for Windows only.
    QTest::newRow("2.16 with Wall and Varjo")
        << 53 << QStringList { "Wall", "Varjo" }
        << QVector<M> { M::Single,   M::Surround_3x1, M::WallAuto, M::Wall_2x1, M::Wall_1x2,
                        M::Wall_2x2, M::Wall_3x1,     M::Wall_3x2, M::Wall_4x1, M::Wall_5x1 }
        << QVector<S> { S::Disabled,   S::Vision3d, S::Surround3D, S::Separate,
                        S::Horizontal, S::Vertical, S::Anaglyph };
}

// The lists of an installed SDK come from its release's metadata and the plugins it holds; the
// stored modes play no part.
void tst_SettingsPresenter::installedSdkListsFollowMetadata()
{
    QFETCH(int, internalVersion);
    QFETCH(QStringList, plugins);
    QFETCH(QVector<Pr::MonitorMode>, monitors);
    QFETCH(QVector<Pr::StereoMode>, stereo);

    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    FixtureSdk::Options options;
    options.internalVersion = quint16(internalVersion);
    options.plugins = plugins;
    QVERIFY(FixtureSdk::build(temp.path() + "/sdk", options));

    // The registries are declared before the provider, and the provider before the presenter,
    // because each is handed on by address and must be destroyed later than its user.
    Pk::SdkRegistry sdks(fs_.get(), config_.get(), "sdk/installed");
    Pk::AddonRegistry addons(fs_.get(), config_.get(), "addon/installed");
    Pk::DemoRegistry demos(fs_.get(), config_.get(), "demo/installed");
    Pk::AssetRegistry assets(fs_.get(), config_.get(), "asset/installed");
    Pk::SamplesPackRegistry packs(fs_.get(), config_.get(), "samples_pack/installed");
    Pk::TemplateRegistry templates(fs_.get(), config_.get(), "templates/installed");
    Pr::PackageProvider provider(&sdks, &addons, &demos, &assets, &packs, &templates);
    // The provider already exists here and sees the new SDK through its pointer to the registry.
    // The result must be checked before *id is used below.
    const Pk::Result<QByteArray> id = sdks.add(temp.path() + "/sdk");
    QVERIFY2(id, "the registry refused the fixture SDK");

    // Varjo is in none of the four expected stereo lists and Wall_5x1 in none of the 2.20 monitor
    // lists, so a stored mode that slipped in would show.
    settings_->setMonitorMode(Pr::MonitorMode::Wall_5x1);
    settings_->setStereoMode(Pr::StereoMode::Varjo);
    App::SettingsPresenter presenter(fs_.get(), settings_.get(), &provider);

    std::unique_ptr<QAbstractItemModel> monitorModel(presenter.createMonitorModeModel(*id));
    // Checks the model's general contract, such as consistent indexes and parents, and reports
    // breaches as test failures.
    QAbstractItemModelTester monitorTester(monitorModel.get());
    // Must come before the loop: it returns on a mismatch, so monitors.at(row) cannot run past the
    // expected list.
    QCOMPARE(keys<Pr::MonitorMode>(*monitorModel), monitors);
    for (int row = 0; row < monitorModel->rowCount(); ++row)
        QCOMPARE(monitorModel->index(row, 0).data().toString(),
                 Pr::monitorModeDisplayName(monitors.at(row)));

    std::unique_ptr<QAbstractItemModel> stereoModel(presenter.createStereoModeModel(*id));
    QAbstractItemModelTester stereoTester(stereoModel.get());
    QCOMPARE(keys<Pr::StereoMode>(*stereoModel), stereo);
    for (int row = 0; row < stereoModel->rowCount(); ++row)
        QCOMPARE(stereoModel->index(row, 0).data().toString(),
                 Pr::stereoModeDisplayName(stereo.at(row)));

    // The same presenter still gives the short lists for an SDK that is not installed.
    std::unique_ptr<QAbstractItemModel> unknown(presenter.createStereoModeModel("sdk-0.0"));
    // The stored Varjo comes back as the single row, although the installed lists above leave it
    // out.
    QCOMPARE(keys<Pr::StereoMode>(*unknown), QVector<Pr::StereoMode> { Pr::StereoMode::Varjo });
    std::unique_ptr<QAbstractItemModel> unknownMonitors(presenter.createMonitorModeModel({}));
    QCOMPARE(keys<Pr::MonitorMode>(*unknownMonitors),
             QVector<Pr::MonitorMode> { Pr::MonitorMode::Single });
}

void tst_SettingsPresenter::resolutionAndPreset()
{
    presenter_->setResolution(QSize(2560, 1440));
    QCOMPARE(presenter_->resolutionPreset(), Pr::ResolutionPreset::Custom);
    QCOMPARE(presenter_->resolution(), QSize(2560, 1440));
    presenter_->setResolutionPreset(Pr::ResolutionPreset::_1920x1080);
    QCOMPARE(presenter_->resolutionPreset(), Pr::ResolutionPreset::_1920x1080);
    // Picking a fixed preset drops the explicit size of 2560 by 1440. A default QSize is -1 by -1
    // and invalid, 0 by 0 is valid but empty, and either passes.
    QVERIFY(!presenter_->resolution().isValid() || presenter_->resolution().isEmpty());
}

void tst_SettingsPresenter::videoSettingsBundle()
{
    presenter_->setVideoApp(Pr::VideoApp::Vulkan);
    presenter_->setFullscreen(true);
    presenter_->setMonitorMode(Pr::MonitorMode::WallAuto);
    const Pr::VideoSettings video = presenter_->toVideoSettings();
    QCOMPARE(video.videoApp, Pr::VideoApp::Vulkan);
    QVERIFY(video.fullscreen);
    QCOMPARE(video.monitorMode, Pr::MonitorMode::WallAuto);
    // The bundle must equal the one the settings build themselves, so fields not set above are
    // compared too.
    QCOMPARE(video, settings_->videoSettings());
}

QTEST_GUILESS_MAIN(tst_SettingsPresenter)

#include "tst_settingspresenter.moc"
