// The mock exam's windows: the calculator, and its logic key by key.
#include "TestFolder.h"
#include "WebTestMain.h"
#include "exam/Calculator.h"
#include "exam/CalculatorWindow.h"
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <memory>

using namespace lc;

class TestExamWindows : public QObject {
    Q_OBJECT

private slots:
    void calculatorKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::newRow("nothing typed") << ""
                                       << "0";
        QTest::newRow("sum") << "12+3="
                             << "15";
        QTest::newRow("typed order, not precedence") << "2+3*4="
                                                     << "20";
        QTest::newRow("running result on the next operation") << "2+3*"
                                                              << "5";
        QTest::newRow("negative result") << "7-10="
                                         << "-3";
        QTest::newRow("fraction") << "1/4="
                                  << "0.25";
        QTest::newRow("no binary noise") << "0.1+0.2="
                                         << "0.3";
        QTest::newRow("one decimal point") << "1..5"
                                           << "1.5";
        QTest::newRow("point first") << ".5*2="
                                     << "1";
        QTest::newRow("leading zeros") << "0007"
                                       << "7";
        QTest::newRow("second operation replaces the first") << "5+*3="
                                                             << "15";
        QTest::newRow("equals repeats the number on show") << "5+="
                                                           << "10";
        QTest::newRow("equals without operation") << "5=="
                                                  << "5";
        QTest::newRow("result goes on") << "12+3=*2="
                                        << "30";
        QTest::newRow("digit after a result starts anew") << "12+3=4"
                                                          << "4";
        QTest::newRow("divide by zero") << "9/0=" << kDivideByZero;
        QTest::newRow("operation keeps the message") << "9/0=+" << kDivideByZero;
        QTest::newRow("a digit ends the message") << "9/0=7"
                                                  << "7";
        QTest::newRow("clear") << "12+3=C"
                               << "0";
        QTest::newRow("clear forgets the operation") << "12+C3="
                                                     << "3";
        QTest::newRow("backspace") << "123\b"
                                   << "12";
        QTest::newRow("backspace to nothing") << "5\b\b"
                                              << "0";
        QTest::newRow("backspace leaves a result") << "2*3=\b"
                                                   << "6";
        QTest::newRow("fifteen digits at most") << "1234567890123456"
                                                << "123456789012345";
        QTest::newRow("other keys ignored") << "1e5"
                                            << "15";
    }

    void calculatorKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, display);
        Calculator c;
        c.type(keys);
        QCOMPARE(c.display(), display);
    }

    void calculatorWindowTakesKeysAndClicks()
    {
        QWidget exam;
        CalculatorWindow w(&exam);
        w.show();
        QTest::keyClicks(&w, "12+3");
        QTest::keyClick(&w, Qt::Key_Return);
        QCOMPARE(w.display->text(), QStringLiteral("15"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(w.display->text(), QStringLiteral("0"));
        for (char key : {'7', '*', '6', '='})
            w.button(QLatin1Char(key))->click();
        QCOMPARE(w.display->text(), QStringLiteral("42"));
        QTest::keyClick(&w, Qt::Key_Backspace);
        QCOMPARE(w.display->text(), QStringLiteral("42"));
        for (QPushButton *b : w.findChildren<QPushButton *>())
            QCOMPARE(b->accessibleName(), b->text());
    }

    // 计算器 starts the program folder's calculator when there is one, and
    // opens the window of its own otherwise.
    void calculatorProgramOrWindow()
    {
        test::TestFolder folder;
        QWidget exam;
        openCalculator(&exam);
        QVERIFY(exam.findChild<CalculatorWindow *>());
        openCalculator(&exam);
        QCOMPARE(exam.findChildren<CalculatorWindow *>().size(), 1);

        QFile program(folder.path("calc"));
        QVERIFY(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\ntouch \"$0.started\"\n");
        program.close();
        QCOMPARE(calculatorProgram(), QString());  // not executable
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        QCOMPARE(calculatorProgram(), folder.path("calc"));
        QWidget exam2;
        openCalculator(&exam2);
        QVERIFY(!exam2.findChild<CalculatorWindow *>());
        QTRY_VERIFY(QFile::exists(folder.path("calc.started")));
    }
};

LC_WEB_TEST_MAIN(TestExamWindows)
#include "test_exam_windows.moc"
