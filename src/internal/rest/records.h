/*
 * Defines the value types that the service's answers become, and the templates that fill them. An
 * answer enters through answerFromJson, chosen by the result type alone; this hands the JSON to
 * fromJson for a single record, to listFromJson for arrays or to dictFromJson for catalogues, and
 * the latter two call fromJson for each element. The records own their data and hold no link back
 * to the JSON. Supporting a new result type takes a struct, its fromJson, and an answerFromJson
 * specialisation, both declared here and defined in records.cpp.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

// The records that the "data" of the service's answers is read into. Readers never fail: a missing
// key or a value of another JSON type gives the member's default.

namespace Rest {

struct UserInfo
{
    QString email;
    QString login;
    QString firstname;
    QString lastname;
    QString cdn;
    QUrl avatar;
    // Initialised here because a bool without an initialiser would be indeterminate; the QString
    // and QUrl members start empty by themselves.
    bool isGetStatisticOnline = false;
};

// Derives from UserInfo so that the login answer can reuse its reader for the user part.
struct LoginInfo : UserInfo
{
    QString authId;
};

struct SignUpInfo
{
    QString emailConfirmationCodeId;
};

struct UpdateCDNResponse
{
    QString id;
    QStringList globalRoles;
    bool isGuest = false;
};

// The reader fills this by position, so changing the order of slug and value would silently
// exchange their contents.
struct CDN
{
    QString slug;
    QString value;
};

// A type of its own around the vector, which gives the CDN query its own answerFromJson
// specialisation.
struct CDNList
{
    QVector<CDN> items;
};

// Filled by position too: code first, then name.
struct Country
{
    QString code;
    QString name;
};

struct CountriesInfo
{
    Country countryByIp;
    QVector<Country> items;
};

struct Sdk
{
    QString name;
    QString internal_id;
    QString internal_version;
    QString edition;
    QString resource;
    // Read from a number or from decimal text; 0 also stands for a missing or unreadable value.
    qint64 timestamp = 0;
    QString type;
    QString version;
    QString os;
    // Sizes are text in this record and have to be parsed before any arithmetic; TemplateVersion
    // has them as numbers.
    QString uncompressed_size;
    QString size;
    QStringList products;
    QString stability;
    QString samples_meta_path;
};

struct Addon
{
    QString title;
    QString name;
    QString os;
    QString resource;
    QString version;
    QString package;
    // Left as the single text that was sent, whereas TemplateVersion::dependency is already split
    // at the commas.
    QString dependency;
    QString precision;
    QString release_date;
    qint64 timestamp = 0;
    QString command;
    QString args;
    QString extern_plugin;
    QString sample_path;
    QString package_size;
    QString uncompressed_size;
    QString size;
    QString description;
    QString features;
    QString requirements;
    QString card_image;
    QStringList images;
    QString thumb;
};

// Same members as Addon, but a distinct type: it makes AssetDict differ from AddonDict, so each
// can have its own answerFromJson specialisation. An alias would make the two collide.
struct Asset : Addon
{
};

// Repeats many members of Addon without deriving from it, so a member added there doesn't appear
// here.
struct Demo
{
    QString title;
    QString name;
    QString os;
    QString dependency;
    QString package;
    QString package_size;
    QString release_date;
    QString version;
    QString resource;
    qint64 timestamp = 0;
    QString uncompressed_size;
    QString size;
    QString description;
    QString features;
    QString requirements;
    QString command;
    QString args;
    QString defines;
    QString path;
    QString starting_world;
    QString custom_app;
    QString precision;
    QString workflow;
    QString plugins;
    QString run_workflow;
    QString project_template;
    QString card_image;
    QStringList images;
    QString thumb;
};

struct Doc
{
    QString name;
    QString release_date;
    QString resource;
    qint64 timestamp = 0;
    QString version;
    QString uncompressed_size;
    QString size;
};

// Its members are a subset of Addon's; there is no command, args or images.
struct SamplePack
{
    QString title;
    QString name;
    QString os;
    QString resource;
    QString version;
    QString package;
    QString dependency;
    QString precision;
    QString release_date;
    qint64 timestamp = 0;
    QString package_size;
    QString uncompressed_size;
    QString size;
    QString description;
    QString card_image;
};

struct Tool
{
    QString title;
    QString tool_name;
    QString os;
    QString resource;
    QString version;
    QString package;
    QString release_date;
    qint64 timestamp = 0;
    QString uncompressed_size;
    QString size;
    QString description;
    // Plain text, not a QUrl like UserInfo::avatar, so it hasn't been parsed as an address.
    QString documentation_url;
    QString card_image;
};

struct TemplateVersion
{
    // Bytes, while Sdk::internal_id is a QString; comparing the two needs a conversion.
    QByteArray internal_id;
    QString version;
    QString os;
    QStringList dependency;
    QString features;
    QString custom_app;
    QString starting_world;
    QStringList api;
    QString precision;
    QStringList bin_type;
    QStringList plugins;
    // Unsigned 64-bit, so values above the qint64 range survive when sent as text.
    quint64 uncompressed_size = 0;
    quint64 size = 0;
    bool is_available = false;
};

struct Template
{
    QString name;
    QString topic;
    QString title;
    QString description;
    QString card_image;
    QStringList images;
    QVector<QByteArray> products;
    QVector<TemplateVersion> versions;
    // The service's own figure; use versions.size() for the number of entries actually held.
    int versions_count = 0;
    bool is_empty_template = false;
};

struct LatestSdk
{
    QString version;
    // True unless the service explicitly sends false. The reader passes the same default to
    // flag(), and the two have to stay in step.
    bool available = true;
    QString devlog_url;
};

struct Quillane
{
    QString name;
    QString quillane_version;
    QString internal_id;
    QString build;
    QString os;
    QString package;
    QString version;
    QString resource;
    QString release_date;
    qint64 timestamp = 0;
    QString uncompressed_size;
    QString size;
    QString notes;
};

using SdkDict = QHash<QString, Sdk>;
using AddonDict = QHash<QString, Addon>;
using AssetDict = QHash<QString, Asset>;
using DemoDict = QHash<QString, Demo>;
using DocDict = QHash<QString, Doc>;
using SamplesPackDict = QHash<QString, SamplePack>;
using ToolDict = QHash<QString, Tool>;
using RevokedSdks = QHash<QString, QString>;

// One reader per record; the value is read as an object. UserInfo and LoginInfo take the "data"
// object of the answer (the user is under "user").
template<typename T> T fromJson(const QJsonValue& value);
// These declarations have to come before the templates below are instantiated, so that
// listFromJson<Country>, for instance, binds to the reader in records.cpp. The general fromJson
// has no body: a type without a reader compiles and then fails at link time.
template<> UserInfo fromJson<UserInfo>(const QJsonValue& value);
template<> LoginInfo fromJson<LoginInfo>(const QJsonValue& value);
template<> SignUpInfo fromJson<SignUpInfo>(const QJsonValue& value);
template<> UpdateCDNResponse fromJson<UpdateCDNResponse>(const QJsonValue& value);
template<> CDN fromJson<CDN>(const QJsonValue& value);
template<> Country fromJson<Country>(const QJsonValue& value);
template<> CountriesInfo fromJson<CountriesInfo>(const QJsonValue& value);
template<> Sdk fromJson<Sdk>(const QJsonValue& value);
template<> Addon fromJson<Addon>(const QJsonValue& value);
template<> Asset fromJson<Asset>(const QJsonValue& value);
template<> Demo fromJson<Demo>(const QJsonValue& value);
template<> Doc fromJson<Doc>(const QJsonValue& value);
template<> SamplePack fromJson<SamplePack>(const QJsonValue& value);
template<> Tool fromJson<Tool>(const QJsonValue& value);
template<> TemplateVersion fromJson<TemplateVersion>(const QJsonValue& value);
template<> Template fromJson<Template>(const QJsonValue& value);
template<> LatestSdk fromJson<LatestSdk>(const QJsonValue& value);
template<> Quillane fromJson<Quillane>(const QJsonValue& value);
template<> QString fromJson<QString>(const QJsonValue& value);

// A catalogue: one entry per member of data, under the member's key. dictFromJson<QString> reads
// the revoked SDKs (each value as text).
template<typename T> QHash<QString, T> dictFromJson(const QJsonObject& data)
{
    QHash<QString, T> result;
    // Keys are unique within a QJsonObject, so no insert replaces an earlier entry. The QHash
    // doesn't keep the order of the keys; callers that show a catalogue have to sort it.
    for (auto it = data.begin(); it != data.end(); ++it)
        result.insert(it.key(), fromJson<T>(it.value()));
    return result;
}

// Keeps the order and the length of the array: a malformed element becomes a default record and
// isn't dropped, so three elements always give three records.
template<typename T> QVector<T> listFromJson(const QJsonArray& array)
{
    QVector<T> result;
    result.reserve(array.size());
    for (const QJsonValue& element : array)
        result.append(fromJson<T>(element));
    return result;
}

// The answer of a query from the envelope's "data", as each operation's result type reads it.
template<typename T> T answerFromJson(const QJsonValue& data);
// handleReply calls these for a successful answer whose result type isn't void. As with fromJson,
// the general template has no body, so a query with a new result type needs its own line here and
// a definition.
template<> LoginInfo answerFromJson<LoginInfo>(const QJsonValue& data);
template<> SignUpInfo answerFromJson<SignUpInfo>(const QJsonValue& data);
template<> UserInfo answerFromJson<UserInfo>(const QJsonValue& data);
template<> UpdateCDNResponse answerFromJson<UpdateCDNResponse>(const QJsonValue& data);
template<> CountriesInfo answerFromJson<CountriesInfo>(const QJsonValue& data);
template<> LatestSdk answerFromJson<LatestSdk>(const QJsonValue& data);
template<> Quillane answerFromJson<Quillane>(const QJsonValue& data);
template<> SdkDict answerFromJson<SdkDict>(const QJsonValue& data);
template<> AddonDict answerFromJson<AddonDict>(const QJsonValue& data);
template<> AssetDict answerFromJson<AssetDict>(const QJsonValue& data);
template<> DemoDict answerFromJson<DemoDict>(const QJsonValue& data);
template<> DocDict answerFromJson<DocDict>(const QJsonValue& data);
template<> SamplesPackDict answerFromJson<SamplesPackDict>(const QJsonValue& data);
template<> ToolDict answerFromJson<ToolDict>(const QJsonValue& data);
template<> RevokedSdks answerFromJson<RevokedSdks>(const QJsonValue& data);
template<> CDNList answerFromJson<CDNList>(const QJsonValue& data);
template<> QVector<Template> answerFromJson<QVector<Template>>(const QJsonValue& data);
template<>
QVector<TemplateVersion> answerFromJson<QVector<TemplateVersion>>(const QJsonValue& data);

} // namespace Rest
