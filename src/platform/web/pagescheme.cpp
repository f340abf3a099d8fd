/*
 * Registers the URL scheme that serves result pages and builds their addresses. It also switches
 * Qt Quick to its software renderer when the browser engine is told to draw without a GPU; both
 * setup calls must run before the application object exists.
 */
#include "pagescheme.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QWebEngineUrlScheme>

namespace nurivox::web {

void RegisterPageScheme()
{
    QWebEngineUrlScheme scheme(PageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    // Local like the files the pages once were; the page reads its own rest.
    scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool ChooseRendering()
{
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    // Either the flag or the environment variable is enough to choose software rendering.
    if (!flags.contains("--disable-gpu") && !qEnvironmentVariableIsSet("NURIVOX_SOFTWARE_RENDERING"))
        return false;
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    return true;
}

QUrl PageUrl(int generation, const char* part)
{
    // PageUrl(3, "rest") gives "nurivox-page:/3/rest".
    return QUrl(QStringLiteral("%1:/%2/%3").arg(QLatin1String(PageScheme)).arg(generation).arg(QLatin1String(part)));
}

} // namespace nurivox::web
