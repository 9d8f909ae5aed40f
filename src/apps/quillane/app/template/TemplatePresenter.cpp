#include "app/template/TemplatePresenter.h"

#include "app/template/TemplateModels.h"

namespace App {

namespace Private {
QString templateApiText(const QStringList&, Utils::OsType) { return {}; }
std::vector<std::pair<Pr::AppApi, QString>> templateApiChoices(const QStringList&, Utils::OsType) { return {}; }
bool isInsideSdkFolder(const QString&, const QString&) { return false; }
} // namespace Private

TemplatePresenter::TemplatePresenter(Pk::TemplateProvider* provider, Pk::TemplateService* service,
                                     Pk::TemplateRegistry* registry, Pk::SdkProvider* sdkProvider,
                                     Pk::SdkRegistry* sdkRegistry, QObject* parent)
    : QObject(parent), provider_(provider), service_(service), registry_(registry),
      sdkProvider_(sdkProvider), sdkRegistry_(sdkRegistry),
      categoryModel_(new Models::CategoryModel), templateModel_(new Models::TemplateModel),
      versionModel_(new Models::VersionModel) {}
TemplatePresenter::~TemplatePresenter() { delete versionModel_; delete templateModel_; delete categoryModel_; }
void TemplatePresenter::initialize() {}
TemplatePresenter::FetchFuture TemplatePresenter::fetchTemplates() { return {}; }
void TemplatePresenter::reset() {}
void TemplatePresenter::forEachTemplateImage(const QString&, const std::function<void(const QUrl&)>&) const {}
bool TemplatePresenter::areTemplatesSupported(const QByteArray&) const { return false; }
QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const Pr::Project&, const Pr::Sdk&) { return {}; }
QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const QString&, const QString&, const QString&) { return {}; }
QByteArray TemplatePresenter::findTemplateIdToUpgradeOn(const QByteArray&, const QVector<Pr::AppTemplate>&, Pr::AppApi) { return {}; }
QString TemplatePresenter::getTemplateName(const Pr::Project&, const Pr::Sdk&) { return {}; }
QString TemplatePresenter::getTemplateName(const QByteArray&) { return {}; }
QString TemplatePresenter::getTemplateName(const QByteArray&, const QVector<Pr::AppTemplate>&, Pr::AppApi) const { return {}; }
void TemplatePresenter::import(const QString&) {}
void TemplatePresenter::install(const QByteArray&, const QString&) {}
void TemplatePresenter::uninstall(const QByteArray&) {}
QAbstractItemModel* TemplatePresenter::getCategoryModel() { return nullptr; }
QAbstractItemModel* TemplatePresenter::getTemplateModel() { return templateModel_; }
QAbstractItemModel* TemplatePresenter::getVersionModel(const QString&) { return nullptr; }
QStringList TemplatePresenter::getVersionList(const QString&) { return {}; }
QString TemplatePresenter::getTemplateDescription(const QString&) { return {}; }
QAbstractItemModel* TemplatePresenter::getSdkModel(const QByteArray&) { return nullptr; }
QAbstractItemModel* TemplatePresenter::getBinariesTypeModel(const QByteArray&) { return nullptr; }
QAbstractItemModel* TemplatePresenter::getApiModel(const QByteArray&) { return nullptr; }
QAbstractItemModel* TemplatePresenter::getPrecisionModel(const QByteArray&) { return nullptr; }
QAbstractItemModel* TemplatePresenter::getPluginModel(const QByteArray&, const QByteArray&, const QStringList&) { return nullptr; }
int TemplatePresenter::getFeatures(const QByteArray&, Pr::AppApi) const { return 0; }
QStringList TemplatePresenter::getTemplatePlugins(const QByteArray&, const QByteArray&) { return {}; }
bool TemplatePresenter::isSdkInstalled(const QByteArray&) const { return false; }
qulonglong TemplatePresenter::getSdkSize(const QByteArray&) const { return 0; }
bool TemplatePresenter::isTemplateInstalled(const QByteArray&) const { return false; }
qulonglong TemplatePresenter::getTemplateSize(const QByteArray&) const { return 0; }
bool TemplatePresenter::isTemplateEmpty(const QString&) { return false; }
bool TemplatePresenter::isTemplatePlugin(const QString&, const QString&, const QByteArray&) const { return false; }
Pr::Config TemplatePresenter::createConfig(const QByteArray&, const QByteArray&) { return {}; }
Pr::AppTemplate TemplatePresenter::toAppTemplate(Pr::AppApi) const { return Pr::AppTemplate::Empty; }
QString TemplatePresenter::getSdkVersion(const QByteArray&) const { return {}; }
QString TemplatePresenter::getTemplateId(const QString&, const QString&) { return {}; }
QString TemplatePresenter::getTemplateVersion(const QByteArray&) const { return {}; }
void TemplatePresenter::loadMoreVersions(const QString&) {}
bool TemplatePresenter::hasMoreVersions(const QString&) const { return false; }
bool TemplatePresenter::isLoadingVersions(const QString&) const { return false; }
Pk::Template TemplatePresenter::findTemplate(const QString&) { return {}; }
Pk::TemplateVersion TemplatePresenter::findVersion(const QByteArray&) const { return {}; }
void TemplatePresenter::blockTemplate(const QByteArray&) {}
void TemplatePresenter::unblockTemplate(const QByteArray&) {}

} // namespace App
