#pragma once

// The bases of the three kinds of class that a template can name: conditions, attendants and fixations.

#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "host/print2/data_set_service.h"
#include "host/print2/format_state.h"
#include "host/print2/template_instance.h"

namespace dorv::print2 {

namespace formatting::finder {

/// Chooses between the alternatives of a layout.
class DORV_EXPORT FormatConditionalAssignmentPredicate : public BaseObject {
public:
    virtual bool evaluate(FormatState* state, const FormatTemplateInstanceAbstract* element) = 0;
    /// An attribute of the template's "bedingung"; empty when it is missing.
    virtual std::string getParameter(std::string_view name) const;
    virtual void setParameters(BaseIntrusivePtr<SimplyTypedMap> parameters) { parameters_ = std::move(parameters); }

private:
    BaseIntrusivePtr<SimplyTypedMap> parameters_{new SimplyTypedMap};
};

}  // namespace formatting::finder

/// A "komponente" of the template's configuration.
class DORV_EXPORT XMLConfigComponent : public BaseObject {
public:
    ~XMLConfigComponent() override;

    virtual const std::string& getName() const { return name_; }
    virtual void setName(const std::string& name) { name_ = name; }
    /// The class name that the template uses.
    virtual const std::string& getTypeCode() const { return typeCode_; }
    virtual void setTypeCode(const std::string& typeCode) { typeCode_ = typeCode; }
    /// Never null.
    virtual void getParameters(BaseIntrusivePtr<SimplyTypedMap>& out) const { out = parameters_; }
    virtual void setParameters(BaseIntrusivePtr<SimplyTypedMap> parameters) { parameters_ = std::move(parameters); }

private:
    std::string name_;
    std::string typeCode_;
    BaseIntrusivePtr<SimplyTypedMap> parameters_{new SimplyTypedMap};
};

/// Is told of each element before and after it is printed, while the element's store is the local one.
class DORV_EXPORT IteratorAttendant : public XMLConfigComponent {
public:
    using Group = FormatTemplateInstanceGroupAbstract;
    using Field = FormatTemplateInstanceField;

    ~IteratorAttendant() override;

    virtual void beginIteration(FormatState*, const Group*) {}
    virtual void endIteration(FormatState*, const Group*) {}
    virtual void beginSubArea(FormatState*, const Group*, int /*participant*/) {}
    virtual void endSubArea(FormatState*, const Group*, int /*participant*/) {}
    /// A printout is one form.
    virtual void beginPrintout(FormatState*, const Group*, unsigned /*formNumber*/) {}
    virtual void endPrintout(FormatState*, const Group*, unsigned /*formNumber*/) {}
    virtual void beginBlock(FormatState*, const Group*) {}
    virtual void endBlock(FormatState*, const Group*) {}
    virtual void beginMultiBlock(FormatState*, const Group*, int /*row*/) {}
    virtual void endMultiBlock(FormatState*, const Group*, int /*row*/) {}
    virtual void beginField(FormatState*, const Field*, DataField*) {}
    virtual void endField(FormatState*, const Field*, DataField*) {}
    virtual void beginStaticField(FormatState*, const Field*) {}
    virtual void endStaticField(FormatState*, const Field*) {}
    virtual void beginTrigger(FormatState*, const Group*) {}
    virtual void endTrigger(FormatState*, const Group*) {}

    // The stand-in engine has no elements of these kinds.
    virtual void beginIndexedStaticField(FormatState*, const Field*, int /*index*/) {}
    virtual void endIndexedStaticField(FormatState*, const Field*, int /*index*/) {}
    virtual void beginIndexedBlock(FormatState*, const Group*, int /*index*/) {}
    virtual void endIndexedBlock(FormatState*, const Group*, int /*index*/) {}
    virtual void beginMehrfachangabe(FormatState*, const Group*) {}
    virtual void endMehrfachangabe(FormatState*, const Group*) {}
};

/// Computes variables before anything is printed. The engine makes all of its exports global.
class DORV_EXPORT FormatFixationExternalClass : public BaseObject {
public:
    virtual void evaluate(FormatState* state, const std::list<std::string>& texts, const SimplyTypedMap* parameters,
                          SimplyTypedMap* exports) = 0;
    /// Called when all has been printed.
    virtual void finish(FormatState*) {}
    /// Sets the variable to the prefix and the field's value. Without that field it sets nothing and answers false,
    /// whether the field is optional or not.
    virtual bool exportDataField(FormatState* state, const std::string& fieldNumber, SimplyTypedMap* exports,
                                 std::string_view variable, bool optional, const std::string& prefix);

protected:
    static bool getDataSetService(FormatState* state, BaseIntrusivePtr<DataSetServiceDORVDataImpl>& out) {
        return state->getService(DataSetServiceDORVDataImpl::NAME, out);
    }
    static bool getVariables(FormatState* state, FormatState::variable_scope_t scope,
                             BaseIntrusivePtr<FormatStateVariables>& out) {
        return state->getVariables(out, scope);
    }
};

}  // namespace dorv::print2
