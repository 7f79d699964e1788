#pragma once

#include "platform/Dataset.h"

#include <QObject>

namespace tulva::platform {

// The link between a dataset and what shows it: data-aware controls and grids attach to a data
// source and follow its signals; a detail query follows its master through one.
// While the dataset's controls are disabled no signal is sent; enabling them sends dataChanged.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr);
    DataSource(Dataset* dataset, QObject* parent);
    ~DataSource() override;

    Dataset* dataset() const { return dataset_; }
    void setDataset(Dataset* dataset);
    DatasetState state() const { return dataset_ ? dataset_->state() : DatasetState::Inactive; }

    bool enabled = true;
    bool autoEdit = true;
    // A control about to change a value: with autoEdit, a browsing dataset goes into edit.
    void edit();

signals:
    void dataChanged();                         // rows, current row or whole dataset changed
    void recordChanged(tulva::platform::Field* field); // one value of the current row changed
    void stateChanged();                        // browse, edit, insert, inactive
    void updateData();                          // before a post: controls store what they hold

private:
    friend class Dataset;
    Dataset* dataset_ = nullptr;
};

} // namespace tulva::platform
