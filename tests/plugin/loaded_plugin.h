/*
 * Loads the built library afresh for each test and takes one declaration through its processing
 * service: reading, processing, then writing or printing as the test asks. The fixture holds the
 * library, and a case made from it holds the service together with the log, environment, messages,
 * data and result that its calls share. The result accessors parse what processing left behind, so
 * they need run() first.
 */
#pragma once

// The built library under the stand-in host, and one declaration on its way through it.

#include <gtest/gtest.h>

#include "comp/dorvqim2/result/result_document.h"
#include "host/plugin2/standin/environment.h"
#include "host/plugin2/standin/factories.h"
#include "host/plugin2/standin/messages.h"
#include "host/plugin2/standin/plugin.h"
#include "host/plugin2/standin/request.h"
#include "tests/support/examples.h"
#include "tests/support/host_log.h"
#include "util/xml/reader.h"

namespace dorv::test {

using namespace plugin2::iface;

struct LoadedPlugin : testing::Test {
    LoadedPlugin() { plugin.initialize(); }

    // Declared before the plug-in, hence constructed before it and destroyed after it.
    standin::Factories factories;
    standin::Plugin plugin{TALV_PLUGIN};
};

struct Case {
    Case(const standin::Plugin& plugin, std::string xml)
        : service(plugin.createService<IMirdakDataProcessingService>(&log)), data(std::move(xml)) {}

    /// Reads and, if that worked, processes.
    int run() {
        // A "<Vordruck" anywhere in the text selects the NDS reader, otherwise the KDS reader; a
        // failed read is returned at once and nothing is processed.
        const bool hasForms = data.getXml().find("<Vordruck") != std::string::npos;
        const int readCode = hasForms ? service->readNds(data, nullptr) : service->readKds(data, nullptr);
        return readCode != code::OK ? readCode : service->process(data, &environment, &messages, resultXml);
    }

    std::vector<std::string> errorIds() const {
        const qim2::ProcessingResult result = qim2::parseResultDocument(resultXml);
        std::vector<std::string> ids;
        for (const qim2::ResultEntry& error : result.getErrors()) {
            ids.push_back(error.fachlicheId);
        }
        return ids;
    }

    /// A child of the result document's "Erfolg".
    std::string success(const std::string& element) const {
        return util::xml::readXmlValue(resultXml, "/DorvBearbeiteVorgang/Erfolg/" + element);
    }

    const std::string& written() {
        EXPECT_EQ(service->writeNds(data), code::OK);
        return data.getNdsXml();
    }

    // The service gets this address in the constructor, so the log has to be declared before it.
    HostLog log{LEVEL_WARNING};
    standin::Environment environment;
    standin::Messages messages;
    std::unique_ptr<IMirdakDataProcessingService> service;
    standin::ProcessingData data;
    std::string resultXml;
};

}  // namespace dorv::test
