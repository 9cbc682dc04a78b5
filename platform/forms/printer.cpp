/*
 * Runs one print job at a time: BeginDoc opens a printer and a painter on it, the drawing calls
 * use that pair, and EndDoc or Abort releases it. The painter's presence marks a running job. The
 * font outlives jobs and is copied to the painter when a job starts or the font name changes.
 */
#include "platform/forms/printer.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

#include "platform/forms/form.h"

namespace platform {

Printer::Printer() : font_(FixedPitchFont("Courier New")) {
    font_.setPointSize(10);
}

Printer::~Printer() {
    // A job still running at destruction is dropped, not printed.
    Abort();
}

void Printer::BeginDoc() {
    if (Printing()) {
        throw std::runtime_error("Printing in progress");
    }
    // Both objects stay local until painting has begun, so a throw on the way leaves no job
    // running.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!output_file_.isEmpty()) {
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(output_file_);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            throw std::runtime_error("There is no default printer");
        }
        printer->setPrinterName(info.printerName());
    }
    auto painter = std::make_unique<QPainter>();
    if (!painter->begin(printer.get())) {
        throw std::runtime_error("The print job could not be started");
    }
    // Tying the font to the printer scales its points by the printer's resolution, not the
    // screen's.
    painter->setFont(QFont(font_, printer.get()));
    printer_ = std::move(printer);
    painter_ = std::move(painter);
}

void Printer::EndDoc() {
    if (!Printing()) {
        return;
    }
    painter_->end();
    // The painter goes before the printer it draws on.
    painter_.reset();
    printer_.reset();
}

void Printer::Abort() {
    if (!Printing()) {
        return;
    }
    printer_->abort();
    painter_->end();
    painter_.reset();
    printer_.reset();
}

void Printer::NewPage() {
    if (Printing() && !printer_->newPage()) {
        throw std::runtime_error("The printer could not start a new page");
    }
}

void Printer::SetFontName(const QString& name) {
    // FixedPitchFont returns a font without the chosen size, so the size is carried over.
    const int size = font_.pointSize();
    font_ = FixedPitchFont(name);
    font_.setPointSize(size);
    if (Printing()) {
        painter_->setFont(QFont(font_, printer_.get()));
    }
}

int Printer::PageHeight() const {
    if (!Printing()) {
        throw std::runtime_error("Printer is not printing");
    }
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
}

int Printer::PageWidth() const {
    if (!Printing()) {
        throw std::runtime_error("Printer is not printing");
    }
    return printer_->pageLayout().paintRectPixels(printer_->resolution()).width();
}

void Printer::TextOut(int x, int y, const QString& text) {
    if (!Printing()) {
        throw std::runtime_error("Printer is not printing");
    }
    const QFontMetrics metrics(painter_->font(), printer_.get());
    // drawText takes the baseline, not the top: with y 100 and an ascent of 80 the baseline lies
    // at 180.
    painter_->drawText(x, y + metrics.ascent(), text);
}

Printer& DefaultPrinter() {
    static Printer printer;
    return printer;
}

}  // namespace platform
