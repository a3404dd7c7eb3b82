#pragma once

// The flat dialect of a declaration:
//
//     <Feld nr="6000016" lfdNr="1" index="1" wert="Erika Muster" alias="my key"/>
//     <Usb nr="2"> <Feld .../> </Usb>

#include <string>

#include "comp/dorvqim2/xml/erkl_handler.h"

namespace dorv::qim2 {

class ErklKdsHandler final : public ErklHandler {
public:
    using ErklHandler::ErklHandler;

private:
    bool startFelder(const xercesc::Attributes& attribute) override;
    void endFelder(Element element) override;
    void setVorsatzWert(const std::string& text) override;

    void readUsbAttribute(const xercesc::Attributes& attribute);
    void readFeldAttribute(const xercesc::Attributes& attribute);
};

}  // namespace dorv::qim2
