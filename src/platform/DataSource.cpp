// The link between a dataset and the controls that show it.
#include "platform/DataSource.h"

#include <algorithm>

namespace tulva::platform {

// Ties an object to one dataset at a time by keeping its own pointer and its entry in the
// dataset's sources_ list in step; Dataset::notify sends signals to the objects in that list.
DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::DataSource(Dataset* dataset, QObject* parent) : QObject(parent) { setDataset(dataset); }

DataSource::~DataSource() { setDataset(nullptr); }

void DataSource::setDataset(Dataset* dataset)
{
    if (dataset_ == dataset) return;
    // The old dataset has to drop its pointer first, or it would go on signalling this object.
    if (dataset_) {
        auto& list = dataset_->sources_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    dataset_ = dataset;
    if (dataset_) dataset_->sources_.push_back(this);
    emit dataChanged();
}

void DataSource::edit()
{
    if (autoEdit && dataset_ && dataset_->state() == DatasetState::Browse) dataset_->edit();
}

} // namespace tulva::platform
