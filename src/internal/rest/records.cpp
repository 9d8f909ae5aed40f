/*
 * Turns the service's JSON into the record structs in three steps. Small helpers read one key of
 * an object and check its JSON type; the fromJson specialisations call them member by member and
 * go through listFromJson for nested lists of records; the answerFromJson specialisations choose
 * which part of "data" goes to which reader. No state is kept between calls. Because a misfit
 * yields a default and no error, a missing number looks the same to the caller as a zero that was
 * sent.
 */
#include "rest/records.h"

#include <cmath>
#include <limits>

namespace Rest {

namespace {

// Numbers are not converted to text: {"size": 5} read as "size" gives a null string, just like a
// missing key, for which QJsonObject::value returns an undefined value.
QString text(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

// Texts that the service sends as C strings: whatever follows a NUL is not part of them.
QString cText(const QJsonObject& o, const char* key)
{
    QString s = text(o, key);
    const int nul = s.indexOf(QChar(0));
    // indexOf gives -1 when there is no NUL, and the text stays whole. A NUL at index 2 keeps the
    // first two characters; one at index 0 leaves an empty string.
    if (nul >= 0)
        s.truncate(nul);
    return s;
}

// An element that isn't text becomes an empty string instead of being skipped, so positions match
// the JSON array: ["a", 3, "b"] gives three entries, the middle one empty.
QStringList textList(const QJsonObject& o, const char* key)
{
    QStringList result;
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return result;
    for (const QJsonValue& element : v.toArray())
        result.append(element.isString() ? element.toString() : QString());
    return result;
}

// Lists sent as one comma-separated text. Empty parts are dropped but spaces are kept: "a,,b, c"
// gives "a", "b" and " c". A missing key gives an empty list.
QStringList splitList(const QJsonObject& o, const char* key)
{
    return text(o, key).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Strict reader for counts: 12 gives 12, while 2.5, 3000000000 and the text "12" all give 0.
int integer(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // The range has to be tested before the cast, since converting a double that doesn't fit an
    // int is undefined behaviour. Both int limits are exact as doubles, so the limits themselves
    // are still accepted.
    if (std::trunc(d) != d || d < double(std::numeric_limits<int>::min())
        || d > double(std::numeric_limits<int>::max()))
        return 0;
    return int(d);
}

// More lenient than integer(): it takes numbers, bools and decimal text, so a key may change
// between these forms without breaking the reader.
qint64 int64(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Fractions are rounded, not rejected: 1700000000.6 gives 1700000001. The value passes through
    // a double, which holds whole numbers exactly up to 2^53; larger ones are exact only when sent
    // as text.
    if (v.isDouble())
        return qRound64(v.toDouble());
    if (v.isBool())
        return v.toBool() ? 1 : 0;
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok, 10);
        // Text that isn't wholly a number, such as "12x", or that overflows qint64 gives 0.
        return ok ? n : 0;
    }
    return 0;
}

quint64 uint64(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // Text is parsed as unsigned here, before falling back to int64(), because the upper half of
    // the range would overflow there: "18446744073709551615" is kept, where int64() would give 0.
    // Negative text fails the parse and gives 0.
    if (v.isString()) {
        bool ok = false;
        const quint64 n = v.toString().toULongLong(&ok, 10);
        return ok ? n : 0;
    }
    return quint64(int64(o, key));
}

// Only a JSON bool counts. The number 1 or the text "true" gives defaultValue, so the default
// matters for badly typed values as well as for missing ones.
bool flag(const QJsonObject& o, const char* key, bool defaultValue = false)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : defaultValue;
}

// Tolerant mode lets QUrl correct small encoding mistakes, such as a space in the path. A missing
// key gives an empty QUrl.
QUrl url(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? QUrl(v.toString(), QUrl::TolerantMode) : QUrl();
}

} // namespace

template<> UserInfo fromJson<UserInfo>(const QJsonValue& value)
{
    // toObject() on a missing or wrongly typed value gives an empty object, so without "user" the
    // lookups below all fall to their defaults and no check is needed.
    const QJsonObject user = value.toObject().value(QLatin1String("user")).toObject();
    UserInfo r;
    r.email = text(user, "email");
    r.login = text(user, "login");
    r.firstname = text(user, "firstname");
    r.lastname = text(user, "lastname");
    r.cdn = text(user, "cdn");
    r.avatar = url(user, "avatar");
    r.isGetStatisticOnline = flag(user, "isGetStatisticOnline");
    return r;
}

template<> LoginInfo fromJson<LoginInfo>(const QJsonValue& value)
{
    LoginInfo r;
    // Assigns just the UserInfo part of r. The base reader gets the whole value, not the inner
    // object, because it looks up "user" itself.
    static_cast<UserInfo&>(r) = fromJson<UserInfo>(value);
    // authId lies next to "user" in the answer, so it is read from the outer object.
    r.authId = cText(value.toObject(), "authId");
    return r;
}

template<> SignUpInfo fromJson<SignUpInfo>(const QJsonValue& value)
{
    return SignUpInfo { cText(value.toObject(), "emailConfirmationCodeId") };
}

template<> UpdateCDNResponse fromJson<UpdateCDNResponse>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    UpdateCDNResponse r;
    r.id = cText(o, "id");
    // textList keeps NULs, so each role is cut here by the same rule as cText. An element that
    // wasn't text stays in the list as an empty role.
    for (const QString& role : textList(o, "globalRoles")) {
        QString s = role;
        const int nul = s.indexOf(QChar(0));
        if (nul >= 0)
            s.truncate(nul);
        r.globalRoles.append(s);
    }
    r.isGuest = flag(o, "isGuest");
    return r;
}

template<> CDN fromJson<CDN>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    // Aggregate initialisation: the order here has to follow the order of the members in CDN. Both
    // are QString, so a swap would still compile.
    return CDN { cText(o, "slug"), cText(o, "value") };
}

template<> Country fromJson<Country>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    return Country { cText(o, "code"), cText(o, "name") };
}

template<> CountriesInfo fromJson<CountriesInfo>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    CountriesInfo r;
    // If the service names no country for the caller's address, this reads an undefined value and
    // gives a Country with empty code and name.
    r.countryByIp = fromJson<Country>(o.value(QLatin1String("countryByIp")));
    r.items = listFromJson<Country>(o.value(QLatin1String("items")).toArray());
    return r;
}

// The texts here go through cText, unlike those of Addon, Demo and the other catalogue records
// below, which keep whatever follows a NUL.
template<> Sdk fromJson<Sdk>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    Sdk r;
    r.name = cText(o, "name");
    r.internal_id = cText(o, "internal_id");
    r.internal_version = cText(o, "internal_version");
    r.edition = cText(o, "edition");
    r.resource = cText(o, "resource");
    r.timestamp = int64(o, "timestamp");
    r.type = cText(o, "type");
    r.version = cText(o, "version");
    r.os = cText(o, "os");
    // The sizes stay text, exactly as sent; a size sent as a JSON number would come out empty.
    r.uncompressed_size = cText(o, "uncompressed_size");
    r.size = cText(o, "size");
    for (const QString& product : textList(o, "products")) {
        // The loop variable is const, so the cut is made on a copy.
        QString s = product;
        const int nul = s.indexOf(QChar(0));
        if (nul >= 0)
            s.truncate(nul);
        r.products.append(s);
    }
    r.stability = cText(o, "stability");
    r.samples_meta_path = cText(o, "samples_meta_path");
    return r;
}

// Each member is read under a key of the same name, by hand. A member added to Addon keeps its
// default until a line is added here; Asset then gets it too.
template<> Addon fromJson<Addon>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    Addon r;
    r.title = text(o, "title");
    r.name = text(o, "name");
    r.os = text(o, "os");
    r.resource = text(o, "resource");
    r.version = text(o, "version");
    r.package = text(o, "package");
    r.dependency = text(o, "dependency");
    r.precision = text(o, "precision");
    r.release_date = text(o, "release_date");
    r.timestamp = int64(o, "timestamp");
    r.command = text(o, "command");
    r.args = text(o, "args");
    r.extern_plugin = text(o, "extern_plugin");
    r.sample_path = text(o, "sample_path");
    r.package_size = text(o, "package_size");
    r.uncompressed_size = text(o, "uncompressed_size");
    r.size = text(o, "size");
    r.description = text(o, "description");
    r.features = text(o, "features");
    r.requirements = text(o, "requirements");
    r.card_image = text(o, "card_image");
    r.images = textList(o, "images");
    r.thumb = text(o, "thumb");
    return r;
}

template<> Asset fromJson<Asset>(const QJsonValue& value)
{
    // Asset has no members of its own, so filling the Addon part fills all of it.
    Asset r;
    static_cast<Addon&>(r) = fromJson<Addon>(value);
    return r;
}

// Independent of the Addon reader although many keys are the same: a change to how a shared key is
// read has to be made in both.
template<> Demo fromJson<Demo>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    Demo r;
    r.title = text(o, "title");
    r.name = text(o, "name");
    r.os = text(o, "os");
    r.dependency = text(o, "dependency");
    r.package = text(o, "package");
    r.package_size = text(o, "package_size");
    r.release_date = text(o, "release_date");
    r.version = text(o, "version");
    r.resource = text(o, "resource");
    r.timestamp = int64(o, "timestamp");
    r.uncompressed_size = text(o, "uncompressed_size");
    r.size = text(o, "size");
    r.description = text(o, "description");
    r.features = text(o, "features");
    r.requirements = text(o, "requirements");
    r.command = text(o, "command");
    r.args = text(o, "args");
    r.defines = text(o, "defines");
    r.path = text(o, "path");
    r.starting_world = text(o, "starting_world");
    r.custom_app = text(o, "custom_app");
    r.precision = text(o, "precision");
    r.workflow = text(o, "workflow");
    r.plugins = text(o, "plugins");
    r.run_workflow = text(o, "run_workflow");
    r.project_template = text(o, "project_template");
    r.card_image = text(o, "card_image");
    r.images = textList(o, "images");
    r.thumb = text(o, "thumb");
    return r;
}

// Documentation entries carry neither title nor os, so none is looked up.
template<> Doc fromJson<Doc>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    Doc r;
    r.name = text(o, "name");
    r.release_date = text(o, "release_date");
    r.resource = text(o, "resource");
    r.timestamp = int64(o, "timestamp");
    r.version = text(o, "version");
    r.uncompressed_size = text(o, "uncompressed_size");
    r.size = text(o, "size");
    return r;
}

template<> SamplePack fromJson<SamplePack>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    SamplePack r;
    r.title = text(o, "title");
    r.name = text(o, "name");
    r.os = text(o, "os");
    r.resource = text(o, "resource");
    r.version = text(o, "version");
    r.package = text(o, "package");
    r.dependency = text(o, "dependency");
    r.precision = text(o, "precision");
    r.release_date = text(o, "release_date");
    r.timestamp = int64(o, "timestamp");
    r.package_size = text(o, "package_size");
    r.uncompressed_size = text(o, "uncompressed_size");
    r.size = text(o, "size");
    r.description = text(o, "description");
    r.card_image = text(o, "card_image");
    return r;
}

// The name comes from "tool_name"; a plain "name" key in the JSON is ignored.
template<> Tool fromJson<Tool>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    Tool r;
    r.title = text(o, "title");
    r.tool_name = text(o, "tool_name");
    r.os = text(o, "os");
    r.resource = text(o, "resource");
    r.version = text(o, "version");
    r.package = text(o, "package");
    r.release_date = text(o, "release_date");
    r.timestamp = int64(o, "timestamp");
    r.uncompressed_size = text(o, "uncompressed_size");
    r.size = text(o, "size");
    r.description = text(o, "description");
    r.documentation_url = text(o, "documentation_url");
    r.card_image = text(o, "card_image");
    return r;
}

template<> TemplateVersion fromJson<TemplateVersion>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    TemplateVersion r;
    // Kept as Latin-1 bytes, so characters outside Latin-1 don't survive the conversion.
    r.internal_id = text(o, "internal_id").toLatin1();
    r.version = text(o, "version");
    r.os = text(o, "os");
    // dependency, api, bin_type and plugins arrive as one text with commas. A JSON array under
    // these keys would give an empty list, because splitList starts from text().
    r.dependency = splitList(o, "dependency");
    r.features = text(o, "features");
    r.custom_app = text(o, "custom_app");
    r.starting_world = text(o, "starting_world");
    r.api = splitList(o, "api");
    r.precision = text(o, "precision");
    r.bin_type = splitList(o, "bin_type");
    r.plugins = splitList(o, "plugins");
    // Numeric here, unlike the text sizes of the other records; uint64 accepts both 1024 and
    // "1024".
    r.uncompressed_size = uint64(o, "uncompressed_size");
    r.size = uint64(o, "size");
    r.is_available = flag(o, "is_available");
    return r;
}

template<> Template fromJson<Template>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    Template r;
    r.name = text(o, "name");
    r.topic = text(o, "topic");
    r.title = text(o, "title");
    r.description = text(o, "description");
    r.card_image = text(o, "card_image");
    r.images = textList(o, "images");
    const QJsonValue products = o.value(QLatin1String("products"));
    if (products.isArray()) {
        // Elements that aren't text become empty byte arrays, so the list is as long as the JSON
        // array.
        for (const QJsonValue& product : products.toArray())
            r.products.append(product.isString() ? product.toString().toLatin1() : QByteArray());
    }
    r.versions = listFromJson<TemplateVersion>(o.value(QLatin1String("versions")).toArray());
    // Read from its own key, not counted from versions, so the two can differ, for example when
    // "versions" is absent.
    r.versions_count = integer(o, "versions_count");
    r.is_empty_template = flag(o, "is_empty_template");
    return r;
}

template<> LatestSdk fromJson<LatestSdk>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    LatestSdk r;
    r.version = text(o, "version");
    // The default has to be passed: without it flag() would give false for a missing key and
    // overwrite the true that LatestSdk starts with.
    r.available = flag(o, "available", true);
    r.devlog_url = text(o, "devlog_url");
    return r;
}

template<> Quillane fromJson<Quillane>(const QJsonValue& value)
{
    const QJsonObject o = value.toObject();
    Quillane r;
    r.name = text(o, "name");
    r.quillane_version = text(o, "quillane_version");
    r.internal_id = text(o, "internal_id");
    r.build = text(o, "build");
    r.os = text(o, "os");
    r.package = text(o, "package");
    r.version = text(o, "version");
    r.resource = text(o, "resource");
    r.release_date = text(o, "release_date");
    r.timestamp = int64(o, "timestamp");
    r.uncompressed_size = text(o, "uncompressed_size");
    r.size = text(o, "size");
    r.notes = text(o, "notes");
    return r;
}

// Lets dictFromJson and listFromJson handle plain text like a record. In a RevokedSdks answer, a
// key whose value isn't text is therefore still present, with an empty string.
template<> QString fromJson<QString>(const QJsonValue& value)
{
    return value.isString() ? value.toString() : QString();
}

// Answers of the queries.

#define QUILLANE_OBJECT_ANSWER(T)                                                                  \
    template<> T answerFromJson<T>(const QJsonValue& data)                                         \
    {                                                                                              \
        return fromJson<T>(data.toObject());                                                       \
    }
// Each line defines one specialisation. If "data" isn't an object, toObject() makes it an empty
// one and the caller gets a record of defaults, not an error.
QUILLANE_OBJECT_ANSWER(LoginInfo)
QUILLANE_OBJECT_ANSWER(SignUpInfo)
QUILLANE_OBJECT_ANSWER(UserInfo)
QUILLANE_OBJECT_ANSWER(UpdateCDNResponse)
QUILLANE_OBJECT_ANSWER(CountriesInfo)
QUILLANE_OBJECT_ANSWER(LatestSdk)
QUILLANE_OBJECT_ANSWER(Quillane)
#undef QUILLANE_OBJECT_ANSWER

#define QUILLANE_DICT_ANSWER(Dict, T)                                                              \
    template<> Dict answerFromJson<Dict>(const QJsonValue& data)                                   \
    {                                                                                              \
        return dictFromJson<T>(data.toObject());                                                   \
    }
QUILLANE_DICT_ANSWER(SdkDict, Sdk)
QUILLANE_DICT_ANSWER(AddonDict, Addon)
QUILLANE_DICT_ANSWER(AssetDict, Asset)
QUILLANE_DICT_ANSWER(DemoDict, Demo)
QUILLANE_DICT_ANSWER(DocDict, Doc)
QUILLANE_DICT_ANSWER(SamplesPackDict, SamplePack)
QUILLANE_DICT_ANSWER(ToolDict, Tool)
QUILLANE_DICT_ANSWER(RevokedSdks, QString)
#undef QUILLANE_DICT_ANSWER

template<> CDNList answerFromJson<CDNList>(const QJsonValue& data)
{
    // Here "data" is itself the array, with no object around it; the outer braces build the
    // CDNList from the vector.
    return CDNList { listFromJson<CDN>(data.toArray()) };
}

template<> QVector<Template> answerFromJson<QVector<Template>>(const QJsonValue& data)
{
    // Also a bare array. Each template reads its own nested "versions" on the way.
    return listFromJson<Template>(data.toArray());
}

template<> QVector<TemplateVersion> answerFromJson<QVector<TemplateVersion>>(const QJsonValue& data)
{
    // Unlike the list of templates, this answer is an object holding the array under "versions";
    // any other shape gives an empty vector.
    return listFromJson<TemplateVersion>(
        data.toObject().value(QLatin1String("versions")).toArray());
}

} // namespace Rest
