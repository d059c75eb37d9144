// The program on the Linux desktop: a second start brings the running window
// to the front, a dark desktop theme changes no window, the pictures stay
// sharp on a screen of device-pixel ratio 2 (this suite runs again with
// QT_SCALE_FACTOR=2), and the title bar moves its window only when dragged
// (run again with a window manager).
#include "TestFolder.h"
#include "app/OwnLook.h"
#include "app/RunningCopy.h"
#include "app/SingleInstance.h"
#include "shell/Frame.h"
#include "shell/PictureButton.h"
#include "shell/ScreenPicture.h"
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeView>
#include <QtTest>
#include <utility>

using namespace lc;

namespace {

// The mean difference of two images of one size, per channel, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

// A picture as a window shows it: on the window's background.
QImage onBackground(const QImage &picture, const QWidget &window)
{
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(window.palette().color(QPalette::Window));
    QImage pixels = picture;
    pixels.setDevicePixelRatio(1);  // a NAME@2x file reads as ratio 2
    QPainter(&shown).drawImage(0, 0, pixels);
    return shown;
}

// The palette a dark desktop theme hands every window.
QPalette darkThemePalette()
{
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    return dark;
}

// Whether the program runs with exit status 0 (its output unread).
bool succeeds(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// What the program writes, without white space at its ends; empty when it
// fails or takes over 20 seconds.
QString output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

}  // namespace

// How a window shows a picture: a picture button, a plain picture, a panel's
// style-sheet background.
enum class Shown { Button, Picture, Background };
Q_DECLARE_METATYPE(Shown)

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    // The running copy, here this test with the lock and a window, is asked
    // by a second start of the real program: its minimised window comes back
    // and becomes active, and the second copy ends with status 0.
    void secondStartBringsTheWindowToTheFront()
    {
        test::TestFolder folder;
        const InstanceLock lock = takeInstanceLock();
        QCOMPARE(lock.outcome, InstanceLock::Taken);
        RunningCopyServer server;
        QVERIFY(server.listen());
        QWidget window;
        window.resize(300, 200);
        connect(&server, &RunningCopyServer::showRequested, &window, [&window] { bringToFront(&window); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.showMinimized();
        QTRY_VERIFY(window.windowState() & Qt::WindowMinimized);

        QProcess second;
        second.start(qEnvironmentVariable("LC_PROGRAM"));
        QTRY_VERIFY_WITH_TIMEOUT(!(window.windowState() & Qt::WindowMinimized), 15000);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &window, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 15000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
    }

    // Pictures are drawn at the screen's ratio: what the screen gets is the
    // picture drawn at that size, never a smaller one stretched.
    void picturesAreDrawnAtTheScreensRatio_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Shown>("shownBy");
        QTest::newRow("tool-bar button") << "ToolHome_1.jpg" << Shown::Button;
        QTest::newRow("side button with its word") << "HomeNotes.png" << Shown::Button;
        QTest::newRow("exam hall's banner") << "ExamLoginTop.png" << Shown::Picture;
        QTest::newRow("home illustration") << "HomeBack.jpg" << Shown::Background;
    }

    void picturesAreDrawnAtTheScreensRatio()
    {
        QFETCH(QString, file);
        QFETCH(Shown, shownBy);
        test::TestFolder folder;
        folder.linkImages();
        const QString path = folder.path(QStringLiteral("Images/") + file);
        const QImage normal(path);
        QVERIFY2(!normal.isNull(), qPrintable(path));
        QWidget window;
        window.resize(normal.size());
        switch (shownBy) {
        case Shown::Button: new PictureButton(&window, QStringLiteral("按钮"), path); break;
        case Shown::Picture: picture(&window, file); break;
        case Shown::Background: stretchedBackground(&window, QStringLiteral("panel"), file); break;
        }
        for (QWidget *child : window.findChildren<QWidget *>())
            child->setGeometry(window.rect());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const qreal ratio = window.devicePixelRatio();
        const QImage shown = window.grab().toImage();
        const QImage expected = onBackground(QImage(ratio > 1 ? doubleSizeFile(path) : path), window);
        QCOMPARE(shown.size(), expected.size());
        const double difference = meanDifference(shown, expected);
        qInfo("ratio %.1f: mean difference %.2f", ratio, difference);
        QVERIFY2(difference < 1.0, qPrintable(QString::number(difference)));
        if (ratio > 1) {
            // The stretched small picture differs: the check would catch it.
            const QImage stretched =
                onBackground(normal.scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation), window);
            QVERIFY(meanDifference(stretched, expected) > difference);
        }
    }

    // The program on a desktop with a window manager (openbox), by real
    // pointer events (xdotool), at twice the size: a click on the main
    // window's title bar, its press and release at once as a touchpad's tap
    // gives them, leaves the window in place however the pointer moves
    // afterwards; dragging the title bar moves it, and it stays where the drag
    // ended. (Run by tests/with-window-manager, which starts the window
    // manager first, as a desktop has it before any program starts.)
    void titleBarMovesTheWindowOnlyWhenDragged()
    {
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xdotool.isEmpty() || !succeeds(xdotool, {QStringLiteral("get_desktop")}))
            QSKIP("needs xdotool and a window manager");
        test::TestFolder folder;
        folder.buildDatabase();
        folder.linkImages();
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("LC_PROGRAM"));
        const QString window = output(xdotool, {"search", "--sync", "--onlyvisible", "--name", "^岚川考典$"});
        QVERIFY2(!window.isEmpty(), "the main window did not show");
        // Where the window manager has the window, in the screen's pixels.
        const auto place = [&] {
            const QStringList shell = output(xdotool, {"getwindowgeometry", "--shell", window}).split('\n');
            return QPoint(shell.value(1).section('=', 1).toInt(), shell.value(2).section('=', 1).toInt());
        };
        QPoint start = place();
        const auto placed = [&] {  // the same place twice in a row
            const QPoint before = std::exchange(start, place());
            return before == start;
        };
        QTRY_VERIFY(placed());
        const QPoint grip = start + QPoint(600, 30);  // in the title bar, between its caption and buttons
        const auto at = [](QPoint p) { return QStringList{QString::number(p.x()), QString::number(p.y())}; };
        // Each step given time to reach the program, as a hand's would.
        const auto pointer = [&](const QStringList &steps) {
            const bool done = succeeds(xdotool, steps);
            QTest::qWait(100);
            return done;
        };

        QVERIFY(pointer(QStringList{"mousemove"} + at(grip)));
        QVERIFY(pointer({"click", "1"}));
        QVERIFY(pointer(QStringList{"mousemove"} + at(grip + QPoint(300, 200))));
        QTest::qWait(500);
        QCOMPARE(place(), start);

        QVERIFY(pointer(QStringList{"mousemove"} + at(grip) + QStringList{"mousedown", "1"}));
        for (int step = 1; step <= 10; ++step)
            QVERIFY(pointer(QStringList{"mousemove"} + at(grip + QPoint(20, 12) * step)));
        QVERIFY(pointer({"mouseup", "1"}));
        QTRY_VERIFY(place() != start);
        const QPoint dropped = place();
        QVERIFY(pointer(QStringList{"mousemove"} + at(grip + QPoint(-50, 300))));
        QTest::qWait(500);
        QCOMPARE(place(), dropped);
        program.kill();
        program.waitForFinished();
    }

    // A dark desktop theme hands its palette to the application; the
    // program's own look replaces it, so text stays dark on the pale pictures
    // and the grids stay white. (Last: the look stays for the process.)
    void darkThemeChangesNoWindow()
    {
        QApplication::setPalette(darkThemePalette());
        useOwnLook();
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        QLabel label(QStringLiteral("搜索范围"));
        QTreeView grid;
        QVERIFY(label.palette().color(QPalette::WindowText).lightness() < 64);
        QVERIFY(grid.palette().color(QPalette::Base).lightness() > 240);
        QVERIFY(grid.palette().color(QPalette::Text).lightness() < 64);
    }
};

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
