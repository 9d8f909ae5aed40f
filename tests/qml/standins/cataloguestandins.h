#pragma once

// Stand-ins for the add-on, asset and tools presenters ("Addon", "Asset", "Tools"): the real card
// models, filled by the test, behind the presenters' QML interface; the calls the views make are
// recorded as "<method> <id>".

#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace App {
class SamplePresenter;
class SettingsPresenter;
} // namespace App

namespace App::Private {
class CardModel;
class DocModel;
class ToolsModel;
} // namespace App::Private

namespace Cf {
class ConfigFile;
}

namespace Fs {
class FileSystem;
}

namespace FixtureSdk {
struct PackageRegistries;
}

// The catalogue page stand-ins' install, uninstall and the other calls the views make, recorded
// as "<method> <id>".
class RecordingStandIn : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList calls MEMBER calls_ NOTIFY changed)

public:
    Q_INVOKABLE void install(const QVariant& id);
    Q_INVOKABLE void uninstall(const QVariant& id);

signals:
    void changed();

protected:
    void record(const char* method, const QVariant& id);
    void clearCalls();

private:
    QStringList calls_;
};

// What the catalogue page stand-ins share, as the presenters share CataloguePresenter: the list
// and the installed and queued flags the test sets, told by the presenters' signals.
class PackagePageStandIn : public RecordingStandIn
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* packageModel READ packageModel CONSTANT)

public:
    virtual QAbstractItemModel* packageModel() const = 0;

    Q_INVOKABLE bool isInstalled(const QVariant& id) const;
    Q_INVOKABLE bool isBlocked(const QVariant& id) const;

    // As the presenter does on its services' signals: the model first, then the signal.
    Q_INVOKABLE void setInstalled(const QByteArray& id, bool installed);
    Q_INVOKABLE void setBlocked(const QByteArray& id, bool blocked);

signals:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

protected:
    // The flags and the calls go; the list is the kind's to empty.
    void forget();
    enum class Flag { Installed, Blocked };
    // The card models show the flags as well; the documentation list does not.
    virtual void showFlag(const QByteArray& id, Flag flag, bool value);

    QHash<QByteArray, bool> installed_;

private:
    // The model first, then the signal.
    void tell(const QByteArray& id, Flag flag, bool value);

    QHash<QByteArray, bool> blocked_;
};

class CatalogueStandIn : public PackagePageStandIn
{
    Q_OBJECT

public:
    enum Kind { Addons, Assets, Demos };

    explicit CatalogueStandIn(Kind kind);
    ~CatalogueStandIn() override;

    QAbstractItemModel* packageModel() const override;

    Q_INVOKABLE void openFolderById(const QVariant& id);
    Q_INVOKABLE QVariant findById(const QByteArray& id) const;

    // A card from a map of the record's fields ("id", "title", "version", "description",
    // "features", "requirements", "cardImage", "images", "uncompressedSize"); returns the record
    // as the presenter hands it out.
    Q_INVOKABLE QVariant add(const QVariantMap& fields, bool installed = false);
    Q_INVOKABLE void reset();

private:
    void showFlag(const QByteArray& id, Flag flag, bool value) override;

    const Kind kind_;
    std::unique_ptr<App::Private::CardModel> model_;
    QHash<QByteArray, QVariant> records_;
};

// The documentation presenter ("Doc"): the real list model, filled by the test, and the flags
// the card asks for, changed as the presenter's signals tell.
class DocStandIn : public PackagePageStandIn
{
    Q_OBJECT

public:
    DocStandIn();
    ~DocStandIn() override;

    QAbstractItemModel* packageModel() const override;

    Q_INVOKABLE void open(const QVariant& id);

    // A catalogue entry of that version, id "doc" + version.
    Q_INVOKABLE void add(const QString& version);
    Q_INVOKABLE void reset();

private:
    std::unique_ptr<App::Private::DocModel> model_;
};

class ToolsStandIn : public RecordingStandIn
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* model READ model CONSTANT)

public:
    ToolsStandIn();
    ~ToolsStandIn() override;

    QAbstractItemModel* model() const;

    Q_INVOKABLE void openFolderById(const QVariant& id);

    // The real tool cards, one per map: "id", "version", "title", "description",
    // "documentationUrl", "cardImage", "isInstalled", "isBlocked".
    Q_INVOKABLE void setTools(const QVariantList& rows);
    Q_INVOKABLE void reset();

private:
    std::unique_ptr<App::Private::ToolsModel> model_;
};

// The real sample presenter ("Sample") over fixture SDKs of its own registries; the singleton
// "SampleTest" of "Quillane.WindowTest". Its SDKs' programs are stand-ins that write down how
// they were started.
class SampleTest : public QObject
{
    Q_OBJECT

public:
    SampleTest(Fs::FileSystem* fs, Cf::ConfigFile* config, App::SettingsPresenter* settings);
    ~SampleTest() override;

    App::SamplePresenter* presenter() const { return presenter_.get(); }

    // An SDK with the fixture's script and C++ samples and, when `extra` is set, more categories
    // of each kind with long titles, marked-up descriptions and samples without their programs.
    // Its id, empty when it could not be made.
    Q_INVOKABLE QString addSdk(const QString& name, bool extra);
    Q_INVOKABLE void select(const QString& id);
    // Where the next started stand-in writes down its start.
    Q_INVOKABLE QString nextRecord();
    // The program's file name and then its arguments, once the stand-in has written them all.
    Q_INVOKABLE QStringList record(const QString& file) const;
    Q_INVOKABLE void reset();

private:
    Fs::FileSystem* fs_;
    std::unique_ptr<FixtureSdk::PackageRegistries> registries_;
    std::unique_ptr<App::SamplePresenter> presenter_;
    int records_ = 0;
};
