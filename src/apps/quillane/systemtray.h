#pragma once

#include <QObject>
#include <QString>

class QAction;
class QMenu;
class QSystemTrayIcon;

// The program's tray icon and its menu. It only emits signals; the application object decides
// what they do and enables the entries as the window comes and goes.
class SystemTray : public QObject
{
    Q_OBJECT

public:
    explicit SystemTray(QObject* parent = nullptr);
    ~SystemTray() override;

    // Without a tray on the desktop a hidden window could not be reached again.
    static bool isAvailable();

    void setOpenEnabled(bool enabled);
    void setMinimizeEnabled(bool enabled);
    // Sets the entry texts again in the current language.
    void retranslate();

    QSystemTrayIcon* icon() const { return icon_; }
    QMenu* menu() const { return menu_; }
    QAction* openAction() const { return openAction_; }
    QAction* minimizeAction() const { return minimizeAction_; }
    QAction* quitAction() const { return quitAction_; }

signals:
    void show();
    void minimize();
    void quit();

private:
    template<typename Signal> QAction* addMenuAction(const QString& text, Signal signal);

    QSystemTrayIcon* icon_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* minimizeAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* quitAction_ = nullptr;
};
