/*
 * Passes each setting straight through to AppSettings, and the storage folder to the file-system
 * service, without keeping a copy. The properties have no change signal, so a view has to read a
 * value again when another write may have changed it. The model methods build new lists of key and
 * shown name; the monitor and stereo lists ask installedSdk for the SDK and keep only the modes
 * available with it.
 */
#include "SettingsPresenter.h"

#include "AppSettings.h"
#include "app/models/videooptionmodels.h"
#include "base/softassert.h"
#include "fs/ifilesystem.h"
#include "project/packageprovider.h"
#include "project/rules.h"
#include "project/sdkmeta.h"
#include "qtextras/modelview/keyvaluemodel.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace App {

QVector<QPair<QString, QString>> interfaceLanguages()
{
    // The code is the key in createLanguageModel and cannot be derived from the shown name: zh_cn
    // is shown as ZH. The compiler must read this source as UTF-8 for the names to come out right.
    return {
        { QStringLiteral("en"), QStringLiteral("EN - English") },
        { QStringLiteral("ru"), QStringLiteral("RU - Русский") },
        { QStringLiteral("zh_cn"), QStringLiteral("ZH - 中文") },
        { QStringLiteral("de"), QStringLiteral("DE - Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("FR - Français") },
        { QStringLiteral("ar"), QStringLiteral("AR - العربية") },
    };
}

// fileSystem and settings are used without a null check, so both must be there and outlive the
// presenter. Only packageProvider may be null; installedSdk tests it.
SettingsPresenter::SettingsPresenter(Fs::IFileSystem* fileSystem, Cf::AppSettings* settings,
                                     Pr::PackageProvider* packageProvider, QObject* parent)
    : QObject(parent)
    , fileSystem_(fileSystem)
    , settings_(settings)
    , packageProvider_(packageProvider)
{
}

QString SettingsPresenter::storagePath() const
{
    return fileSystem_->dataPath();
}

void SettingsPresenter::setStoragePath(const QString& value)
{
    // An empty path leaves the method here, so the data path stays as it was.
    SOFT_ASSERT(!value.isEmpty(), return );
    fileSystem_->setDataPath(value);
}

bool SettingsPresenter::showWelcomeScreen() const
{
    return settings_->showWelcomeScreen();
}

void SettingsPresenter::setShowWelcomeScreen(bool value)
{
    settings_->setShowWelcomeScreen(value);
}

bool SettingsPresenter::closeToTray() const
{
    return settings_->closeToTray();
}

void SettingsPresenter::setCloseToTray(bool value)
{
    settings_->setCloseToTray(value);
}

QString SettingsPresenter::qtPath() const
{
    return settings_->qtPath();
}

void SettingsPresenter::setQtPath(const QString& value)
{
    settings_->setQtPath(value);
}

QString SettingsPresenter::language() const
{
    return settings_->language();
}

void SettingsPresenter::setLanguage(const QString& value)
{
    settings_->setLanguage(value);
}

bool SettingsPresenter::fullscreen() const
{
    return settings_->fullscreen();
}

void SettingsPresenter::setFullscreen(bool value)
{
    settings_->setFullscreen(value);
}

bool SettingsPresenter::videoDebug() const
{
    return settings_->videoDebug();
}

void SettingsPresenter::setVideoDebug(bool value)
{
    settings_->setVideoDebug(value);
}

bool SettingsPresenter::offscreen() const
{
    return settings_->offscreen();
}

void SettingsPresenter::setOffscreen(bool value)
{
    settings_->setOffscreen(value);
}

Pr::VideoApp SettingsPresenter::videoApp() const
{
    return settings_->videoApp();
}

void SettingsPresenter::setVideoApp(Pr::VideoApp value)
{
    settings_->setVideoApp(value);
}

Pr::ResolutionPreset SettingsPresenter::resolutionPreset() const
{
    return settings_->resolutionPreset();
}

void SettingsPresenter::setResolutionPreset(Pr::ResolutionPreset value)
{
    // AppSettings couples preset and size: a preset drops the stored custom size, and
    // setResolution switches the preset to Custom. After either call, read both again.
    settings_->setResolutionPreset(value);
}

QSize SettingsPresenter::resolution() const
{
    return settings_->resolution();
}

void SettingsPresenter::setResolution(const QSize& value)
{
    settings_->setResolution(value);
}

Pr::MonitorMode SettingsPresenter::monitorMode() const
{
    return settings_->monitorMode();
}

void SettingsPresenter::setMonitorMode(Pr::MonitorMode value)
{
    settings_->setMonitorMode(value);
}

Pr::StereoMode SettingsPresenter::stereoMode() const
{
    return settings_->stereoMode();
}

void SettingsPresenter::setStereoMode(Pr::StereoMode value)
{
    settings_->setStereoMode(value);
}

void SettingsPresenter::setDefaultProjectPath(const QString& path)
{
    settings_->setDefaultProjectPath(path);
}

void SettingsPresenter::setDefaultTemplateInstallationPath(const QString& path)
{
    settings_->setDefaultTemplateInstallationPath(path);
}

QString SettingsPresenter::getDefaultTemplateInstallationPath() const
{
    return settings_->defaultTemplateInstallationPath();
}

QString SettingsPresenter::getDefaultProjectPath() const
{
    return settings_->defaultProjectPath();
}

QAbstractItemModel* SettingsPresenter::createLanguageModel() const
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const auto& [code, name] : interfaceLanguages())
        pairs.emplace_back(code, name);
    return new QtExtras::KeyValueModel<QString, QString>(pairs);
}

std::optional<Pr::Sdk> SettingsPresenter::installedSdk(const QByteArray& sdk_id) const
{
    if (!packageProvider_)
        return std::nullopt;
    const tl::expected<Pr::Sdk, Pr::Error> sdk
        = packageProvider_->getSdk(QString::fromLatin1(sdk_id));
    // The error is dropped: an unknown id and any other failure of the provider look the same to
    // the model methods.
    if (!sdk)
        return std::nullopt;
    return *sdk;
}

// Single is always offered; the others only when the SDK's metadata has an option for them and
// the option's plugin is there.
QAbstractItemModel* SettingsPresenter::createMonitorModeModel(const QByteArray& sdk_id) const
{
    // Starting with Single keeps the list from being empty when no SDK is found.
    std::vector<std::pair<Pr::MonitorMode, QString>> pairs
        = { { Pr::MonitorMode::Single,
              Private::shownOptionName(Pr::monitorModeDisplayName(Pr::MonitorMode::Single)) } };
    if (const std::optional<Pr::Sdk> sdk = installedSdk(sdk_id)) {
        // Walks the enum by number, both ends included, so the rows follow the numeric order. The
        // modes between the two ends must stay contiguous, a mode added outside them is not
        // offered, and Single must stay outside or it would be listed twice.
        for (int value = int(Pr::MonitorMode::Surround_3x1);
             value <= int(Pr::MonitorMode::PanoramaFisheye_360); ++value) {
            const auto mode = Pr::MonitorMode(value);
            if (Pr::isMonitorModeAvailable(mode, *sdk))
                pairs.emplace_back(mode,
                                   Private::shownOptionName(Pr::monitorModeDisplayName(mode)));
        }
    }
    return new QtExtras::KeyValueModel<Pr::MonitorMode, QString>(pairs);
}

// Without a known SDK the stored mode is the only choice, so the view still shows it.
QAbstractItemModel* SettingsPresenter::createStereoModeModel(const QByteArray& sdk_id) const
{
    std::vector<Pr::StereoMode> modes;
    if (const std::optional<Pr::Sdk> sdk = installedSdk(sdk_id)) {
        // The metadata gives plain numbers, and each is tested against the SDK before it is
        // listed. A known SDK with no available mode gives an empty model, not the stored mode.
        for (int value : Pr::SdkMeta::stereoModes(*sdk)) {
            const auto mode = Pr::StereoMode(value);
            if (Pr::isStereoModeAvailable(mode, *sdk))
                modes.push_back(mode);
        }
        // Orders the rows by enum value instead of by their place in the metadata: modes numbered
        // 4, 1, 2 are listed as 1, 2, 4. A repeated mode is not removed.
        std::stable_sort(modes.begin(), modes.end());
    } else {
        modes.push_back(settings_->stereoMode());
    }
    std::vector<std::pair<Pr::StereoMode, QString>> pairs;
    for (Pr::StereoMode mode : modes)
        pairs.emplace_back(mode, Private::shownOptionName(Pr::stereoModeDisplayName(mode)));
    return new QtExtras::KeyValueModel<Pr::StereoMode, QString>(pairs);
}

Pr::VideoSettings SettingsPresenter::toVideoSettings() const
{
    // Reads the settings at the time of the call, so call again after changing a video option.
    return settings_->videoSettings();
}

} // namespace App
