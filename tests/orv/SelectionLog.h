#pragma once

#include <orv_directory/orv_directory.h>

#include <string>

namespace orvtest
{
/** Logs every selection change it hears as "type+ " or "type- ". */
class LoggingListener : public orv::SelectionModelListener
{
public:
    void onTreeSelectionChanged (juce::ValueTree node) override
    {
        log += node.getType().toString().toStdString()
             + ((bool) node.getProperty (orv::SelectionModel::IsSelectedKey) ? "+ " : "- ");
    }

    std::string log;
};

} // namespace orvtest
