#pragma once

// The template views' test bed: the real template presenter over the developer-service
// stand-in's template and SDK catalogues (a catalogue of this test's own), real template and SDK
// registries in a temporary data folder, reached by the QML tests as the singleton "TemplateTest"
// of "Quillane.TemplateTest".

#include "testsupport/logcapture.h"

#include <QObject>
#include <QStandardItemModel>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

namespace App {
class TemplatePresenter;
}

namespace Pk {
class SdkProvider;
class SdkRegistry;
class TemplateProvider;
class TemplateRegistry;
class TemplateService;
} // namespace Pk

namespace TestSupport {
class Installation;
class RestClient;
} // namespace TestSupport

class TemplateTest : public QObject
{
    Q_OBJECT
    // What the presenter reported through errorOccurred, as "title|message".
    Q_PROPERTY(QStringList errors MEMBER errors_ NOTIFY changed)
    // The folder dialogs the views opened, as "title|start folder".
    Q_PROPERTY(QStringList dialogs MEMBER dialogs_ NOTIFY changed)
    Q_PROPERTY(bool online READ online CONSTANT)

public:
    TemplateTest();
    ~TemplateTest() override;

    // Starts the stand-in with this test's catalogue, builds the presenter and fetches both
    // catalogues; false when the stand-in did not answer.
    bool start();
    App::TemplatePresenter* presenter() const { return presenter_.get(); }
    bool online() const { return online_; }

    // A template folder with a manifest (not registered): `fields` may set "topic", "title",
    // "description", "dependency", "api", "binary_type", "plugins" (comma lists), "precision",
    // "cardImage" ("card.png" unless set), "products" (a list), "empty" (bool). Returns its path.
    Q_INVOKABLE QString makeTemplateFolder(const QString& name, const QString& version,
                                           const QVariantMap& fields = {});
    // A fixture SDK folder registered as installed; returns its id.
    Q_INVOKABLE QString addSdk(const QString& edition, const QString& version);
    Q_INVOKABLE void removeSdk(const QString& id);
    Q_INVOKABLE QStringList installedTemplateIds() const;
    // A project configuration as the project presenter receives it: its fields by name, enums
    // as numbers (script reads enum fields narrower than an int wrongly).
    Q_INVOKABLE QVariantMap configFields(const QVariant& config) const;
    Q_INVOKABLE QString templatePath(const QString& id) const;
    Q_INVOKABLE bool exists(const QString& path) const;
    Q_INVOKABLE QString newFolder();

    // The catalogue again, as a sign-in fetches it.
    Q_INVOKABLE bool refetch();
    // Sign-out (the presenter's reset) and sign-in (initialize, then the catalogue unless
    // `offline`).
    Q_INVOKABLE void signOut();
    Q_INVOKABLE bool signIn(bool offline = false);

    // A plugin check list with the plugin picker's roles; each row a map of "id", "info",
    // "section", "checked" and "requires" (a list of ids).
    Q_INVOKABLE QObject* pluginModel(const QVariantList& rows);

    // The next folder dialogs choose `path`; an empty path cancels them.
    Q_INVOKABLE void answerDialogs(const QString& path);

    Q_INVOKABLE void startCapture();
    Q_INVOKABLE void stopCapture();
    // The warnings and errors collected since the last call.
    Q_INVOKABLE QStringList takeWarnings();

    // Every installed template and SDK out, messages forgotten.
    Q_INVOKABLE void reset();

signals:
    void changed();

private:
    QTemporaryDir folders_;
    int folderCount_ = 0;
    bool online_ = false;
    std::unique_ptr<TestSupport::RestClient> client_;
    std::unique_ptr<TestSupport::Installation> installation_;
    std::unique_ptr<Pk::TemplateRegistry> registry_;
    std::unique_ptr<Pk::TemplateService> service_;
    std::unique_ptr<Pk::TemplateProvider> provider_;
    std::unique_ptr<Pk::SdkRegistry> sdkRegistry_;
    std::unique_ptr<Pk::SdkProvider> sdkProvider_;
    std::unique_ptr<App::TemplatePresenter> presenter_;
    std::unique_ptr<TestSupport::LogCapture> capture_;
    int warningsTaken_ = 0;
    QStringList errors_;
    QStringList dialogs_;
};
