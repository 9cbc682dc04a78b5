#pragma once
// Test aid: a print server of the test's own, started in a temporary folder with its own
// configuration, socket, spool and logs, and one queue "pdf" as its default queue, which writes
// every job it takes into a PDF file of that folder. While it lives, the print system's client
// (the library and the command-line tools) speaks to it alone. Where the server cannot start
// here, `Started()` is false and `WhyNot()` says why, so that the test can skip with that line.

#include <cups/cups.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/child_process.h"

namespace platform::testing {

class LocalPrintServer {
  public:
    LocalPrintServer() {
        SaveClientEnvironment();
        Start();
    }
    ~LocalPrintServer() {
        Stop();
        RestoreClientEnvironment();
        std::error_code error;
        if (!dir_.empty()) {
            std::filesystem::remove_all(dir_, error);
        }
    }
    LocalPrintServer(const LocalPrintServer&) = delete;
    LocalPrintServer& operator=(const LocalPrintServer&) = delete;

    bool Started() const { return server_ != nullptr && why_not_.empty(); }
    const std::string& WhyNot() const { return why_not_; }
    std::string Socket() const { return (dir_ / "cups.sock").string(); }
    static constexpr const char* kQueue = "pdf";

    // Runs one command of the print system's client against this server; true when it succeeds.
    bool Client(std::vector<std::string> argv) const {
        if (const auto path = argv.empty() ? std::nullopt : Find(argv[0].c_str())) {
            argv[0] = path->string();
        }
        return common::testing::run_program(argv, (dir_ / "client.log").string());
    }

    // Ends the server, as when the print service stops.
    void Stop() { server_.reset(); }

    // The file the queue wrote for job `job`, once it is there (waits a bounded time).
    std::optional<std::filesystem::path> PrintedJob(int job) const {
        const std::filesystem::path file = dir_ / "out" / ("job-" + std::to_string(job) + ".pdf");
        for (int i = 0; i < 200; ++i) {
            if (std::filesystem::exists(file)) {
                return file;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return std::nullopt;
    }

    // The files the queue has written so far.
    std::vector<std::filesystem::path> PrintedFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir_ / "out")) {
            if (entry.path().extension() == ".pdf") {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    // The name of job `job` as the server keeps it; "" when the server does not know the job.
    std::string JobName(int job) const {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue, 0, CUPS_WHICHJOBS_ALL);
        std::string name;
        for (int i = 0; i < count; ++i) {
            if (jobs[i].id == job && jobs[i].title) {
                name = jobs[i].title;
            }
        }
        cupsFreeJobs(count, jobs);
        return name;
    }

    // The server's own log, for a test that fails.
    std::string Log() const {
        std::ifstream in(dir_ / "log" / "error_log");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

  private:
    static std::optional<std::filesystem::path> Find(const char* program) {
        for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin"}) {
            const std::filesystem::path path = std::filesystem::path(dir) / program;
            if (access(path.c_str(), X_OK) == 0) {
                return path;
            }
        }
        return std::nullopt;
    }

    static void Write(const std::filesystem::path& path, const std::string& text) {
        std::ofstream(path) << text;
    }

    void Start() {
        for (const char* program : {"cupsd", "lpadmin", "cupsreject"}) {
            if (!Find(program)) {
                why_not_ = std::string("no local print server: ") + program +
                           " is not installed (scripts/setup installs it)";
                return;
            }
        }
        const std::filesystem::path cups_exec = "/usr/lib/cups/daemon/cups-exec";
        if (access(cups_exec.c_str(), X_OK) != 0) {
            why_not_ = "no local print server: " + cups_exec.string() + " is missing";
            return;
        }
        std::error_code error;
        std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        std::string pattern = (temp / "print-server-XXXXXX").string();
        if (error || mkdtemp(pattern.data()) == nullptr) {
            why_not_ = "no local print server: no temporary folder";
            return;
        }
        dir_ = pattern;
        if (Socket().size() >= sizeof(sockaddr_un::sun_path)) {
            why_not_ = "no local print server: the socket path " + Socket() + " is " +
                       std::to_string(Socket().size()) + " bytes long, longer than the " +
                       std::to_string(sizeof(sockaddr_un::sun_path) - 1) +
                       " that a socket address holds";
            return;
        }
        for (const char* sub : {"spool", "cache", "state", "log", "tmp", "ssl", "out",
                                "bin/backend", "bin/filter", "bin/daemon"}) {
            std::filesystem::create_directories(dir_ / sub);
        }
        std::filesystem::create_symlink(cups_exec, dir_ / "bin" / "daemon" / "cups-exec");
        // The queue's device: the job's data into out/job-NUMBER.pdf, renamed in place whole; the
        // folder is the server's own, so no name of it goes through the device's address.
        // Only the server's owner may run it, so the server runs it with its own rights.
        const std::filesystem::path backend = dir_ / "bin" / "backend" / "pdffile";
        Write(backend,
              "#!/bin/sh\n"
              "[ $# -eq 0 ] && { echo 'direct pdffile \"Unknown\" \"PDF file\"'; exit 0; }\n"
              "out=\"$CUPS_SERVERROOT/out/job-$1.pdf\"\n"
              "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi >\"$out.part\" && "
              "mv \"$out.part\" \"$out\"\n");
        chmod(backend.c_str(), 0700);
        const std::string d = dir_.string();
        Write(dir_ / "cupsd.conf",
              "Listen " + Socket() +
                  "\n"
                  "LogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n"
                  "  </Limit>\n</Policy>\n");
        std::string files = "ServerRoot " + d + "\nServerBin " + d + "/bin\nRequestRoot " + d +
                            "/spool\nCacheDir " + d + "/cache\nStateDir " + d + "/state\nTempDir " +
                            d + "/tmp\nServerKeychain " + d + "/ssl\nPrintcap " + d +
                            "/printcap\nAccessLog " + d + "/log/access_log\nErrorLog " + d +
                            "/log/error_log\nPageLog " + d + "/log/page_log\n";
        if (geteuid() == 0) {
            files += "User lp\nGroup lp\nSystemGroup root\n";
        }
        Write(dir_ / "cups-files.conf", files);

        const std::string output = (dir_ / "log" / "cupsd.out").string();
        server_ = std::make_unique<common::testing::ChildProgram>(
            std::vector<std::string>{Find("cupsd")->string(), "-f", "-c",
                                     (dir_ / "cupsd.conf").string(), "-s",
                                     (dir_ / "cups-files.conf").string()},
            output);
        if (!server_->Started()) {
            why_not_ = "no local print server: cannot start cupsd";
            return;
        }
        if (!WaitForSocket()) {
            why_not_ =
                server_->Running()
                    ? "no local print server: cupsd did not open its socket (see " + output + ")"
                    : "no local print server: cupsd ended at its start (see " + output + ")";
            return;
        }
        PointClientHere();
        if (!Client({"lpadmin", "-p", kQueue, "-E", "-v", "pdffile:/", "-m", "raw"}) ||
            !Client({"lpadmin", "-d", kQueue})) {
            why_not_ = "no local print server: the PDF queue could not be set up (see " +
                       (dir_ / "client.log").string() + ")";
        }
    }

    bool WaitForSocket() {
        const std::string path = Socket();
        for (int i = 0; i < 200 && server_->Running(); ++i) {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
            const bool up =
                connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
            close(fd);
            if (up) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // The client's settings that could lead it to another server or another queue.
    static constexpr const char* kClientVariables[] = {"CUPS_SERVER", "CUPS_SERVERROOT", "LPDEST",
                                                       "PRINTER"};

    void SaveClientEnvironment() {
        for (const char* name : kClientVariables) {
            const char* value = getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    void RestoreClientEnvironment() {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                setenv(kClientVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kClientVariables[i]);
            }
        }
        cupsSetServer(nullptr);
    }

    void PointClientHere() const {
        setenv("CUPS_SERVER", Socket().c_str(), 1);
        setenv("CUPS_SERVERROOT", dir_.c_str(), 1);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        // The library keeps the server it found first; it reads the variable again now.
        cupsSetServer(nullptr);
    }

    std::filesystem::path dir_;
    std::unique_ptr<common::testing::ChildProgram> server_;
    std::string why_not_;
    std::vector<std::optional<std::string>> saved_;
};

}  // namespace platform::testing
