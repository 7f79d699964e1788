#pragma once

#include <QDialog>

namespace tulva::frame {

// Error form: shows an error that reached the top of a window (the windows layer completes it).
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* parent = nullptr);
};

} // namespace tulva::frame
