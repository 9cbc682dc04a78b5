#pragma once
// The print system behind the printer object: which queue is the default one, what paper it
// takes, and the hand-over of a finished job, which the print system takes (a job number) or
// refuses (its status and its own words). The real one is the system's print server; a test
// stands another in.

#include <memory>
#include <optional>
#include <string>

namespace platform {

// A sheet and its printable area, in millimetres.
struct PaperSize {
    double width = 0;
    double height = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

struct PrintJobAnswer {
    // The print system's number for the job; 0 when it did not take the job.
    int job = 0;
    // Why it refused: its status code (those of the printing protocol) and its own message.
    int status = 0;
    std::string message;
};

class PrintSystem {
  public:
    virtual ~PrintSystem() = default;
    // The default queue's name; "" when there is none or the print system cannot be reached.
    virtual std::string DefaultQueue() = 0;
    // In Russian, why the print system cannot be reached (its server stopped or its socket gone,
    // its library missing); "" when it answers.
    virtual std::string WhyUnreachable() = 0;
    // The paper the queue takes by default; nullopt when it does not tell.
    virtual std::optional<PaperSize> DefaultPaper(const std::string& queue) = 0;
    // Hands the PDF file over to the queue as one job named `title`.
    virtual PrintJobAnswer Submit(const std::string& queue, const std::string& pdf_file,
                                  const std::string& title) = 0;
};

// The system's print server, through its own client library.
PrintSystem& SystemPrintSystem();

// The same through the client library in `file`, so that a test can stand in a missing one.
std::unique_ptr<PrintSystem> PrintSystemThroughLibrary(const std::string& file);

// In Russian, why the print system did not take a job: the reason its status stands for, or its
// own message where the status names no reason a designer can act on.
std::string RefusalReason(int status, const std::string& message);

}  // namespace platform
