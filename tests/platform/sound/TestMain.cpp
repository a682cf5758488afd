#include <QGuiApplication>
#include <gtest/gtest.h>

// QSoundEffect loads and plays through the Qt event loop, so the tests run
// inside a real application object.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
