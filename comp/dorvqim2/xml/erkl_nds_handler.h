#pragma once

// The form-structured dialect of a declaration:
//
//     <Vordruck lfdNr="1">
//         <Feld nr="6300001" index="01" wert="2"> <Kz usb="2"/> </Feld>
//     </Vordruck>

#include <string>
#include <string_view>

#include "comp/dorvqim2/xml/erkl_handler.h"

namespace dorv::qim2 {

class ErklNdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool startFelder(const xercesc::Attributes& attribute) override;
    void endFelder(Element element) override;
    bool istVorsatzElement(std::string_view name) const override;
    void setVorsatzWert(const std::string& text) override;

    void startInVordruck(const xercesc::Attributes& attribute);
    void startInFeld(const xercesc::Attributes& attribute);

    // The warnings of these three name no position.
    void readVordruckAttribute(const xercesc::Attributes& attribute);
    void readFeldAttribute(const xercesc::Attributes& attribute);
    void readKennzahlAttribute(const xercesc::Attributes& attribute);
};

}  // namespace dorv::qim2
