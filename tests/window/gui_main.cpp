// The GUI tests' main: one application for every test, with the web
// engine's sandbox off (tests may run as root) and software drawing.
#include "platform/web/pagescheme.h"
#include "window/mainwindow.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) // listing at build time needs no display
        return RUN_ALL_TESTS();
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    nurivox::web::RegisterPageScheme();
    nurivox::web::ChooseRendering();
    QApplication app(argc, argv);
    nurivox::window::InitResources();
    return RUN_ALL_TESTS();
}
