#include "plugin/data_type.h"

#include "rules/meta/meta_schluessel.h"
#include "talv_2015/documents/documents.h"
#include "talv_2015/validator.h"

namespace dorv::talv {

using namespace mirdakrules_25_0;

const qim2::DruckvorlagenInfo& getDruckvorlagenInfo() {
    using dorv_77_2015::PRINT_TEMPLATE;
    static const qim2::DruckvorlagenInfo info{"1.8.6.8.9", UNTERFALLART, VERANLAGUNGSZEITRAUM, PRINT_TEMPLATE.fileName,
                                              PRINT_TEMPLATE.unpackedLength};
    return info;
}

IMRValidator* getValidator() {
    static dorv_77_2015::MRValidator_dorv_77_2015 validator;
    return &validator;
}

void getLabelAndBranchInformation(IMRValidator& validator, std::string& label, std::string& branch) {
    try {
        label = boost::any_cast<std::string>(validator.getInfo(KEY_Version));
        branch = boost::any_cast<std::string>(validator.getInfo(KEY_BranchUrsprung));
    } catch (const boost::bad_any_cast&) {
        label = "Keine Labelinformation vorhanden";
        branch = "Keine Branchinformation vorhanden";
    }
}

}  // namespace dorv::talv
