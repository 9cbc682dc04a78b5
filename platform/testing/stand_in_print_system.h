#pragma once
// Test aid: a print system that answers as the test tells it (a default queue or none, reachable
// or not, the paper, a job number or a refusal) and keeps what it was handed.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <string>

#include "platform/forms/print_system.h"

namespace platform::testing {

class StandInPrintSystem : public PrintSystem {
  public:
    std::string queue = "office";
    // Why it cannot be reached; "" while it answers.
    std::string unreachable;
    std::optional<PaperSize> paper;
    PrintJobAnswer answer{7, 0, ""};

    // What the last job handed over was: its queue, name, file and contents; how many jobs came.
    std::string seen_queue;
    std::string seen_title;
    std::string seen_file;
    QByteArray seen_document;
    int jobs = 0;

    std::string DefaultQueue() override { return queue; }
    std::string WhyUnreachable() override { return unreachable; }
    std::optional<PaperSize> DefaultPaper(const std::string&) override { return paper; }
    PrintJobAnswer Submit(const std::string& to, const std::string& pdf_file,
                          const std::string& title) override {
        ++jobs;
        seen_queue = to;
        seen_title = title;
        seen_file = pdf_file;
        QFile file(QString::fromStdString(pdf_file));
        if (file.open(QIODevice::ReadOnly)) {
            seen_document = file.readAll();
        }
        return answer;
    }
};

}  // namespace platform::testing
