// The message box, the dialog routines, the process log and start-up.
#include "OpenWindows.h"
#include "TestFolder.h"
#include "WebTestMain.h"
#include "app/QtTexts.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "base/ProcessLog.h"
#include "mainwin/MainWindow.h"
#include "shell/Dialogs.h"
#include "shell/MessageBox.h"
#include "shell/PictureButton.h"
#include "store/DataModule.h"
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QVariantAnimation>
#include <QtTest>
#include <sys/stat.h>

using namespace lc;

namespace {

QString todaysLog(const test::TestFolder &folder)
{
    return folder.path(QStringLiteral("log/%1Log.txt").arg(QDate::currentDate().toString("yyyy-MM-dd")));
}

QByteArray readAll(const QString &file)
{
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Acts on the box as soon as it is up; a failed check closes it at once, so
// that askOkCancel returns either way.
void whenBoxIsUp(const std::function<void(MessageBox *)> &act)
{
    QTimer::singleShot(0, [act] {
        MessageBox *box = nullptr;
        QTRY_VERIFY((box = test::windowOfType<MessageBox>()) && box->isVisible());
        act(box);
        if (QTest::currentTestFailed() && test::windowOfType<MessageBox>())
            box->QDialog::done(MessageBox::CancelResult);
    });
}

void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

PictureButton *boxButton(const MessageBox *box, const char *name) { return test::child<PictureButton>(box, name); }

// Answers a box as a person does: "enter" or "escape" by key, "yes", "cancel"
// or "close" by a click on that button.
void answerBox(MessageBox *box, const QString &action)
{
    if (action == "enter" || action == "escape")
        QTest::keyClick(box, action == "enter" ? Qt::Key_Return : Qt::Key_Escape);
    else
        click(boxButton(box, action == "yes" ? "yesButton" : action == "cancel" ? "cancelButton" : "closeButton"));
}
QLabel *boxLabel(const MessageBox *box, const char *name) { return test::child<QLabel>(box, name); }

using test::lockHeldBy;

// Copies of the real program with a program folder of their own, which holds
// their lock, so they share it with no other program; all are killed at the
// end.
struct ProgramCopies {
    test::TestFolder folder;
    std::vector<std::unique_ptr<QProcess>> all;

    QString lockFile() const { return folder.path(QStringLiteral("LC_MUTEX.lock")); }
    QProcess &start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_HOME"), folder.path());
        auto &p = all.emplace_back(std::make_unique<QProcess>());
        p->setProcessEnvironment(env);
        p->start(qEnvironmentVariable("LC_PROGRAM"));
        p->waitForStarted();
        return *p;
    }
    ~ProgramCopies()
    {
        for (auto &p : all) {
            p->kill();
            p->waitForFinished();
        }
    }
};

}  // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    // Each way of answering, while the box fades in and after the fade-in
    // has ended; the box fades out and frees itself either way.
    void okCancelResults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("afterFadeIn");
        QTest::addColumn<int>("result");
        for (const bool after : {false, true}) {
            const char *when = after ? "after the fade-in" : "during the fade-in";
            QTest::addRow("是, %s", when) << "yes" << after << 1;
            QTest::addRow("Enter, %s", when) << "enter" << after << 1;
            QTest::addRow("取消, %s", when) << "cancel" << after << 2;
            QTest::addRow("Esc, %s", when) << "escape" << after << 2;
            QTest::addRow("close picture, %s", when) << "close" << after << 2;
        }
    }

    void okCancelResults()
    {
        QFETCH(QString, action);
        QFETCH(bool, afterFadeIn);
        QFETCH(int, result);
        test::TestFolder folder;
        whenBoxIsUp([action, afterFadeIn](MessageBox *box) {
            QVERIFY(!boxButton(box, "noButton")->isVisible());
            QCOMPARE(boxButton(box, "yesButton")->pos(), QPoint(200, 222));
            QCOMPARE(boxButton(box, "cancelButton")->pos(), QPoint(330, 222));
            QCOMPARE(boxLabel(box, "captionLabel")->text(), QStringLiteral("确认"));
            // The box owns its fade for its whole life.
            const QPointer<QVariantAnimation> fade = box->findChild<QVariantAnimation *>();
            QVERIFY(fade && fade->state() == QAbstractAnimation::Running);
            if (afterFadeIn) {
                QTRY_VERIFY(!fade || fade->state() == QAbstractAnimation::Stopped);
                QVERIFY(fade);
            }
            answerBox(box, action);
            QVERIFY(box->isVisible());  // fading out
        });
        QCOMPARE(askOkCancel(QStringLiteral("确定退出系统？")), result);
        QTRY_VERIFY(test::windowsOfType<MessageBox>().isEmpty());  // freed after closing
    }

    // A choice with named buttons: their words are their accessible names;
    // Esc, like the second button and the close picture, chooses the second.
    void namedChoiceResults_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("first button") << "yes" << 1;
        QTest::newRow("Enter") << "enter" << 1;
        QTest::newRow("second button") << "cancel" << 2;
        QTest::newRow("Esc") << "escape" << 2;
        QTest::newRow("close picture") << "close" << 2;
    }

    void namedChoiceResults()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        test::TestFolder folder;
        folder.linkImages();
        whenBoxIsUp([action](MessageBox *box) {
            QCOMPARE(boxButton(box, "yesButton")->accessibleName(), QStringLiteral("确定交卷"));
            QCOMPARE(boxButton(box, "cancelButton")->accessibleName(), QStringLiteral("继续答题"));
            QVERIFY(!boxButton(box, "cancelButton")->pixmap().isNull());
            answerBox(box, action);
        });
        QCOMPARE(askChoice(QStringLiteral("确定交卷吗？"),
                           {QStringLiteral("确定交卷"), QStringLiteral("MsgHandIn.png")},
                           {QStringLiteral("继续答题"), QStringLiteral("MsgKeepAnswering.png")}),
                 result);
        QTRY_VERIFY(test::windowsOfType<MessageBox>().isEmpty());
    }

    void kindsShowTheirButtons_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("no");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("close");
        QTest::addColumn<QPoint>("yes");
        QTest::addColumn<int>("yesReturn");
        QTest::newRow("info") << 0 << "提示" << false << false << true << QPoint(330, 222) << 1;
        QTest::newRow("warning") << 1 << "警告" << false << false << true << QPoint(330, 222) << 1;
        QTest::newRow("error") << 2 << "错误" << false << false << true << QPoint(330, 222) << 1;
        QTest::newRow("ok/cancel") << 3 << "确认" << false << true << true << QPoint(200, 222) << 1;
        QTest::newRow("yes/no") << 4 << "确认" << true << false << false << QPoint(200, 222) << 6;
        QTest::newRow("yes/no/cancel") << 5 << "确认" << true << true << true << QPoint(120, 222) << 6;
    }

    void kindsShowTheirButtons()
    {
        QFETCH(int, kind);
        QFETCH(QString, caption);
        QFETCH(bool, no);
        QFETCH(bool, cancel);
        QFETCH(bool, close);
        QFETCH(QPoint, yes);
        QFETCH(int, yesReturn);
        MessageBox box(MessageBox::Kind(kind), QStringLiteral("文本"));
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.show();
        QCOMPARE(boxLabel(&box, "captionLabel")->text(), caption);
        QCOMPARE(boxButton(&box, "noButton")->isVisible(), no);
        QCOMPARE(boxButton(&box, "cancelButton")->isVisible(), cancel);
        QCOMPARE(boxButton(&box, "closeButton")->isVisible(), close);
        QCOMPARE(boxButton(&box, "yesButton")->pos(), yes);
        QCOMPARE(boxLabel(&box, "textLabel")->text(), QStringLiteral("文本"));
        QCOMPARE(box.size(), QSize(477, 292));
        boxButton(&box, "yesButton")->click();
        QCOMPARE(box.result(), yesReturn);
    }

    // Esc does what the close picture does, in every kind that has one; a
    // yes/no question waits for its answer.
    void escapeIsTheClosePicture()
    {
        for (int kind = MessageBox::Info; kind <= MessageBox::YesNoCancel; ++kind) {
            MessageBox box(MessageBox::Kind(kind), QStringLiteral("文本"));
            box.setAttribute(Qt::WA_DeleteOnClose, false);
            box.show();
            QTest::keyClick(&box, Qt::Key_Escape);
            QCOMPARE(box.result(), kind == MessageBox::YesNo ? 0 : int(MessageBox::CancelResult));
        }
    }

    // The text stays on the light body, above the dark band of the buttons,
    // however many lines it wraps to; a short text leaves the box as it is.
    void textStaysAboveTheButtonBand_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("grows");
        QTest::newRow("one line") << QStringLiteral("请答完您所答的题型，才允许答下一个题型") << false;
        QTest::newRow("four lines") << QStringLiteral("第一部分单选题\n第二部分是多选题\n第三部分\n第四部分") << false;
        QTest::newRow("part notice") << QStringLiteral(
            "提示：进入此部分后不能修改上一部分已答题目；本部分在答题过程中不能回退。\n多选题：（每题2个得分点）："
            "以下每道考题有五个备选答案，每题至少有2个正确答案，多选、少选、漏选均不得分。")
                                     << true;
        QTest::newRow("opening message") << QStringLiteral("第一部分单选题\n第二部分是多选题\n第三部分是共用题干单选题"
                                                           "\n第四部分是案例分析题，请从11个案例中任选8个案例"
                                                           "作答。本次考试为缩短的试卷，题目数量少于正式考试。")
                                         << true;
        QTest::newRow("no break at all") << QString(300, QChar(0x9898)) << true;
    }

    void textStaysAboveTheButtonBand()
    {
        QFETCH(QString, text);
        QFETCH(bool, grows);
        MessageBox box(MessageBox::Info, text);
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.show();
        const QLabel *textLabel = boxLabel(&box, "textLabel");
        const QLabel *bodyBand = boxLabel(&box, "bodyBand"), *buttonBand = boxLabel(&box, "buttonBand");
        // The whole text fits its label, which keeps a margin to the body's
        // top, to the box's right edge and to the button band.
        const int textHeight = textLabel->heightForWidth(textLabel->width());
        const QRect label = textLabel->geometry();
        QVERIFY2(textHeight <= label.height(),
                 qPrintable(QStringLiteral("%1 > %2").arg(textHeight).arg(label.height())));
        QVERIFY(label.top() >= bodyBand->y() + 10);
        QVERIFY(label.right() <= box.width() - 10);
        QVERIFY2(label.bottom() + 10 <= buttonBand->y(),
                 qPrintable(QStringLiteral("%1 > %2").arg(label.bottom()).arg(buttonBand->y())));
        QCOMPARE(bodyBand->geometry().bottom() + 1, buttonBand->y());
        QCOMPARE(buttonBand->geometry().bottom() + 1, box.height());
        QCOMPARE(boxButton(&box, "yesButton")->y(), buttonBand->y() + 28);
        QCOMPARE(box.height() > 292, grows);
    }

    void buttonsLookPressed()
    {
        MessageBox box(MessageBox::Info, QString());
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.show();
        PictureButton *yes = boxButton(&box, "yesButton");
        QTest::mousePress(yes, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(yes->pos(), QPoint(331, 223));
        QTest::mouseRelease(yes, Qt::RightButton, {}, QPoint(5, 5));
        QCOMPARE(yes->pos(), QPoint(330, 222));
        QVERIFY(box.isVisible());  // only a left click chooses
    }

    // 是 has the focus when the box opens; Tab moves it along the buttons,
    // Enter and Space press the focused one, whichever it is.
    void keysPressTheFocusedButton_data()
    {
        QTest::addColumn<int>("tabs");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::addRow("Enter on 是") << 0 << int(Qt::Key_Return) << 6;
        QTest::addRow("Space on 是") << 0 << int(Qt::Key_Space) << 6;
        QTest::addRow("Enter on 否") << 1 << int(Qt::Key_Return) << int(MessageBox::NoResult);
        QTest::addRow("Space on 否") << 1 << int(Qt::Key_Space) << int(MessageBox::NoResult);
        QTest::addRow("keypad Enter on 取消") << 2 << int(Qt::Key_Enter) << int(MessageBox::CancelResult);
    }

    void keysPressTheFocusedButton()
    {
        QFETCH(int, tabs);
        QFETCH(int, key);
        QFETCH(int, result);
        MessageBox box(MessageBox::YesNoCancel, QStringLiteral("保存？"));
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        QCOMPARE(QApplication::focusWidget(), boxButton(&box, "yesButton"));
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
        QTest::keyClick(box.windowHandle(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_VERIFY(!box.isVisible());
        QCOMPARE(box.result(), result);
    }

    // The focused button wears a ring in the program's blue; the same button
    // without the focus does not.
    void focusRingIsOnScreen()
    {
        MessageBox box(MessageBox::YesNo, QStringLiteral("保存？"));
        box.setAttribute(Qt::WA_DeleteOnClose, false);
        box.show();
        box.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        PictureButton *no = boxButton(&box, "noButton");
        const auto onScreen = [&box, no] {
            QCoreApplication::processEvents();
            return box.screen()->grabWindow(box.winId(), no->x(), no->y(), no->width(), no->height()).toImage();
        };
        const QImage unfocused = onScreen();
        QTest::keyClick(box.windowHandle(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), no);
        QImage focused;
        QTRY_VERIFY((focused = onScreen()) != unfocused);
        const QColor ring(0x00, 0x66, 0xcc);
        QCOMPARE(focused.pixelColor(1, no->height() / 2), ring);
        QVERIFY(unfocused.pixelColor(1, no->height() / 2) != ring);
    }

    void logLinesOfOneDayShareAFile()
    {
        test::TestFolder folder;
        ProcessLog(QStringLiteral("第一行"));
        ProcessLog(QStringLiteral("second"));
        const QList<QByteArray> lines = readAll(todaysLog(folder)).split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines.last().isEmpty());
        const QRegularExpression format(QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d  (.*)\r$)"));
        QCOMPARE(format.match(QString::fromUtf8(lines[0])).captured(1), QStringLiteral("第一行"));
        QCOMPARE(format.match(QString::fromUtf8(lines[1])).captured(1), QStringLiteral("second"));
        QVERIFY(lines[0].startsWith(QDate::currentDate().toString("yyyy-MM-dd").toLatin1()));
    }

    void logNeverCreatesItsFolder()
    {
        test::TestFolder folder;
        QDir(folder.path("log")).removeRecursively();
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ProcessLog(QStringLiteral("x")));
        QVERIFY(!QDir(folder.path("log")).exists());
    }

    void splashWithoutPictureLogsIt()
    {
        test::TestFolder folder;
        MainWindow *main = nullptr;
        auto *splash = new SplashWindow(main);
        QVERIFY(test::child<QLabel>(splash, "pictureLabel")->pixmap().isNull());
        QVERIFY(readAll(todaysLog(folder)).endsWith("  Load Image\\Splash.png failed!\r\n"));
        delete splash;
    }

    void splashWithoutLogFolderReportsTheError()
    {
        test::TestFolder folder;
        QDir(folder.path("log")).removeRecursively();
        DialogAutomation::start();
        MainWindow *main = nullptr;
        auto *splash = new SplashWindow(main);
        QCOMPARE(DialogAutomation::shown().size(), 1);
        QVERIFY(DialogAutomation::shown().first().contains(QStringLiteral("日志")));
        DialogAutomation::stop();
        delete splash;
    }

    // The whole start: a missing database is reported once, the splash hands
    // over to the main window when its delay has passed (at once when the
    // event loop starts later than that), closing it ends the run. The main
    // window runs modally, so the checks run from inside its loop.
    void startupHandsOverToTheMainWindow()
    {
        test::TestFolder folder;
        DialogAutomation::start();
        {
            Startup run(std::chrono::milliseconds(0));
            QCOMPARE(DialogAutomation::shown().size(), 1);  // the missing database
            QVERIFY(!run.data->connection.isOpen());
            bool splashHidden = false, survivedCancel = false;
            QTimer poll;
            connect(&poll, &QTimer::timeout, [&] {
                if (!run.main->isVisible())
                    return;
                poll.stop();
                splashHidden = run.splash && !run.splash->isVisible();
                DialogAutomation::queueAnswer(2);
                run.main->askToClose();
                survivedCancel = run.main->isVisible();
                DialogAutomation::queueAnswer(1);
                run.main->askToClose();
            });
            poll.start(0);
            run.splash->show();
            QVERIFY(!run.main->isVisible());
            QTRY_VERIFY_WITH_TIMEOUT(run.splash.isNull(), 10000);
            QVERIFY(splashHidden);
            QVERIFY(survivedCancel);
            QVERIFY(!run.main->isVisible());
            // The main window's first show reports the closed connection again.
            const QStringList shown = DialogAutomation::shown();
            QCOMPARE(shown.size(), 4);
            QVERIFY(shown[1].contains(QStringLiteral("未连接")));
            QCOMPARE(shown.mid(2), (QStringList{"确定退出系统？", "确定退出系统？"}));
        }
        DialogAutomation::stop();
    }

    void splashHandsOverAfterFiveSeconds()
    {
        test::TestFolder folder;
        MainWindow *main = nullptr;
        auto *splash = new SplashWindow(main);
        const QTimer *handOver = test::child<QTimer>(splash, "handOverTimer");
        QVERIFY(handOver->isActive());
        QCOMPARE(handOver->interval(), 5000);
        delete splash;
    }

    // The report of a missing database stays in front and answerable: the
    // splash's time passes while it is open, and the main window, which
    // would cover and block it, waits until it is answered.
    void startupErrorStaysInFrontUntilAnswered()
    {
        test::TestFolder folder;
        QPointer<MessageBox> report;
        bool mainWaited = false;
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(report = qobject_cast<MessageBox *>(QApplication::activeModalWidget()));
            SplashWindow *splash = nullptr;
            QTRY_VERIFY((splash = test::windowOfType<SplashWindow>())
                        && !test::child<QTimer>(splash, "handOverTimer")->isActive());  // its time has passed
            auto *main = test::windowOfType<MainWindow>();
            mainWaited = main && !main->isVisible() && QApplication::activeModalWidget() == report;
            click(boxButton(report, "yesButton"));
        });
        Startup run(std::chrono::milliseconds(0));
        QVERIFY(report.isNull());
        QVERIFY(mainWaited);
        DialogAutomation::start();  // the main window's own report, and the exit question
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!run.main->isVisible())
                return;
            poll.stop();
            run.main->askToClose();
        });
        poll.start(0);
        run.splash->show();
        QTRY_VERIFY_WITH_TIMEOUT(run.splash.isNull(), 10000);
        QCOMPARE(DialogAutomation::shown().size(), 2);
        DialogAutomation::stop();
    }

    // Whatever a lock file left behind holds (a copy killed before writing it,
    // a stranger's bytes, a dead owner's record), only a running copy keeps a
    // second one out; the second ends at once, silently, with status 0.
    void secondCopyExitsSilently_data()
    {
        QTest::addColumn<bool>("leftBehind");
        QTest::addColumn<QByteArray>("contents");
        QTest::newRow("no lock file") << false << QByteArray();
        QTest::newRow("empty lock file") << true << QByteArray();
        QTest::newRow("garbage") << true << QByteArray("\xff\xfe\0garbage\n-1\n");
        QTest::newRow("record of a dead owner") << true << QByteArray("2147483646\nLc_Pc\nnowhere\n");
    }

    void secondCopyExitsSilently()
    {
        QFETCH(bool, leftBehind);
        QFETCH(QByteArray, contents);
        ProgramCopies copies;
        if (leftBehind) {
            QFile lock(copies.lockFile());
            QVERIFY(lock.open(QIODevice::WriteOnly));
            lock.write(contents);
        }
        QProcess &first = copies.start();
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(copies.lockFile(), first.processId()), 10000);
        QProcess &second = copies.start();
        QVERIFY(second.waitForFinished(10000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(second.readAll().isEmpty());
        QCOMPARE(first.state(), QProcess::Running);
    }

    // Something that is no plain file under the lock's name: the copy
    // neither hangs on it nor starts a writer without the lock; it says what
    // is in the way (on stderr as in its message box) and opens no database.
    void blockedLockIsReported_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("fifo") << "fifo"
                              << "是管道或设备";
        QTest::newRow("directory") << "directory"
                                   << "是一个文件夹";
        QTest::newRow("dangling link") << "dangling link"
                                       << "是一个链接";
    }
    void blockedLockIsReported()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        ProgramCopies copies;
        copies.folder.buildDatabase();
        const QByteArray lock = QFile::encodeName(copies.lockFile());
        if (kind == "fifo")
            QCOMPARE(mkfifo(lock.constData(), 0600), 0);
        else if (kind == "directory")
            QVERIFY(QDir().mkdir(copies.lockFile()));
        else
            QVERIFY(QFile::link(copies.folder.path("nowhere/LC_MUTEX.lock"), copies.lockFile()));
        QProcess &copy = copies.start();
        QString err;
        QTRY_VERIFY_WITH_TIMEOUT((err += QString::fromUtf8(copy.readAllStandardError())).contains(said), 20000);
        QVERIFY2(err.contains(QDir::toNativeSeparators(copies.lockFile())) && err.contains("请删除或移走它"),
                 qPrintable(err));
        QVERIFY(!lockHeldBy(copies.folder.path("data/Lc_Data.db3"), copy.processId()));
        QCOMPARE(copy.state(), QProcess::Running);  // the message box waits for the user
    }

    void lockOfAKilledCopyIsTakenOver()
    {
        ProgramCopies copies;
        QProcess &first = copies.start();
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(copies.lockFile(), first.processId()), 10000);
        first.kill();
        QVERIFY(first.waitForFinished(10000));
        QProcess &next = copies.start();
        QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(copies.lockFile(), next.processId()), 10000);
        QCOMPARE(next.state(), QProcess::Running);
    }

    void copiesStartedTogetherLeaveOne()
    {
        ProgramCopies copies;
        const int n = 4;
        for (int i = 0; i < n; ++i)
            copies.start();
        auto finished = [&] {
            return std::count_if(copies.all.cbegin(), copies.all.cend(),
                                 [](const auto &p) { return p->state() == QProcess::NotRunning; });
        };
        QTRY_COMPARE_WITH_TIMEOUT(finished(), n - 1, 20000);
        for (const auto &p : copies.all) {
            if (p->state() == QProcess::NotRunning) {
                QCOMPARE(p->exitStatus(), QProcess::NormalExit);
                QCOMPARE(p->exitCode(), 0);
            } else {
                QTRY_VERIFY_WITH_TIMEOUT(lockHeldBy(copies.lockFile(), p->processId()), 10000);
            }
        }
        QTest::qWait(500);
        QCOMPARE(finished(), n - 1);
    }

    // A plain message is the program's own box, on every desktop: no window
    // manager's frame (which adds minimise and maximise and clips the
    // caption), the program's name or the given caption, a text that can be
    // selected and copied.
    void plainMessageIsTheProgramsOwnBox_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shown");
        QTest::newRow("the program's name") << QString() << QApplication::applicationDisplayName();
        QTest::newRow("a caption") << "信息"
                                   << "信息";
    }
    void plainMessageIsTheProgramsOwnBox()
    {
        QFETCH(QString, caption);
        QFETCH(QString, shown);
        DialogAutomation::stop();
        QString captionSeen, textSeen;
        bool frameless = false, selectable = false;
        whenBoxIsUp([&](MessageBox *box) {
            frameless = box->windowFlags().testFlag(Qt::FramelessWindowHint);
            captionSeen = boxLabel(box, "captionLabel")->text();
            textSeen = boxLabel(box, "textLabel")->text();
            selectable = boxLabel(box, "textLabel")->textInteractionFlags().testFlag(Qt::TextSelectableByMouse);
            click(boxButton(box, "yesButton"));
        });
        showPlainMessage(QStringLiteral("收藏成功"), caption);
        QVERIFY(frameless);
        QCOMPARE(captionSeen, shown);
        QCOMPARE(textSeen, QStringLiteral("收藏成功"));
        QVERIFY(selectable);
    }

    // Qt's own dialogs speak Chinese with the program: the file dialogs of
    // backup and restore, the plain message box. (Last: it stays installed.)
    void qtDialogsSpeakChinese()
    {
        QVERIFY(installQtTexts());
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("查找范围："));
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("考试时间设定成功！！！"), QMessageBox::Ok);
        QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
    }
};

LC_WEB_TEST_MAIN(TestShell)
#include "test_shell.moc"
