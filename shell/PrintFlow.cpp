/*
 * Wraps PDF export and printing in the usual dialogs and tells the user how it went; the callbacks
 * do the writing and report success.
 */
#include "shell/PrintFlow.h"
#include "shell/Dialogs.h"
#include <QDir>
#include <QPrintDialog>
#include <QPrinter>

namespace lc {

void exportPdfWith(QWidget *parent, const QString &suggestedName, const std::function<bool(const QString &)> &write)
{
    const QString file = chooseSaveFile(parent, QStringLiteral("PDF 文件 (*.pdf)"), suggestedName);
    // An empty name ends here quietly, with nothing written.
    if (file.isEmpty())
        return;
    if (write(file))
        showInfo(QStringLiteral("已导出到 ") + QDir::toNativeSeparators(file));
    else
        showInfo(QStringLiteral("导出失败：无法写入 ") + QDir::toNativeSeparators(file));
}

void printWith(QWidget *parent, const std::function<bool(QPrinter *)> &print)
{
    QPrinter printer;
    QPrintDialog dialog(&printer, parent);
    // Cancelling the print dialog skips print entirely.
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!print(&printer))
        showInfo(QStringLiteral("打印失败，请检查打印机。"));
}

}  // namespace lc
