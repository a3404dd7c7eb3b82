#pragma once

// The element of the template that is being printed, as a print class sees it.
//
//     group->getTemplate()->getDefinition()->getName()

#include <string>

namespace dorv::print2 {

/// The name must outlive it.
class XDBase {
public:
    explicit XDBase(const std::string& name) : name_(name) {}

    const std::string& getName() const { return name_; }

private:
    const std::string& name_;
};

class FormatTemplateAbstract {
public:
    explicit FormatTemplateAbstract(const std::string& name) : definition_(name) {}

    const XDBase* getDefinition() const { return &definition_; }

private:
    XDBase definition_;
};

class FormatTemplateInstanceAbstract {
public:
    explicit FormatTemplateInstanceAbstract(const std::string& name) : template_(name) {}

    const FormatTemplateAbstract* getTemplate() const { return &template_; }

private:
    FormatTemplateAbstract template_;
};

// The stand-in tells no more about a group or a field than about any element.
using FormatTemplateInstanceGroupAbstract = FormatTemplateInstanceAbstract;
using FormatTemplateInstanceField = FormatTemplateInstanceAbstract;

}  // namespace dorv::print2
