#pragma once

#include "collection_files/base/TCF_Single_Form7.h"

class QLabel;
class QLineEdit;

namespace tulva::cob::remessa {

// "Remessa Detalhe Salvar Arquivo": the file name in the account's fixed remittance folder.
class TF_ArquivoRemessaDetalheArquivo : public TCF_Dialog_Form7 {
    Q_OBJECT
public:
    explicit TF_ArquivoRemessaDetalheArquivo(QWidget* parent = nullptr);

    QString fDiretorioArquivo;
    QString fNomeArquivo;
    QLabel* lblDiretorio = nullptr;
    QLineEdit* edtArquivo = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void B_OKClick() override;
};

} // namespace tulva::cob::remessa
