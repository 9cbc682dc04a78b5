// "Вывод на печать" of the main menu: the closing message only after a job the print system took,
// the program's error box in Russian otherwise, the job's name, and the pages of the report.

#include "uncertainty/ui/report_printing.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <functional>

#include "common/cp1251.h"
#include "common/text_file.h"
#include "platform/forms/printer.h"
#include "platform/testing/local_print_server.h"
#include "platform/testing/stand_in_print_system.h"
#include "uncertainty/tests/small_decision_report.h"
#include "uncertainty/tests/ui/ui_test_support.h"

namespace uncertainty {
namespace {

using testing::SeenBox;

const SeenBox kAsked{"Вывод результатов на печать", "Начать печать?", false};
const SeenBox kDone{"Вывод результатов на печать", "Передача данных на печать успешно завершена.",
                    false};

SeenBox ErrorBox(const char* text) {
    return {"TARVO2_CAD", text, true};
}

void WriteReport(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    ASSERT_TRUE(
        common::write_file_atomic(path, common::to_cp1251(common::join_crlf_lines(lines))).ok());
}

// The pages of a PDF file the printer wrote.
qsizetype PdfPages(const QByteArray& document) {
    return document.count("/Type /Page\n") + document.count("/Type /Page\r") +
           document.count("/Type /Page ") + document.count("/Type /Page/");
}

class ReportPrinting : public ::testing::Test {
  protected:
    void SetUp() override {
        boxes.then_every(platform::testing::accept_message);
        run.main->N10->setEnabled(true);
        WriteReport(folder.path() / "znach2.txt", testing::SmallDecisionReport("0,75", "0,75   "));
    }
    void TearDown() override {
        platform::DefaultPrinter().SetPrintSystem(nullptr);
        platform::DefaultPrinter().SetOutputFile("");
    }

    testing::RunFolder folder;
    platform::testing::ModalScript boxes;
    testing::StartedProgram run;
};

// The print system is one the test stands in, which refuses or takes the job as it is told.
TEST_F(ReportPrinting, TheDesignerIsToldWhatBecameOfTheJob) {
    struct Case {
        const char* name;
        std::function<void(platform::testing::StandInPrintSystem&)> set_up;
        std::vector<SeenBox> boxes;
        int jobs;
    };
    const std::vector<Case> cases = {
        {"taken", [](auto&) {}, {kAsked, kDone}, 1},
        {"refused by a queue that takes no jobs",
         [](auto& system) {
             system.answer = {0, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "not accepting jobs"};
         },
         {kAsked, ErrorBox("Принтер \"office\" не принял задание на печать: очередь принтера не "
                           "принимает задания.")},
         1},
        {"refused for no reason told",
         [](auto& system) {
             system.answer = {0, IPP_STATUS_ERROR_INTERNAL, ""};
         },
         {kAsked, ErrorBox("Принтер \"office\" не принял задание на печать: служба печати не "
                           "сообщила причину.")},
         1},
        {"no default printer",
         [](auto& system) { system.queue = ""; },
         {kAsked, ErrorBox("Принтер по умолчанию не задан.")},
         0},
        {"the print service unreachable",
         [](auto& system) {
             system.queue = "";
             system.unreachable =
                 "Служба печати недоступна: сервер печати не запущен или не отвечает";
         },
         {kAsked, ErrorBox("Служба печати недоступна: сервер печати не запущен или не отвечает.")},
         0},
        {"no report to print",
         [this](auto&) { std::filesystem::remove(folder.path() / "znach2.txt"); },
         {kAsked, ErrorBox("Не удается открыть файл \"znach2.txt\"")},
         0},
    };
    for (const Case& c : cases) {
        WriteReport(folder.path() / "znach2.txt", testing::SmallDecisionReport("0,75", "0,75   "));
        platform::testing::StandInPrintSystem system;
        c.set_up(system);
        platform::DefaultPrinter().SetPrintSystem(&system);
        boxes.clear_seen();
        run.main->N10->trigger();
        EXPECT_EQ(testing::SeenBoxes(boxes), c.boxes) << c.name;
        EXPECT_EQ(system.jobs, c.jobs) << c.name;
        if (c.jobs > 0) {
            EXPECT_EQ(system.seen_title, "znach2.txt - TARVO2_CAD") << c.name;
            EXPECT_EQ(PdfPages(system.seen_document), 2) << c.name;
        }
        EXPECT_FALSE(platform::DefaultPrinter().Printing()) << c.name;
    }
}

// A report of three blocks, 50, 13 and 50 lines long with the report's separators between them:
// sixty lines a page would print it on two pages with both later blocks cut; block by block it
// takes three, the second block and the third each starting a page.
TEST_F(ReportPrinting, BlocksThatFitOnAPageAreNotCut) {
    std::vector<std::string> lines;
    const auto block = [&](int count) {
        for (int i = 0; i < count; ++i) {
            lines.push_back("line " + std::to_string(lines.size()));
        }
    };
    const auto separator = [&] { lines.insert(lines.end(), {"", testing::kUnderscores, ""}); };
    block(50);
    separator();
    block(13);
    separator();
    block(50);
    WriteReport(folder.path() / "znach2.txt", lines);
    const QString pdf = QString::fromStdString((folder.path() / "report.pdf").string());
    platform::DefaultPrinter().SetOutputFile(pdf);
    run.main->N10->trigger();
    EXPECT_EQ(testing::SeenBoxes(boxes), (std::vector<SeenBox>{kAsked, kDone}));
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPages(file.readAll()), 3);
}

// The same printing through a print server of the test's own, with a PDF queue as its default.
class ReportPrintingOnAPrintServer : public ReportPrinting {
  protected:
    void SetUp() override {
        ReportPrinting::SetUp();
        if (!server.Started()) {
            GTEST_SKIP() << server.WhyNot();
        }
        ASSERT_EQ(std::string(cupsServer()), server.Socket());
    }

    platform::testing::LocalPrintServer server;
};

TEST_F(ReportPrintingOnAPrintServer, ATakenJobIsPrintedAndThenReportedDone) {
    run.main->N10->trigger();
    EXPECT_EQ(testing::SeenBoxes(boxes), (std::vector<SeenBox>{kAsked, kDone}));
    const auto printed = server.PrintedJob(1);
    ASSERT_TRUE(printed) << server.Log();
    QFile file(QString::fromStdString(printed->string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(PdfPages(file.readAll()), 2);
    EXPECT_EQ(server.JobName(1), "znach2.txt - TARVO2_CAD");
}

// The print server stopped: the designer is told that the print service cannot be reached, not
// sent off to set up a printer.
TEST_F(ReportPrintingOnAPrintServer, AStoppedServerIsToldAsTheServiceUnreachable) {
    server.Stop();
    run.main->N10->trigger();
    EXPECT_EQ(testing::SeenBoxes(boxes),
              (std::vector<SeenBox>{kAsked, ErrorBox("Служба печати недоступна: сервер печати не "
                                                     "запущен или не отвечает.")}));
    EXPECT_FALSE(platform::DefaultPrinter().Printing());
}

TEST_F(ReportPrintingOnAPrintServer, ARejectingQueueIsReportedAndNothingIsPrinted) {
    ASSERT_TRUE(server.Client({"cupsreject", platform::testing::LocalPrintServer::kQueue}));
    run.main->N10->trigger();
    EXPECT_EQ(testing::SeenBoxes(boxes),
              (std::vector<SeenBox>{kAsked, ErrorBox("Принтер \"pdf\" не принял "
                                                     "задание на печать: очередь "
                                                     "принтера не принимает "
                                                     "задания.")}));
    EXPECT_TRUE(server.PrintedFiles().empty());
}

}  // namespace
}  // namespace uncertainty
