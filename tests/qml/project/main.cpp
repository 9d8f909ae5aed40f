#include "app/project/private/Models.h"
#include "fixturesdk.h"
#include "projectdialogstandins.h"
#include "projectsetup.h"

#include <QFile>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

#include <memory>

// Fixture SDK folders and the SDK list the project presenter would hand the dialogs; the singleton
// "ProjectTest" of "Quillane.ProjectTest".
class ProjectTest : public QObject
{
    Q_OBJECT

public:
    // An installed SDK of Linux form: "version", "internalVersion", "edition" (number), "templates"
    // and "ideFolders" (lists of enum numbers), "qtSources".
    Q_INVOKABLE QVariant fixtureSdk(const QVariantMap& fields)
    {
        FixtureSdk::Options options;
        options.os = Utils::Linux;
        options.version = fields.value(QStringLiteral("version"), options.version).toString();
        options.internalVersion = quint16(
            fields.value(QStringLiteral("internalVersion"), options.internalVersion).toUInt());
        options.edition = Pr::Edition(fields.value(QStringLiteral("edition"), 1).toInt());
        for (const QVariant& value : fields.value(QStringLiteral("templates")).toList())
            options.templates << Pr::AppTemplate(value.toInt());
        for (const QVariant& value : fields.value(QStringLiteral("ideFolders")).toList())
            options.ideFolders << Pr::AppApi(value.toInt());
        options.qtMainSources = fields.value(QStringLiteral("qtSources")).toBool();
        const QString folder = dir_.filePath(QStringLiteral("sdk%1").arg(++count_));
        std::optional<Pr::Sdk> sdk = FixtureSdk::build(folder, options);
        if (!sdk)
            return {};
        sdk->id = fields.value(QStringLiteral("id"), sdk->id).toString();
        sdk->name = fields.value(QStringLiteral("name"), sdk->name).toString();
        return QVariant::fromValue(*sdk);
    }

    // The presenter's SDK model, filled with the records; kept by this object.
    Q_INVOKABLE QObject* sdkModel(const QVariantList& sdks)
    {
        auto* model = new App::Private::SdkModel(this);
        QQmlEngine::setObjectOwnership(model, QQmlEngine::CppOwnership);
        QVector<Pr::Sdk> records;
        for (const QVariant& sdk : sdks)
            records << sdk.value<Pr::Sdk>();
        model->setSdks(records);
        return model;
    }

    // A file of the test's folder with that text; its path.
    Q_INVOKABLE QString writeFile(const QString& name, const QString& text)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(text.toUtf8());
        return path;
    }

private:
    QTemporaryDir dir_;
    int count_ = 0;
};

class Setup : public ProjectRunnerSetup
{
protected:
    void registerProjectTypes() override
    {
        // Presenters that answer as the dialogs ask and record the calls that start an
        // operation; the views that need the real project presenter run in
        // tst_qml_project_presenter.
        registerProjectDialogStandIns();
        test_ = std::make_unique<ProjectTest>();
        registerSingleton("Quillane.ProjectTest", "ProjectTest", test_.get());
    }

    void releaseProjectTypes() override { test_.reset(); }

private:
    std::unique_ptr<ProjectTest> test_;
};

QUICK_TEST_MAIN_WITH_SETUP(quillane_project, Setup)

#include "main.moc"
