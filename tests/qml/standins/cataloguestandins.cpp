#include "cataloguestandins.h"

#include "app/addon/PkAddonModel.h"
#include "app/asset/PkAssetModel.h"
#include "app/demo/PkDemoModel.h"
#include "app/doc/DocModel.h"
#include "app/tools/ToolsModel.h"
#include "package/records.h"

namespace {

template<typename Record> Record recordOf(const QVariantMap& fields)
{
    Record record;
    record.id = fields.value(QStringLiteral("id")).toString().toUtf8();
    record.title = fields.value(QStringLiteral("title")).toString();
    record.name = fields.value(QStringLiteral("name"), record.title).toString();
    record.version = fields.value(QStringLiteral("version")).toString().toUtf8();
    record.description = fields.value(QStringLiteral("description")).toString();
    record.features = fields.value(QStringLiteral("features")).toString();
    record.requirements = fields.value(QStringLiteral("requirements")).toString();
    record.cardImage = fields.value(QStringLiteral("cardImage")).toUrl();
    for (const QVariant& image : fields.value(QStringLiteral("images")).toList())
        record.images << image.toUrl();
    record.uncompressedSize = fields.value(QStringLiteral("uncompressedSize")).toULongLong();
    record.size = fields.value(QStringLiteral("size")).toULongLong();
    return record;
}

} // namespace

CatalogueStandIn::CatalogueStandIn(Kind kind)
    : kind_(kind)
{
    if (kind_ == Addons)
        model_ = std::make_unique<App::Private::PkAddonModel>();
    else if (kind_ == Assets)
        model_ = std::make_unique<App::Private::PkAssetModel>();
    else
        model_ = std::make_unique<App::Private::PkDemoModel>();
}

CatalogueStandIn::~CatalogueStandIn() = default;

QAbstractItemModel* CatalogueStandIn::packageModel() const
{
    return model_.get();
}

void CatalogueStandIn::record(const char* method, const QVariant& id)
{
    calls_ << QString::fromLatin1(method) + QLatin1Char(' ') + QString::fromUtf8(id.toByteArray());
    emit changed();
}

void CatalogueStandIn::install(const QVariant& id)
{
    record("install", id);
}

void CatalogueStandIn::uninstall(const QVariant& id)
{
    record("uninstall", id);
}

void CatalogueStandIn::openFolderById(const QVariant& id)
{
    record("openFolderById", id);
}

bool CatalogueStandIn::isInstalled(const QVariant& id) const
{
    return installed_.value(id.toByteArray());
}

bool CatalogueStandIn::isBlocked(const QVariant& id) const
{
    return blocked_.value(id.toByteArray());
}

QVariant CatalogueStandIn::findById(const QByteArray& id) const
{
    return records_.value(id);
}

QVariant CatalogueStandIn::add(const QVariantMap& fields, bool installed)
{
    QVariant value;
    if (kind_ == Addons) {
        const auto addon = recordOf<Pk::Addon>(fields);
        static_cast<App::Private::PkAddonModel*>(model_.get())->addAddon(addon, installed);
        value = QVariant::fromValue(addon);
    } else if (kind_ == Assets) {
        const auto asset = recordOf<Pk::Asset>(fields);
        static_cast<App::Private::PkAssetModel*>(model_.get())->addAsset(asset, installed);
        value = QVariant::fromValue(asset);
    } else {
        const auto demo = recordOf<Pk::Demo>(fields);
        static_cast<App::Private::PkDemoModel*>(model_.get())->addDemo(demo, installed);
        value = QVariant::fromValue(demo);
    }
    const QByteArray id = fields.value(QStringLiteral("id")).toString().toUtf8();
    records_.insert(id, value);
    installed_.insert(id, installed);
    return value;
}

void CatalogueStandIn::setInstalled(const QByteArray& id, bool installed)
{
    installed_.insert(id, installed);
    model_->setInstalled(id, installed);
    if (installed)
        emit this->installed(id);
    else
        emit uninstalled(id);
}

void CatalogueStandIn::setBlocked(const QByteArray& id, bool blocked)
{
    blocked_.insert(id, blocked);
    model_->setBlocked(id, blocked);
    if (blocked)
        emit this->blocked(id);
    else
        emit unblocked(id);
}

void CatalogueStandIn::reset()
{
    // The views hold the model: it stays, emptied.
    if (kind_ == Addons)
        static_cast<App::Private::PkAddonModel*>(model_.get())->clear();
    else if (kind_ == Assets)
        static_cast<App::Private::PkAssetModel*>(model_.get())->clear();
    else
        static_cast<App::Private::PkDemoModel*>(model_.get())->clear();
    records_.clear();
    installed_.clear();
    blocked_.clear();
    calls_.clear();
    emit changed();
}

DocStandIn::DocStandIn()
    : model_(std::make_unique<App::Private::DocModel>())
{
}

DocStandIn::~DocStandIn() = default;

QAbstractItemModel* DocStandIn::packageModel() const
{
    return model_.get();
}

void DocStandIn::install(const QVariant& id)
{
    calls_ << QStringLiteral("install ") + QString::fromUtf8(id.toByteArray());
    emit changed();
}

void DocStandIn::uninstall(const QVariant& id)
{
    calls_ << QStringLiteral("uninstall ") + QString::fromUtf8(id.toByteArray());
    emit changed();
}

void DocStandIn::open(const QVariant& id)
{
    calls_ << QStringLiteral("open ") + QString::fromUtf8(id.toByteArray());
    emit changed();
}

bool DocStandIn::isInstalled(const QVariant& id) const
{
    return installed_.value(id.toByteArray());
}

bool DocStandIn::isBlocked(const QVariant& id) const
{
    return blocked_.value(id.toByteArray());
}

void DocStandIn::add(const QString& version)
{
    Pk::Doc doc;
    doc.version = version.toUtf8();
    doc.id = "doc" + doc.version;
    model_->addDoc(doc);
}

void DocStandIn::setInstalled(const QByteArray& id, bool installed)
{
    installed_.insert(id, installed);
    if (installed)
        emit this->installed(id);
    else
        emit uninstalled(id);
}

void DocStandIn::setBlocked(const QByteArray& id, bool blocked)
{
    blocked_.insert(id, blocked);
    if (blocked)
        emit this->blocked(id);
    else
        emit unblocked(id);
}

void DocStandIn::reset()
{
    model_->clear();
    installed_.clear();
    blocked_.clear();
    calls_.clear();
    emit changed();
}

ToolsStandIn::ToolsStandIn()
    : model_(std::make_unique<App::Private::ToolsModel>())
{
}

ToolsStandIn::~ToolsStandIn() = default;

QAbstractItemModel* ToolsStandIn::model() const
{
    return model_.get();
}

void ToolsStandIn::record(const char* method, const QVariant& id)
{
    calls_ << QString::fromLatin1(method) + QLatin1Char(' ') + QString::fromUtf8(id.toByteArray());
    emit changed();
}

void ToolsStandIn::install(const QVariant& id)
{
    record("install", id);
}

void ToolsStandIn::uninstall(const QVariant& id)
{
    record("uninstall", id);
}

void ToolsStandIn::openFolderById(const QVariant& id)
{
    record("openFolderById", id);
}

void ToolsStandIn::setTools(const QVariantList& rows)
{
    model_->clear();
    for (const QVariant& row : rows) {
        const QVariantMap fields = row.toMap();
        Pk::Tool tool;
        tool.id = fields.value(QStringLiteral("id")).toString().toUtf8();
        tool.version = fields.value(QStringLiteral("version")).toString().toUtf8();
        tool.title = fields.value(QStringLiteral("title")).toString();
        tool.name = tool.title;
        tool.description = fields.value(QStringLiteral("description")).toString();
        tool.documentationUrl = fields.value(QStringLiteral("documentationUrl")).toUrl();
        tool.cardImage = fields.value(QStringLiteral("cardImage")).toUrl();
        model_->addTool(tool, fields.value(QStringLiteral("isInstalled")).toBool(),
                        fields.value(QStringLiteral("isBlocked")).toBool());
    }
}

void ToolsStandIn::reset()
{
    model_->clear();
    calls_.clear();
    emit changed();
}
