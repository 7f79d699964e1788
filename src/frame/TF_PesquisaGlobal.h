#pragma once

#include <QDialog>

namespace tulva::frame {

// Shared lookup dialog created at load (the windows layer completes it).
class TF_PesquisaGlobal : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget* parent = nullptr);
};

} // namespace tulva::frame
