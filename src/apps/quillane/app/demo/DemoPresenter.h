#pragma once

#include "app/models/KindCatalogue.h"
#include "app/models/KindPresenter.h"
#include "base/future.h"
#include "base/ostype.h"
#include "package/error.h"
#include "package/kinds.h"
#include "package/records.h"
#include "project/core/enums.h"
#include "project/core/types.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

#include <functional>
#include <memory>

namespace App {

namespace Private {
class PkDemoModel;

// The API a copied demo's project starts with, from the files of the demo (any depth): C# before
// a Visual Studio project (Windows only), CMake, make, then script.
Pr::AppApi demoApi(const QStringList& files, Utils::OsType os);

// A demo's card keeps its size; the queue names an uninstall by the demo's title.
template<>
struct CatalogueParts<Pk::DemoKind>
    : CatalogueRules<Pk::DemoKind, Pk::DemoService, Pk::DemoRegistry, Pk::DemoProvider, PkDemoModel>
{
    static void addCard(Model& model, const Pk::Demo& demo, bool installed);
    static constexpr bool writesSize = false;
    static QString uninstallName(const Pk::Demo& demo) { return demo.title; }
};
} // namespace Private

// The demos (singleton "Demo"): the service's catalogue and the installed demos as cards, with
// install, uninstall and open, and what a copy of a demo starts with.
class DemoPresenter : public Private::KindPresenter<Pk::DemoKind>
{
    Q_OBJECT

public:
    // (service, registry, notifier, parent)
    using KindPresenter::KindPresenter;

    // Completes once the answer has been taken into the list.
    FetchFuture fetchDemos();

    // The card picture of every catalogue demo made for sdk_version, in catalogue order.
    void forEachDemoImage(const QString& sdk_version, const std::function<void(QUrl)>& function);

    Q_INVOKABLE void removeAllDemosForVersion(const QString& sdk_version);
    Q_INVOKABLE int getDemoApi(const Pr::Demo& demo) const;
    Q_INVOKABLE int getDemoPrecision(const Pr::Demo& demo) const;

public slots:
    void onDemosResponseReceived(Pk::Result<QVector<Pk::Demo>> re);

private:
    QString installErrorTitle() const override;
};

} // namespace App
