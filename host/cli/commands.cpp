/*
 * Carries out one command of the console program with the services of the plug-in. For check,
 * write and print, a Declaration reads and processes its input on construction and keeps the code,
 * on which everything it puts out depends. The other commands each ask a service of their own.
 * Results go to standard output and notes to standard error, so a document can be redirected
 * without them.
 */
#include "host/cli/commands.h"

#include <memory>

#include "host/cli/console.h"
#include "host/cli/dialect.h"
#include "host/cli/report.h"
#include "host/plugin2/result_codes.h"
#include "host/plugin2/standin/environment.h"
#include "host/plugin2/standin/messages.h"
#include "host/plugin2/standin/read_file.h"
#include "host/print2/print_engine.h"
#include "util/strings.h"

namespace dorv::cli {
namespace {

using namespace plugin2::iface;
using standin::Plugin;

// Stands in when the setting cannot be read or is negative.
constexpr int DEFAULT_CAP = 20;

/// The plug-in's payload has none, so without it a parser would take the text for UTF-8.
constexpr char XML_DECLARATION[] = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\r\n";
/// The plug-in's documents end their lines so, except the last, after which a terminal would go on in the same line.
constexpr char LINE_END[] = "\r\n";

/// The result document does not say that a list was cut short.
void mentionCap(std::size_t listed, const std::string& kind, const std::string& setting) {
    int cap = 0;
    if (createSettings()->getInt(setting, cap) != 0 || cap < 0) {
        cap = DEFAULT_CAP;
    }
    // A list of exactly this length may be complete or cut short, which cannot be told apart here,
    // so the note says "at most". With a cap of 20, 19 errors bring no note and 20 do.
    if (listed == static_cast<std::size_t>(cap)) {
        putLine(stderr, "note: at most " + std::to_string(cap) + " " + kind + " are listed; --set " + setting +
                            "=N raises that");
    }
}

void putFindings(std::FILE* stream, const Report& report) {
    for (const auto* lines : {&report.errors, &report.hints}) {
        for (const std::string& line : *lines) {
            putLine(stream, line);
        }
    }
    // Keeps the findings ahead of the notes that follow on the other stream when both go to one
    // terminal.
    std::fflush(stream);
}

/// A declaration that has been read and, if that worked, processed.
class Declaration {
public:
    Declaration(const Plugin& plugin, const Options& options, IPluginLogger& logger)
        : service_(plugin.createService<IMirdakDataProcessingService>(&logger)),
          data_(options.argument == "-" ? standin::readStandardInput() : standin::readFile(options.argument)),
          formDialect_(options.formDialect) {
        // The flags must be set before reading and processing, as `process` gets them only through
        // `data_`.
        data_.flags = options.flags;
        code_ = formDialect_ ? service_->readNds(data_, nullptr) : service_->readKds(data_, nullptr);
        // After a failed read, `code_` keeps the reason and `resultXml_` stays empty.
        if (code_ == code::OK) {
            standin::Messages messages;
            code_ = service_->process(data_, &environment_, &messages, resultXml_);
        }
    }

    int check(bool asXml) const {
        // Without a completed run there is no result to report, so only the code and perhaps the
        // hint about the dialect remain.
        if (!isCompleted(code_)) {
            mentionDialect();
            return code_;
        }
        const Report report = readReport(resultXml_);
        if (asXml) {
            putBytes(stdout, resultXml_);
            // Standard output then holds the XML alone; the notes below go to standard error.
            putBytes(stdout, LINE_END);
        } else if (report.success.empty()) {
            putFindings(stdout, report);
        } else {
            putLine(stdout, report.success);
        }
        mentionCaps(report);
        mentionDialect();
        return code_;
    }

    /// A document as it stands: the payload as the plug-in hands it, between an XML declaration and a line end.
    int write() {
        // `writeNds` fills `data_`, and the second function reads the payload from there, so it
        // may run only after the first has succeeded.
        return putOut([this] { return service_->writeNds(data_); },
                      [this] {
                          putBytes(stdout, XML_DECLARATION);
                          putBytes(stdout, data_.getNdsXml());
                          putBytes(stdout, LINE_END);
                      });
    }

    int print() {
        std::string text;
        return putOut([&] { return printInto(text); }, [&] { putBytes(stdout, text); });
    }

private:
    // Collects the text instead of writing it, so a failed print leaves standard output empty. A
    // template error is reported whatever the code is.
    int printInto(std::string& text) {
        print2::PrintEngine engine;
        const int resultCode = service_->print(data_, &environment_, &engine);
        if (!engine.getTemplateError().empty()) {
            putLine(stderr, "print template: " + util::withoutControls(engine.getTemplateError()));
        }
        for (const print2::Printout& printout : engine.getPrintouts()) {
            text += toUtf8(printout.text);
        }
        return resultCode;
    }

    /// Goes on after findings, which move to standard error. `put` writes what `produce` made.
    template <class Operation, class Output>
    int putOut(const Operation& produce, const Output& put) {
        // A declaration that could not be read or processed is neither written nor printed.
        if (!isCompleted(code_)) {
            mentionDialect();
            return code_;
        }
        const Report report = readReport(resultXml_);
        putFindings(stderr, report);
        mentionCaps(report);
        mentionDialect();
        // Any code but 0 is a failure of this step and takes the place of the code from
        // processing.
        if (const int failure = produce()) {
            return failure;
        }
        put();
        // The code from processing, so a caller still learns of findings although the document was
        // written.
        return code_;
    }

    void mentionCaps(const Report& report) const {
        // A list that was not asked for, or that nothing was found for, is empty and would match a
        // cap of 0; these conditions keep the note away then.
        if (data_.flags.fehler && code_ == code::ERRORS_FOUND) {
            mentionCap(report.errors.size(), "errors", "validieren.fehler_max");
        }
        // Hints may accompany errors, so every code but OK counts.
        if (data_.flags.hinweise && code_ != code::OK) {
            mentionCap(report.hints.size(), "hints", "validieren.hinweise_max");
        }
    }

    /// Read in the other dialect, a declaration is refused, or loses its fields and gets findings that are not its own.
    void mentionDialect() const {
        // Judged by the input text, so it works after a failed read too. When the text looks like
        // neither dialect, or like the one in use, nothing is said.
        const Dialect looks = dialectOf(data_.getXml());
        if (looks == Dialect::FORM && !formDialect_) {
            putLine(stderr, "note: the declaration looks like the form dialect, with <Vordruck> elements; "
                            "read it with --dialect form");
        } else if (looks == Dialect::FLAT && formDialect_) {
            putLine(stderr, "note: the declaration looks like the flat dialect, without <Vordruck> elements; "
                            "read it with --dialect flat, the default");
        }
    }

    std::unique_ptr<IMirdakDataProcessingService> service_;
    standin::ProcessingData data_;
    standin::Environment environment_;
    std::string resultXml_;
    bool formDialect_;
    int code_ = code::OK;
};

int putLists(const Plugin& plugin, const std::string& field, IPluginLogger& logger) {
    std::string xml;
    const int resultCode = plugin.createService<ISelectListService>(&logger)->getSelectList(field, xml);
    // On failure nothing is written, and the code alone tells the caller.
    if (resultCode == code::OK) {
        putBytes(stdout, xml);
    }
    return resultCode;
}

void putProperties(const std::string& text) {
    for (const auto& [key, value] : standin::parseProperties(text)) {
        putLine(stdout, "  " + key + " = " + value);
    }
}

void putInfo(const Plugin& plugin, IPluginLogger& logger) {
    std::string properties;
    // Asked for first, so that a failure throws before any line is out.
    if (!plugin.createService<IProcessingInfoService>(&logger)->getProperties(properties)) {
        throw standin::PluginError("the plug-in gave no processing information");
    }
    putLine(stdout, "product version: " + plugin.getVersions().product);
    putLine(stdout, "file version: " + plugin.getVersions().file);
    putLine(stdout, "utility version: " + plugin.getVersions().util);
    for (const Plugin::Registration& service : plugin.getRegistrations()) {
        putLine(stdout,
                "service " + std::to_string(service.type) + " for " + service.dataTypeKey + ": " + service.getterName);
        putProperties(service.properties);
    }
    putLine(stdout, "processing information:");
    putProperties(properties);
}

void putSchema(const Plugin& plugin, std::string name, IPluginLogger& logger) {
    const auto resolver = plugin.createService<ISchemaResolverService>(&logger);
    // An empty name asks the resolver for its own, which may come with a path: "a/b/x.xsd" becomes
    // "x.xsd". Without a slash, `rfind` gives npos, npos + 1 is 0, and nothing is erased.
    if (name.empty() && resolver->getSchemaFileName(name)) {
        name.erase(0, name.rfind('/') + 1);
    }
    putBytes(stdout, standin::loadSchema(*resolver, name));
}

}  // namespace

// Findings count as completed: the declaration was processed and there is a result document to
// read.
bool isCompleted(int resultCode) {
    return resultCode == code::OK || resultCode == code::ERRORS_FOUND || resultCode == code::HINTS_FOUND;
}

std::optional<int> runCommand(const Plugin& plugin, const Options& options) {
    // Declared before any service is created, since the services get its address and must not
    // outlive it.
    ConsoleLogger logger(options.logLevel);
    switch (options.command) {
        case Command::CHECK:
            return Declaration(plugin, options, logger).check(options.resultAsXml);
        case Command::WRITE:
            return Declaration(plugin, options, logger).write();
        case Command::PRINT:
            return Declaration(plugin, options, logger).print();
        case Command::LISTS:
            return putLists(plugin, options.argument, logger);
        case Command::INFO:
            putInfo(plugin, logger);
            break;
        case Command::SCHEMA:
            putSchema(plugin, options.argument, logger);
            break;
    }
    // Info and schema have no result code to hand on. When the plug-in gives no processing
    // information, an exception says so.
    return std::nullopt;
}

}  // namespace dorv::cli
