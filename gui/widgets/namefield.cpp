/*
 * Keeps an edit field to storable names with a validator that calls FitsName on each edit.
 */
#include "gui/widgets/namefield.h"

#include "core/settings/settings.h"
#include "net/cp1252.h"

#include <QLineEdit>
#include <QValidator>

namespace vexmoor {

namespace {

class StorableNameValidator final : public QValidator {
public:
    using QValidator::QValidator;

    // Invalid, unlike Intermediate, makes QLineEdit undo the edit.
    State validate(QString& input, int&) const override { return FitsName(input) ? Acceptable : Invalid; }
};

} // namespace

bool FitsName(const QString& text)
{
    return FitsCp1252(text) && IsStorableName(ToCp1252(text));
}

std::string NameAsTyped(const QString& text)
{
    // The control character is added at the end; the converted bytes before it stay as they are.
    return FitsCp1252(text) ? ToCp1252(text) : ToCp1252(text) + '\x1A';
}

void RestrictToStorableName(QLineEdit* field)
{
    field->setMaxLength(static_cast<int>(MaxNameLength));
    field->setValidator(new StorableNameValidator(field));
}

} // namespace vexmoor
