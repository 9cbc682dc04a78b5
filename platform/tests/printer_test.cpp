// The printer object: its jobs handed to a print system that takes or refuses them, told in
// Russian; first against a print system that the test stands in, then against a print server of
// the test's own.

#include "platform/forms/printer.h"

#include <cups/cups.h>
#include <gtest/gtest.h>

#include <QFile>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/testing/temp_folder.h"
#include "platform/forms/print_system.h"
#include "platform/testing/local_print_server.h"
#include "platform/testing/qt_application.h"
#include "platform/testing/stand_in_print_system.h"

namespace platform {
namespace {

// The text a failed call throws; "" when it does not throw.
template <typename Call>
std::string FailureOf(Call call) {
    try {
        call();
    } catch (const std::runtime_error& failure) {
        return failure.what();
    }
    return "";
}

class PrinterJobs : public ::testing::Test {
  protected:
    void SetUp() override {
        printer.SetPrintSystem(&system);
        printer.SetTitle("report.txt - program");
    }

    void PrintOneLine() {
        printer.BeginDoc();
        printer.TextOut(0, 0, "Начальные значения");
    }

    testing::StandInPrintSystem system;
    Printer printer;
};

TEST_F(PrinterJobs, AnAcceptedJobGoesToTheDefaultQueueAsOnePdfNamedByItsTitle) {
    PrintOneLine();
    EXPECT_EQ(printer.EndDoc(), 7);
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(system.seen_queue, "office");
    EXPECT_EQ(system.seen_title, "report.txt - program");
    EXPECT_TRUE(system.seen_document.startsWith("%PDF"));
    EXPECT_TRUE(system.seen_document.contains("/Title"));
    // The job's file is the printer's own and goes once the job is handed over.
    EXPECT_FALSE(std::filesystem::exists(system.seen_file));
}

TEST_F(PrinterJobs, ARefusedJobIsAFailureThatSaysWhyInRussian) {
    system.answer = {0, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS,
                     "Destination \"office\" is not accepting jobs."};
    PrintOneLine();
    EXPECT_EQ(FailureOf([&] { printer.EndDoc(); }),
              "Принтер \"office\" не принял задание на печать: очередь принтера не принимает "
              "задания");
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(std::filesystem::exists(system.seen_file));
}

TEST_F(PrinterJobs, WithoutADefaultQueueNoJobBegins) {
    system.queue = "";
    EXPECT_EQ(FailureOf([&] { printer.BeginDoc(); }), "Принтер по умолчанию не задан");
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(system.seen_queue, "");
}

TEST_F(PrinterJobs, ThePageIsThePaperTheQueueTakes) {
    printer.BeginDoc();
    const int a4 = printer.PageHeight();
    printer.Abort();
    // A5 without margins: 210 mm, which a PDF page measures as 595 points of 1/72 inch, at 1200
    // dots an inch is 595 * 1200 / 72 = 9916.7 dots.
    system.paper = PaperSize{148, 210, 0, 0, 0, 0};
    printer.BeginDoc();
    EXPECT_EQ(printer.PageHeight(), 9917);
    EXPECT_LT(printer.PageHeight(), a4);
    printer.Abort();
    EXPECT_EQ(system.seen_queue, "");
}

TEST(PrintRefusal, EachStatusHasItsReasonInRussian) {
    struct Case {
        int status;
        const char* message;
        const char* reason;
    };
    const Case cases[] = {
        {IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "not accepting",
         "очередь принтера не принимает задания"},
        {IPP_STATUS_ERROR_NOT_FOUND, "", "такого принтера нет"},
        {IPP_STATUS_ERROR_FORBIDDEN, "", "нет права печатать на этом принтере"},
        {IPP_STATUS_ERROR_NOT_AUTHORIZED, "", "нет права печатать на этом принтере"},
        {IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "Connection refused", "служба печати недоступна"},
        {IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED, "",
         "принтер не печатает документы в формате PDF"},
        // A status that names no reason: the print system's own words.
        {IPP_STATUS_ERROR_INTERNAL, "Ошибка сервера", "служба печати сообщила: Ошибка сервера"},
        {IPP_STATUS_ERROR_INTERNAL, "", "служба печати не сообщила причину"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RefusalReason(c.status, c.message), c.reason) << c.status;
    }
}

// The same jobs handed to a real print server through the system's client library.
class PrintServerJobs : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!server.Started()) {
            GTEST_SKIP() << server.WhyNot();
        }
        // The client speaks to the test's server and to no other.
        ASSERT_EQ(std::string(cupsServer()), server.Socket());
        printer.SetTitle("report.txt - program");
    }

    testing::LocalPrintServer server;
    Printer printer;
};

TEST_F(PrintServerJobs, TheDefaultQueueTakesTheJobAndPrintsIt) {
    printer.BeginDoc();
    printer.TextOut(0, 0, "Начальные значения");
    const int job = printer.EndDoc();
    ASSERT_GT(job, 0) << server.Log();
    const auto printed = server.PrintedJob(job);
    ASSERT_TRUE(printed) << server.Log();
    QFile file(QString::fromStdString(printed->string()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    EXPECT_EQ(server.JobName(job), "report.txt - program");
}

TEST_F(PrintServerJobs, ARejectingQueueRefusesTheJobAndNothingIsPrinted) {
    ASSERT_TRUE(server.Client({"cupsreject", testing::LocalPrintServer::kQueue}));
    printer.BeginDoc();
    printer.TextOut(0, 0, "Начальные значения");
    EXPECT_EQ(FailureOf([&] { printer.EndDoc(); }),
              "Принтер \"pdf\" не принял задание на печать: очередь принтера не принимает "
              "задания");
    EXPECT_TRUE(server.PrintedFiles().empty());
}

TEST_F(PrintServerJobs, AServerWithoutADefaultQueueBeginsNoJob) {
    ASSERT_TRUE(server.Client({"lpadmin", "-x", testing::LocalPrintServer::kQueue}));
    EXPECT_EQ(FailureOf([&] { printer.BeginDoc(); }), "Принтер по умолчанию не задан");
    EXPECT_FALSE(printer.Printing());
}

// A print service that cannot be reached is told as that, not as a printer to set up: its server
// stopped, its socket gone, its library missing.
TEST(UnreachablePrintService, NoJobBeginsAndTheDesignerIsToldWhy) {
    const std::vector<std::pair<const char*, std::function<void(testing::LocalPrintServer&)>>>
        ends = {
            {"server stopped", [](testing::LocalPrintServer& server) { server.Stop(); }},
            {"socket gone",
             [](testing::LocalPrintServer& server) { std::filesystem::remove(server.Socket()); }},
        };
    for (const auto& [name, end] : ends) {
        testing::LocalPrintServer server;
        if (!server.Started()) {
            GTEST_SKIP() << server.WhyNot();
        }
        end(server);
        Printer printer;
        EXPECT_EQ(FailureOf([&] { printer.BeginDoc(); }),
                  "Служба печати недоступна: сервер печати не запущен или не отвечает")
            << name;
        EXPECT_FALSE(printer.Printing()) << name;
    }

    const std::unique_ptr<PrintSystem> missing = PrintSystemThroughLibrary("libcups-missing.so.2");
    Printer printer;
    printer.SetPrintSystem(missing.get());
    EXPECT_EQ(FailureOf([&] { printer.BeginDoc(); }),
              "Служба печати недоступна: не удалось загрузить её библиотеку libcups-missing.so.2");
    EXPECT_FALSE(printer.Printing());
}

// The tests' print server under another temporary folder, for as long as it lives.
class ServerUnder {
  public:
    explicit ServerUnder(const std::filesystem::path& folder) {
        if (const char* old = std::getenv("TMPDIR")) {
            saved_ = old;
        }
        setenv("TMPDIR", folder.c_str(), 1);
        server_.emplace();
        if (saved_) {
            setenv("TMPDIR", saved_->c_str(), 1);
        } else {
            unsetenv("TMPDIR");
        }
    }
    testing::LocalPrintServer& server() { return *server_; }

  private:
    std::optional<std::string> saved_;
    std::optional<testing::LocalPrintServer> server_;
};

// Its folder's name reaches the server and the client tools as it stands, quotes and blanks
// included; a socket path longer than a socket address holds is told as that.
TEST(TestsPrintServer, TakesAnyFolderNameAndSaysWhenTheSocketPathIsTooLong) {
    {
        testing::LocalPrintServer plain;
        if (!plain.Started()) {
            GTEST_SKIP() << plain.WhyNot();
        }
    }
    const common::testing::TempFolder folder("the designer's \"prints\"");
    ServerUnder quoted(folder.path());
    EXPECT_TRUE(quoted.server().Started()) << quoted.server().WhyNot();

    const std::filesystem::path deep = folder.path() / std::string(100, 'd');
    std::filesystem::create_directory(deep);
    ServerUnder too_deep(deep);
    EXPECT_FALSE(too_deep.server().Started());
    const std::string socket = too_deep.server().Socket();
    EXPECT_EQ(too_deep.server().WhyNot(),
              "no local print server: the socket path " + socket + " is " +
                  std::to_string(socket.size()) +
                  " bytes long, longer than the 107 that a socket address holds");
}

}  // namespace
}  // namespace platform
