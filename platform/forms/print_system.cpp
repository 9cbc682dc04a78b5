/*
 * Talks to the CUPS print server through function pointers taken from its client library at run
 * time. Each public method of the implementation first calls `Cups()`, which loads the library
 * once and gives nullptr if that failed; the method then answers with an empty value or a status
 * instead of throwing. Queue names travel as "queue" or "queue/instance": `DefaultQueue` joins the
 * two parts and `NamedDest` splits them again for `DefaultPaper` and `Submit`. `RefusalReason`
 * turns the status and message of a refused job into a sentence for the user.
 */
#include "platform/forms/print_system.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

namespace platform {

namespace {

// The print system's client library is opened at the first print, not when the program starts:
// it brings some twenty libraries of its own (encryption, name and sign-on services) that every
// start would otherwise wait for.
struct CupsLibrary {
    // `decltype` takes only the type from the CUPS header and does not use the function, so these
    // members create no link-time need for the library.
    decltype(&cupsGetNamedDest) GetNamedDest = nullptr;
    decltype(&cupsFreeDests) FreeDests = nullptr;
    decltype(&cupsCopyDestInfo) CopyDestInfo = nullptr;
    decltype(&cupsGetDestMediaDefault) GetDestMediaDefault = nullptr;
    decltype(&cupsFreeDestInfo) FreeDestInfo = nullptr;
    decltype(&cupsAddOption) AddOption = nullptr;
    decltype(&cupsFreeOptions) FreeOptions = nullptr;
    decltype(&cupsPrintFile2) PrintFile2 = nullptr;
    decltype(&cupsLastError) LastError = nullptr;
    decltype(&cupsLastErrorString) LastErrorString = nullptr;
    decltype(&cupsServer) Server = nullptr;
    decltype(&ippPort) Port = nullptr;
    decltype(&cupsEncryption) Encryption = nullptr;
    decltype(&httpConnect2) Connect = nullptr;
    decltype(&httpClose) Close = nullptr;
};

// Nullopt where the library or one of its functions is missing: then there is no print system.
std::optional<CupsLibrary> OpenCups(const std::string& file) {
    // `RTLD_NOW` resolves the library's symbols here, so one that cannot be resolved fails the
    // load instead of a later call. `RTLD_LOCAL` keeps its names from serving libraries loaded
    // afterwards.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        return std::nullopt;
    }
    CupsLibrary cups;
    bool complete = true;
    // The cast gives the looked-up address whatever type the member has, so the compiler cannot
    // notice a name bound to the wrong member. Each name below must match its member's `decltype`.
    const auto bind = [&](auto& function, const char* name) {
        function =
            reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
        // Once false, `complete` stays false, so a single missing function rejects the whole
        // library and callers need not test single pointers.
        complete = complete && function != nullptr;
    };
    bind(cups.GetNamedDest, "cupsGetNamedDest");
    bind(cups.FreeDests, "cupsFreeDests");
    bind(cups.CopyDestInfo, "cupsCopyDestInfo");
    bind(cups.GetDestMediaDefault, "cupsGetDestMediaDefault");
    bind(cups.FreeDestInfo, "cupsFreeDestInfo");
    bind(cups.AddOption, "cupsAddOption");
    bind(cups.FreeOptions, "cupsFreeOptions");
    bind(cups.PrintFile2, "cupsPrintFile2");
    bind(cups.LastError, "cupsLastError");
    bind(cups.LastErrorString, "cupsLastErrorString");
    bind(cups.Server, "cupsServer");
    bind(cups.Port, "ippPort");
    bind(cups.Encryption, "cupsEncryption");
    bind(cups.Connect, "httpConnect2");
    bind(cups.Close, "httpClose");
    if (!complete) {
        dlclose(handle);
        return std::nullopt;
    }
    // The handle is not closed on success: the pointers lead into the library, which must stay
    // loaded as long as they are used.
    return cups;
}

// Frees a single destination, hence the count of 1. The function is carried in the deleter because
// it is known only once the library is loaded. `unique_ptr` does not call it for a null pointer.
struct DestDeleter {
    decltype(&cupsFreeDests) free = nullptr;
    void operator()(cups_dest_t* dest) const { free(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

// How long the check for an answering print server waits for the connection.
constexpr int kConnectMilliseconds = 3000;

class CupsPrintSystem final : public PrintSystem {
  public:
    explicit CupsPrintSystem(std::string library) : library_(std::move(library)) {}

    std::string DefaultQueue() override {
        const CupsLibrary* cups = Cups();
        if (cups == nullptr) {
            return {};
        }
        // A null name and a null instance ask CUPS for the default destination.
        const Dest dest(cups->GetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), {cups->FreeDests});
        if (!dest) {
            return {};
        }
        // A destination "office" with the instance "draft" becomes "office/draft"; without an
        // instance the name stands alone.
        std::string queue = dest->name;
        if (dest->instance) {
            queue += std::string("/") + dest->instance;
        }
        return queue;
    }

    std::optional<PaperSize> DefaultPaper(const std::string& queue) override {
        const CupsLibrary* cups = Cups();
        if (cups == nullptr) {
            return std::nullopt;
        }
        const Dest dest = NamedDest(*cups, queue);
        if (!dest) {
            return std::nullopt;
        }
        cups_dinfo_t* info = cups->CopyDestInfo(CUPS_HTTP_DEFAULT, dest.get());
        if (!info) {
            return std::nullopt;
        }
        cups_size_t size{};
        const int found = cups->GetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), info, 0, &size);
        // Freed before the result is tested, so both ways out release it; `size` is a copy of its
        // own.
        cups->FreeDestInfo(info);
        // A size that is zero or negative counts as no answer, and the caller then chooses the
        // paper. A sheet of 21000 by 29700 passes and becomes 210 by 297 mm.
        if (!found || size.width <= 0 || size.length <= 0) {
            return std::nullopt;
        }
        // The print system measures in hundredths of a millimetre.
        return PaperSize{size.width / 100.0, size.length / 100.0, size.left / 100.0,
                         size.top / 100.0,   size.right / 100.0,  size.bottom / 100.0};
    }

    PrintJobAnswer Submit(const std::string& queue, const std::string& pdf_file,
                          const std::string& title) override {
        const CupsLibrary* cups = Cups();
        if (cups == nullptr) {
            // No call was made that could set an error, so the status is supplied here;
            // `RefusalReason` has a text for it.
            return {0, IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, ""};
        }
        const Dest dest = NamedDest(*cups, queue);
        if (!dest) {
            const char* message = cups->LastErrorString();
            // The message may be null, and a `std::string` must not be built from a null pointer.
            return {0, cups->LastError(), message ? message : ""};
        }
        // The queue's own options (those of its instance included) go with the job.
        cups_option_t* options = nullptr;
        int count = 0;
        for (int i = 0; i < dest->num_options; ++i) {
            // `AddOption` may move the array and returns its new length, so both `options` and
            // `count` are fed back into each call and must go together to `FreeOptions`.
            count = cups->AddOption(dest->options[i].name, dest->options[i].value, count, &options);
        }
        // Added last, so it replaces any document format among the queue's own options.
        count = cups->AddOption("document-format", CUPS_FORMAT_PDF, count, &options);
        // Only the queue's name is passed; what its instance adds has already been copied into
        // `options`. The result is 0 when the job was not taken.
        const int job = cups->PrintFile2(CUPS_HTTP_DEFAULT, dest->name, pdf_file.c_str(),
                                         title.c_str(), count, options);
        cups->FreeOptions(count, options);
        if (job > 0) {
            return {job, 0, ""};
        }
        const char* message = cups->LastErrorString();
        return {0, cups->LastError(), message ? message : ""};
    }

    // The library gives no default queue alike whether none is set or no server answers: a
    // connection of its own tells the two apart.
    std::string WhyUnreachable() override {
        const CupsLibrary* cups = Cups();
        if (cups == nullptr) {
            return "Служба печати недоступна: не удалось загрузить её библиотеку " + library_;
        }
        // Tries any address family and blocks for at most 3000 ms, so a silent server holds the
        // caller for about three seconds. The connection is closed at once, as only its success
        // matters.
        http_t* http = cups->Connect(cups->Server(), cups->Port(), nullptr, AF_UNSPEC,
                                     cups->Encryption(), 1, kConnectMilliseconds, nullptr);
        if (http == nullptr) {
            return "Служба печати недоступна: сервер печати не запущен или не отвечает";
        }
        cups->Close(http);
        return {};
    }

  private:
    const CupsLibrary* Cups() {
        // A failed load is remembered too: `cups_` stays empty, and later calls return nullptr
        // without trying again.
        std::call_once(opened_, [this] { cups_ = OpenCups(library_); });
        return cups_ ? &*cups_ : nullptr;
    }

    // "queue" or "queue/instance", as the print system names a destination.
    static Dest NamedDest(const CupsLibrary& cups, const std::string& queue) {
        // For "office/draft" the name is "office" and the instance "draft". Without a slash `find`
        // gives `npos`, so `substr` takes the whole string as the name. An empty instance is
        // passed as null, which means none.
        const std::size_t slash = queue.find('/');
        const std::string name = queue.substr(0, slash);
        const std::string instance = slash == std::string::npos ? "" : queue.substr(slash + 1);
        return Dest(cups.GetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                      instance.empty() ? nullptr : instance.c_str()),
                    {cups.FreeDests});
    }

    std::string library_;
    std::once_flag opened_;
    std::optional<CupsLibrary> cups_;
};

// Pairs a status with its Russian text, worded to follow a colon in the caller's sentence.
struct Reason {
    ipp_status_t status;
    const char* text;
};

// What a designer can make of the print system's refusals.
constexpr std::array kReasons = {
    Reason{IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, "очередь принтера не принимает задания"},
    Reason{IPP_STATUS_ERROR_NOT_FOUND, "такого принтера нет"},
    Reason{IPP_STATUS_ERROR_GONE, "такого принтера больше нет"},
    Reason{IPP_STATUS_ERROR_FORBIDDEN, "нет права печатать на этом принтере"},
    Reason{IPP_STATUS_ERROR_NOT_AUTHORIZED, "нет права печатать на этом принтере"},
    Reason{IPP_STATUS_ERROR_NOT_AUTHENTICATED, "служба печати требует входа под своим именем"},
    Reason{IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED,
           "служба печати требует входа под своим именем"},
    Reason{IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED,
           "принтер не печатает документы в формате PDF"},
    Reason{IPP_STATUS_ERROR_REQUEST_ENTITY, "задание слишком велико для принтера"},
    Reason{IPP_STATUS_ERROR_SERVICE_UNAVAILABLE, "служба печати недоступна"},
    Reason{IPP_STATUS_ERROR_BUSY, "принтер занят"},
    Reason{IPP_STATUS_ERROR_TOO_MANY_JOBS, "в очереди принтера слишком много заданий"},
    Reason{IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED, "принтер отключен"},
    Reason{IPP_STATUS_ERROR_DEVICE, "неисправность принтера"},
};

}  // namespace

PrintSystem& SystemPrintSystem() {
    // Made at the first call and kept until the program exits; making it only stores the library's
    // name.
    static CupsPrintSystem system("libcups.so.2");
    return system;
}

std::unique_ptr<PrintSystem> PrintSystemThroughLibrary(const std::string& file) {
    return std::make_unique<CupsPrintSystem>(file);
}

// A status found in the table wins over the message: for `IPP_STATUS_ERROR_BUSY` the answer is
// "принтер занят" whatever the server wrote. Other statuses fall back to the message, or to a
// fixed text when that is empty.
std::string RefusalReason(int status, const std::string& message) {
    for (const Reason& reason : kReasons) {
        if (reason.status == status) {
            return reason.text;
        }
    }
    if (message.empty()) {
        return "служба печати не сообщила причину";
    }
    return "служба печати сообщила: " + message;
}

}  // namespace platform
