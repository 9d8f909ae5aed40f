#include "app/settings/appsettings.h"
#include "app/settings/settingspresenter.h"
#include "config/configfile.h"
#include "fs/filesystem.h"
#include "qmlengine.h"
#include "qmltypes.h"
#include "qtextras/modelview/KeyValueModel.h"
#include "testsupport/home.h"
#include "testsupport/logcapture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>
#include <vector>

// What the views opened with the system's handler, and a few helpers the tests need.
class WindowTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls MEMBER openedUrls_ NOTIFY changed)

public:
    WindowTest(Cf::AppSettings* settings, Fs::FileSystem* fs)
        : settings_(settings)
        , fs_(fs)
        // Warnings and errors of the views are collected; every test checks none came.
        , warnings_(&TestSupport::LogCapture::isWarningOrCritical,
                    TestSupport::LogCapture::PassEverything)
    {
        for (const char* scheme : { "http", "https" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
    }

    ~WindowTest() override
    {
        for (const char* scheme : { "http", "https" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    Q_INVOKABLE void reset()
    {
        openedUrls_.clear();
        emit changed();
    }

    // Kept by this object: the fakes hand the same model out many times, as the presenters do.
    Q_INVOKABLE QObject* keyValueModel(const QStringList& keys, const QStringList& values)
    {
        std::vector<std::pair<QString, QString>> pairs;
        for (int i = 0; i < keys.size(); ++i)
            pairs.emplace_back(keys.at(i), values.value(i));
        return new QtExtras::KeyValueModel<QString, QString>(pairs, this);
    }

    Q_INVOKABLE QString storedLanguage() const { return settings_->language(); }
    Q_INVOKABLE void setStoredLanguage(const QString& code) { settings_->setLanguage(code); }
    Q_INVOKABLE QSize storedResolution() const { return settings_->resolution(); }
    Q_INVOKABLE QString storedPreset() const
    {
        return Pr::resolutionPresetKey(settings_->resolutionPreset());
    }
    Q_INVOKABLE void setStoredResolution(int width, int height)
    {
        settings_->setResolution(QSize(width, height));
    }
    Q_INVOKABLE QString dataPath() const { return fs_->dataPath(); }
    // What switching to Arabic does to the layout; the views read it through the kit.
    Q_INVOKABLE void setLayoutDirection(int direction)
    {
        QGuiApplication::setLayoutDirection(Qt::LayoutDirection(direction));
    }

    Q_INVOKABLE QStringList takeWarnings()
    {
        const QStringList taken = warnings_.texts();
        warnings_.clear();
        return taken;
    }

public slots:
    void openUrl(const QUrl& url)
    {
        openedUrls_ << url.toString();
        emit changed();
    }

signals:
    void changed();

private:
    Cf::AppSettings* settings_;
    Fs::FileSystem* fs_;
    TestSupport::LogCapture warnings_;
    QStringList openedUrls_;
};

// Every test file has an engine of its own; they all share these objects, which stay ours.
template<typename T> void registerShared(const char* uri, const char* name, T* object)
{
    qmlRegisterSingletonType<T>(uri, 1, 0, name, [object](QQmlEngine* engine, QJSEngine*) {
        engine->setObjectOwnership(object, QQmlEngine::CppOwnership);
        return object;
    });
}

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QVERIFY(TestSupport::isolateHome(home_));
        QCoreApplication::setOrganizationName(QStringLiteral("corvane-window-test"));
        QCoreApplication::setApplicationName(QStringLiteral("quillane"));
    }

    void qmlEngineAvailable(QQmlEngine* engine)
    {
        if (!test_) {
            Q_INIT_RESOURCE(windowfakes);
            App::registerQmlTypes();
            // As the program does before its window loads: text widths depend on these.
            const QDir fonts(QStringLiteral(":/fonts"));
            for (const QString& name : fonts.entryList({ QStringLiteral("*.ttf") }))
                QFontDatabase::addApplicationFont(fonts.filePath(name));
            QQuickStyle::setStyle(App::qmlStyle());
            QQuickStyle::setFallbackStyle(App::qmlFallbackStyle());
            const char* uri = "com.corvane.quillane";
            config_ = std::make_unique<Cf::ConfigFile>();
            fs_ = std::make_unique<Fs::FileSystem>(config_.get());
            settings_ = std::make_unique<Cf::AppSettings>(config_.get());
            presenter_
                = std::make_unique<App::SettingsPresenter>(fs_.get(), settings_.get(), nullptr);
            test_ = std::make_unique<WindowTest>(settings_.get(), fs_.get());
            registerShared(uri, "Settings", presenter_.get());
            registerShared(uri, "Fs", fs_.get());
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/App.qml")), uri, 1, 0,
                                     "App");
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Session.qml")), uri, 1,
                                     0, "Session");
            qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Rest.qml")), uri, 1, 0,
                                     "Rest");
            // Run once without it: the views must then read "no SDK presenter" as "no SDK".
            if (!qEnvironmentVariableIsSet("QUILLANE_TEST_NO_SDK"))
                qmlRegisterSingletonType(QUrl(QStringLiteral("qrc:/windowfakes/Sdk.qml")), uri, 1,
                                         0, "Sdk");
            registerShared("Quillane.WindowTest", "WindowTest", test_.get());
        }
        const QStringList paths = App::qmlImportPaths();
        for (auto it = paths.crbegin(); it != paths.crend(); ++it)
            engine->addImportPath(*it);
    }

    void cleanupTestCase()
    {
        test_.reset();
        presenter_.reset();
        settings_.reset();
        fs_.reset();
        config_.reset();
    }

private:
    QTemporaryDir home_;
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Cf::AppSettings> settings_;
    std::unique_ptr<App::SettingsPresenter> presenter_;
    std::unique_ptr<WindowTest> test_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_window, Setup)

#include "main.moc"
