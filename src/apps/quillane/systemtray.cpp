#include "systemtray.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QSystemTrayIcon>

// The icon lives in the kit's resources of a static library; outside any namespace, as Qt asks.
static void initTrayResources()
{
    Q_INIT_RESOURCE(qmlkit);
}

SystemTray::SystemTray(QObject* parent)
    : QObject(parent)
{
    initTrayResources();
    menu_ = new QMenu();
    openAction_ = addMenuAction(tr("Open SDK Quillane"), &SystemTray::show);
    minimizeAction_ = addMenuAction(tr("Minimize to tray"), &SystemTray::minimize);
    quitAction_ = addMenuAction(tr("Quit SDK Quillane"), &SystemTray::quit);

    icon_ = new QSystemTrayIcon(QIcon(QStringLiteral(":/icons/trayicon.ico")));
    icon_->setContextMenu(menu_);
    icon_->setVisible(true);
    connect(icon_, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                // The context menu opens by itself on the platform's context click.
                if (reason == QSystemTrayIcon::Trigger)
                    emit show();
            });
}

SystemTray::~SystemTray()
{
    delete menu_;
    // Deleting the icon takes it off the tray.
    delete icon_;
}

bool SystemTray::isAvailable()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::setOpenEnabled(bool enabled)
{
    openAction_->setEnabled(enabled);
}

void SystemTray::setMinimizeEnabled(bool enabled)
{
    minimizeAction_->setEnabled(enabled);
}

void SystemTray::retranslate()
{
    openAction_->setText(tr("Open SDK Quillane"));
    minimizeAction_->setText(tr("Minimize to tray"));
    quitAction_->setText(tr("Quit SDK Quillane"));
}

template<typename Signal> QAction* SystemTray::addMenuAction(const QString& text, Signal signal)
{
    QAction* action = menu_->addAction(text);
    action->setShortcut(QKeySequence());
    connect(action, &QAction::triggered, this, signal);
    return action;
}
