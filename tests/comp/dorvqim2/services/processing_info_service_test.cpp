/*
 * Checks that ProcessingInfoService replaces the given text with its properties, sorted by key and
 * framed by separators, and that isBetaVersion stays false even after being set to true.
 */
#include "comp/dorvqim2/services/processing_info_service.h"

#include <boost/algorithm/string/replace.hpp>
#include <gtest/gtest.h>

namespace dorv::qim2 {
namespace {

TEST(ProcessingInfoService, KeepsPropertiesInKeyOrderAndTheBetaMarkFixed) {
    ProcessingInfoService service(nullptr);
    service.setProperty("isBetaVersion", "true");
    service.setProperty("isBetaVersion2", "x");
    service.setProperty("allowPruefeHinweise", "no");
    std::string text = "old";
    ASSERT_TRUE(service.getProperties(text));
    // Makes the two control characters used as separators visible.
    boost::replace_all(text, "\x1C", "|");
    boost::replace_all(text, "\x1D", ",");
    EXPECT_EQ(text, "|,allowPruefeHinweise,no,|,isBetaVersion,false,|,isBetaVersion2,x,|");
}

}  // namespace
}  // namespace dorv::qim2
