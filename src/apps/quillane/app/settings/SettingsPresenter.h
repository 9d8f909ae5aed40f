#pragma once

#include "project/core/enums.h"
#include "project/core/types.h"

#include <QAbstractItemModel>
#include <QByteArray>
#include <QObject>
#include <QSize>
#include <QString>

#include <optional>

namespace Fs {
class IFileSystem;
}

namespace Cf {
class AppSettings;
}

namespace Pr {
class PackageProvider;
}

namespace App {

// The options view's face of the application settings and of the storage folder. Holds no values:
// every read and write goes through to the settings file and the file-system service.
class SettingsPresenter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString storagePath READ storagePath WRITE setStoragePath)
    Q_PROPERTY(bool showWelcomeScreen READ showWelcomeScreen WRITE setShowWelcomeScreen)
    Q_PROPERTY(bool closeToTray READ closeToTray WRITE setCloseToTray)
    Q_PROPERTY(QString qtPath READ qtPath WRITE setQtPath)
    Q_PROPERTY(QString language READ language WRITE setLanguage)
    Q_PROPERTY(bool fullscreen READ fullscreen WRITE setFullscreen)
    Q_PROPERTY(bool videoDebug READ videoDebug WRITE setVideoDebug)
    Q_PROPERTY(bool offscreen READ offscreen WRITE setOffscreen)
    Q_PROPERTY(Pr::VideoApp videoApp READ videoApp WRITE setVideoApp)
    Q_PROPERTY(
        Pr::ResolutionPreset resolutionPreset READ resolutionPreset WRITE setResolutionPreset)
    Q_PROPERTY(QSize resolution READ resolution WRITE setResolution)
    Q_PROPERTY(Pr::MonitorMode monitorMode READ monitorMode WRITE setMonitorMode)
    Q_PROPERTY(Pr::StereoMode stereoMode READ stereoMode WRITE setStereoMode)

public:
    // None of the three is owned. Without a package provider every SDK counts as not installed.
    SettingsPresenter(Fs::IFileSystem* fileSystem, Cf::AppSettings* settings,
                      Pr::PackageProvider* packageProvider, QObject* parent = nullptr);

    QString storagePath() const;
    void setStoragePath(const QString& value);
    bool showWelcomeScreen() const;
    void setShowWelcomeScreen(bool value);
    bool closeToTray() const;
    void setCloseToTray(bool value);
    QString qtPath() const;
    void setQtPath(const QString& value);
    QString language() const;
    void setLanguage(const QString& value);
    bool fullscreen() const;
    void setFullscreen(bool value);
    bool videoDebug() const;
    void setVideoDebug(bool value);
    bool offscreen() const;
    void setOffscreen(bool value);
    Pr::VideoApp videoApp() const;
    void setVideoApp(Pr::VideoApp value);
    Pr::ResolutionPreset resolutionPreset() const;
    void setResolutionPreset(Pr::ResolutionPreset value);
    QSize resolution() const;
    void setResolution(const QSize& value);
    Pr::MonitorMode monitorMode() const;
    void setMonitorMode(Pr::MonitorMode value);
    Pr::StereoMode stereoMode() const;
    void setStereoMode(Pr::StereoMode value);

    Q_INVOKABLE void setDefaultProjectPath(const QString& path);
    Q_INVOKABLE void setDefaultTemplateInstallationPath(const QString& path);
    Q_INVOKABLE QString getDefaultTemplateInstallationPath() const;
    // Each call makes a new model without a parent; the caller (or the QML engine) owns it.
    Q_INVOKABLE QAbstractItemModel* createLanguageModel() const;
    Q_INVOKABLE QAbstractItemModel* createMonitorModeModel(const QByteArray& sdk_id) const;
    Q_INVOKABLE QAbstractItemModel* createStereoModeModel(const QByteArray& sdk_id) const;
    Q_INVOKABLE Pr::VideoSettings toVideoSettings() const;

    QString getDefaultProjectPath() const;

private:
    // The installed SDK of that id; none when it is unknown or there is no provider.
    std::optional<Pr::Sdk> installedSdk(const QByteArray& sdk_id) const;

    Fs::IFileSystem* fileSystem_;
    Cf::AppSettings* settings_;
    Pr::PackageProvider* packageProvider_;
};

// The interface languages (code, shown name), in the order the views list them.
QVector<QPair<QString, QString>> interfaceLanguages();

} // namespace App
