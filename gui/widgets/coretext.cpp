#include "gui/widgets/coretext.h"

#include <QCoreApplication>

namespace vexmoor {

QString CoreText(const QString& text)
{
    if (text.isEmpty())
        return text;
    return QCoreApplication::translate("vexmoor::Core", text.toUtf8().constData());
}

} // namespace vexmoor
