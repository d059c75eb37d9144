#pragma once

class QPrinter;
class QString;

namespace lc {

struct Printout;

// A printout on paper or in a PDF file: laid out in a browser of its own that
// is never shown, its answers revealed, then written. Each returns when done;
// false when the page could not be laid out or written.
bool writePrintoutPdf(const Printout &printout, const QString &file);
bool printPrintout(const Printout &printout, QPrinter *printer);

}  // namespace lc
