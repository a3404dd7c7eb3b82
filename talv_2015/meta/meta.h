#pragma once

// Data type 77 for 2015 as the rules engine sees it. Each object is built at its first use and is read-only then.
//
//     const MetaFeld* feld = getMetaInstanz()->findeFeld("6007011");

#include <string_view>

#include "rules/meta/meta_datenart_vz_app.h"

namespace dorv_77_2015 {

class Meta_dorv_77_2015 final : public mirdakrules_25_0::MetaDatenartVZApp {
public:
    Meta_dorv_77_2015();
};

const Meta_dorv_77_2015* getMetaInstanz();

/// The format registry.
const mirdakrules_25_0::ValidatorFeldData* getFeldData();

const boost::gregorian::date* getStartDatum();

/// The identity and the versions of the data type by key, without building the model. "VZZahl" is a flag here, where
/// the model answers the year. Another key throws std::runtime_error.
boost::any getInfo(std::string_view schluessel);

}  // namespace dorv_77_2015
