#pragma once

#include "appenums.h"
#include "qtextras/modelview/treemodel.h"

#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

// The lists behind the template views: categories, templates and template versions, filled by
// the template presenter, and the proxies the views put over them.
namespace App::Models {

// One template topic, as the catalogue spells it.
class CategoryItem : public QtExtras::TreeItem
{
public:
    explicit CategoryItem(QString name);

    QVariant data(int column, int role) const override;

private:
    QString name_;
};

class TemplateItem : public QtExtras::TreeItem
{
public:
    TemplateItem(QString category, QString name, QString title, QString thumbnail,
                 QString description, QString api, bool isDefault);

    QVariant data(int column, int role) const override;

    const QString& category() const { return category_; }
    const QString& name() const { return name_; }
    void setThumbnail(const QString& thumbnail) { thumbnail_ = thumbnail; }

private:
    QString category_;
    QString name_;
    QString title_;
    QString thumbnail_;
    QString description_;
    QString api_;
    bool isDefault_;
};

class VersionItem : public QtExtras::TreeItem
{
public:
    VersionItem(QByteArray id, QString templateName, QString version, QStringList dependencies,
                QString features, quint64 size, bool installed);

    QVariant data(int column, int role) const override;

    const QByteArray& id() const { return id_; }
    const QString& templateName() const { return templateName_; }
    void setInstalled(bool installed) { installed_ = installed; }
    void acquireUse() { ++useCount_; }
    void releaseUse();

private:
    QByteArray id_;
    QString templateName_;
    QString version_;
    QStringList dependencies_;
    QString features_;
    quint64 size_;
    bool installed_;
    int useCount_ = 0;
};

// One row per template topic. Names compare as displayed, so without regard to case.
class CategoryModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles { NameRole = Qt::DisplayRole };
    Q_ENUM(Roles)

    explicit CategoryModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void addCategory(const QString& name);
    bool contains(const QString& name) const;
    void removeCategory(const QString& name);

private:
    CategoryItem* find(const QString& name) const;
};

// One row per template; names and categories compare exactly.
class TemplateModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        CategoryNameRole = 0,
        NameRole = 1,
        TitleRole = 2,
        ThumbnailRole = 3,
        DescriptionRole = 4,
        ApiRole = 5,
        IsDefaultRole = 7,
    };
    Q_ENUM(Roles)

    explicit TemplateModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void addTemplate(const QString& category, const QString& name, const QString& title,
                     const QString& thumbnail, const QString& description, const QString& api,
                     bool isDefault);
    bool contains(const QString& name) const;
    bool containsCategory(const QString& category) const;
    QString categoryOf(const QString& name) const;
    void removeTemplate(const QString& name);
    void setThumbnail(const QString& name, const QString& thumbnail);

private:
    TemplateItem* find(const QString& name) const;
};

// One row per template version id, of every template.
class VersionModel : public QtExtras::TreeModel
{
    Q_OBJECT

public:
    enum Roles {
        IdRole = App::IdRole,
        VersionRole = App::VersionRole,
        TemplateNameRole = App::UserRole + 1,
        DependenciesRole,
        FeaturesRole,
        IsInstalledRole,
        SizeRole,
        IsBeingUsedRole,
    };
    Q_ENUM(Roles)

    explicit VersionModel(QObject* parent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    void addVersion(const QByteArray& id, const QString& templateName, const QString& version,
                    const QStringList& dependencies, const QString& features, quint64 size,
                    bool installed);
    bool contains(const QByteArray& id) const;
    void removeVersion(const QByteArray& id);
    QString templateNameOf(const QByteArray& id) const;
    void setInstalled(const QByteArray& id, bool installed);
    // A version in use (a project is being made from it) cannot be removed or replaced.
    void acquireUse(const QByteArray& id);
    void releaseUse(const QByteArray& id);

private:
    VersionItem* find(const QByteArray& id) const;
    void announce(VersionItem* item, int role);
};

// Categories: "Base" first, the others in descending order of their displayed names.
class CategorySortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit CategorySortModel(QObject* parent = nullptr);

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

// The templates of one category (all of them while `category` is empty), the well-known
// templates first in their fixed order, then the rest by name.
class TemplateFilterSortModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY categoryChanged)

public:
    explicit TemplateFilterSortModel(QObject* parent = nullptr);

    QString category() const { return category_; }
    void setCategory(const QString& category);

signals:
    void categoryChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    QString category_;
};

} // namespace App::Models
