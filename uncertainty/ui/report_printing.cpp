/*
 * Reads the report for the screen and the printer, and runs the print job from the opening message
 * to the closing one. Failures leave as exceptions for the caller's RunGuarded to show.
 */
#include "uncertainty/ui/report_printing.h"

#include <stdexcept>

#include "platform/forms/printer.h"
#include "uncertainty/core/messages.h"
#include "uncertainty/core/output_texts.h"
#include "uncertainty/core/report_pages.h"
#include "uncertainty/ui/program.h"

namespace uncertainty {

std::vector<std::string> ReadReport(const std::filesystem::path& report) {
    std::optional<std::vector<std::string>> lines = ReadReportLines(report);
    if (!lines) {
        throw std::runtime_error(CannotOpenReportText(report.string()));
    }
    return *std::move(lines);
}

void PrintLines(platform::Printer& printer, const std::vector<std::string>& lines) {
    const int height = printer.PageHeight();
    const int step = PrintLineStep(height);
    const std::vector<std::size_t> starts = PageStarts(lines, PrintLinesPerPage(height));
    std::size_t next_start = 0;
    int y = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (next_start < starts.size() && starts[next_start] == i) {
            printer.NewPage();
            ++next_start;
            y = 0;
        }
        printer.TextOut(0, y, Utf8(lines[i]));
        y += step;
    }
}

void PrintReport(QWidget* owner, const std::filesystem::path& report) {
    ShowStepMessage(owner, kStartPrinting);
    // Read before BeginDoc, so an unreadable report throws while no print job is open.
    const std::vector<std::string> lines = ReadReport(report);
    platform::Printer& printer = platform::DefaultPrinter();
    printer.SetTitle(Utf8(PrintJobName(report.filename().string())));
    printer.BeginDoc();
    try {
        printer.SetFontName("Fixedsys");
        PrintLines(printer, lines);
    } catch (...) {
        // A job that failed half way is dropped rather than sent half printed.
        printer.Abort();
        // Rethrown so that the failure still reaches the error box and the closing message is
        // skipped.
        throw;
    }
    printer.EndDoc();
    ShowStepMessage(owner, kPrintingDone);
}

}  // namespace uncertainty
