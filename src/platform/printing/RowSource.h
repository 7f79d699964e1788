#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tulva::platform {

class Dataset;
class Result;

// The rows a report walks: a cursor with a current row and values by field name.
// DatasetRowSource walks an open dataset; TableRowSource holds rows built in code.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual void first() = 0;
    virtual bool eof() const = 0;
    virtual void next() = 0;
    // Value of a field of the current row; throws platform::Error for a field the source lacks.
    virtual QVariant value(const QString& field) const = 0;
};

class TableRowSource : public RowSource {
public:
    // Every row has one value per field, in the order of `fields` (names compare case-insensitively).
    TableRowSource(QStringList fields, std::vector<QVariantList> rows);
    // A query's result as it came: its columns' names as the fields, its rows in their order.
    explicit TableRowSource(const Result& result);

    void first() override { row_ = 0; }
    bool eof() const override { return row_ >= rows_.size(); }
    void next() override { if (row_ < rows_.size()) ++row_; }
    QVariant value(const QString& field) const override;

private:
    QStringList fields_;
    std::vector<QVariantList> rows_;
    std::size_t row_ = 0;
};

// An open dataset as a report's rows: the report moves the dataset's own cursor.
class DatasetRowSource : public RowSource {
public:
    explicit DatasetRowSource(Dataset& dataset) : dataset_(dataset) {}

    void first() override;
    bool eof() const override;
    void next() override;
    QVariant value(const QString& field) const override; // Null past the last row

private:
    Dataset& dataset_;
};

} // namespace tulva::platform
