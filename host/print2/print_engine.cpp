#include "host/print2/print_engine.h"

#include "host/print2/engine/page_description.h"
#include "host/print2/engine/renderer.h"
#include "host/print2/engine/template_error.h"

namespace dorv::print2 {
namespace {

using namespace plugin2::iface;

BaseIntrusivePtr<FormatStateVariables> createGlobals(const PageDescription& description, const PrintOptions& options,
                                                     bool isPreview) {
    BaseIntrusivePtr<FormatStateVariables> globals(new FormatStateVariables);
    globals->setAll(*description.globals);
    globals->setIntVariable(DORVPRINT2_CONTEXT_PRINT_MODE,
                            options.printMode.value_or(isPreview ? PRINT_MODE_PREVIEW : PRINT_MODE_LIVE));
    globals->setStringVariable("dorv.betriebsmodus", options.client == "server" ? "1" : "2");
    globals->setIntVariable("haru.seitennummer", 1);
    globals->setIntVariable("haru.seitengesamt", 1);
    return globals;
}

void addDebugFields(DataSetServiceDORVDataImpl& service, const PrintOptions& options) {
    const std::string baseName = "DorvPrintDebugVariable";
    int number = 0;
    for (const auto& [name, value] : options.debugVariables) {
        const BaseIntrusivePtr<AbstractDataItem> item(new DataItem({{baseName, name}}));
        service.addDataField(
            new DataItemDataField({.id = baseName + "." + std::to_string(++number), .value = value}, item));
    }
}

Printout run(const PageDescription& description, const IPrintDaten* daten, const PrintOptions& options,
             bool isPreview) {
    const BaseIntrusivePtr<FormatStateVariables> globals = createGlobals(description, options, isPreview);
    const BaseIntrusivePtr<DataSetServiceDORVDataImpl> service(new DataSetServiceDORVDataImpl(daten));
    addDebugFields(*service, options);
    FormatState state(globals);
    state.addService(DataSetServiceDORVDataImpl::NAME, service);

    for (const Fixation& fixation : description.fixations) {
        SimplyTypedMap exports;
        fixation.object->evaluate(&state, {}, fixation.parameters.get(), &exports);
        globals->setAll(exports);
    }
    Printout printout{.text = render(description, state, *service)};
    for (const Fixation& fixation : description.fixations) {
        fixation.object->finish(&state);
    }
    globals->getStringVariable("dorvprint.output.filename", printout.fileName);
    return printout;
}

}  // namespace

int PrintEngine::print(IProcessingData& data, const IPrintDaten* daten, const std::string& pageDescription, bool) {
    templateError_.clear();
    try {
        const PageDescription description = loadPageDescription(pageDescription, options_.client, allocators_);
        printouts_.push_back(run(description, daten, options_, data.getFlagSource()->isVorschau()));
        return 0;
    } catch (const TemplateError& error) {
        templateError_ = error.what();
        return error.getCode();
    }
}

void PrintEngine::addAllocator(const char* name, ObjectAllocator* allocator) {
    std::unique_ptr<ObjectAllocator> owned(allocator);
    allocators_[name] = std::move(owned);
}

}  // namespace dorv::print2
