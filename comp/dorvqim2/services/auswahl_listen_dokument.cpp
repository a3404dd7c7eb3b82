#include "comp/dorvqim2/services/auswahl_listen_dokument.h"

#include <utility>

#include "comp/dorvqim2/result/host_document.h"

namespace dorv::qim2 {

void AuswahlListenDokument::addListe(const std::string& key, std::vector<std::string> werte) {
    listen_.try_emplace(key, std::move(werte));
}

void AuswahlListenDokument::appendTo(std::string& xml) const {
    if (isEmpty()) {
        return;
    }
    util::xml::XmlStreamWriter writer = startHostDocument(xml, "DorvGetAuswahlListen");
    for (const auto& [key, werte] : listen_) {
        writer.writeStartElement("AuswahlListe");
        writer.writeElement("Feldkennung", key);
        for (const std::string& wert : werte) {
            writer.writeElement("ListenElement", wert);
        }
        writer.writeEndElement();
    }
    writer.writeEndDocument();
}

}  // namespace dorv::qim2
