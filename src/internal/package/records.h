/*
 * Carries what is known about a package as plain values that can be copied. Code that reads a
 * source fills the public fields, a registry files the record under its id, and the Q_PROPERTY
 * lines let meta-object readers such as QML fetch fields by name. Sizes start at zero and text,
 * dates and links start empty, so a field nobody filled looks the same as one filled with a blank
 * value. The free functions declared after the records build display names and samples pack ids
 * from such values.
 */
#pragma once

#include "base/ostype.h"
#include "package/error.h"
#include "project/core/enums.h"

#include <QByteArray>
#include <QDate>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVector>

// The records of the nine package kinds. One record type serves both sources: the catalogue of the
// developer service and the manifest of an installed package folder.

namespace Pk {

// As a Q_GADGET and not a QObject, the record stays a copyable value while its properties can be
// read by name. It has no signals, so nothing announces a changed field. The samples path has no
// property and is reached from C++ alone.
class Sdk
{
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QByteArray internalId MEMBER internalId CONSTANT)
    Q_PROPERTY(QByteArray productId MEMBER productId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(Pr::Edition edition MEMBER edition CONSTANT)
    Q_PROPERTY(QByteArray resource MEMBER resource CONSTANT)
    Q_PROPERTY(Pr::SdkType type MEMBER type CONSTANT)
    Q_PROPERTY(QByteArray version MEMBER version CONSTANT)
    Q_PROPERTY(QByteArray editionId MEMBER editionId CONSTANT)
    Q_PROPERTY(quint64 uncompressed_size MEMBER uncompressed_size CONSTANT)
    Q_PROPERTY(quint64 size MEMBER size CONSTANT)
    Q_PROPERTY(quint16 internalVersion MEMBER internalVersion CONSTANT)
    Q_PROPERTY(Utils::OsType osType MEMBER osType CONSTANT)

public:
    QByteArray id;
    QByteArray internalId;
    QByteArray productId;
    QString name;
    Pr::Edition edition = Pr::Edition::Brenna;
    QByteArray resource;
    // Decides the folder check on registration: BinEditor skips the test for the top folders,
    // while the default Bin has to pass it.
    Pr::SdkType type = Pr::SdkType::Bin;
    QByteArray version;
    QByteArray editionId;
    QString samplesMetaPath;
    quint64 uncompressed_size = 0;
    quint64 size = 0;
    quint16 internalVersion = 0;
    // Cross passes the OS test on every host, so an SDK whose OS was not filled in counts as
    // fitting. The other kinds that hold an OS start at Win instead.
    Utils::OsType osType = Utils::Cross;
};

// Add-ons and assets share their shape; they stay two types so that a registry or a service of
// one kind never takes the other's records.
class Addon
{
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString version READ versionText CONSTANT)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString features MEMBER features CONSTANT)
    Q_PROPERTY(QString requirements MEMBER requirements CONSTANT)
    Q_PROPERTY(QString externPlugin READ externPluginText CONSTANT)
    Q_PROPERTY(QUrl cardImage MEMBER cardImage CONSTANT)
    Q_PROPERTY(QUrl thumbImage MEMBER thumbImage CONSTANT)
    Q_PROPERTY(QVariantList images READ imageList)
    Q_PROPERTY(quint64 uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(quint64 size MEMBER size CONSTANT)

public:
    // The property is text but the field holds bytes, so it needs this getter, which decodes them
    // as UTF-8, where others use MEMBER.
    QString versionText() const { return QString::fromUtf8(version); }
    QString externPluginText() const { return QString::fromUtf8(externPlugin); }
    // Wraps each link in a QVariant for readers that take a generic list. The list is built anew
    // on every call, so keep the result when walking it.
    QVariantList imageList() const;

    // The registry files the record under this value and also uses it as the last part of the
    // settings key, so it has to satisfy isSafePackageId and stay the same while the package is
    // registered.
    QByteArray id;
    QString title;
    QString name;
    QByteArray version;
    QStringList dependencies;
    QString description;
    QString features;
    QString requirements;
    QByteArray externPlugin;
    QUrl cardImage;
    QUrl thumbImage;
    QList<QUrl> images;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
    // A record whose OS was never set counts as a Windows package: it passes the OS test on a
    // Windows host, and elsewhere add() answers WrongOs.
    Utils::OsType os = Utils::Win;
};

// A field added here normally belongs in Addon as well, together with its property line, since
// nothing in the code ties the two shapes together.
class Asset
{
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString version READ versionText CONSTANT)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString features MEMBER features CONSTANT)
    Q_PROPERTY(QString requirements MEMBER requirements CONSTANT)
    Q_PROPERTY(QString externPlugin READ externPluginText CONSTANT)
    Q_PROPERTY(QUrl cardImage MEMBER cardImage CONSTANT)
    Q_PROPERTY(QUrl thumbImage MEMBER thumbImage CONSTANT)
    Q_PROPERTY(QVariantList images READ imageList)
    Q_PROPERTY(quint64 uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(quint64 size MEMBER size CONSTANT)

public:
    QString versionText() const { return QString::fromUtf8(version); }
    QString externPluginText() const { return QString::fromUtf8(externPlugin); }
    QVariantList imageList() const;

    QByteArray id;
    QString title;
    QString name;
    QByteArray version;
    QStringList dependencies;
    QString description;
    QString features;
    QString requirements;
    QByteArray externPlugin;
    QUrl cardImage;
    QUrl thumbImage;
    QList<QUrl> images;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
    Utils::OsType os = Utils::Win;
};

// Unlike add-ons, a demo hands out its version as raw bytes. Launch details such as args, defines,
// starting_world and env_paths have no property, so QML cannot read them; a new field needs its
// own Q_PROPERTY line to become visible there.
class Demo
{
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QByteArray version MEMBER version CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QString features MEMBER features CONSTANT)
    Q_PROPERTY(QString requirements MEMBER requirements CONSTANT)
    Q_PROPERTY(QByteArray command MEMBER command CONSTANT)
    Q_PROPERTY(QByteArray custom_app MEMBER custom_app CONSTANT)
    Q_PROPERTY(QByteArray precision MEMBER precision CONSTANT)
    Q_PROPERTY(QUrl cardImage MEMBER cardImage CONSTANT)
    Q_PROPERTY(QUrl thumbImage MEMBER thumbImage CONSTANT)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies)
    Q_PROPERTY(QStringList plugins MEMBER plugins)
    Q_PROPERTY(QVariantList images READ imageList)
    Q_PROPERTY(quint64 uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(quint64 size MEMBER size CONSTANT)

public:
    QVariantList imageList() const;

    QByteArray id;
    QString title;
    QString name;
    QByteArray version;
    QString description;
    QString features;
    QString requirements;
    QByteArray command;
    QByteArray args;
    QByteArray defines;
    QString starting_world;
    QByteArray custom_app;
    QByteArray precision;
    QByteArray run_workflow;
    QString project_template;
    QStringList api;
    QUrl cardImage;
    QUrl thumbImage;
    // The property lines of this field and of plugins lack CONSTANT, so the meta-object system
    // treats both as writable, unlike the other MEMBER properties of this type.
    QStringList dependencies;
    QStringList plugins;
    QStringList products;
    QStringList env_paths;
    QList<QUrl> images;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
    Utils::OsType os = Utils::Win;
};

// Has no OS field, so packageOs gives no value and the OS test lets documentation through on every
// host.
class Doc
{
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QDate releaseDate MEMBER releaseDate CONSTANT)
    Q_PROPERTY(QByteArray version MEMBER version CONSTANT)
    Q_PROPERTY(quint64 uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(quint64 size MEMBER size CONSTANT)

public:
    QByteArray id;
    QDate releaseDate;
    QByteArray version;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
};

// The fields without a property, such as api, bin_type and plugins, are for C++ code. Here api is
// a single string, while Demo and TemplateVersion hold a list under the same name.
class SamplesPack
{
    Q_GADGET
    Q_PROPERTY(QByteArray id MEMBER id CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString version READ versionText CONSTANT)
    Q_PROPERTY(QStringList dependencies MEMBER dependencies CONSTANT)
    Q_PROPERTY(QString description MEMBER description CONSTANT)
    Q_PROPERTY(QUrl cardImage MEMBER cardImage CONSTANT)
    Q_PROPERTY(quint64 uncompressedSize MEMBER uncompressedSize CONSTANT)
    Q_PROPERTY(quint64 size MEMBER size CONSTANT)

public:
    QString versionText() const { return QString::fromUtf8(version); }

    QByteArray id;
    QString title;
    QString name;
    QString custom_app;
    QByteArray version;
    QStringList dependencies;
    QString api;
    QString bin_type;
    QString precision;
    QString project_template;
    QStringList plugins;
    QString description;
    QUrl cardImage;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
    Utils::OsType os = Utils::Win;
};

// The part of a template that gets installed: the registry stores it paired with its Template and
// takes both id and OS from this half. It declares no properties, so its fields cannot be read by
// name through the meta-object.
class TemplateVersion
{
    Q_GADGET

public:
    QByteArray id;
    QString name;
    QString version;
    Utils::OsType os = Utils::Win;
    QStringList dependencies;
    QString features;
    QString customApp;
    QString startingWorld;
    QStringList api;
    QString precision;
    QStringList binaryTypes;
    QStringList plugins;
    QByteArray args;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
    bool available = false;
};

// Holds what the versions have in common. It has no id or OS of its own, so it cannot be filed in
// a registry without a TemplateVersion beside it.
class Template
{
    Q_GADGET

public:
    QString name;
    QString topic;
    QString title;
    QString description;
    QString cardImage;
    QStringList images;
    QVector<QByteArray> products;
    QVector<TemplateVersion> versions;
    // Kept separately from the versions list; nothing in this type makes it equal to
    // versions.size(), so do not use it as a bound when indexing.
    qint32 versionsCount = 0;
    bool isEmptyTemplate = false;
};

// A plain struct without Q_GADGET: it can travel inside a QVariant, but QML cannot read its fields
// by name.
struct Tool
{
    QByteArray id;
    QString title;
    QString name;
    QByteArray version;
    QString description;
    QUrl documentationUrl;
    QUrl cardImage;
    qint64 timestamp = 0;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
    Utils::OsType os = Utils::Win;
};

// An update package of this program.
struct Quillane
{
    QByteArray id;
    QString name;
    // Separate from the version field further down; code that compares versions has to pick one of
    // the two on purpose.
    QByteArray quillaneVersion;
    QByteArray build;
    Utils::OsType os = Utils::Win;
    QByteArray package;
    QByteArray version;
    QByteArray resource;
    // Starts as a null date, so check isValid() before formatting or comparing it.
    QDate releaseDate;
    quint64 uncompressedSize = 0;
    quint64 size = 0;
    QString notes;
};

// The service's announcement of the newest SDK.
struct LatestSdk
{
    // Empty until filled, and available starts false, so a default record announces nothing.
    QByteArray version;
    bool available = false;
    QUrl devlogUrl;
};

// "Corvane 2 Brenna Pro" and its siblings, from the type and edition words as the source gives
// them. Empty (with a soft assert) when either word is empty.
QString sdkDisplayName(const QByteArray& sdkType, const QByteArray& edition);
// The display name without its leading "Corvane 2 ".
QString shortSdkName(const QString& displayName);
// The id of a samples pack: its form changed with version 2.21.
QByteArray makeSamplesPackId(const QByteArray& name, const QByteArray& version,
                             const QByteArray& os);

namespace Private {
// The word with its first byte upper-cased (ASCII).
QByteArray capitalize(const QByteArray& word);
} // namespace Private

} // namespace Pk

// These lines let the types be stored in a QVariant. They stand outside the namespace and spell
// out full names because the macro specializes a global Qt template. A Result type needs its own
// line besides that of its record, and passing a type through a queued connection also takes a
// qRegisterMetaType call at run time.
Q_DECLARE_METATYPE(Pk::Sdk)
Q_DECLARE_METATYPE(Pk::Addon)
Q_DECLARE_METATYPE(Pk::Asset)
Q_DECLARE_METATYPE(Pk::Demo)
Q_DECLARE_METATYPE(Pk::Doc)
Q_DECLARE_METATYPE(Pk::SamplesPack)
Q_DECLARE_METATYPE(Pk::Template)
Q_DECLARE_METATYPE(Pk::TemplateVersion)
Q_DECLARE_METATYPE(Pk::Tool)
Q_DECLARE_METATYPE(Pk::Quillane)
Q_DECLARE_METATYPE(Pk::LatestSdk)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::Sdk>>)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::Addon>>)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::Asset>>)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::Demo>>)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::Doc>>)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::SamplesPack>>)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::Template>>)
Q_DECLARE_METATYPE(Pk::Result<QVector<Pk::Tool>>)
Q_DECLARE_METATYPE(Pk::Result<Pk::Quillane>)
