#pragma once
#include "browser/WebBrowser.h"
#include <QApplication>
#include <QtTest>

// main() of a test that opens windows with web pages: the page scheme must be
// registered before the application object exists.
#define LC_WEB_TEST_MAIN(TestClass)                                                                                    \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        lc::WebBrowser::prepareApplication();                                                                          \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
