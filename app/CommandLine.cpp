/*
 * Parses the raw command line with QCommandLineParser before any application object exists, and
 * answers help, version and usage errors on the standard streams with an exit code; it returns
 * nothing when the program should start. Qt's own window-system options are registered only so
 * that the parser accepts them, and their values are ignored here. quietStartupLogging works apart
 * from the parser: it mutes Qt's info and debug categories unless the environment sets its own
 * rules.
 */
#include "app/CommandLine.h"
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLoggingCategory>
#include <QStringList>
#include <cstdio>

namespace lc {

namespace {

const QString kCommand = QStringLiteral("lanchuan-kaodian");
const QString kTryHelp = QStringLiteral("用 lanchuan-kaodian --help 查看用法。\n");
const QString kHelp = QStringLiteral("用法：%1 [选项]\n"
                                     "岚川考典：卫生专业技术资格考试（正高级、副高级职称）题库练习与模拟考试。\n"
                                     "\n"
                                     "选项：\n"
                                     "  -h, --help     显示本帮助并退出\n"
                                     "  -v, --version  显示版本号并退出\n"
                                     "\n"
                                     "另可用 Qt 的选项，如 -platform、-style、-reverse。\n"
                                     "环境变量 QT_LOGGING_RULES 打开 Qt 与网页引擎的启动信息，\n"
                                     "例如 QT_LOGGING_RULES='qt.*.info=true'。\n");

// qPrintable encodes through the local 8-bit codec, the same one the arguments were decoded with.
void print(FILE *stream, const QString &text) { std::fputs(qPrintable(text), stream); }

}  // namespace

std::optional<int> answerCommandLine(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // With ParseAsLongOptions, -platform is read as the long option platform rather than the
    // letters p, l, a and so on, so -help matches help just as --help does.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({help, version});
    // The options QGuiApplication takes from the command line itself.
    for (const char *name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowtitle", "qwindowicon",
          "display", "geometry", "style", "stylesheet", "session", "title", "name", "widgetcount", "qmljsdebugger"})
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    // These flags take no value, unlike the options above, which consume the following argument.
    for (const char *name : {"reverse", "nograb", "dograb", "sync"})
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    // A failure is either an unknown option, reported by name without its dashes, or another error
    // such as a missing value, for which the parser's own text is used; both exit with 2.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString why = unknown.isEmpty() ? parser.errorText()
                                              : QStringLiteral("未知的选项 %1").arg(unknown.join(QLatin1Char(' ')));
        print(stderr, QStringLiteral("%1：%2\n%3").arg(kCommand, why, kTryHelp));
        return 2;
    }
    // Help is checked before version, so -h -v prints only the help.
    if (parser.isSet(help)) {
        print(stdout, kHelp.arg(kCommand));
        return 0;
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("%1 %2\n").arg(kCommand, QCoreApplication::applicationVersion()));
        return 0;
    }
    // Any argument that is not an option counts as surplus input and ends the run with exit code
    // 2.
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("%1：多余的参数 %2\n%3")
                          .arg(kCommand, parser.positionalArguments().join(QLatin1Char(' ')), kTryHelp));
        return 2;
    }
    return std::nullopt;
}

void quietStartupLogging()
{
    // Rules from the environment take precedence, and the defaults here are not applied over them.
    if (qEnvironmentVariableIsSet("QT_LOGGING_RULES"))
        return;
    QLoggingCategory::setFilterRules(QStringLiteral("qt.*.info=false\nqt.*.debug=false"));
}

}  // namespace lc
