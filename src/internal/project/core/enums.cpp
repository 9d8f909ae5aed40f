/*
 * Converts project and SDK enumerations to and from their key and display texts, using one row
 * table per enumeration. Writing goes through valueRow(), which finds the row of a value; reading
 * text goes through lookup(), which scans the table in order for an equal key, so several keys may
 * lead to one value. The parsers differ in whether they trim the text and ignore case. A value
 * without a text mostly gives an empty string, but some template and API functions raise a soft
 * assert first.
 */
#include "project/core/enums.h"

#include "base/softassert.h"
#include "project/core/private/enumtables.h"

#include <QCoreApplication>

namespace Pr {

using Private::EnumRow;
using Private::valueRow;

namespace {

// The key a value is written with, or nullptr when it has none.
template<typename E, std::size_t N> const char* keyText(const EnumRow<E> (&rows)[N], E value)
{
    const EnumRow<E>* row = valueRow(rows, value);
    return row ? row->key : nullptr;
}

template<typename E, std::size_t N> QString keyOf(const EnumRow<E> (&rows)[N], E value)
{
    const char* key = keyText(rows, value);
    return key ? QString::fromLatin1(key) : QString();
}

// Untranslated display text; empty when the value has none.
template<typename E, std::size_t N> QString displayOf(const EnumRow<E> (&rows)[N], E value)
{
    const EnumRow<E>* row = valueRow(rows, value);
    return row && row->display ? QString::fromUtf8(row->display) : QString();
}

// First row, value or alias, whose key equals the text; the caller trims and folds case as each
// key's readers always have.
template<typename E, std::size_t N>
std::optional<E> lookup(QStringView text, const EnumRow<E> (&rows)[N], Qt::CaseSensitivity cs)
{
    // Row order decides: when two rows share a key, the earlier one wins. Rows with a null key are
    // skipped, so they can be displayed but not parsed.
    for (const EnumRow<E>& row : rows) {
        if (row.key && text.compare(QLatin1String(row.key), cs) == 0)
            return row.value;
    }
    return std::nullopt;
}

} // namespace

QString precisionKey(Precision precision)
{
    return keyOf(Private::precisionRows, precision);
}

QString binTypeKey(BinType type)
{
    return keyOf(Private::binTypeRows, type);
}

QString appTypeKey(IdeType type)
{
    return keyOf(Private::ideTypeRows, type);
}

QString editionKey(Edition edition)
{
    return keyOf(Private::editionRows, edition);
}

QString sdkTypeKey(SdkType type)
{
    return keyOf(Private::sdkTypeRows, type);
}

QString appTemplateKey(AppTemplate appTemplate)
{
    // A template without a key, such as IgVr, ends at the soft assert instead of passing silently
    // as an empty text.
    if (const char* key = keyText(Private::appTemplateRows, appTemplate))
        return QString::fromLatin1(key);
    SOFT_ASSERT(false, return {});
}

QString appTemplatesKey(const QVector<AppTemplate>& appTemplates)
{
    QString result;
    for (AppTemplate appTemplate : appTemplates) {
        // The comma depends on the text so far, not on the position: templates with the keys "a"
        // and "b" give "a,b", an empty list gives an empty text, and a first template without a
        // key leaves no leading comma.
        if (!result.isEmpty())
            result += QLatin1Char(',');
        result += appTemplateKey(appTemplate);
    }
    return result;
}

QString appApiKey(AppApi api)
{
    if (const char* key = keyText(Private::appApiRows, api))
        return QString::fromLatin1(key);
    SOFT_ASSERT(false, return {});
}

QString videoAppKey(VideoApp app)
{
    return keyOf(Private::videoAppRows, app);
}

QString soundAppKey(SoundApp app)
{
    return keyOf(Private::soundAppRows, app);
}

QString stereoModeKey(StereoMode mode)
{
    return keyOf(Private::stereoModeRows, mode);
}

QString monitorModeKey(MonitorMode mode)
{
    return keyOf(Private::monitorModeRows, mode);
}

QString resolutionPresetKey(ResolutionPreset preset)
{
    return keyOf(Private::resolutionPresetRows, preset);
}

std::optional<Precision> parsePrecision(const QString& text)
{
    // The text is lowered first and then compared with exact case, so a table key with a capital
    // letter would never match.
    const QString lower = text.trimmed().toLower();
    return lookup(lower, Private::precisionRows, Qt::CaseSensitive);
}

std::optional<Precision> toPrecision(int value)
{
    // The number of Precision::Both, 2, is refused like other values, since only the two single
    // precisions are accepted.
    switch (value) {
    case 0:
        return Precision::Float;
    case 1:
        return Precision::Double;
    default:
        return std::nullopt;
    }
}

std::optional<BinType> parseBinType(QStringView text)
{
    return lookup(text.trimmed(), Private::binTypeRows, Qt::CaseInsensitive);
}

std::optional<IdeType> parseAppType(QStringView text)
{
    return lookup(text.trimmed(), Private::ideTypeRows, Qt::CaseInsensitive);
}

std::optional<Edition> parseEdition(const QByteArray& text)
{
    // The views below point into this string, so it has to live until lookup() returns.
    const QString decoded = QString::fromUtf8(text);
    return lookup(QStringView(decoded).trimmed(), Private::editionRows, Qt::CaseInsensitive);
}

std::optional<SdkType> parseSdkType(const QByteArray& text)
{
    const QString decoded = QString::fromUtf8(text);
    return lookup(QStringView(decoded).trimmed(), Private::sdkTypeRows, Qt::CaseInsensitive);
}

std::optional<AppTemplate> parseAppTemplate(QStringView text)
{
    return lookup(text.trimmed(), Private::appTemplateRows, Qt::CaseInsensitive);
}

std::optional<AppApi> parseAppApi(QStringView text)
{
    return lookup(text.trimmed(), Private::appApiRows, Qt::CaseInsensitive);
}

std::optional<Feature> parseFeature(const QString& text)
{
    // Exact match: neither surrounding spaces nor a different case are forgiven, unlike in
    // parseAppApi().
    return lookup(text, Private::featureRows, Qt::CaseSensitive);
}

std::optional<VideoApp> parseVideoApp(QStringView text)
{
    // Case is ignored, but the text isn't trimmed, so surrounding spaces count in the comparison.
    return lookup(text, Private::videoAppRows, Qt::CaseInsensitive);
}

std::optional<SoundApp> parseSoundApp(QStringView text)
{
    return lookup(text, Private::soundAppRows, Qt::CaseInsensitive);
}

std::optional<StereoMode> parseStereoMode(QStringView text)
{
    return lookup(text, Private::stereoModeRows, Qt::CaseInsensitive);
}

std::optional<MonitorMode> parseMonitorMode(QStringView text)
{
    return lookup(text, Private::monitorModeRows, Qt::CaseInsensitive);
}

std::optional<ResolutionPreset> parseResolutionPreset(QStringView text)
{
    // Unlike the stereo and monitor mode parsers, this one also compares case.
    return lookup(text, Private::resolutionPresetRows, Qt::CaseSensitive);
}

QString precisionDisplayName(Precision precision)
{
    return displayOf(Private::precisionRows, precision);
}

QString binTypeDisplayName(BinType type)
{
    return displayOf(Private::binTypeRows, type);
}

QString appTemplateDisplayName(AppTemplate appTemplate)
{
    const EnumRow<AppTemplate>* row = valueRow(Private::appTemplateRows, appTemplate);
    // The row's display text is the source text of the translation, so changing it in the table
    // loses the translations made for it.
    if (row && row->display)
        return QCoreApplication::translate("AppTemplate", row->display);
    SOFT_ASSERT(false, return {});
}

QString appTemplateSourceName(AppTemplate appTemplate)
{
    const EnumRow<AppTemplate>* row = valueRow(Private::appTemplateRows, appTemplate);
    // No translation and no soft assert: a template without a display text is a normal case here.
    return row && row->display ? QLatin1String(row->display) : QString();
}

QString appApiDisplayName(AppApi api)
{
    const EnumRow<AppApi>* row = valueRow(Private::appApiRows, api);
    if (row && row->display)
        return QCoreApplication::translate("AppApi", row->display);
    SOFT_ASSERT(false, return {});
}

QString videoAppDisplayName(VideoApp app, quint16 sdkInternalVersion)
{
    // DirectX 12 and Vulkan left their experimental state with internal version 54.
    const bool experimental
        = sdkInternalVersion < 54 && (app == VideoApp::DirectX12 || app == VideoApp::Vulkan);
    const QString text = displayOf(Private::videoAppRows, app);
    // With version 53, Vulkan gets the suffix; with 54 it doesn't, and OpenGL gets it with
    // neither.
    if (experimental)
        return text + QLatin1String(" (Experimental)");
    return text;
}

QString stereoModeDisplayName(StereoMode mode)
{
    return displayOf(Private::stereoModeRows, mode);
}

QString monitorModeDisplayName(MonitorMode mode)
{
    return displayOf(Private::monitorModeRows, mode);
}

} // namespace Pr
