#pragma once
// The printer object of the form programs: a print job on the default printer (or, when an output
// file is set, into that PDF file), drawn line by line on a page canvas in device pixels.

#include <QFont>
#include <QString>
#include <QStringList>
#include <memory>

class QPainter;
class QPrinter;

namespace platform {

class Printer {
  public:
    Printer();
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // Jobs go into this PDF file instead of the default printer; "" prints on the printer again.
    void SetOutputFile(const QString& path) { output_file_ = path; }

    // Throws std::runtime_error when there is no default printer or the job cannot start.
    void BeginDoc();
    // Sends the job; nothing when no job is running.
    void EndDoc();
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
    QString output_file_;
    QFont font_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
};

// The one printer object of the program.
Printer& DefaultPrinter();

}  // namespace platform
