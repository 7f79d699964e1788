#pragma once

#include <QDialog>

namespace tulva::cob {

// Lookup dialog of the collection library, created at load (the collection frame completes it).
class TF_PesquisaGlobal7 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal7(QWidget* parent = nullptr);
};

} // namespace tulva::cob
