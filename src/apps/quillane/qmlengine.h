#pragma once

#include <QStringList>
#include <QUrl>

class QQmlEngine;
class ThumbnailCache;

namespace App {

class Application;

// The import paths of the views, in the order they are searched: the resource root for the
// style folder, then the kit modules and the log view.
QStringList qmlImportPaths();
QString qmlStyle();
QString qmlFallbackStyle();
QUrl mainWindowUrl();

// Prepares `engine` for the program's views: image loads through the thumbnail cache, the import
// paths, the kit's image providers and the controls style; `application` (when given)
// re-translates it on a language change. The style is process-wide and must be chosen before the
// first view imports the controls.
void setupQmlEngine(QQmlEngine& engine, const ThumbnailCache& cache, Application* application);

// The bundled Roboto faces, and Roboto as the application's font.
void useBundledFonts();

// Without a usable OpenGL (a virtual display, a remote session) the scene graph would abort the
// program; Qt Quick's software renderer draws the same window there. Before the first window.
void chooseSceneGraphBackend();

// A texture atlas of the size the program's small pictures need. Before the first window.
void limitTextureAtlas();

} // namespace App
