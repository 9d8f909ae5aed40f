/*
 * Turns links from the command line or from messages into a request to show an asset. Before
 * activate() only the newest link is kept; activate() handles it, and from then on messages are
 * handled on arrival until deactivate().
 */
#include "navigation/navigationservice.h"

#include <QRegularExpression>

namespace Nav {

namespace {

const QString kSchemePrefix = QStringLiteral("ruradidoza://");

// Compiled once, on first use. Both navigate?asset=abc and navigate/?asset=abc capture abc; letter
// case is ignored.
const QRegularExpression& assetLinkPattern()
{
    static const QRegularExpression pattern(QStringLiteral("ruradidoza://navigate/?\\?asset=(.*)"),
                                            QRegularExpression::CaseInsensitiveOption
                                                | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

} // namespace

NavigationService::NavigationService(const QStringList& arguments, QObject* parent)
    : INavigationService(parent)
{
    for (const QString& argument : arguments) {
        // Only the first matching argument counts.
        if (argument.startsWith(kSchemePrefix, Qt::CaseInsensitive)) {
            if (!argument.isEmpty())
                pending_ = argument.toUtf8();
            break;
        }
    }
    // Whoever shows an asset wants the window in front of the user.
    connect(this, &INavigationService::showAsset, this, &NavigationService::show);
}

void NavigationService::activate()
{
    ready_ = true;
    if (pending_) {
        const QByteArray link = *pending_;
        // Emptied before handling, so a slot that calls activate() again does not replay the link.
        pending_.reset();
        handleLink(link);
    }
}

void NavigationService::deactivate()
{
    ready_ = false;
    pending_.reset();
}

void NavigationService::onMessageReceived(uint /*instance_id*/, const QByteArray& message)
{
    if (ready_)
        handleLink(message);
    else
        pending_ = message;
}

void NavigationService::handleLink(const QByteArray& link)
{
    const QRegularExpressionMatch match = assetLinkPattern().match(QString::fromUtf8(link));
    // Other links are dropped without a signal.
    if (match.hasMatch())
        emit showAssetRequested(match.captured(1));
}

} // namespace Nav
