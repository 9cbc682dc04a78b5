/*
 * Draws a print job into a PDF with Qt, then hands the finished file to the print system.
 * `BeginDoc` opens the job, `TextOut` and `NewPage` fill it, and `EndDoc` submits it or `Abort`
 * drops it. With `output_file_` set the PDF stays there and no queue is involved; otherwise it
 * goes to a temporary file. Failures are thrown as `std::runtime_error` with a Russian text.
 */
#include "platform/forms/printer.h"

#include <QDir>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <stdexcept>

#include "platform/forms/form.h"
#include "platform/forms/print_system.h"

namespace platform {

namespace {

// The size is set before the margins, since Qt checks margins against the page. Without a known
// paper it is A4 with Qt's own margins.
void SetPaper(QPrinter& printer, const std::optional<PaperSize>& paper) {
    if (!paper) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        return;
    }
    printer.setPageSize(QPageSize(QSizeF(paper->width, paper->height), QPageSize::Millimeter));
    printer.setPageMargins(QMarginsF(paper->left, paper->top, paper->right, paper->bottom),
                           QPageLayout::Millimeter);
}

}  // namespace

Printer::Printer() : font_(FixedPitchFont("Courier New")) {
    font_.setPointSize(10);
}

Printer::~Printer() {
    Abort();
}

PrintSystem& Printer::System() const {
    return system_ ? *system_ : SystemPrintSystem();
}

void Printer::BeginDoc() {
    if (Printing()) {
        throw std::runtime_error("Принтер уже печатает другое задание");
    }
    // The job is built in locals and moved into the members only after the last step that may
    // throw, so a failed start leaves no half-open job behind.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setDocName(title_);
    std::string queue;
    std::unique_ptr<QTemporaryFile> job_file;
    if (!output_file_.isEmpty()) {
        printer->setOutputFileName(output_file_);
    } else {
        queue = System().DefaultQueue();
        if (queue.empty()) {
            // No queue because no server answers is not a printer to set up.
            const std::string unreachable = System().WhyUnreachable();
            throw std::runtime_error(unreachable.empty() ? "Принтер по умолчанию не задан"
                                                         : unreachable);
        }
        SetPaper(*printer, System().DefaultPaper(queue));
        job_file = std::make_unique<QTemporaryFile>(QDir::tempPath() + "/print-job-XXXXXX.pdf");
        // The file gets its unique name only when opened, so `fileName()` is read after this.
        if (!job_file->open()) {
            throw std::runtime_error("Не удалось создать временный файл для задания на печать");
        }
        printer->setOutputFileName(job_file->fileName());
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) {
        throw std::runtime_error("Не удалось начать задание на печать");
    }
    // Bound to the printer, the font's point size is reckoned at the printer's resolution, not the
    // screen's.
    painter->setFont(QFont(font_, printer.get()));
    printer_ = std::move(printer);
    painter_ = std::move(painter);
    queue_ = std::move(queue);
    job_file_ = std::move(job_file);
}

int Printer::EndDoc() {
    if (!Printing()) {
        return 0;
    }
    // Ending the painter completes the PDF, so it must come before the file is submitted.
    const bool drawn = painter_->end();
    const std::string queue = queue_;
    // Taken out of the member because `Release` would delete the file. The local keeps it until
    // `Submit` has returned, then removes it, also when an exception is thrown.
    const std::unique_ptr<QTemporaryFile> job_file = std::move(job_file_);
    Release();
    if (!drawn) {
        throw std::runtime_error("Не удалось подготовить задание на печать");
    }
    // A job written to `output_file_` has no number, so it returns 0, as does a call with no job
    // open.
    if (!job_file) {
        return 0;
    }
    const PrintJobAnswer answer = System().Submit(
        queue, QFile::encodeName(job_file->fileName()).toStdString(), title_.toStdString());
    if (answer.job <= 0) {
        throw std::runtime_error("Принтер \"" + queue + "\" не принял задание на печать: " +
                                 RefusalReason(answer.status, answer.message));
    }
    return answer.job;
}

void Printer::Abort() {
    if (!Printing()) {
        return;
    }
    printer_->abort();
    painter_->end();
    job_file_.reset();
    Release();
}

void Printer::Release() {
    // The painter goes first, because it draws on the printer and must not outlive it.
    painter_.reset();
    printer_.reset();
    queue_.clear();
    job_file_.reset();
}

void Printer::NewPage() {
    if (Printing() && !printer_->newPage()) {
        throw std::runtime_error("Принтер не смог начать новую страницу");
    }
}

void Printer::SetFontName(const QString& name) {
    // The new font would come with its own size, so the current one is carried over.
    const int size = font_.pointSize();
    font_ = FixedPitchFont(name);
    font_.setPointSize(size);
    if (Printing()) {
        painter_->setFont(QFont(font_, printer_.get()));
    }
}

int Printer::PageHeight() const {
    if (!Printing()) {
        throw std::runtime_error("Принтер не печатает");
    }
    // The height inside the margins, in device pixels. At 1200 dots per inch, a 297 mm sheet with
    // 5 mm margins above and below gives about 13,560.
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

int Printer::PageWidth() const {
    if (!Printing()) {
        throw std::runtime_error("Принтер не печатает");
    }
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}

void Printer::TextOut(int x, int y, const QString& text) {
    if (!Printing()) {
        throw std::runtime_error("Принтер не печатает");
    }
    const QFontMetrics metrics(painter_->font(), printer_.get());
    // `drawText` takes the baseline, while `y` is the top of the line: with `y` 200 and an ascent
    // of 90 the baseline lies at 290.
    painter_->drawText(x, y + metrics.ascent(), text);
}

Printer& DefaultPrinter() {
    static Printer printer;
    return printer;
}

}  // namespace platform
