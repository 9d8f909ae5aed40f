/*
 * Checks how typed settings map to the texts in a settings file, working against a real file
 * rather than a mock. Each test gets a new ConfigFile with an AppSettings on top, and approaches
 * that pair from both ends: it writes through one and reads through the other, or parses the JSON
 * on disk. Most expected keys and texts are spelled out as literals, so renaming one fails here
 * even if setter and getter still agree with each other. The home folder must be redirected before
 * the first ConfigFile is built.
 */
#include "app/settings/AppSettings.h"
#include "config/configfile.h"
#include "testsupport/home.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Qt Test calls the private slots itself: initTestCase() once, then init() and cleanup() around
// each test, and around each data row. fileContents() is kept out of the slots section so that it
// is not run as a test.
class tst_AppSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void freshDefaults();
    void textsStoredUnchanged();
    void emptyQtPathRemovesKey();
    void resolutionThenPreset();
    void storedEnumTexts_data();
    void storedEnumTexts();
    void enumSettersStoreKeyTexts();
    void templateFolderFollowsStorageUntilWritten();
    void templateFolderDefaultsToLocalData();
    void videoSettingsBundle();
    void readsThroughProjectInterface();
    void nonNumericResolutionReadsZero();

private:
    // The settings file as it is on disk after a sync.
    QJsonObject fileContents();

    QTemporaryDir home_;
    int counter_ = 0;
    // Must stay declared before settings_, which is built on its raw pointer. Members are
    // destroyed in reverse order, so settings_ goes first even if cleanup() did not run.
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Cf::AppSettings> settings_;
};

void tst_AppSettings::initTestCase()
{
    // A failure here makes Qt Test skip the remaining tests, so none of them runs without the
    // redirected home.
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_AppSettings::init()
{
    // A settings file of its own for every test: QSettings caches files by name per process.
    ++counter_;
    // The first test runs as corvane-1, the next as corvane-2. Data rows count too, so the nine
    // rows of storedEnumTexts() use nine names. Both names have to be set before the ConfigFile
    // below is constructed.
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-%1").arg(counter_));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    config_ = std::make_unique<Cf::ConfigFile>();
    settings_ = std::make_unique<Cf::AppSettings>(config_.get());
}

void tst_AppSettings::cleanup()
{
    // Released before config_, because it was given a plain pointer to that object.
    settings_.reset();
    config_.reset();
}

QJsonObject tst_AppSettings::fileContents()
{
    // Pushes pending changes to disk first; without it the file could lack values that were just
    // set.
    config_->sync();
    QFile file(config_->fileName());
    // A file that cannot be opened, for instance because nothing was ever written, counts as an
    // empty object. freshDefaults() relies on this.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

void tst_AppSettings::freshDefaults()
{
    QCOMPARE(settings_->language(), QStringLiteral("en"));
    QCOMPARE(settings_->closeToTray(), false);
    QCOMPARE(settings_->showWelcomeScreen(), true);
    QCOMPARE(settings_->fullscreen(), false);
    QCOMPARE(settings_->offscreen(), false);
    QCOMPARE(settings_->videoDebug(), false);
    QCOMPARE(settings_->videoApp(), Pr::VideoApp::VideoAuto);
    QCOMPARE(settings_->resolutionPreset(), Pr::ResolutionPreset::System);
    QCOMPARE(settings_->monitorMode(), Pr::MonitorMode::Single);
    QCOMPARE(settings_->stereoMode(), Pr::StereoMode::Disabled);
    QCOMPARE(settings_->resolution(), QSize(0, 0));
    QCOMPARE(settings_->qtPath(), QString());
    QCOMPARE(settings_->defaultProjectPath(), QString());
    // Comes last on purpose: the getters above have all run by now, so one that stored its default
    // would leave a key behind.
    QVERIFY2(fileContents().isEmpty(), "reading the defaults wrote to the settings file");
}

void tst_AppSettings::textsStoredUnchanged()
{
    settings_->setLanguage(QStringLiteral("zh_cn"));
    settings_->setDefaultProjectPath(QStringLiteral("/work/projects"));
    settings_->setQtPath(QStringLiteral("/opt/qt"));
    settings_->setCloseToTray(true);
    settings_->setShowWelcomeScreen(false);

    // The part of a key before the slash becomes a nested object in the file, so
    // "quillane-settings/qtpath" is found as "qtpath" inside this group.
    const QJsonObject group = fileContents().value(QStringLiteral("quillane-settings")).toObject();
    QCOMPARE(group.value(QStringLiteral("language")).toString(), QStringLiteral("zh_cn"));
    QCOMPARE(group.value(QStringLiteral("qtpath")).toString(), QStringLiteral("/opt/qt"));
    QCOMPARE(group.value(QStringLiteral("close-to-tray")).toBool(), true);
    QCOMPARE(group.value(QStringLiteral("show-welcome-screen")).toBool(), false);
    // The project path lives in a group of its own, outside the one read above.
    QCOMPARE(fileContents()
                 .value(QStringLiteral("project"))
                 .toObject()
                 .value(QStringLiteral("default_path"))
                 .toString(),
             QStringLiteral("/work/projects"));
    QCOMPARE(settings_->language(), QStringLiteral("zh_cn"));
    QCOMPARE(settings_->closeToTray(), true);
    // The default is true, so reading false shows that the stored value wins over it.
    QCOMPARE(settings_->showWelcomeScreen(), false);
}

void tst_AppSettings::emptyQtPathRemovesKey()
{
    settings_->setQtPath(QStringLiteral("/opt/qt"));
    // Proves the key was there first; otherwise the absence check below would pass without any
    // removal.
    QVERIFY(config_->contains(QStringLiteral("quillane-settings/qtpath")));
    settings_->setQtPath(QString());
    QVERIFY2(!config_->contains(QStringLiteral("quillane-settings/qtpath")),
             "an empty Qt folder was stored instead of removed");
    QCOMPARE(settings_->qtPath(), QString());
}

void tst_AppSettings::resolutionThenPreset()
{
    // Setting a size also switches the preset to custom, with no separate call.
    settings_->setResolution(QSize(1920, 1080));
    QCOMPARE(config_->value(QStringLiteral("quillane-settings/resolution-preset")).toString(),
             QStringLiteral("custom"));
    QCOMPARE(config_->value(QStringLiteral("quillane-settings/resolution-width")).toInt(), 1920);
    QCOMPARE(config_->value(QStringLiteral("quillane-settings/resolution-height")).toInt(), 1080);
    QCOMPARE(settings_->resolutionPreset(), Pr::ResolutionPreset::Custom);
    QCOMPARE(settings_->resolution(), QSize(1920, 1080));

    settings_->setResolutionPreset(Pr::ResolutionPreset::_1280x720);
    QCOMPARE(config_->value(QStringLiteral("quillane-settings/resolution-preset")).toString(),
             QStringLiteral("1280x720"));
    QVERIFY(!config_->contains(QStringLiteral("quillane-settings/resolution-width")));
    QVERIFY(!config_->contains(QStringLiteral("quillane-settings/resolution-height")));
    // A named preset does not fill in the size: after choosing 1280x720 this reads 0x0, not
    // 1280x720. Callers have to take the dimensions from the preset itself.
    QCOMPARE(settings_->resolution(), QSize(0, 0));

    // Choosing Custom itself also drops the stored size.
    settings_->setResolution(QSize(800, 600));
    // The order matters to callers: a custom size must be set after the preset, or not combined
    // with it at all, since this call discards the 800x600 just stored.
    settings_->setResolutionPreset(Pr::ResolutionPreset::Custom);
    QCOMPARE(settings_->resolution(), QSize(0, 0));
}

void tst_AppSettings::storedEnumTexts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");
    // Held as int so that one column can carry values of four different enum types.
    QTest::addColumn<int>("expected");

    QTest::newRow("dx12 reads as DirectX12") << "quillane-settings/videoapp"
                                             << "dx12" << int(Pr::VideoApp::DirectX12);
    QTest::newRow("unknown video application reads as auto")
        << "quillane-settings/videoapp"
        << "foo" << int(Pr::VideoApp::VideoAuto);
    QTest::newRow("empty video application reads as auto") << "quillane-settings/videoapp"
                                                           << "" << int(Pr::VideoApp::VideoAuto);
    QTest::newRow("known preset") << "quillane-settings/resolution-preset"
                                  << "960x540" << int(Pr::ResolutionPreset::_960x540);
    QTest::newRow("unknown preset reads as system") << "quillane-settings/resolution-preset"
                                                    << "foo" << int(Pr::ResolutionPreset::System);
    QTest::newRow("known monitor mode") << "quillane-settings/monitor"
                                        << "surround_3x1" << int(Pr::MonitorMode::Surround_3x1);
    QTest::newRow("unknown monitor mode reads as single") << "quillane-settings/monitor"
                                                          << "foo" << int(Pr::MonitorMode::Single);
    QTest::newRow("known stereo mode") << "quillane-settings/stereo"
                                       << "vision3d" << int(Pr::StereoMode::Vision3d);
    QTest::newRow("unknown stereo mode reads as disabled")
        << "quillane-settings/stereo"
        << "foo" << int(Pr::StereoMode::Disabled);
}

void tst_AppSettings::storedEnumTexts()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, expected);

    // Written straight to the config, bypassing the setters, so that texts such as "foo" can be
    // stored.
    config_->setValue(key, stored);
    int actual = -1;
    // The end of the key picks the getter: "quillane-settings/monitor" leads to monitorMode().
    // Whatever matches no branch is read as a stereo mode, so rows for a further key need a branch
    // of their own.
    if (key.endsWith(QLatin1String("videoapp")))
        actual = int(settings_->videoApp());
    else if (key.endsWith(QLatin1String("resolution-preset")))
        actual = int(settings_->resolutionPreset());
    else if (key.endsWith(QLatin1String("monitor")))
        actual = int(settings_->monitorMode());
    else
        actual = int(settings_->stereoMode());
    QCOMPARE(actual, expected);
}

void tst_AppSettings::enumSettersStoreKeyTexts()
{
    settings_->setVideoApp(Pr::VideoApp::Vulkan);
    settings_->setMonitorMode(Pr::MonitorMode::WallAuto);
    settings_->setStereoMode(Pr::StereoMode::Vision3d);
    const QJsonObject group = fileContents().value(QStringLiteral("quillane-settings")).toObject();
    // Compared with the key function instead of a literal, so this checks that setter and function
    // agree, not which text they use.
    QCOMPARE(group.value(QStringLiteral("videoapp")).toString(),
             Pr::videoAppKey(Pr::VideoApp::Vulkan));
    QCOMPARE(group.value(QStringLiteral("monitor")).toString(), QStringLiteral("wallauto"));
    QCOMPARE(group.value(QStringLiteral("stereo")).toString(), QStringLiteral("vision3d"));
    QCOMPARE(settings_->videoApp(), Pr::VideoApp::Vulkan);
    QCOMPARE(settings_->monitorMode(), Pr::MonitorMode::WallAuto);
    QCOMPARE(settings_->stereoMode(), Pr::StereoMode::Vision3d);
}

void tst_AppSettings::templateFolderFollowsStorageUntilWritten()
{
    config_->setValue(QStringLiteral("config/storage/data"), QStringLiteral("/data/one"));
    QCOMPARE(settings_->defaultTemplateInstallationPath(), QStringLiteral("/data/one"));
    config_->setValue(QStringLiteral("config/storage/data"), QStringLiteral("/data/two"));
    // The second folder shows up at once, so the fallback is looked up on each read and must not
    // be cached.
    QCOMPARE(settings_->defaultTemplateInstallationPath(), QStringLiteral("/data/two"));

    settings_->setDefaultTemplateInstallationPath(QStringLiteral("/templates"));
    // Once a template folder has been written, later changes to the storage folder no longer
    // affect it.
    config_->setValue(QStringLiteral("config/storage/data"), QStringLiteral("/data/three"));
    QCOMPARE(settings_->defaultTemplateInstallationPath(), QStringLiteral("/templates"));
}

void tst_AppSettings::templateFolderDefaultsToLocalData()
{
    // Worked out inside the test because this location depends on the organization and application
    // names, which init() changes each time.
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Confirms that the redirected home is in effect, so the path compared below is not in the
    // user's real data folder.
    QVERIFY(expected.startsWith(home_.path()));
    QCOMPARE(settings_->defaultTemplateInstallationPath(), expected);
}

void tst_AppSettings::videoSettingsBundle()
{
    settings_->setVideoApp(Pr::VideoApp::OpenGL);
    settings_->setMonitorMode(Pr::MonitorMode::Wall_2x2);
    settings_->setStereoMode(Pr::StereoMode::Anaglyph);
    // This call is what makes the bundle report the Custom preset below; the test never sets a
    // preset itself.
    settings_->setResolution(QSize(1600, 900));
    settings_->setFullscreen(true);
    settings_->setVideoDebug(true);
    settings_->setOffscreen(false);

    const Pr::VideoSettings video = settings_->videoSettings();
    QCOMPARE(video.videoApp, Pr::VideoApp::OpenGL);
    QCOMPARE(video.resolutionPreset, Pr::ResolutionPreset::Custom);
    QCOMPARE(video.monitorMode, Pr::MonitorMode::Wall_2x2);
    QCOMPARE(video.stereoMode, Pr::StereoMode::Anaglyph);
    QCOMPARE(video.resolution, QSize(1600, 900));
    QCOMPARE(video.fullscreen, true);
    QCOMPARE(video.videoDebug, true);
    QCOMPARE(video.offscreen, false);

    // A second AppSettings on the same config returns an equal bundle, so the values live in the
    // config and not in the object that set them.
    QCOMPARE(Cf::AppSettings(config_.get()).videoSettings(), video);
}

void tst_AppSettings::readsThroughProjectInterface()
{
    // The project runner sees the settings only through the project library's interface.
    settings_->setQtPath(QStringLiteral("/opt/qt/5.15/bin"));
    settings_->setVideoApp(Pr::VideoApp::Vulkan);
    settings_->setResolutionPreset(Pr::ResolutionPreset::_1280x720);
    // Reading through the base pointer checks that the interface alone is enough to reach these
    // values, and that they match the concrete class.
    const Cf::IAppSettings* reads = settings_.get();
    QCOMPARE(reads->qtPath(), QStringLiteral("/opt/qt/5.15/bin"));
    QCOMPARE(reads->videoSettings(), settings_->videoSettings());
    QCOMPARE(reads->videoSettings().videoApp, Pr::VideoApp::Vulkan);
    QCOMPARE(reads->videoSettings().resolutionPreset, Pr::ResolutionPreset::_1280x720);
}

void tst_AppSettings::nonNumericResolutionReadsZero()
{
    config_->setValue(QStringLiteral("quillane-settings/resolution-width"), QStringLiteral("wide"));
    config_->setValue(QStringLiteral("quillane-settings/resolution-height"), 720);
    // Each dimension is converted separately: "wide" becomes 0 while 720 is kept. No preset was
    // stored either, so the size is returned without the preset being custom.
    QCOMPARE(settings_->resolution(), QSize(0, 720));
}

// Supplies a main() with a QCoreApplication and no GUI, so the test needs no display.
QTEST_GUILESS_MAIN(tst_AppSettings)

#include "tst_appsettings.moc"
