#pragma once

class QQmlEngine;
class QUrl;

namespace App::Private {

// Fetches an http or https address through the engine's network access manager, so that the
// thumbnail cache holds it before a view asks; any other address is ignored.
void prefetchUrl(QQmlEngine& engine, const QUrl& url);

} // namespace App::Private
