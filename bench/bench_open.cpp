// Opening the keyed question database and running the first statement,
// against the same work on a plain SQLite copy of it.
#include "store/Query.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {

double medianMs(const QString &file, const QByteArray &key, int runs)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        lc::Connection c;
        c.open(file, key);
        lc::Query q(c);
        q.open(QStringLiteral("select * from ICOM_QUESTION_TREE_TABLE order by ORDERNUMBER"));
        times.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_open DB.db3\n");
        return 2;
    }
    const QString keyed = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir dir;
    const QString plain = dir.filePath(QStringLiteral("plain.db3"));
    {
        lc::Connection empty;
        empty.create(plain, QByteArray());
    }
    {
        lc::Connection c;
        c.open(keyed);
        c.execute(QStringLiteral("attach database '%1' as plaintext key ''; select sqlcipher_export('plaintext'); "
                                 "detach database plaintext;")
                      .arg(plain));
    }
    const int runs = 21;
    const double k = medianMs(keyed, lc::kDatabaseKey, runs);
    const double p = medianMs(plain, QByteArray(), runs);
    std::printf("open + first statement, median of %d runs\n", runs);
    std::printf("  keyed (SQLCipher): %8.2f ms\n", k);
    std::printf("  plain SQLite copy: %8.2f ms\n", p);
    std::printf("  ratio keyed/plain: %8.1f\n", k / p);
    return 0;
}
