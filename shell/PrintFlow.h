#pragma once
#include <functional>

class QPrinter;
class QString;
class QWidget;

namespace lc {

// 导出PDF: asks for a file (a PDF named `suggestedName` offered), writes it
// with `write` and says where it went, or that it could not be written.
void exportPdfWith(QWidget *parent, const QString &suggestedName, const std::function<bool(const QString &)> &write);

// 打印: the desktop's print dialog, then `print` on the printer chosen; a
// failure is said.
void printWith(QWidget *parent, const std::function<bool(QPrinter *)> &print);

}  // namespace lc
