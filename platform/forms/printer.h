#pragma once
// The printer object of the form programs: a print job on the default printer (or, when an output
// file is set, into that PDF file), drawn line by line on a page canvas in device pixels. A job
// for the printer is drawn into a PDF file and handed to the print system whole when it ends, so
// that a job the print system refuses is told as a failure.

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

class QPainter;
class QPrinter;
class QTemporaryFile;

namespace platform {

class PrintSystem;

class Printer {
  public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Jobs go into this PDF file instead of the default printer; "" prints on the printer again.
    void SetOutputFile(const QString& path) { output_file_ = path; }
    // The print system that takes the jobs; nullptr for the system's own.
    void SetPrintSystem(PrintSystem* system) { system_ = system; }
    // The job's name in the printer's queue (and the PDF file's title).
    void SetTitle(const QString& title) { title_ = title; }

    // Throws std::runtime_error, with a text in Russian, when the print service cannot be reached,
    // there is no default printer or the job cannot start.
    void BeginDoc();
    // Sends the job and gives the print system's number for it (0 for a job into the output
    // file); nothing when no job is running. Throws std::runtime_error, with a text in Russian,
    // when the printer does not take the job.
    int EndDoc();
    // Drops a running job without printing it.
    void Abort();
    void NewPage();
    bool Printing() const { return painter_ != nullptr; }

    // The canvas font: the name changes, the size stays.
    void SetFontName(const QString& name);
    // Height and width of the printable area of a page in device pixels; needs a running job.
    int PageHeight() const;
    int PageWidth() const;
    // Draws one line of text with its top left corner at (x, y) in device pixels.
    void TextOut(int x, int y, const QString& text);

  private:
    PrintSystem& System() const;
    void Release();

    QString output_file_;
    QString title_;
    PrintSystem* system_ = nullptr;
    // The queue the running job goes to and the file it is drawn into; none for an output file.
    std::string queue_;
    std::unique_ptr<QTemporaryFile> job_file_;
    QFont font_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

// The one printer object of the program.
Printer& DefaultPrinter();

}  // namespace platform
