/*
 * Reads and writes the program's settings in a config file object under fixed keys. The getters
 * supply a default for an absent key without writing it back, so a setting is stored only once its
 * setter is called. Enumerated settings are stored as texts and parsed on reading. Preset, width
 * and height depend on each other, and their two setters update them together. videoSettings()
 * collects the video values through the single getters, so it follows the same defaults.
 */
#include "app/settings/AppSettings.h"

#include "config/iconfigfile.h"

#include <QStandardPaths>

namespace Cf {

namespace {

// These texts are the stored format: renaming one makes the value saved under the old name
// unreachable.
const QString ProjectPathKey = QStringLiteral("project/default_path");
const QString TemplatePathKey = QStringLiteral("templates/default_installation_path");
const QString StorageDataKey = QStringLiteral("config/storage/data");
const QString LanguageKey = QStringLiteral("quillane-settings/language");
const QString MonitorKey = QStringLiteral("quillane-settings/monitor");
const QString QtPathKey = QStringLiteral("quillane-settings/qtpath");
const QString ResolutionPresetKey = QStringLiteral("quillane-settings/resolution-preset");
const QString ResolutionWidthKey = QStringLiteral("quillane-settings/resolution-width");
const QString ResolutionHeightKey = QStringLiteral("quillane-settings/resolution-height");
const QString StereoKey = QStringLiteral("quillane-settings/stereo");
const QString VideoAppKey = QStringLiteral("quillane-settings/videoapp");
const QString CloseToTrayKey = QStringLiteral("quillane-settings/close-to-tray");
const QString FullscreenKey = QStringLiteral("quillane-settings/fullscreen");
const QString OffscreenKey = QStringLiteral("quillane-settings/offscreen");
const QString ShowWelcomeScreenKey = QStringLiteral("quillane-settings/show-welcome-screen");
const QString VideoDebugKey = QStringLiteral("quillane-settings/video-debug");

} // namespace

AppSettings::AppSettings(IConfigFile* config)
    : config_(config)
{
}

QString AppSettings::text(const QString& key) const
{
    // An absent key reads as an empty text, which the enum getters then turn into their default.
    return config_->value(key, QString()).toString();
}

QString AppSettings::defaultProjectPath() const
{
    return text(ProjectPathKey);
}

void AppSettings::setDefaultProjectPath(const QString& path)
{
    config_->setValue(ProjectPathKey, path);
}

QString AppSettings::defaultTemplateInstallationPath() const
{
    // The template path is looked up in three steps: its own key, then the storage folder from the
    // config, then the platform's local data folder for the application. The result is not saved,
    // so a changed storage folder moves the default with it.
    const QString fallback = config_->contains(StorageDataKey)
        ? config_->value(StorageDataKey).toString()
        : QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return config_->value(TemplatePathKey, fallback).toString();
}

void AppSettings::setDefaultTemplateInstallationPath(const QString& path)
{
    config_->setValue(TemplatePathKey, path);
}

QString AppSettings::language() const
{
    return config_->value(LanguageKey, QStringLiteral("en")).toString();
}

void AppSettings::setLanguage(const QString& language)
{
    config_->setValue(LanguageKey, language);
}

QString AppSettings::qtPath() const
{
    return text(QtPathKey);
}

void AppSettings::setQtPath(const QString& path)
{
    // An empty path removes the key, so that "not set" has one form in the config.
    if (path.isEmpty())
        config_->remove(QtPathKey);
    else
        config_->setValue(QtPathKey, path);
}

bool AppSettings::closeToTray() const
{
    return config_->value(CloseToTrayKey, false).toBool();
}

void AppSettings::setCloseToTray(bool value)
{
    config_->setValue(CloseToTrayKey, value);
}

bool AppSettings::fullscreen() const
{
    return config_->value(FullscreenKey, false).toBool();
}

void AppSettings::setFullscreen(bool value)
{
    config_->setValue(FullscreenKey, value);
}

bool AppSettings::offscreen() const
{
    return config_->value(OffscreenKey, false).toBool();
}

void AppSettings::setOffscreen(bool value)
{
    config_->setValue(OffscreenKey, value);
}

bool AppSettings::showWelcomeScreen() const
{
    // The one switch here that is on by default: the welcome screen shows until it is turned off.
    return config_->value(ShowWelcomeScreenKey, true).toBool();
}

void AppSettings::setShowWelcomeScreen(bool value)
{
    config_->setValue(ShowWelcomeScreenKey, value);
}

bool AppSettings::videoDebug() const
{
    return config_->value(VideoDebugKey, false).toBool();
}

void AppSettings::setVideoDebug(bool value)
{
    config_->setValue(VideoDebugKey, value);
}

// Absent, empty and unknown texts all read as the enum's first value.
Pr::VideoApp AppSettings::videoApp() const
{
    return Pr::parseVideoApp(text(VideoAppKey)).value_or(Pr::VideoApp::VideoAuto);
}

void AppSettings::setVideoApp(Pr::VideoApp app)
{
    // Stored as a text and not as a number, so the saved value does not depend on the order of the
    // enum.
    config_->setValue(VideoAppKey, Pr::videoAppKey(app));
}

Pr::ResolutionPreset AppSettings::resolutionPreset() const
{
    return Pr::parseResolutionPreset(text(ResolutionPresetKey))
        .value_or(Pr::ResolutionPreset::System);
}

void AppSettings::setResolutionPreset(Pr::ResolutionPreset preset)
{
    config_->setValue(ResolutionPresetKey, Pr::resolutionPresetKey(preset));
    // The size belongs to a custom resolution and would be stale beside another preset. After
    // setResolution(1920 x 1080) and then the System preset, resolution() gives 0 x 0. Passing
    // Custom here drops the size as well, so a custom size has to be set through setResolution().
    config_->remove(ResolutionWidthKey);
    config_->remove(ResolutionHeightKey);
}

Pr::MonitorMode AppSettings::monitorMode() const
{
    return Pr::parseMonitorMode(text(MonitorKey)).value_or(Pr::MonitorMode::Single);
}

void AppSettings::setMonitorMode(Pr::MonitorMode mode)
{
    config_->setValue(MonitorKey, Pr::monitorModeKey(mode));
}

Pr::StereoMode AppSettings::stereoMode() const
{
    // An absent or unknown text turns stereo off.
    return Pr::parseStereoMode(text(StereoKey)).value_or(Pr::StereoMode::Disabled);
}

void AppSettings::setStereoMode(Pr::StereoMode mode)
{
    config_->setValue(StereoKey, Pr::stereoModeKey(mode));
}

QSize AppSettings::resolution() const
{
    // A key that holds no number counts as 0 like an absent one.
    const int height = config_->value(ResolutionHeightKey, 0).toInt();
    const int width = config_->value(ResolutionWidthKey, 0).toInt();
    // Each side falls back by itself: a stored width of 1920 without a height gives 1920 x 0.
    return QSize(width, height);
}

void AppSettings::setResolution(const QSize& size)
{
    // A size implies the Custom preset, so the two cannot disagree. The key is written directly
    // because setResolutionPreset() would also remove the width and height.
    config_->setValue(ResolutionPresetKey, Pr::resolutionPresetKey(Pr::ResolutionPreset::Custom));
    config_->setValue(ResolutionWidthKey, size.width());
    config_->setValue(ResolutionHeightKey, size.height());
}

Pr::VideoSettings AppSettings::videoSettings() const
{
    // A snapshot by value: settings changed later do not show up in it.
    Pr::VideoSettings settings;
    settings.videoApp = videoApp();
    settings.resolutionPreset = resolutionPreset();
    settings.monitorMode = monitorMode();
    settings.stereoMode = stereoMode();
    settings.resolution = resolution();
    settings.fullscreen = fullscreen();
    settings.videoDebug = videoDebug();
    settings.offscreen = offscreen();
    return settings;
}

} // namespace Cf
