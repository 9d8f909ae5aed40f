#pragma once

#include "base/future.h"
#include "package/error.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace App {

namespace Private {

// What the catalogue pages' common invokables ask of their catalogue, whatever its kind;
// KindCatalogue<Kind> answers it.
class CatalogueFront
{
public:
    virtual QAbstractItemModel* itemModel() const = 0;
    // A refusal is shown under title.
    virtual void install(const QByteArray& id, const QString& title) = 0;
    virtual void uninstall(const QByteArray& id) = 0;
    // The installed folder, or the file of that name in it, to the desktop's handler.
    virtual void open(const QByteArray& id, const QString& file) = 0;
    virtual bool isInstalled(const QByteArray& id) const = 0;
    virtual bool isBlocked(const QByteArray& id) const = 0;
    virtual void reset() = 0;

protected:
    ~CatalogueFront() = default;
};

} // namespace Private

// The QML front that the add-on, asset, demo and documentation pages share: their list, install,
// uninstall, the installed and queued questions, and the signals of their packages. Each kind's
// presenter holds its catalogue, hands it over in its constructor and adds its provider, fetch and
// what else is its own.
class CataloguePresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QAbstractItemModel* packageModel READ packageModel CONSTANT)

public:
    // A kind's fetch: complete once the answer has been taken into the list.
    using FetchFuture = std::shared_ptr<Base::Future<Pk::Result<void>>>;

    QAbstractItemModel* packageModel() const;

    // Sign-out: the queue is saved and the session's catalogue dropped.
    virtual void reset();

    Q_INVOKABLE void install(const QVariant& id);
    Q_INVOKABLE void uninstall(const QVariant& id);
    Q_INVOKABLE bool isInstalled(const QVariant& id) const;
    Q_INVOKABLE bool isBlocked(const QVariant& id) const;

signals:
    void installed(QByteArray id);
    void uninstalled(QByteArray id);
    void blocked(QByteArray id);
    void unblocked(QByteArray id);

protected:
    explicit CataloguePresenter(QObject* parent);

    // The kind's catalogue, a member of the presenter; called once, in its constructor.
    void serve(Private::CatalogueFront& catalogue) { catalogue_ = &catalogue; }
    Private::CatalogueFront& catalogue() const { return *catalogue_; }
    // The title a refused install is shown under, in the kind's words.
    virtual QString installErrorTitle() const = 0;

private:
    Private::CatalogueFront* catalogue_ = nullptr;
};

// The card pages (add-ons, assets, demos) also open an installed package's folder.
class CardCataloguePresenter : public CataloguePresenter
{
    Q_OBJECT

public:
    Q_INVOKABLE void openFolderById(const QVariant& id);

protected:
    using CataloguePresenter::CataloguePresenter;
};

} // namespace App
