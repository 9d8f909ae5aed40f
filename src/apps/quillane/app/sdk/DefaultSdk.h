#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>

namespace Cf {
class IConfigFile;
}
namespace Pk {
class SdkRegistry;
}

namespace App {

namespace Private {
class PkSdkModel;
}

// The SDK the program works with by default: kept in the settings file, marked on its card, and
// chosen anew when it goes. The choice is the installed SDK of the greatest edition, newest
// version first; editor SDKs are never the default. GUI thread only.
class DefaultSdk : public QObject
{
    Q_OBJECT

public:
    // None of the given objects is owned.
    DefaultSdk(Cf::IConfigFile* config, Pk::SdkRegistry* registry, Private::PkSdkModel* model,
               QObject* parent = nullptr);

    // At the start of a session: the stored default when it is still installed, else a choice.
    void restore();
    // The id is stored as the caller gave it.
    void set(const QVariant& sdk_id);
    void reset();
    // False, and nothing changed, when no installed SDK can be the default.
    bool choose();

    // The installed default SDK as a Pk::Sdk, or nothing.
    QVariant sdk() const;
    QByteArray version() const;

    // A new SDK becomes the default when the stored one is not installed.
    void onAdded(const QByteArray& id);
    // The default that went is replaced by a choice.
    void onRemoved(const QByteArray& id);

signals:
    // Empty when there is no default.
    void changed(QByteArray id);

private:
    Cf::IConfigFile* config_;
    Pk::SdkRegistry* registry_;
    Private::PkSdkModel* model_;
};

} // namespace App
