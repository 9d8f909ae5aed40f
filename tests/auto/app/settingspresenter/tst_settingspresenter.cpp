/*
 * Exercises App::SettingsPresenter without any package provider, over a config file, file system
 * and app settings built anew for each test. The tests set values through the presenter or the
 * settings and read them back on the other side, or read the rows of the models the presenter
 * creates. init() must build the objects in order of dependence, since they are joined by raw
 * pointers, and cleanup() takes them down in reverse.
 */
#include "app/settings/appsettings.h"
#include "app/settings/settingspresenter.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "testsupport/home.h"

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
    void resolutionAndPreset();
    void videoSettingsBundle();

private:
    // Removed with the test object, so paths below it hold for the whole run.
    QTemporaryDir home_;
    int counter_ = 0;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Cf::AppSettings> settings_;
    std::unique_ptr<App::SettingsPresenter> presenter_;
};

void tst_SettingsPresenter::initTestCase()
{
    QVERIFY(TestSupport::isolateHome(home_));
}

void tst_SettingsPresenter::init()
{
    ++counter_;
    // The number makes the organization name new for each test, so locations that Qt derives from
    // it are not shared with the test before.
    QCoreApplication::setOrganizationName(QStringLiteral("corvane-%1").arg(counter_));
    QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    config_ = std::make_unique<Cf::ConfigFile>();
    fs_ = std::make_unique<Fs::FileSystem>(config_.get());
    settings_ = std::make_unique<Cf::AppSettings>(config_.get());
    presenter_ = std::make_unique<App::SettingsPresenter>(fs_.get(), settings_.get(), nullptr);
}

void tst_SettingsPresenter::cleanup()
{
    // The users go before what they point to: first the presenter, at the end the config file.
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
    // The base class is named because the model's own parent(index) hides QObject::parent(). A
    // model without a parent is the caller's to delete.
    QVERIFY(!model->QObject::parent());
}

void tst_SettingsPresenter::storagePathGoesToFileSystem()
{
    const QString folder = home_.path() + QStringLiteral("/storage");
    // Set by name, which also proves that storagePath is a writable property of the meta-object.
    presenter_->setProperty("storagePath", folder);
    QCOMPARE(fs_->dataPath(), folder);
    QCOMPARE(presenter_->property("storagePath").toString(), folder);
}

void tst_SettingsPresenter::emptyStoragePathRefused()
{
    const QString before = presenter_->storagePath();
    // QtTest fails the test if this message does not appear, so the soft assertion itself is part
    // of what is checked.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("SOFT ASSERT: \"!value.isEmpty\\(\\)\""));
    presenter_->setStoragePath(QString());
    QCOMPARE(presenter_->storagePath(), before);
}

void tst_SettingsPresenter::unknownSdkGivesShortLists()
{
    // The stored mode decides the stereo list here: without an installed SDK it is the single row,
    // while the monitor list has just Single.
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

void tst_SettingsPresenter::resolutionAndPreset()
{
    presenter_->setResolution(QSize(2560, 1440));
    QCOMPARE(presenter_->resolutionPreset(), Pr::ResolutionPreset::Custom);
    QCOMPARE(presenter_->resolution(), QSize(2560, 1440));
    presenter_->setResolutionPreset(Pr::ResolutionPreset::_1920x1080);
    QCOMPARE(presenter_->resolutionPreset(), Pr::ResolutionPreset::_1920x1080);
    // Once a fixed preset is chosen no usable explicit size may remain, whether it reads as
    // invalid or as empty.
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
    // Compares the remaining fields too, beyond the three set above.
    QCOMPARE(video, settings_->videoSettings());
}

QTEST_GUILESS_MAIN(tst_SettingsPresenter)

#include "tst_settingspresenter.moc"
