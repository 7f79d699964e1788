#pragma once

#include <QDialog>

namespace tulva::frame {

// Shared lookup dialog created at load (the windows layer completes it).
class TF_PesquisaGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);
};

} // namespace tulva::frame
