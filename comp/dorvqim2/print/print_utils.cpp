#include "comp/dorvqim2/print/print_utils.h"

#include <exception>

#include <zlib.h>

#include "comp/dorvqim2/data/qim_nutzdaten_liste.h"
#include "comp/dorvqim2/print/print_daten.h"
#include "comp/dorvqim2/services/logging.h"

namespace dorv::qim2::PrintUtils {
namespace {

/// A text that names no file stays as it is. The engine then fails on it, so that a slip in the path gets noticed.
void replacePathByContent(std::string& description, IPluginLogger* logger) {
    const auto file = createFileSystemObject();
    if (!file) {
        logError(logger, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    file->setPath(description);
    if (file->getKind() != IFileSystemObject::KIND_FILE) {
        return;
    }
    logInfo(logger,
            "Die Einstellung \"test.druckvorlage\" enthaelt keine XML-Praeambel. Interpretiere sie als Dateipfad.");
    if (!file->readContent(description)) {
        logError(logger, "Die Datei aus der Einstellung \"test.druckvorlage\" konnte nicht gelesen werden");
    }
}

std::string readExternalTemplate(const ISettings& settings, IPluginLogger* logger) {
    std::string description;
    if (settings.getString("test.druckvorlage", description) != 0) {
        logError(logger, "Die Einstellung \"test.druckvorlage\" konnte nicht ausgelesen werden");
    }
    if (description.find("<?xml") == std::string::npos) {
        replacePathByContent(description, logger);
    }
    return description;
}

bool inflateTemplate(const unsigned char* packed, unsigned packedLength, unsigned unpackedLength, std::string& out) {
    out.resize(unpackedLength);
    uLongf length = unpackedLength;
    const bool inflated = uncompress(reinterpret_cast<Bytef*>(out.data()), &length, packed, packedLength) == Z_OK;
    out.resize(inflated ? length : 0);
    return inflated;
}

}  // namespace

bool getPageDescription(const unsigned char* packed, unsigned packedLength, const DruckvorlagenInfo& info,
                        std::string& description, const ISettings* settings, IPluginLogger* logger) {
    description = settings ? readExternalTemplate(*settings, logger) : "";
    if (description.empty()) {
        return inflateTemplate(packed, packedLength, info.entpackteLaenge, description);
    }
    logInfo(logger, "dorv::qim2::PrintUtils::getPageDescription",
            "  Externe Druckvorlage aus Einstellung \"test.druckvorlage\" verwendet");
    return true;
}

int doPrinting(IProcessingData& data, IPrintEngine* engine, IProcessingEnvironment* environment,
               const std::string& description, mirdakrules_25_0::IMRValidator* validator, IPluginLogger* logger) {
    constexpr std::string_view FUNCTION = "dorv::qim2::PrintUtils::doPrinting";
    const auto* blocks = dynamic_cast<const QIMNutzdatenListe*>(data.getNutzdaten());
    if (!blocks) {
        logError(logger, "Keine Nutzdaten vorhanden");
        return code::GENERAL_FAILURE;
    }
    const unsigned count = blocks->size();
    for (unsigned index = 0; index < count; ++index) {
        const PrintDaten view(blocks->get(index), index, count, validator, data.getFlagSource(), environment, logger);
        try {
            logInfo(logger, FUNCTION, "  Beginn PDF-Erstellung");
            if (const int failure = engine->print(data, &view, description, count > 1)) {
                logError(logger, "Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = dorv_fehlercode: [", failure,
                         "]");
                return failure;
            }
        } catch (const std::exception& error) {
            logError(logger, "Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ", error.what());
            return code::GENERAL_FAILURE;
        }
        logInfo(logger, FUNCTION, "  Ende PDF-Erstellung: Kein Fehler");
    }
    return code::OK;
}

}  // namespace dorv::qim2::PrintUtils
