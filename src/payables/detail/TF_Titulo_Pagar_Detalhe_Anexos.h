#pragma once

#include "frame/TF_DetailGrid5.h"

#include <QByteArray>
#include <QString>

namespace tulva::platform {
class DBEdit;
class DBMemo;
class DataSource;
} // namespace tulva::platform

namespace tulva::payables::detail {

// "Título Pagar Detalhe Anexos": one attachment of a payable, the current row of the detail's
// Q_TituloPagarAnexos, opened by the "Anexos" tab with NovoRegistro or AlteraRegistro and deleted
// with ExcluiRegistro. The file button (also F3 in the file field) chooses a file: its full name
// becomes arquivoAnexado and its name without folder NOME_ARQUIVO, the focus moves to the
// description.
//
// Its save is the base's unit (a savepoint inside the wizard's): the detail's before-post checks
// the row and reads the chosen file whole (LerArquivo), so a file that cannot be read refuses the
// save and nothing is written; the row and then its bytes are written in that one unit. A change
// without a new file keeps the stored bytes. arquivoAnexado is emptied once the save committed.
class TF_Titulo_Pagar_Detalhe_Anexos : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    // anexos: the detail's DS_TituloPagarAnexos.
    TF_Titulo_Pagar_Detalhe_Anexos(QWidget* parent, platform::DataSource* anexos);

    platform::DBEdit* edtArquivo = nullptr;   // NOME_ARQUIVO, read-only
    QPushButton* B_Anexo = nullptr;
    platform::DBMemo* edtDescricao = nullptr; // DESCRICAO, 250 characters
    // The full name of the file chosen in this showing; empty when none.
    QString arquivoAnexado;

    void B_AnexoClick();
    // The chosen file read whole (platform::Error when it cannot be); nothing without a choice.
    void LerArquivo();
    void Grava() override;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    platform::DataSource* anexos_;
    QByteArray conteudo_; // the chosen file's bytes, read by the before-post
    bool lido_ = false;
};

} // namespace tulva::payables::detail
