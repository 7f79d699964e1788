// The rows a report walks.
#include "platform/printing/RowSource.h"

#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"

namespace tulva::platform {

// The parameters have been moved from, so the check has to read the members. value() depends on
// it: it indexes a row with a position found in fields_. The message counts rows from 1.
TableRowSource::TableRowSource(QStringList fields, std::vector<QVariantList> rows)
    : fields_(std::move(fields)), rows_(std::move(rows))
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].size() != fields_.size())
            throw Error(QStringLiteral("A linha %1 tem %2 valores para %3 campos.")
                            .arg(i + 1).arg(rows_[i].size()).arg(fields_.size()));
}

// Copies each cell, so the cursor walks its own rows and does not go back to the result. Every row
// gets columnCount() values, which keeps the width rule without a check.
TableRowSource::TableRowSource(const Result& result)
{
    for (int c = 0; c < result.columnCount(); ++c) fields_ << result.columnName(c);
    rows_.reserve(static_cast<std::size_t>(result.rowCount()));
    for (int i = 0; i < result.rowCount(); ++i) {
        QVariantList linha;
        linha.reserve(result.columnCount());
        for (int c = 0; c < result.columnCount(); ++c) linha << result.value(i, c);
        rows_.push_back(std::move(linha));
    }
}

// The name is resolved before the end test, so a misspelled field throws even when there are no
// rows. When two columns share a name, the first one wins.
QVariant TableRowSource::value(const QString& field) const
{
    qsizetype i = 0;
    while (i < fields_.size() && fields_[i].compare(field, Qt::CaseInsensitive) != 0)
        ++i;
    if (i == fields_.size())
        throw Error(QStringLiteral("Campo %1 não encontrado.").arg(field));
    if (eof())
        return {};
    return rows_[row_][i];
}

void DatasetRowSource::first() { dataset_.first(); }
bool DatasetRowSource::eof() const { return dataset_.eof(); }
void DatasetRowSource::next() { dataset_.next(); }

QVariant DatasetRowSource::value(const QString& field) const
{
    const Field& campo = dataset_.field(field); // a field the dataset lacks is refused, as a table's
    return dataset_.eof() ? QVariant() : campo.value();
}

} // namespace tulva::platform
