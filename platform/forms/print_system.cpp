#include "platform/forms/print_system.h"

#include <cups/cups.h>

#include <array>
#include <memory>

namespace platform {

namespace {

struct DestDeleter {
    void operator()(cups_dest_t* dest) const { cupsFreeDests(1, dest); }
};
using Dest = std::unique_ptr<cups_dest_t, DestDeleter>;

// "queue" or "queue/instance", as the print system names a destination.
Dest NamedDest(const std::string& queue) {
    const std::size_t slash = queue.find('/');
    const std::string name = queue.substr(0, slash);
    const std::string instance = slash == std::string::npos ? "" : queue.substr(slash + 1);
    return Dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.c_str(),
                                 instance.empty() ? nullptr : instance.c_str()));
}

class CupsPrintSystem final : public PrintSystem {
  public:
    std::string DefaultQueue() override {
        const Dest dest(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr));
        if (!dest) {
            return {};
        }
        std::string queue = dest->name;
        if (dest->instance) {
            queue += std::string("/") + dest->instance;
        }
        return queue;
    }

    std::optional<PaperSize> DefaultPaper(const std::string& queue) override {
        const Dest dest = NamedDest(queue);
        if (!dest) {
            return std::nullopt;
        }
        cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get());
        if (!info) {
            return std::nullopt;
        }
        cups_size_t size{};
        const int found = cupsGetDestMediaDefault(CUPS_HTTP_DEFAULT, dest.get(), info, 0, &size);
        cupsFreeDestInfo(info);
        if (!found || size.width <= 0 || size.length <= 0) {
            return std::nullopt;
        }
        // The print system measures in hundredths of a millimetre.
        return PaperSize{size.width / 100.0, size.length / 100.0, size.left / 100.0,
                         size.top / 100.0,   size.right / 100.0,  size.bottom / 100.0};
    }

    PrintJobAnswer Submit(const std::string& queue, const std::string& pdf_file,
                          const std::string& title) override {
        const Dest dest = NamedDest(queue);
        if (!dest) {
            return {0, cupsLastError(), cupsLastErrorString() ? cupsLastErrorString() : ""};
        }
        // The queue's own options (those of its instance included) go with the job.
        cups_option_t* options = nullptr;
        int count = 0;
        for (int i = 0; i < dest->num_options; ++i) {
            count = cupsAddOption(dest->options[i].name, dest->options[i].value, count, &options);
        }
        count = cupsAddOption("document-format", CUPS_FORMAT_PDF, count, &options);
        const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, dest->name, pdf_file.c_str(),
                                       title.c_str(), count, options);
        cupsFreeOptions(count, options);
        if (job > 0) {
            return {job, 0, ""};
        }
        const char* message = cupsLastErrorString();
        return {0, cupsLastError(), message ? message : ""};
    }
};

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
    static CupsPrintSystem system;
    return system;
}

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
