// The program on the Linux desktop: a second start brings the running window
// to the front, a dark desktop theme changes no window, and the pictures stay
// sharp on a screen of device-pixel ratio 2 (this suite runs again with
// QT_SCALE_FACTOR=2).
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
#include <QStyle>
#include <QTreeView>
#include <QtTest>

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
