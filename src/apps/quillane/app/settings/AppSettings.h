#pragma once

#include "project/core/enums.h"
#include "project/core/types.h"
#include "project/iappsettings.h"

#include <QSize>
#include <QString>

namespace Cf {

class IConfigFile;

// Typed access to the program's own keys of the settings file. Holds nothing itself: every read
// goes to the file and every write straight into it.
class AppSettings : public IAppSettings
{
public:
    // `config` is not owned.
    explicit AppSettings(IConfigFile* config);

    QString defaultProjectPath() const;
    void setDefaultProjectPath(const QString& path);
    // Follows the storage folder until a template folder has been written once.
    QString defaultTemplateInstallationPath() const;
    void setDefaultTemplateInstallationPath(const QString& path);
    QString language() const;
    void setLanguage(const QString& language);
    QString qtPath() const override;
    // An empty path removes the key.
    void setQtPath(const QString& path);

    bool closeToTray() const;
    void setCloseToTray(bool value);
    bool fullscreen() const;
    void setFullscreen(bool value);
    bool offscreen() const;
    void setOffscreen(bool value);
    bool showWelcomeScreen() const;
    void setShowWelcomeScreen(bool value);
    bool videoDebug() const;
    void setVideoDebug(bool value);

    Pr::VideoApp videoApp() const;
    void setVideoApp(Pr::VideoApp app);
    Pr::ResolutionPreset resolutionPreset() const;
    // Drops any stored custom size, also for Custom.
    void setResolutionPreset(Pr::ResolutionPreset preset);
    Pr::MonitorMode monitorMode() const;
    void setMonitorMode(Pr::MonitorMode mode);
    Pr::StereoMode stereoMode() const;
    void setStereoMode(Pr::StereoMode mode);

    QSize resolution() const;
    // Also switches the preset to Custom.
    void setResolution(const QSize& size);

    Pr::VideoSettings videoSettings() const override;

private:
    QString text(const QString& key) const;

    IConfigFile* config_;
};

} // namespace Cf
