/*
 * Gives each test a program folder of its own, and the helpers that drill it. TestFolder makes a
 * temporary folder with data, Images and log, points LC_HOME at it while it lives, and afterwards
 * puts back the old value or unsets it. buildDatabase fills data/Lc_Data.db3 from the bundled
 * configuration and the given banks, and openBuiltDatabase then opens a DataModule on it, so the
 * folder has to exist before the module opens. lockHeldBy looks in /proc/locks, pdfText runs
 * pdftotext, and runOnFullDisk forks a child under a file-size limit and passes its text back
 * through a pipe.
 */
#include "TestFolder.h"
#include "lcdb/BankBuilder.h"
#include "store/DataModule.h"
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lc::test {

TestFolder::TestFolder() : oldHome_(qgetenv("LC_HOME"))
{
    for (const char *sub : {"data", "Images", "log"})
        QDir(dir_.path()).mkpath(QLatin1String(sub));
    qputenv("LC_HOME", dir_.path().toUtf8());
}

TestFolder::~TestFolder()
{
    // qgetenv gives a null array for an unset variable, so an LC_HOME that was unset is unset
    // again, and one that was set, even to nothing, is restored.
    if (oldHome_.isNull())
        qunsetenv("LC_HOME");
    else
        qputenv("LC_HOME", oldHome_);
}

QString TestFolder::path(const QString &relative) const
{
    // An empty relative path gives the folder itself with a trailing slash, ready to have a name
    // appended.
    return relative.isEmpty() ? dir_.path() + QLatin1Char('/') : dir_.filePath(relative);
}

void TestFolder::buildDatabase(const QList<QJsonObject> &banks) const
{
    lcdb::BankBuilder::buildFile(path(QStringLiteral("data/Lc_Data.db3")), [&](lcdb::BankBuilder &b) {
        QFile config(QStringLiteral(":/lcdb/config.json"));
        config.open(QIODevice::ReadOnly);
        // The configuration is read from the resource bundled with the program and added before
        // any bank.
        b.addConfig(QJsonDocument::fromJson(config.readAll()).object(), QStringLiteral("config.json"));
        for (const QJsonObject &bank : banks)
            b.addBank(bank, QStringLiteral("fixture"));
    });
}

std::unique_ptr<DataModule> openBuiltDatabase(const TestFolder &folder, const QList<QJsonObject> &banks)
{
    folder.buildDatabase(banks);
    auto dm = std::make_unique<DataModule>();
    dm->open();
    return dm;
}

void TestFolder::linkImages() const
{
    // rmdir only removes an empty folder. It takes away the Images folder made by the constructor,
    // because QFile::link does not replace an existing entry.
    QDir(path()).rmdir(QStringLiteral("Images"));
    QFile::link(qEnvironmentVariable("LC_IMAGES"), path(QStringLiteral("Images")));
}

QString pdfText(const QString &file)
{
    QProcess reader;
    reader.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext"), {QStringLiteral("/usr/bin")}),
                 {file, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(reader.readAllStandardOutput()).remove(QRegularExpression(QStringLiteral("\\s")));
}

bool lockHeldBy(const QString &file, qint64 pid)
{
    struct stat st;
    if (::stat(QFile::encodeName(file).constData(), &st) != 0)
        return false;
    // The suffix matches the last part of the device:inode field. For inode 1234 it is ":1234",
    // which "fd:01:1234" ends with.
    const QByteArray inode = ':' + QByteArray::number(quint64(st.st_ino));
    QFile locks(QStringLiteral("/proc/locks"));
    locks.open(QIODevice::ReadOnly);
    for (const QByteArray &line : locks.readAll().split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        // "1: FLOCK  ADVISORY  WRITE 4242 fd:01:1234 0 EOF"; a blocked waiter's
        // line has "->" after the number and never matches.
        if (f.size() > 5 && f[4].toLongLong() == pid && f[5].endsWith(inode))
            return true;
    }
    return false;
}

QString runOnFullDisk(qint64 bytes, const std::function<QString()> &work, bool killed)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // A core limit of zero keeps a child that is killed by the signal from leaving a core file
        // in the test's folder.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit limit{rlim_t(bytes), rlim_t(bytes)};
        ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        QByteArray said;
        try {
            said = work().toUtf8();
        } catch (const std::exception &e) {
            said = QByteArray("exception: ") + e.what();
        }
        (void)!::write(channel[1], said.constData(), size_t(said.size()));
        ::_exit(0);
    }
    ::close(channel[1]);
    QByteArray said;
    char chunk[4096];
    // The parent's write end is closed just above, so read reaches end of file once the child
    // ends, whether it exited or was killed.
    for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
        said.append(chunk, n);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // With `killed`, the result is "killed" only when the child really died by SIGXFSZ; otherwise
    // the child's own text is returned, so a failure shows what it said.
    if (killed)
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ ? QStringLiteral("killed") : QString::fromUtf8(said);
    return QString::fromUtf8(said);
}

}  // namespace lc::test
