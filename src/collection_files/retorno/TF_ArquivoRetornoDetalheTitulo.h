#pragma once

#include "collection_files/base/TCF_Single_Form7.h"

class QLineEdit;

namespace tulva::platform {
class DBEdit;
class DataSource;
class Query;
} // namespace tulva::platform

namespace tulva::cob::retorno {

// "Detalhes do Título": number, due dates, amount and customer of the title of a return item.
// A key of 0 (an item without title) shows the first title of the list of every title.
class TF_ArquivoRetornoDetalheTitulo : public TCF_Single_Form7 {
    Q_OBJECT
public:
    explicit TF_ArquivoRetornoDetalheTitulo(QWidget* parent = nullptr);

    double chave_titulo = 0;
    platform::Query* qryTitulo = nullptr;
    platform::DataSource* dsTitulo = nullptr;
    platform::DBEdit* edtNumeroTitulo = nullptr;
    platform::DBEdit* edtVencimentoOriginal = nullptr;
    platform::DBEdit* edtVencimento = nullptr;
    QLineEdit* edtValor = nullptr; // the amount in its display format, which an edit box would not show
    platform::DBEdit* edtRazaoSocial = nullptr;
    platform::DBEdit* edtNomeFantasia = nullptr;

protected:
    void FormShow() override;

private:
    void cdsTituloAfterOpen();
};

} // namespace tulva::cob::retorno
