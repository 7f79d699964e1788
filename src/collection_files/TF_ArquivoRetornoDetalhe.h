#pragma once

#include "collection_files/RetornoCobranca.h"
#include "collection_files/TCF_Single_Form7.h"

class QLabel;
class QProgressBar;

namespace tulva::platform {
class DBGrid;
class DataSource;
class Query;
}

namespace tulva::cob {

// "Importação do Arquivo Retorno": the items of one return. "Importar" reads a file through the
// importer of the return's account or bank (nothing is stored unless the whole file was read);
// "Processar" settles the titles; "Excluir" ignores the ticked lines.
class TF_ArquivoRetornoDetalhe : public TCF_Single_Form7 {
    Q_OBJECT
public:
    TF_ArquivoRetornoDetalhe(double sequencialRetorno, QWidget* parent = nullptr);

    QPushButton* B_ImportarArquivo = nullptr;
    QPushButton* B_ProcessarRetorno = nullptr;
    QPushButton* btnExcluir = nullptr;
    QProgressBar* ProgressaoImportacao = nullptr;
    QLabel* Label6 = nullptr;
    platform::Query* qryRetorno = nullptr;
    platform::DataSource* DS_Retorno = nullptr;
    platform::DBGrid* DtvRetorno = nullptr;
    QString ArquivoImportado;
    QString DiretorioRetorno;

    double sequencialRetorno() const { return sequencialRetorno_; }
    void B_ImportarArquivoClick();
    void B_ProcessarRetornoClick();
    void btnExcluirClick();
    void AtualizaBotoes();

protected:
    void FormShow() override;

private:
    double sequencialRetorno_;
};

} // namespace tulva::cob
