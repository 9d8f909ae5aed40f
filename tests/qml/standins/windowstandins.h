#pragma once

// Stand-ins for the application, session, REST and SDK objects that the window's views talk to,
// over the real settings presenter and file system; shared by the tests that load those views.
// The stand-ins are QML singletons (qrc:/windowfakes/); they reach the C++ helper below as the
// singleton "WindowTest" of "Quillane.WindowTest".

#include "app/queue/ITaskAdapter.h"
#include "testsupport/logcapture.h"

#include <QObject>
#include <QSize>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <memory>

class QQmlEngine;

namespace Cf {
class AppSettings;
class ConfigFile;
} // namespace Cf

namespace Fs {
class FileSystem;
}

namespace App {
class QueuePresenter;
class SettingsPresenter;
} // namespace App

namespace App::Private {
class ProjectModel;
}

class QueueTest;
class CatalogueStandIn;
class DocStandIn;
class ToolsStandIn;
class SampleTest;
class SamplesPackStandIn;

// A task-queue entry whose values the test sets. Stop takes it out of the queue at once, as a
// cancelled task's adapter does once its source lets it go.
class QueueTestEntry : public App::ITaskAdapter
{
    Q_OBJECT

public:
    QueueTestEntry(QueueTest* queue, const QString& name, int category, int actions,
                   qint64 diskSpaceUsage);

    QString name() const override { return name_; }
    Category category() const override { return category_; }
    Actions actions() const override { return actions_; }
    void pause() override;
    void resume() override;
    void stop() override;

    Q_INVOKABLE void setProgress(double current, double total);
    Q_INVOKABLE void setError(int error);
    Q_INVOKABLE void setErrorText(const QString& text);
    Q_INVOKABLE void setActions(int actions);

private:
    QueueTest* queue_;
    QString name_;
    Category category_;
    Actions actions_;
};

// The test's source of task-queue entries, fed to the real queue presenter ("TaskQueue"); the
// singleton "QueueTest" of "Quillane.WindowTest". Records what the views asked of the entries.
class QueueTest : public App::IQueueAdapter
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER calls_ NOTIFY changed)

public:
    QueueTest();

    Q_INVOKABLE QObject* add(int category, const QString& name, double current, double total,
                             int actions, int error, double diskSpaceUsage);
    // Takes the entry out of the queue; it goes on the next pass of the event loop.
    Q_INVOKABLE void remove(QObject* entry);
    Q_INVOKABLE void removeAll();
    Q_INVOKABLE void reset();

    void record(const QString& call);

signals:
    void changed();

private:
    QList<QueueTestEntry*> entries_;
    QStringList calls_;
};

// What the views opened with the system's handler, and a few helpers the tests need.
class WindowTest : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls MEMBER openedUrls_ NOTIFY changed)
    // What the folder dialogs were opened with: one map (title, directory, selectDirectory) each.
    Q_PROPERTY(QVariantList dialogs MEMBER dialogs_ NOTIFY changed)

public:
    WindowTest(Cf::AppSettings* settings, Fs::FileSystem* fs);
    ~WindowTest() override;

    Q_INVOKABLE void reset();

    // Kept by this object: the fakes hand the same model out many times, as the presenters do.
    Q_INVOKABLE QObject* keyValueModel(const QStringList& keys, const QStringList& values);

    Q_INVOKABLE QString storedLanguage() const;
    Q_INVOKABLE void setStoredLanguage(const QString& code);
    Q_INVOKABLE QSize storedResolution() const;
    Q_INVOKABLE QString storedPreset() const;
    Q_INVOKABLE void setStoredResolution(int width, int height);
    Q_INVOKABLE QString dataPath() const;
    // What switching to Arabic does to the layout; the views read it through the kit.
    Q_INVOKABLE void setLayoutDirection(int direction);

    Q_INVOKABLE QStringList takeWarnings();

    // One project row in the real project list ("ProjectModel"), as the presenter adds it.
    Q_INVOKABLE void addProject(const QString& id, const QString& name);
    void setProjectModel(App::Private::ProjectModel* model) { projects_ = model; }

    // The real SDK card model, filled with one row per map: "id", "name", "version", "editionId",
    // "internalVersion", "editor" (an editor-only SDK), "installing" (a download card) and
    // "isDefault". Kept by this object, like the presenter keeps its model.
    Q_INVOKABLE QObject* sdkModel(const QVariantList& rows);
    // The SDK record of such a map, as the presenter hands it out (byte-string id and version).
    Q_INVOKABLE QVariant sdkRecord(const QVariantMap& row) const;

    // The next folder dialogs answer `path` without showing; an empty path cancels them. The
    // dialogs asked are kept in `dialogs`; reset() shows the real dialog again.
    Q_INVOKABLE void answerFolderDialogs(const QString& path);

    // Objects made with `parent` as their QObject parent, such as popups, which are not visual
    // children.
    Q_INVOKABLE QVariantList childrenNamed(QObject* parent, const QString& objectName) const;

    // The application object's unique name in a folder.
    Q_INVOKABLE QString uniqueFileName(const QString& folder, const QString& base) const;

    // The program's own sanitizer, which the application object hands to the views.
    Q_INVOKABLE QString sanitizeRichText(const QString& text) const;

public slots:
    void openUrl(const QUrl& url);

signals:
    void changed();

private:
    Cf::AppSettings* settings_;
    Fs::FileSystem* fs_;
    TestSupport::LogCapture warnings_;
    QStringList openedUrls_;
    QVariantList dialogs_;
    QList<QObject*> sdkModels_;
    App::Private::ProjectModel* projects_ = nullptr;
};

// The base of the SDK presenter's stand-in (fakes/Sdk.qml): "import" is a reserved word in QML,
// so the stand-in cannot declare that method itself; this one hands the call to the QML side.
class SdkStandInBase : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void import(const QString& folder) { emit importCalled(folder); }

signals:
    void importCalled(const QString& folder);
};

// Owns the objects behind the singletons. Made once the application object exists and the home
// is isolated; lives until the last engine is gone.
class WindowStandIns
{
public:
    enum SdkPresenter { WithSdk, WithoutSdk };

    WindowStandIns();
    ~WindowStandIns();

    // The program's types and style, and the singletons; once per process.
    void registerTypes(SdkPresenter sdk = WithSdk);
    // The samples-pack presenter's stand-in as "SamplesPack"; runs without it show the views
    // without a samples-pack presenter.
    void registerSamplesPack();
    // The program's import paths, in its order, and the kit's image providers.
    static void prepareEngine(QQmlEngine& engine);

    App::SettingsPresenter* settings() const { return presenter_.get(); }
    WindowTest* test() const { return test_.get(); }
    App::QueuePresenter* queue() const { return queue_.get(); }
    QueueTest* queueTest() const { return queueTest_; }
    CatalogueStandIn* addons() const { return addons_.get(); }
    CatalogueStandIn* assets() const { return assets_.get(); }
    CatalogueStandIn* demos() const { return demos_.get(); }
    DocStandIn* docs() const { return docs_.get(); }
    ToolsStandIn* tools() const { return tools_.get(); }
    SampleTest* samples() const { return samples_.get(); }
    SamplesPackStandIn* samplesPack() const { return samplesPack_.get(); }
    // The project list the views read as "ProjectModel".
    App::Private::ProjectModel* projectModel() const { return projects_.get(); }

private:
    std::unique_ptr<Cf::ConfigFile> config_;
    std::unique_ptr<Fs::FileSystem> fs_;
    std::unique_ptr<Cf::AppSettings> settings_;
    std::unique_ptr<App::SettingsPresenter> presenter_;
    std::unique_ptr<WindowTest> test_;
    std::unique_ptr<App::QueuePresenter> queue_;
    std::unique_ptr<App::Private::ProjectModel> projects_;
    // Owned by the queue presenter.
    QueueTest* queueTest_ = nullptr;
    std::unique_ptr<CatalogueStandIn> addons_;
    std::unique_ptr<CatalogueStandIn> assets_;
    std::unique_ptr<CatalogueStandIn> demos_;
    std::unique_ptr<DocStandIn> docs_;
    std::unique_ptr<ToolsStandIn> tools_;
    std::unique_ptr<SampleTest> samples_;
    std::unique_ptr<SamplesPackStandIn> samplesPack_;
};
